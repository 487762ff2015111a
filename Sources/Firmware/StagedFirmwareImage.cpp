/*
 * Copies a firmware image into a folder held by the returned object, so that later steps read
 * bytes which no longer depend on the source. The source is opened once, examined through its
 * descriptor and then copied in blocks with a running count. That count is held against the size
 * limit and finally against the size seen at the start. An early return destroys the local object,
 * and the folder goes with it.
 */
#include "Firmware/StagedFirmwareImage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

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
    // Asks the open descriptor, not the path, so the file examined is the one read below even if
    // the path is replaced meanwhile.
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

    Result<HeldFolder> folder =
        HeldFolder::make(instanceFoldersIn(systemTemporaryDirectory()), firmwareFolderPrefix);
    if (!folder) {
        return std::move(folder).error();
    }
    // From here on the object owns the folder and removes it on every failure.
    StagedFirmwareImage staged(std::move(*folder));

    // O_EXCL and O_NOFOLLOW make this fail on an existing name or a link instead of writing
    // through it; 0600 limits access to the owner.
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
            // A signal interrupted the read before it delivered data, so it is simply repeated.
            if (errno == EINTR) {
                continue;
            }
            return Error::fromErrno(ErrorCode::io, "cannot read the image");
        }
        if (count == 0) {
            break;
        }
        copied += count;
        // The file may grow after fstat: with a limit of 100, one that measured 90 can still
        // deliver 120. Tested before the write, so the copy does not exceed the limit.
        if (copied > maxSize) {
            return Error{ErrorCode::tooLarge,
                         "the image grew beyond " + std::to_string(maxSize) + " bytes while read"};
        }
        if (!writeAll(output.get(), buffer.data(), static_cast<std::size_t>(count))) {
            return Error::fromErrno(ErrorCode::io, "cannot write the private copy");
        }
    }
    // Closed explicitly because some file systems report a failed write only at close.
    if (!output.close()) {
        return Error::fromErrno(ErrorCode::io, "cannot write the private copy");
    }
    // Catches a file that shrank, or grew within the limit: 1000 bytes at the start and 900 copied
    // is refused.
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
    // `error` is written only on failure; after a success it keeps what the caller had in it.
    if (!staged) {
        error = staged.error().text();
    }
    return std::move(staged).toOptional();
}

}  // namespace quorvel
