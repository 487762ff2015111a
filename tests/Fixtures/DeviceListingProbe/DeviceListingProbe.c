/* Preloaded into the application (LD_PRELOAD) by the start-up benchmark and the application's
 * tests: slows down and notes each listing of the devices through udev, which is what makes a
 * look for devices slow on a busy machine, and notes each start of libusb (which lists the USB
 * devices as it starts). It also notes the locks taken in one folder, and can hold them back,
 * for the tests of what the start does beside the window.
 *
 *   QUORVEL_PROBE_LISTING_DELAY_MS  every udev_enumerate_scan_devices takes this much longer
 *   QUORVEL_PROBE_LOG               a line per call is appended to this file:
 *                                   "<function> main" or "<function> thread", by the thread that
 *                                   called it (the process's main thread, or another one)
 *   QUORVEL_PROBE_LOCKS_IN          every flock of a file or folder in this folder (a real path,
 *                                   no link in it) is noted ("flock ..."), and waits first
 *   QUORVEL_PROBE_LOCK_GATE         until this FIFO has a writer
 *
 * Not part of the application: built for tests and benchmarks only, never installed. */

#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

struct udev_enumerate;
struct libusb_context;

typedef int (*ScanDevices)(struct udev_enumerate*);
typedef int (*LibusbInit)(struct libusb_context**);
typedef int (*Flock)(int, int);

static ScanDevices realScanDevices;
static LibusbInit realLibusbInit;
static Flock realFlock;
static long delayMilliseconds;

/* Through a data pointer: ISO C has no conversion from void* to a function pointer. A library
 * that is opened later than the probe is looked for again on the first call. */
static void findReal(const char* name, void* function, size_t size) {
    void* found = dlsym(RTLD_NEXT, name);
    memcpy(function, &found, size);
}

__attribute__((constructor)) static void start(void) {
    findReal("udev_enumerate_scan_devices", &realScanDevices, sizeof realScanDevices);
    findReal("libusb_init", &realLibusbInit, sizeof realLibusbInit);
    findReal("flock", &realFlock, sizeof realFlock);
    const char* delay = getenv("QUORVEL_PROBE_LISTING_DELAY_MS");
    delayMilliseconds = delay != NULL ? strtol(delay, NULL, 10) : 0;
}

static void note(const char* function) {
    const char* path = getenv("QUORVEL_PROBE_LOG");
    if (path == NULL || path[0] == '\0') {
        return;
    }
    char line[96];
    const int length =
        snprintf(line, sizeof line, "%s %s\n", function, gettid() == getpid() ? "main" : "thread");
    const int file = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (file < 0) {
        return;
    }
    /* One write of a short line to a file opened for appending: lines of threads never mix. */
    if (write(file, line, (size_t)length) != length) {
        perror("device listing probe");
    }
    close(file);
}

static void slowDown(void) {
    struct timespec left = {delayMilliseconds / 1000, (delayMilliseconds % 1000) * 1000000L};
    while (delayMilliseconds > 0 && nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

int udev_enumerate_scan_devices(struct udev_enumerate* enumerate) {
    note("udev_enumerate_scan_devices");
    slowDown();
    if (realScanDevices == NULL) {
        findReal("udev_enumerate_scan_devices", &realScanDevices, sizeof realScanDevices);
    }
    return realScanDevices != NULL ? realScanDevices(enumerate) : -ENOSYS;
}

int libusb_init(struct libusb_context** context) {
    note("libusb_init");
    if (realLibusbInit == NULL) {
        findReal("libusb_init", &realLibusbInit, sizeof realLibusbInit);
    }
    /* LIBUSB_ERROR_NOT_SUPPORTED without the real one. */
    return realLibusbInit != NULL ? realLibusbInit(context) : -12;
}

/* Whether the file open at `fd` lies in `folder`. */
static int liesIn(int fd, const char* folder) {
    char link[64];
    char path[4096];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t length = readlink(link, path, sizeof path - 1);
    const size_t folderLength = strlen(folder);
    if (length <= 0 || (size_t)length <= folderLength) {
        return 0;
    }
    path[length] = '\0';
    return strncmp(path, folder, folderLength) == 0 && path[folderLength] == '/';
}

int flock(int fd, int operation) {
    const char* folder = getenv("QUORVEL_PROBE_LOCKS_IN");
    if (folder != NULL && folder[0] != '\0' && liesIn(fd, folder)) {
        note("flock");
        const char* gate = getenv("QUORVEL_PROBE_LOCK_GATE");
        /* Opening a FIFO for reading waits for its writer; by the system call itself, so that
         * no preloaded wrapper of open (umockdev's holds a lock meanwhile) makes the other threads
         * wait too. */
        const int opened =
            gate != NULL ? (int)syscall(SYS_openat, AT_FDCWD, gate, O_RDONLY | O_CLOEXEC) : -1;
        if (opened >= 0) {
            close(opened);
        }
    }
    if (realFlock == NULL) {
        findReal("flock", &realFlock, sizeof realFlock);
    }
    if (realFlock == NULL) {
        errno = ENOSYS;
        return -1;
    }
    return realFlock(fd, operation);
}
