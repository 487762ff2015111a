/*
 * Reads, writes, measures and removes files through POSIX calls and std::filesystem, and turns
 * failures into false, -1, an empty optional or an Error. Checked reads run in one path:
 * openRegularFile examines the open descriptor, forEachChunk delivers blocks, and readToEnd or the
 * MD5 digest takes them in; readText skips the first step. Whole contents are written by
 * writeAtomically, and removeAtomicWriteLeftovers recognises the temporary names it makes, so both
 * must agree on suffix and length. No state is kept between calls.
 */
#include "Utils/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

#include "Utils/FileDescriptor.h"
#include "Utils/Md5.h"
#include "Utils/Result.h"
#include "Utils/SystemError.h"

namespace quorvel {
namespace {

Error tooLarge(const std::string& path, std::uint64_t limit) {
    return Error{ErrorCode::tooLarge, path + " holds more than " + std::to_string(limit) + " bytes",
                 std::make_error_code(std::errc::file_too_large)};
}

// Reads errno, so it has to be called straight after the failing call. A missing file is reported
// as notFound whatever `code` the caller passes.
Error systemError(ErrorCode code, std::string context) {
    return Error::fromErrno(errno == ENOENT ? ErrorCode::notFound : code, std::move(context));
}

// The value for the interfaces that answer with an optional and an error code.
std::optional<std::string> withErrorCode(Result<std::string> result, std::error_code& error) {
    // The code is taken before the result is moved from, and success clears whatever an earlier
    // call left in `error`.
    error = result ? std::error_code() : result.error().system;
    return std::move(result).toOptional();
}

// The size is the one seen at opening; the file can still grow or shrink while the descriptor is
// read.
struct OpenedFile {
    FileDescriptor file;
    std::uint64_t size = 0;
};

// Opens a regular file for reading (symbolic links followed), with `flags` besides O_RDONLY;
// anything else (a folder, a FIFO, a device) is an error.
Result<OpenedFile> openRegularFile(const std::string& path, int flags) {
    FileDescriptor file{openRetrying(path.c_str(), O_RDONLY | flags)};
    if (!file.valid()) {
        return systemError(ErrorCode::io, "cannot open " + path);
    }
    // The type is checked on the open descriptor, not on the path, so the file that passes the
    // check is the very one that is read, even if the name is given to another file meanwhile.
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        return systemError(ErrorCode::io, "cannot read " + path);
    }
    if (!S_ISREG(info.st_mode)) {
        return Error{ErrorCode::invalidInput, path + " is not a regular file",
                     std::make_error_code(S_ISDIR(info.st_mode) ? std::errc::is_a_directory
                                                                : std::errc::invalid_argument)};
    }
    return OpenedFile{std::move(file), static_cast<std::uint64_t>(info.st_size)};
}

// Reads the file to its end in chunks, handing each to `consume`; stops at the first error of a
// read or of `consume`.
Result<void> forEachChunk(
    int fd, const std::string& path,
    const std::function<Result<void>(std::span<const unsigned char>)>& consume) {
    // One buffer serves the whole file, so the bytes handed to `consume` are valid only during
    // that call and must be copied if they are needed later.
    std::vector<unsigned char> chunk(std::size_t{64} * 1024);
    for (;;) {
        const ssize_t count = ::read(fd, chunk.data(), chunk.size());
        // A signal that interrupts the read before any data arrives is no failure, and the same
        // read is tried again.
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            return Error::fromErrno(ErrorCode::io, "cannot read " + path);
        }
        // Only a count of zero means the end. A read may return less than a full chunk earlier on,
        // and an empty file ends here without a call of `consume`.
        if (count == 0) {
            return {};
        }
        if (Result<void> consumed = consume(
                std::span<const unsigned char>(chunk.data(), static_cast<std::size_t>(count)));
            !consumed) {
            return consumed;
        }
    }
}

// Reads until the end of the file; more than `limit` bytes (a file may grow while it is read) is
// an error.
Result<std::string> readToEnd(int fd, const std::string& path, std::optional<std::uint64_t> limit) {
    std::string text;
    Result<void> complete =
        forEachChunk(fd, path, [&](std::span<const unsigned char> bytes) -> Result<void> {
            // Checked before appending, so the text never grows past the limit: with a limit of
            // 100 and 80 bytes held, a chunk of 20 is accepted and one of 21 is an error.
            if (limit && text.size() + bytes.size() > *limit) {
                return tooLarge(path, *limit);
            }
            text.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            return {};
        });
    if (!complete) {
        return std::move(complete).error();
    }
    return text;
}

