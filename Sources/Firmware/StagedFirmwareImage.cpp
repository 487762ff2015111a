#include "Firmware/StagedFirmwareImage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "Utils/SystemError.h"

namespace quorvel {
namespace {

class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and tells whether the close succeeded (a failed close can lose written data).
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int fd_;
};

std::string errnoText(const char* what) {
    return std::string(what) + ": " + systemErrorText(errno);
}

bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace

std::optional<StagedFirmwareImage> StagedFirmwareImage::stage(const std::string& source,
                                                              std::int64_t maxSize,
                                                              std::string& error) {
    // Non-blocking, so that a FIFO given as the image cannot hang the caller; a regular file
    // ignores the flag.
    FileDescriptor input(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!input.valid()) {
        error = errnoText("cannot open the image");
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(input.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "the image is not a regular file";
        return std::nullopt;
    }
    if (info.st_size <= 0) {
        error = "the image is empty";
        return std::nullopt;
    }
    if (info.st_size > maxSize) {
        error = "the image is larger than " + std::to_string(maxSize) + " bytes";
        return std::nullopt;
    }

    std::error_code fsError;
    const auto base = std::filesystem::temp_directory_path(fsError);
    if (fsError) {
        error = "no temporary directory: " + fsError.message();
        return std::nullopt;
    }
    std::string folderTemplate = (base / "quorvel-firmware-XXXXXX").string();
    std::vector<char> folderBuffer(folderTemplate.begin(), folderTemplate.end());
    folderBuffer.push_back('\0');
    if (::mkdtemp(folderBuffer.data()) == nullptr) {  // made with mode 0700
        error = errnoText("cannot make the private folder");
        return std::nullopt;
    }
    // From here on the object owns the folder and removes it on every failure.
    StagedFirmwareImage staged(folderBuffer.data(), std::string(folderBuffer.data()) + "/image.bin",
                               0);

    FileDescriptor output(
        ::open(staged.path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!output.valid()) {
        error = errnoText("cannot create the private copy");
        return std::nullopt;
    }
    std::array<std::uint8_t, std::size_t{64} * 1024> buffer{};
    std::int64_t copied = 0;
    for (;;) {
        const ssize_t count = ::read(input.get(), buffer.data(), buffer.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = errnoText("cannot read the image");
            return std::nullopt;
        }
        if (count == 0) {
            break;
        }
        copied += count;
        if (copied > maxSize) {
            error = "the image grew beyond " + std::to_string(maxSize) + " bytes while read";
            return std::nullopt;
        }
        if (!writeAll(output.get(), buffer.data(), static_cast<std::size_t>(count))) {
            error = errnoText("cannot write the private copy");
            return std::nullopt;
        }
    }
    if (!output.close()) {
        error = errnoText("cannot write the private copy");
        return std::nullopt;
    }
    if (copied != info.st_size) {
        error = "the image changed while it was copied";
        return std::nullopt;
    }
    staged.size_ = copied;
    return staged;
}

StagedFirmwareImage::StagedFirmwareImage(StagedFirmwareImage&& other) noexcept
    : folder_(std::move(other.folder_)), path_(std::move(other.path_)), size_(other.size_) {
    other.folder_.clear();
    other.path_.clear();
}

StagedFirmwareImage& StagedFirmwareImage::operator=(StagedFirmwareImage&& other) noexcept {
    if (this != &other) {
        remove();
        folder_ = std::move(other.folder_);
        path_ = std::move(other.path_);
        size_ = other.size_;
        other.folder_.clear();
        other.path_.clear();
    }
    return *this;
}

StagedFirmwareImage::~StagedFirmwareImage() {
    remove();
}

void StagedFirmwareImage::remove() noexcept {
    if (folder_.empty()) {
        return;
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    folder_.clear();
    path_.clear();
}

}  // namespace quorvel
