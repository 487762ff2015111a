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
#include <vector>

#include "Utils/Md5.h"
#include "Utils/SystemError.h"

namespace quorvel {
namespace {

// Owns one file descriptor.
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
    // Hands the descriptor over to the caller, who closes it.
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // Closes now and reports whether the kernel accepted the close (a late write error shows here).
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

  private:
    int fd_;
};

std::error_code lastError() {
    return {errno, std::generic_category()};
}

int openRetrying(const char* path, int flags, mode_t mode = 0) {
    int fd = -1;
    do {
        fd = ::open(path, flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Opens a regular file for reading (symbolic links followed), with `flags` besides O_RDONLY;
// -1 with `error` set when it cannot be opened or is anything else: a folder, a FIFO, a device.
int openRegularFile(const std::string& path, int flags, std::uint64_t& size,
                    std::error_code& error) {
    FileDescriptor file{openRetrying(path.c_str(), O_RDONLY | flags)};
    if (!file.valid()) {
        error = lastError();
        return -1;
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        error = lastError();
        return -1;
    }
    if (!S_ISREG(info.st_mode)) {
        error = std::make_error_code(S_ISDIR(info.st_mode) ? std::errc::is_a_directory
                                                           : std::errc::invalid_argument);
        return -1;
    }
    size = static_cast<std::uint64_t>(info.st_size);
    return file.release();
}

// Reads the file to its end in chunks, handing each to `consume`; false with `error` set when a
// read fails or `consume` refuses a chunk (it sets `error` itself then).
bool forEachChunk(int fd, std::error_code& error,
                  const std::function<bool(std::span<const unsigned char>)>& consume) {
    std::vector<unsigned char> chunk(std::size_t{64} * 1024);
    for (;;) {
        const ssize_t count = ::read(fd, chunk.data(), chunk.size());
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = lastError();
            return false;
        }
        if (count == 0) {
            return true;
        }
        if (!consume(
                std::span<const unsigned char>(chunk.data(), static_cast<std::size_t>(count)))) {
            return false;
        }
    }
}

// Reads until the end of the file; none with `error` set when a read fails or more than `limit`
// bytes come (a file may grow while it is read).
std::optional<std::string> readToEnd(int fd, std::optional<std::uint64_t> limit,
                                     std::error_code& error) {
    std::string text;
    const bool complete = forEachChunk(fd, error, [&](std::span<const unsigned char> bytes) {
        if (limit && text.size() + bytes.size() > *limit) {
            error = std::make_error_code(std::errc::file_too_large);
            return false;
        }
        text.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        return true;
    });
    if (!complete) {
        return std::nullopt;
    }
    return text;
}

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
    if (limit < 0) {
        return std::nullopt;
    }
    std::error_code error;
    int deepest = 0;
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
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
    const int flags = O_WRONLY | O_CREAT | (replaceExisting ? O_TRUNC : 0);
    FileDescriptor file{openRetrying(path.c_str(), flags, 0644)};
    return file.valid() && file.close();
}

bool FileUtils::writeFile(const std::string& path, std::string_view contents) {
    std::error_code error;
    return writeFileAtomically(path, contents, error);
}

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
    if (!treeDepth(path, maxDepth)) {
        return false;
    }
    std::error_code error;
    std::filesystem::remove_all(path, error);
    return !error;
}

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
    std::size_t at = 0;
    while (at != std::string::npos) {
        at = path.find('/', at + 1);
        const std::string prefix = path.substr(0, at);
        if (prefix.empty() || prefix.back() == '/') {
            continue;
        }
        if (::mkdir(prefix.c_str(), mode) != 0 && errno != EEXIST) {
            return false;
        }
    }
    return isDirectory(path);
}

bool FileUtils::removeItem(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::remove_all(path, error) > 0 && !error;
}

bool FileUtils::moveItem(const std::string& from, const std::string& to) {
    return !from.empty() && !to.empty() && std::rename(from.c_str(), to.c_str()) == 0;
}

std::optional<std::string> FileUtils::readText(const std::string& path) {
    FileDescriptor file{openRetrying(path.c_str(), O_RDONLY)};
    if (!file.valid()) {
        return std::nullopt;
    }
    std::error_code ignored;
    return readToEnd(file.get(), std::nullopt, ignored);
}

std::optional<std::string> FileUtils::readRegularFile(const std::string& path,
                                                      std::uint64_t maxBytes,
                                                      std::error_code& error) {
    error.clear();
    std::uint64_t size = 0;
    // Non-blocking, so that opening a FIFO does not wait for a writer that may never come.
    FileDescriptor file{openRegularFile(path, O_NONBLOCK | O_NOCTTY, size, error)};
    if (!file.valid()) {
        return std::nullopt;
    }
    if (size > maxBytes) {
        error = std::make_error_code(std::errc::file_too_large);
        return std::nullopt;
    }
    return readToEnd(file.get(), maxBytes, error);
}

std::optional<std::string> FileUtils::ensurePrivateDirectory(const std::string& path) {
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        return "Cannot create the folder " + path + ": " + systemErrorText(errno);
    }
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return "Cannot read the folder " + path + ": " + systemErrorText(errno);
    }
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
        return "The folder " + path + " is not a private folder of this user.";
    }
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

bool FileUtils::writeFileAtomically(const std::string& path, std::string_view contents,
                                    std::error_code& error) {
    error.clear();
    const std::string folder = parentFolder(path);
    std::string pattern = path + std::string(kTemporarySuffix) + "XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    FileDescriptor temporary{::mkostemp(name.data(), O_CLOEXEC)};
    if (!temporary.valid()) {
        error = lastError();
        return false;
    }
    const std::string temporaryPath(name.data());
    const bool written = writeAll(temporary.get(), contents) && ::fsync(temporary.get()) == 0;
    if (!written || !temporary.close()) {
        error = lastError();
        ::unlink(temporaryPath.c_str());
        return false;
    }
    if (std::rename(temporaryPath.c_str(), path.c_str()) != 0) {
        error = lastError();
        ::unlink(temporaryPath.c_str());
        return false;
    }
    // The rename itself lasts only once the folder's entry is on disk.
    FileDescriptor directory{openRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY)};
    if (!directory.valid() || ::fsync(directory.get()) != 0) {
        error = lastError();
        return false;
    }
    return true;
}

std::optional<std::string> FileUtils::md5OfFile(const std::string& path, std::error_code& error) {
    error.clear();
    std::uint64_t size = 0;
    FileDescriptor file{openRegularFile(path, 0, size, error)};
    if (!file.valid()) {
        return std::nullopt;
    }
    Md5 md5;
    const bool complete =
        forEachChunk(file.get(), error, [&md5](std::span<const unsigned char> bytes) {
            md5.update(bytes);
            return true;
        });
    if (!complete) {
        return std::nullopt;
    }
    return md5.finishHex();
}

std::optional<std::string> FileUtils::md5OfFile(const std::string& path) {
    std::error_code error;
    return md5OfFile(path, error);
}

}  // namespace quorvel