// Works on the text alone: "a.txt" gives ".", "/a.txt" gives "/" and "/d/a.txt" gives "/d".
std::string parentFolder(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    if (slash == 0) {
        return "/";
    }
    return path.substr(0, slash);
}

// The depth of the deepest folder below `path` (0 for a folder without subfolders); links are
// not followed. None when the tree is deeper than `limit` or cannot be read.
std::optional<int> treeDepth(const std::filesystem::path& path, int limit) {
    // Each level down passes a limit smaller by one, so a negative limit means the tree is too
    // deep. For a/b/c and a limit of 1, b is visited with 0 and c with -1, which makes the whole
    // answer none.
    if (limit < 0) {
        return std::nullopt;
    }
    std::error_code error;
    int deepest = 0;
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
        // is_directory follows links, so the second test is what keeps a link to a folder from
        // being descended into, which could otherwise loop or leave the tree.
        if (entry.is_directory(error) && !entry.is_symlink(error)) {
            const auto below = treeDepth(entry.path(), limit - 1);
            if (!below) {
                return std::nullopt;
            }
            deepest = std::max(deepest, *below + 1);
        }
    }
    if (error) {
        return std::nullopt;
    }
    return deepest;
}

}  // namespace

// A value that is not an absolute path, an empty one included, counts as unset: XDG_DOCUMENTS_DIR
// then gives way to HOME, and a HOME of that kind gives none.
std::optional<std::string> FileUtils::documentsDirectory() {
    if (const char* documents = std::getenv("XDG_DOCUMENTS_DIR");
        documents != nullptr && documents[0] == '/') {
        return std::string(documents);
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') {
        return std::nullopt;
    }
    return join(home, "Documents");
}

std::optional<std::string> FileUtils::applicationDataDirectory() {
    const auto documents = documentsDirectory();
    if (!documents) {
        return std::nullopt;
    }
    return join(*documents, "ApplicationData");
}

bool FileUtils::createFile(const std::string& path, bool replaceExisting) {
    // Without O_EXCL an existing file is simply opened, and only O_TRUNC empties it. It is opened
    // for writing either way, so an existing file that this user may not write gives false even
    // when it would be left as it is.
    const int flags = O_WRONLY | O_CREAT | (replaceExisting ? O_TRUNC : 0);
    FileDescriptor file{openRetrying(path.c_str(), flags, 0644)};
    return file.valid() && file.close();
}

bool FileUtils::writeFile(const std::string& path, std::string_view contents) {
    return writeAtomically(path, contents).ok();
}

// Uses lstat, so a link at the path is left alone however large its target is. The limit itself is
// still allowed: with the default, 10485760 bytes stay and 10485761 go.
bool FileUtils::removeFileIfLarger(const std::string& path, std::int64_t limit) {
    struct stat info {};
    if (path.empty() || ::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size <= limit) {
        return false;
    }
    return ::unlink(path.c_str()) == 0;
}

bool FileUtils::removeDirectoryTree(const std::string& path, int maxDepth) {
    struct stat info {};
    if (path.empty() || ::lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return false;
    }
    // The depth is measured before anything is deleted; checking it during removal would leave a
    // tree that is too deep half emptied.
    if (!treeDepth(path, maxDepth)) {
        return false;
    }
    std::error_code error;
    std::filesystem::remove_all(path, error);
    return !error;
}

// Folders and other kinds of entry also get the size that stat reports, so a result of 0 or more
// does not prove a regular file.
std::int64_t FileUtils::fileSize(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0) {
        return -1;
    }
    return static_cast<std::int64_t>(info.st_size);
}

