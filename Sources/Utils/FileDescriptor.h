#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string_view>

namespace quorvel {

// Owns one file descriptor and closes it when it goes.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    ~FileDescriptor();

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Hands the descriptor over to the caller, who closes it.
    int release();
    // Closes now and tells whether the kernel accepted the close: a late write error shows here,
    // so a file whose close fails may have lost data.
    bool close();

  private:
    int fd_;
};

// open(2) with O_CLOEXEC, tried again when a signal interrupts it; -1 with errno set on failure.
int openRetrying(const char* path, int flags, mode_t mode = 0);

// Flushes a folder's entries to disk, so that a rename or a new file inside it lasts a crash;
// false with errno set when the folder cannot be opened or flushed.
bool syncFolder(const char* folder);

// Writes every byte, going on after short writes and interruptions; false with errno set when a
// write fails.
bool writeAll(int fd, std::string_view bytes);
bool writeAll(int fd, const void* data, std::size_t size);

}  // namespace quorvel
