#include "Utils/HeldFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <vector>

#include "Utils/FileUtils.h"
#include "Utils/Log.h"
#include "Utils/SystemError.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

// How often a new folder is made when starts elsewhere keep removing them before this process
// holds them.
constexpr int kMakeAttempts = 8;

int lockAtOnce(int fd) {
    int result = 0;
    do {
        result = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    return result;
}

// Opens the folder itself: never a link, and never anything that could block the open.
FileDescriptor openFolder(const fs::path& path) {
    return FileDescriptor(
        openRetrying(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK));
}

// The names in `folder`; none when it cannot be read.
std::vector<fs::path> entriesOf(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        entries.push_back(it->path());
    }
    return entries;
}

// Empties the folder entry by entry (a folder in it as a whole, no link followed) and removes
// it; false when a stop came first or something stayed.
bool emptyAndRemove(const fs::path& folder, const std::stop_token& stop) {
    for (const fs::path& entry : entriesOf(folder)) {
        if (stop.stop_requested()) {
            return false;
        }
        struct stat info {};
        if (::lstat(entry.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            FileUtils::removeDirectoryTree(entry.string());
        } else {
            ::unlink(entry.c_str());
        }
    }
    return ::rmdir(folder.c_str()) == 0;
}

// Removes `path` when it is a real folder of this user's that nobody holds, holding it
// meanwhile; whether it went.
bool removeIfUnheld(const fs::path& path, const std::stop_token& stop) {
    const FileDescriptor folder = openFolder(path);
    struct stat opened {};
    if (!folder.valid() || ::fstat(folder.get(), &opened) != 0 || opened.st_uid != ::geteuid()) {
        return false;
    }
    // Held by a running instance; or a file system without locks, where nobody can tell.
    if (lockAtOnce(folder.get()) != 0) {
        return false;
    }
    // Still the folder that was locked, not one put at its name since.
    struct stat now {};
    if (::lstat(path.c_str(), &now) != 0 || now.st_dev != opened.st_dev ||
        now.st_ino != opened.st_ino) {
        return false;
    }
    return emptyAndRemove(path, stop);
}

}  // namespace

Result<HeldFolder> HeldFolder::make(const fs::path& parent, std::string_view prefix) {
    if (parent.has_parent_path()) {
        // What is missing of the temporary directory itself; its checks come below.
        std::error_code ignored;
        fs::create_directories(parent.parent_path(), ignored);
    }
    if (auto problem = FileUtils::ensurePrivateDirectory(parent.string())) {
        return Error{ErrorCode::refused, std::move(*problem)};
    }
    for (int attempt = 0; attempt < kMakeAttempts; ++attempt) {
        std::string name = (parent / (std::string(prefix) + "XXXXXX")).string();
        if (::mkdtemp(name.data()) == nullptr) {  // made with mode 0700
            return Error::fromErrno(ErrorCode::io, "cannot make a folder in " + parent.string());
        }
        // Until the lock is taken, a start elsewhere may take the new folder for a leftover: it
        // then holds it and removes it, and a new one is made.
        FileDescriptor folder = openFolder(name);
        if (!folder.valid()) {
            if (errno == ENOENT) {
                continue;
            }
            return Error::fromErrno(ErrorCode::io, "cannot open the folder " + name);
        }
        if (lockAtOnce(folder.get()) != 0) {
            if (errno == EWOULDBLOCK) {
                continue;
            }
            // Starts elsewhere cannot lock it either, so they leave it alone; only the end of
            // this object removes it.
            logWarning("The folder " + name + " cannot be locked (" + systemErrorText(errno) +
                       "): should this process be killed, no start removes it");
        }
        HeldFolder held(name, std::move(folder));
        if (!held.isGone()) {
            return held;
        }
        held.path_.clear();
    }
    return Error{ErrorCode::io, "the folders made in " + parent.string() +
                                    " were removed before this process could hold them"};
}

HeldFolder::HeldFolder(HeldFolder&& other) noexcept
    : path_(std::move(other.path_)), lock_(std::move(other.lock_)) {
    other.path_.clear();
}

HeldFolder& HeldFolder::operator=(HeldFolder&& other) noexcept {
    if (this != &other) {
        remove();
        path_ = std::move(other.path_);
        lock_ = std::move(other.lock_);
        other.path_.clear();
    }
    return *this;
}

HeldFolder::~HeldFolder() {
    remove();
}

bool HeldFolder::isGone() const {
    struct stat info {};
    return ::fstat(lock_.get(), &info) != 0 || info.st_nlink == 0;
}

void HeldFolder::remove() noexcept {
    // Still held while it is emptied: no start elsewhere takes it meanwhile.
    if (!path_.empty()) {
        FileUtils::removeDirectoryTree(path_.string());
        path_.clear();
    }
    lock_.close();
}

int HeldFolder::removeUnheld(const fs::path& parent, std::string_view prefix,
                             const std::stop_token& stop) {
    struct stat info {};
    if (::lstat(parent.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return 0;
    }
    int removed = 0;
    for (const fs::path& entry : entriesOf(parent)) {
        if (stop.stop_requested()) {
            break;
        }
        if (entry.filename().string().starts_with(prefix) && removeIfUnheld(entry, stop)) {
            ++removed;
        }
    }
    return removed;
}

fs::path instanceFoldersIn(const fs::path& temporaryDirectory) {
    return temporaryDirectory / ("quorvel-" + std::to_string(::geteuid()));
}

fs::path systemTemporaryDirectory() {
    std::error_code error;
    fs::path temporary = fs::temp_directory_path(error);
    return error ? fs::path("/tmp") : temporary;
}

int removeLeftoversOfEarlierRuns(const fs::path& temporaryDirectory, const std::stop_token& stop) {
    const fs::path instances = instanceFoldersIn(temporaryDirectory);
    return HeldFolder::removeUnheld(instances, downloadsFolderPrefix, stop) +
           HeldFolder::removeUnheld(instances, firmwareFolderPrefix, stop);
}

}  // namespace quorvel
