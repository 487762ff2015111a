/*
 * Manages ownership of file descriptors and wraps the system calls for opening, flushing and
 * writing. Closing runs through close(), which takes the number out with release() first, so one
 * object never closes the same descriptor twice.
 */
#include "Utils/FileDescriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace quorvel {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // Without this test, a self-move would close the descriptor being kept.
    if (this != &other) {
        close();
        fd_ = other.release();
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    close();
}

int FileDescriptor::release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
}

bool FileDescriptor::close() {
    const int fd = release();
    // Holding no descriptor counts as success, so repeated calls are harmless.
    return fd < 0 || ::close(fd) == 0;
}

int openRetrying(const char* path, int flags, mode_t mode) {
    int fd = -1;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool syncFolder(const char* folder) {
    const FileDescriptor descriptor{openRetrying(folder, O_RDONLY | O_DIRECTORY)};
    return descriptor.valid() && ::fsync(descriptor.get()) == 0;
}

bool writeAll(int fd, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written < 0) {
            // Interrupted before writing anything, so the same bytes are tried again.
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        // After a short write of 60 out of 100 bytes, the next round starts at byte 60 with 40
        // left.
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool writeAll(int fd, std::string_view bytes) {
    return writeAll(fd, bytes.data(), bytes.size());
}

}  // namespace quorvel
