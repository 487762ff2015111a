/* Preloaded into the application (LD_PRELOAD) by the start-up benchmark and the application's
 * tests: slows down and notes each listing of the devices through udev, which is what makes a
 * look for devices slow on a busy machine, and notes each start of libusb (which lists the USB
 * devices as it starts).
 *
 *   QUORVEL_PROBE_LISTING_DELAY_MS  every udev_enumerate_scan_devices takes this much longer
 *   QUORVEL_PROBE_LOG               a line per call is appended to this file:
 *                                   "<function> main" or "<function> thread", by the thread that
 *                                   called it (the process's main thread, or another one)
 *
 * Not part of the application: built for tests and benchmarks only, never installed. */

#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

struct udev_enumerate;
struct libusb_context;

typedef int (*ScanDevices)(struct udev_enumerate*);
typedef int (*LibusbInit)(struct libusb_context**);

static ScanDevices realScanDevices;
static LibusbInit realLibusbInit;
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
