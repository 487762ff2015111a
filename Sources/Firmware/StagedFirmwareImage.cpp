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

#include "Utils/FileDescriptor.h"

namespace quorvel {

Result<StagedFirmwareImage> StagedFirmwareImage::stage(const std::string& source,
                                                       std::int64_t maxSize) {
    // Non-blocking, so that a FIFO given as the image cannot hang the caller; a regular file
    // ignores the flag.
    FileDescriptor input(openRetrying(source.c_str(), O_RDONLY | O_NONBLOCK));
    if (!input.valid()) {
        return Error::fromErrno(errno == ENOENT ? ErrorCode::notFound : ErrorCode::io,
                                "cannot open the image");
    }
    struct stat info {};
    if (::fstat(input.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return Error{ErrorCode::invalidInput, "the image is not a regular file"};
    }
    if (info.st_size <= 0) {
        return Error{ErrorCode::invalidInput, "the image is empty"};
    }
    if (info.st_size > maxSize) {
        return Error{ErrorCode::tooLarge,
                     "the image is larger than " + std::to_string(maxSize) + " bytes"};
    }

    std::error_code fsError;
    const auto base = std::filesystem::temp_directory_path(fsError);
    if (fsError) {
        return Error{ErrorCode::io, "no temporary directory", fsError};
    }
    std::string folderTemplate = (base / "quorvel-firmware-XXXXXX").string();
    std::vector<char> folderBuffer(folderTemplate.begin(), folderTemplate.end());
    folderBuffer.push_back('\0');
    if (::mkdtemp(folderBuffer.data()) == nullptr) {  // made with mode 0700
        return Error::fromErrno(ErrorCode::io, "cannot make the private folder");
    }
    // From here on the object owns the folder and removes it on every failure.
    StagedFirmwareImage staged(folderBuffer.data(), std::string(folderBuffer.data()) + "/image.bin",
                               0);

    FileDescriptor output(
        openRetrying(staged.path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600));
    if (!output.valid()) {
        return Error::fromErrno(ErrorCode::io, "cannot create the private copy");
    }
    std::array<std::uint8_t, std::size_t{64} * 1024> buffer{};
    std::int64_t copied = 0;
    for (;;) {
        const ssize_t count = ::read(input.get(), buffer.data(), buffer.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Error::fromErrno(ErrorCode::io, "cannot read the image");
        }
        if (count == 0) {
            break;
        }
        copied += count;
        if (copied > maxSize) {
            return Error{ErrorCode::tooLarge,
                         "the image grew beyond " + std::to_string(maxSize) + " bytes while read"};
        }
        if (!writeAll(output.get(), buffer.data(), static_cast<std::size_t>(count))) {
            return Error::fromErrno(ErrorCode::io, "cannot write the private copy");
        }
    }
    if (!output.close()) {
        return Error::fromErrno(ErrorCode::io, "cannot write the private copy");
    }
    if (copied != info.st_size) {
        return Error{ErrorCode::invalidInput, "the image changed while it was copied"};
    }
    staged.size_ = copied;
    return staged;
}

std::optional<StagedFirmwareImage> StagedFirmwareImage::stage(const std::string& source,
                                                              std::int64_t maxSize,
                                                              std::string& error) {
    Result<StagedFirmwareImage> staged = stage(source, maxSize);
    if (!staged) {
        error = staged.error().text();
    }
    return std::move(staged).toOptional();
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