bool FileUtils::fileExists(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

bool FileUtils::isDirectory(const std::string& path) {
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string FileUtils::lastPathComponent(std::string_view path) {
    if (path.empty()) {
        return {};
    }
    // Trailing slashes go first, but one character is kept so that "/" and "//" both end as "/".
    // "/tmp/logs//" becomes "/tmp/logs" and then "logs".
    while (path.size() > 1 && path.back() == '/') {
        path.remove_suffix(1);
    }
    if (path == "/") {
        return "/";
    }
    const auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string FileUtils::join(std::string_view folder, std::string_view name) {
    // A folder of "/" is stripped to nothing and the slash added below restores it, so "/" and "a"
    // give "/a". An empty folder gives the same absolute path.
    while (!folder.empty() && folder.back() == '/') {
        folder.remove_suffix(1);
    }
    while (!name.empty() && name.front() == '/') {
        name.remove_prefix(1);
    }
    std::string path(folder);
    path.push_back('/');
    path.append(name);
    return path;
}

bool FileUtils::createDirectory(const std::string& path, mode_t mode) {
    if (path.empty()) {
        return false;
    }
    // Makes every prefix that ends before a slash, then the whole path. Searching from the second
    // character skips the root: "/a/b" makes "/a", then "/a/b".
    std::size_t at = 0;
    while (at != std::string::npos) {
        at = path.find('/', at + 1);
        const std::string prefix = path.substr(0, at);
        // Doubled or trailing slashes yield a prefix that ends in one, such as "a/" from "a//b";
        // the folder it names was already handled by the shorter prefix.
        if (prefix.empty() || prefix.back() == '/') {
            continue;
        }
        // EEXIST is also what a regular file at the prefix gives, so it proves no folder. The
        // final isDirectory call settles that for the full path.
        if (::mkdir(prefix.c_str(), mode) != 0 && errno != EEXIST) {
            return false;
        }
    }
    return isDirectory(path);
}

bool FileUtils::removeItem(const std::string& path) {
    std::error_code error;
    // remove_all gives 0 for a missing path, which counts as false here. On failure it gives the
    // largest unsigned value, which would pass the comparison, so the error must be tested as
    // well.
    return !path.empty() && std::filesystem::remove_all(path, error) > 0 && !error;
}

// A plain rename: an existing file at `to` is replaced, and a move to another file system fails,
// since nothing is copied.
bool FileUtils::moveItem(const std::string& from, const std::string& to) {
    return !from.empty() && !to.empty() && std::rename(from.c_str(), to.c_str()) == 0;
}

// Takes whatever opens at the path and sets no limit, so the whole contents end up in memory. Use
// readRegularFile where the kind or size of the file is not known beforehand.
std::optional<std::string> FileUtils::readText(const std::string& path) {
    const FileDescriptor file{openRetrying(path.c_str(), O_RDONLY)};
    if (!file.valid()) {
        return std::nullopt;
    }
    return readToEnd(file.get(), path, std::nullopt).toOptional();
}

Result<std::string> FileUtils::readRegularFile(const std::string& path, std::uint64_t maxBytes) {
    // Non-blocking, so that opening a FIFO does not wait for a writer that may never come.
    Result<OpenedFile> opened = openRegularFile(path, O_NONBLOCK | O_NOCTTY);
    if (!opened) {
        return std::move(opened).error();
    }
    // Refuses early, before any read, on the size seen at opening. The limit is passed on as well
    // because the file may grow, or report a size smaller than what it delivers.
    if (opened->size > maxBytes) {
        return tooLarge(path, maxBytes);
    }
    return readToEnd(opened->file.get(), path, maxBytes);
}

std::optional<std::string> FileUtils::readRegularFile(const std::string& path,
                                                      std::uint64_t maxBytes,
                                                      std::error_code& error) {
    return withErrorCode(readRegularFile(path, maxBytes), error);
}

std::optional<std::string> FileUtils::ensurePrivateDirectory(const std::string& path) {
    // An existing entry is not yet an error; the checks below decide whether it is acceptable,
    // whoever made it.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        return "Cannot create the folder " + path + ": " + systemErrorText(errno);
    }
    struct stat info {};
    // lstat describes a link itself rather than its target, so a link to a folder fails the
    // S_ISDIR test below.
    if (::lstat(path.c_str(), &info) != 0) {
        return "Cannot read the folder " + path + ": " + systemErrorText(errno);
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
        return "The folder " + path + " is not a private folder of this user.";
    }
    // The mask picks the group and other bits: 0750 leaves 050 and is tightened to 0700, while
    // 0700 leaves 0 and needs no chmod. Ownership was checked before this point.
    if ((info.st_mode & 077) != 0 && ::chmod(path.c_str(), 0700) != 0) {
        return "Cannot make the folder " + path + " private: " + systemErrorText(errno);
    }
    return std::nullopt;
}

namespace {
constexpr std::string_view kTemporarySuffix = ".tmp-";
constexpr std::size_t kTemporaryUniqueLength = 6;  // the XXXXXX of mkostemp
}  // namespace

int FileUtils::removeAtomicWriteLeftovers(const std::string& path) {
    // For "/d/a.txt" the prefix is "a.txt.tmp-", 10 characters, so only names of exactly 16
    // characters are considered. The length test spares longer names that merely start alike.
    const std::string prefix = lastPathComponent(path) + std::string(kTemporarySuffix);
    std::error_code error;
    std::filesystem::directory_iterator entries(parentFolder(path), error);
    if (error) {
        return 0;
    }
    int removed = 0;
    for (const auto& entry : entries) {
        const std::string name = entry.path().filename().string();
        std::error_code statError;
        // is_regular_file looks through links, so links are excluded separately.
        if (name.size() != prefix.size() + kTemporaryUniqueLength || !name.starts_with(prefix) ||
            !entry.is_regular_file(statError) || entry.is_symlink(statError)) {
            continue;
        }
        if (::unlink(entry.path().c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

// The target is not touched until the rename, so a reader sees the old contents or the new, never
// a part. As the rename replaces the entry at the path, a link there gives way to a regular file
// and its former target keeps its contents.
Result<void> FileUtils::writeAtomically(const std::string& path, std::string_view contents,
                                        std::optional<mode_t> mode) {
    // The temporary file has to lie in the target's own folder, because a rename cannot cross file
    // systems.
    const std::string folder = parentFolder(path);
    std::string pattern = path + std::string(kTemporarySuffix) + "XXXXXX";
    // mkostemp writes the chosen characters into its argument, so it needs a modifiable,
    // null-terminated buffer.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    FileDescriptor temporary{::mkostemp(name.data(), O_CLOEXEC)};
    if (!temporary.valid()) {
        return systemError(ErrorCode::io, "cannot create a file beside " + path);
    }
    const std::string temporaryPath(name.data());
    // The order matters: the data and the mode are synced before the rename, so that after a crash
    // the target's name does not lead to contents that never reached the disk. fchmod sets the
    // mode exactly, without the umask.
    const bool written = writeAll(temporary.get(), contents) &&
                         (!mode || ::fchmod(temporary.get(), *mode) == 0) &&
                         ::fsync(temporary.get()) == 0;
    if (!written || !temporary.close()) {
        // The error is built first because unlink may overwrite errno.
        Error error = Error::fromErrno(ErrorCode::io, "cannot write " + temporaryPath);
        ::unlink(temporaryPath.c_str());
        return error;
    }
    if (std::rename(temporaryPath.c_str(), path.c_str()) != 0) {
        Error error = Error::fromErrno(ErrorCode::io, "cannot replace " + path);
        ::unlink(temporaryPath.c_str());
        return error;
    }
    // The rename itself lasts only once the folder's entry is on disk.
    if (!syncFolder(folder.c_str())) {
        return Error::fromErrno(ErrorCode::io, "cannot sync the folder " + folder);
    }
    return {};
}

bool FileUtils::writeFileAtomically(const std::string& path, std::string_view contents,
                                    std::error_code& error) {
    const Result<void> written = writeAtomically(path, contents);
    error = written ? std::error_code() : written.error().system;
    return written.ok();
}

Result<std::string> FileUtils::md5(const std::string& path) {
    Result<OpenedFile> opened = openRegularFile(path, 0);
    if (!opened) {
        return std::move(opened).error();
    }
    // Asked before a digest is constructed, so a system without MD5 gets its own error code
    // instead of a general failure.
    if (std::optional<std::string> why = Md5::unavailability()) {
        return Error(ErrorCode::unavailable, "no MD5 digest can be made: " + *why);
    }
    // Read errors come back through the Result, while a std::runtime_error thrown in this block is
    // turned into an Error, so callers have one kind of failure to handle.
    try {
        Md5 digest;
        Result<void> complete =
            forEachChunk(opened->file.get(), path, [&digest](std::span<const unsigned char> bytes) {
                digest.update(bytes);
                return Result<void>::success();
            });
        if (!complete) {
            return std::move(complete).error();
        }
        return digest.finishHex();
    } catch (const std::runtime_error& failure) {
        return Error(ErrorCode::failed, "the MD5 digest of " + path + " failed: " + failure.what());
    }
}

std::optional<std::string> FileUtils::md5OfFile(const std::string& path, std::error_code& error) {
    return withErrorCode(md5(path), error);
}

// Drops the reason for a failure; callers that must tell a missing file from an unreadable one
// need one of the other two forms.
std::optional<std::string> FileUtils::md5OfFile(const std::string& path) {
    return md5(path).toOptional();
}

}  // namespace quorvel
