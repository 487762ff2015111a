#include "Platform/Linux/PrefixUpdateInstaller.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "Platform/Linux/StagedLinks.h"
#include "Shared/SharedContents.h"
#include "Utils/FileDescriptor.h"
#include "Utils/FileUtils.h"
#include "Utils/Log.h"
#include "Utils/OnDemandLibraries.h"
#include "Utils/StringUtils.h"
#include "Utils/SystemError.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

struct ReaderDeleter {
    void operator()(archive* reader) const { archive_read_free(reader); }
};
struct WriterDeleter {
    void operator()(archive* writer) const { archive_write_free(writer); }
};
using ArchiveReader = std::unique_ptr<archive, ReaderDeleter>;
using ArchiveWriter = std::unique_ptr<archive, WriterDeleter>;

std::string errnoText(int code) {
    return systemErrorText(code);
}

std::string archiveErrorText(archive* handle) {
    const char* text = archive_error_string(handle);
    return text != nullptr ? text : "unknown archive error";
}

// An entry's path as a clean relative path: no absolute path, no ".." and no empty name;
// "./" parts dropped. None when it is not acceptable.
std::optional<fs::path> cleanEntryPath(std::string_view name) {
    if (name.empty() || name.front() == '/') {
        return std::nullopt;
    }
    fs::path clean;
    std::size_t start = 0;
    while (start <= name.size()) {
        const auto slash = name.find('/', start);
        const auto part = name.substr(
            start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part == "..") {
            return std::nullopt;
        }
        if (!part.empty() && part != ".") {
            clean /= std::string(part);
        }
        if (slash == std::string_view::npos) {
            break;
        }
        start = slash + 1;
    }
    if (clean.empty()) {
        return std::nullopt;
    }
    return clean;
}

// No set-user or set-group bits, and nobody but the owner writes; the owner may always read and
// write what it owns and go through its folders, or a tree closed to its owner could never be
// replaced or removed again.
mode_t stagedMode(mode_t declared, bool folder) {
    return (declared & 0755) | (folder ? 0700 : 0600);
}

// Besides its declared size, what one entry takes on disk at most: its last block and its inode.
constexpr std::uint64_t kBytesPerEntry = 4096;

// A reader of the update formats (tar: plain, gzip, xz or zstd) on `bytes`; none with `error` set.
ArchiveReader openArchive(std::string_view bytes, std::string& error) {
    ArchiveReader reader{archive_read_new()};
    archive_read_support_format_tar(reader.get());
    archive_read_support_filter_gzip(reader.get());
    archive_read_support_filter_xz(reader.get());
    archive_read_support_filter_zstd(reader.get());
    if (archive_read_open_memory(reader.get(), bytes.data(), bytes.size()) != ARCHIVE_OK) {
        error = "the archive is damaged or not a tar archive: " + archiveErrorText(reader.get());
        return nullptr;
    }
    return reader;
}

// What an archive says it unpacks to, from its headers alone.
struct DeclaredContents {
    std::uint64_t bytes = 0;
    std::uint64_t entries = 0;
};

// Reads every header of the archive, writing nothing, and checks what they declare against the
// limits: the archive's data may be compressed far below what it unpacks to. Sparse files are
// refused: the application ships none, and their data would be counted by its holes.
std::optional<DeclaredContents> declaredContents(std::string_view bytes,
                                                 const PrefixUpdateLimits& limits,
                                                 std::string& error) {
    const ArchiveReader reader = openArchive(bytes, error);
    if (!reader) {
        return std::nullopt;
    }
    DeclaredContents contents;
    archive_entry* entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF) {
            return contents;
        }
        if (status != ARCHIVE_OK) {
            error = "the archive is damaged: " + archiveErrorText(reader.get());
            return std::nullopt;
        }
        if (++contents.entries > limits.maxEntries) {
            error = "the archive holds too many entries";
            return std::nullopt;
        }
        const char* name = archive_entry_pathname(entry);
        if (archive_entry_sparse_count(entry) > 0) {
            error = std::string("the archive holds a sparse file \"") +
                    (name != nullptr ? name : "") + "\"";
            return std::nullopt;
        }
        const la_int64_t size =
            archive_entry_size_is_set(entry) != 0 ? archive_entry_size(entry) : 0;
        if (size < 0) {
            error = "the archive is damaged: an entry has a negative size";
            return std::nullopt;
        }
        if (static_cast<std::uint64_t>(size) > limits.maxUnpackedBytes - contents.bytes) {
            error = "the archive unpacks to more than the allowed size";
            return std::nullopt;
        }
        contents.bytes += static_cast<std::uint64_t>(size);
    }
}

std::string strayLinkText(const fs::path& link, StagedLinks::Destination destination) {
    return "the archive's link \"" + link.string() + "\" " +
           (destination == StagedLinks::Destination::tooFar ? "leads through too many links"
                                                            : "points outside it");
}

std::string megabytes(std::uint64_t bytes, bool roundUp) {
    constexpr std::uint64_t mega = std::uint64_t{1000} * 1000;
    return std::to_string(bytes / mega + (roundUp && bytes % mega != 0 ? 1 : 0)) + " MB";
}

// Copies the data of the current entry, which may not run past the size its header declared.
bool copyData(archive* reader, archive* writer, la_int64_t declaredSize, std::string& error) {
    const void* block = nullptr;
    std::size_t size = 0;
    la_int64_t offset = 0;
    for (;;) {
        const int status = archive_read_data_block(reader, &block, &size, &offset);
        if (status == ARCHIVE_EOF) {
            return true;
        }
        if (status != ARCHIVE_OK) {
            error = archiveErrorText(reader);
            return false;
        }
        if (offset < 0 ||
            static_cast<std::uint64_t>(offset) + size > static_cast<std::uint64_t>(declaredSize)) {
            error = "its data runs past the size it declares";
            return false;
        }
        if (archive_write_data_block(writer, block, size, offset) != ARCHIVE_OK) {
            error = archiveErrorText(writer);
            return false;
        }
    }
}

// Unpacks the archive into `tree`, every entry inside it: no unsafe path, nothing but files,
// folders and links, nothing written through a link, every link leading inside the tree.
bool unpackArchive(std::string_view archiveBytes, const fs::path& tree,
                   const UpdateInstaller::ProgressHandler& progress, std::string& error) {
    const ArchiveReader reader = openArchive(archiveBytes, error);
    if (!reader) {
        return false;
    }
    const auto fail = [&error](std::string text) {
        error = std::move(text);
        return false;
    };
    ArchiveWriter writer{archive_write_disk_new()};
    // Entries are written by absolute paths below the fresh staging folder; the checks below keep
    // every one of them inside it (libarchive's own symlink check would also judge the folders
    // above the staging folder, which are none of the archive's business).
    archive_write_disk_set_options(writer.get(), ARCHIVE_EXTRACT_PERM | ARCHIVE_EXTRACT_TIME |
                                                     ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                                                     ARCHIVE_EXTRACT_NO_OVERWRITE);
    // Nothing may be written through a link the archive made, and every link must lead inside
    // the tree through all the others.
    StagedLinks links;
    archive_entry* entry = nullptr;
    for (;;) {
        const int status = archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF) {
            break;
        }
        if (status != ARCHIVE_OK) {
            return fail("the archive is damaged: " + archiveErrorText(reader.get()));
        }
        const char* rawName = archive_entry_pathname(entry);
        const auto path = cleanEntryPath(rawName != nullptr ? rawName : "");
        if (!path) {
            return fail(std::string("the archive holds an unsafe path \"") +
                        (rawName != nullptr ? rawName : "") + "\"");
        }
        for (fs::path parent = path->parent_path(); !parent.empty();
             parent = parent.parent_path()) {
            if (links.contains(parent)) {
                return fail("the archive writes \"" + path->string() + "\" through a link");
            }
        }
        const auto type = archive_entry_filetype(entry);
        if (archive_entry_hardlink(entry) != nullptr ||
            (type != AE_IFREG && type != AE_IFDIR && type != AE_IFLNK)) {
            return fail("the archive holds \"" + path->string() +
                        "\", which is neither a file, a folder nor a symbolic link");
        }
        if (type == AE_IFLNK) {
            const char* target = archive_entry_symlink(entry);
            const auto destination = target != nullptr ? links.destination(*path, target)
                                                       : StagedLinks::Destination::outside;
            if (destination != StagedLinks::Destination::inside) {
                return fail(strayLinkText(*path, destination));
            }
            links.add(*path, target);
        }
        archive_entry_set_perm(entry, stagedMode(archive_entry_perm(entry), type == AE_IFDIR));
        const la_int64_t declaredSize = archive_entry_size(entry);
        const fs::path destination = tree / *path;
        archive_entry_set_pathname(entry, destination.c_str());
        if (archive_write_header(writer.get(), entry) != ARCHIVE_OK) {
            return fail("\"" + path->string() +
                        "\" cannot be unpacked: " + archiveErrorText(writer.get()));
        }
        if (type == AE_IFREG && !copyData(reader.get(), writer.get(), declaredSize, error)) {
            return fail("\"" + path->string() + "\" cannot be unpacked: " + error);
        }
        if (archive_write_finish_entry(writer.get()) != ARCHIVE_OK) {
            return fail("\"" + path->string() +
                        "\" cannot be unpacked: " + archiveErrorText(writer.get()));
        }
        if (progress && !archiveBytes.empty()) {
            const auto consumed = static_cast<double>(archive_filter_bytes(reader.get(), -1));
            progress(std::min(1.0, consumed / static_cast<double>(archiveBytes.size())));
        }
    }
    if (archive_write_close(writer.get()) != ARCHIVE_OK) {
        return fail("the update cannot be unpacked: " + archiveErrorText(writer.get()));
    }
    // A link judged fine when it came may lead out through a link that came after it.
    if (const auto stray = links.firstStray()) {
        return fail(strayLinkText(stray->path, stray->destination));
    }
    return true;
}

// Gives the owner what removing needs, into every folder of the tree (links are not followed):
// a tree staged by an older version may hold folders closed to their owner.
void openFoldersToOwner(const fs::path& tree) {
    std::error_code code;
    const auto openToOwner = [](const fs::path& folder, const fs::file_status& status) {
        if (fs::is_directory(status) &&
            (status.permissions() & fs::perms::owner_all) != fs::perms::owner_all) {
            std::error_code ignored;  // removing the tree tells what stays
            fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ignored);
        }
    };
    openToOwner(tree, fs::symlink_status(tree, code));
    fs::recursive_directory_iterator entries(tree, fs::directory_options::skip_permission_denied,
                                             code);
    for (; !code && entries != fs::recursive_directory_iterator(); entries.increment(code)) {
        // The folder is opened before the iterator goes into it.
        std::error_code statusCode;
        openToOwner(entries->path(), entries->symlink_status(statusCode));
    }
}

bool isSystemPrefix(const fs::path& prefix) {
    static const std::array<fs::path, 5> shared{"/", "/usr", "/usr/local", "/opt", "/home"};
    const fs::path normal = prefix.lexically_normal();
    for (const fs::path& system : shared) {
        if (normal == system || normal == system / "") {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::uint64_t> availableBytes(const fs::path& folder) {
    struct statvfs info {};
    if (::statvfs(folder.c_str(), &info) != 0) {
        return std::nullopt;
    }
    return std::uint64_t{info.f_bavail} * info.f_frsize;
}

PrefixUpdateInstaller::PrefixUpdateInstaller(fs::path prefix, PrefixUpdateLimits limits)
    : prefix_(std::move(prefix)), limits_(std::move(limits)) {}

std::string PrefixUpdateInstaller::stagingPrefix() const {
    return "." + prefix_.filename().string() + ".update-";
}

std::string PrefixUpdateInstaller::applicationTreeProblem(const fs::path& tree) {
    struct stat info {};
    const fs::path executable = tree / SharedContents::executableFolder /
                                std::string(SharedContents::mainAppExecutableName);
    if (::lstat(executable.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        (info.st_mode & S_IXUSR) == 0) {
        return "it holds no application executable " +
               std::string(SharedContents::executableFolder) + "/" +
               std::string(SharedContents::mainAppExecutableName);
    }
    const fs::path marker = tree / std::string(bundleIdentifierFile);
    if (::lstat(marker.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return "it is not a self-updating install of " + std::string(SharedContents::mainAppName);
    }
    const auto identifier = FileUtils::readText(marker.string());
    if (!identifier ||
        StringUtils::trimmed(*identifier) != SharedContents::mainAppBundleIdentifier) {
        return "it holds another application";
    }
    return {};
}

InstallAccess PrefixUpdateInstaller::installAccess() const {
    if (!prefix_.is_absolute() || isSystemPrefix(prefix_) ||
        !applicationTreeProblem(prefix_).empty()) {
        return InstallAccess::notSelfUpdating;
    }
    // Renaming the prefix needs write access to its parent and, for a folder, to itself.
    if (::access(prefix_.parent_path().c_str(), W_OK) != 0 ||
        ::access(prefix_.c_str(), W_OK) != 0) {
        return InstallAccess::notWritable;
    }
    return InstallAccess::installable;
}

fs::path PrefixUpdateInstaller::applicationExecutable() const {
    return prefix_ / SharedContents::executableFolder /
           std::string(SharedContents::mainAppExecutableName);
}

std::optional<StagedUpdate> PrefixUpdateInstaller::stage(std::string_view archiveBytes,
                                                         ProgressHandler progress,
                                                         std::string& error) {
    if (installAccess() != InstallAccess::installable) {
        error = "this installation cannot update itself";
        return std::nullopt;
    }
    // Without it every archive would read as damaged.
    if (const std::optional<std::string> why = libarchive().unavailability()) {
        error = "the update cannot be unpacked: " + *why;
        return std::nullopt;
    }
    const std::optional<DeclaredContents> declared = declaredContents(archiveBytes, limits_, error);
    if (!declared) {
        return std::nullopt;
    }
    std::string pattern = (prefix_.parent_path() / (stagingPrefix() + "XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        error = "no staging folder beside the install: " + errnoText(errno);
        return std::nullopt;
    }
    StagedUpdate update{fs::path(name.data()), fs::path(name.data()) / "unpacked"};
    const auto fail = [&](std::string text) -> std::optional<StagedUpdate> {
        error = std::move(text);
        discard(update);
        return std::nullopt;
    };
    const std::uint64_t needed =
        declared->bytes + declared->entries * kBytesPerEntry + limits_.keepFreeBytes;
    const std::optional<std::uint64_t> available =
        limits_.freeSpace ? limits_.freeSpace(update.folder) : availableBytes(update.folder);
    if (!available) {
        return fail("the free space beside the install cannot be measured");
    }
    if (*available < needed) {
        return fail("the update needs " + megabytes(needed, true) +
                    " of free space beside the install, where " + megabytes(*available, false) +
                    " are free");
    }
    if (::mkdir(update.tree.c_str(), 0700) != 0) {
        return fail("the staging folder cannot be written: " + errnoText(errno));
    }

    if (!unpackArchive(archiveBytes, update.tree, progress, error)) {
        return fail(error);
    }

    // The layout may sit at the archive's top or inside its one folder.
    if (!applicationTreeProblem(update.tree).empty()) {
        std::vector<fs::path> children;
        std::error_code code;
        for (const auto& child : fs::directory_iterator(update.tree, code)) {
            children.push_back(child.path());
        }
        if (children.size() == 1 && fs::is_directory(fs::symlink_status(children.front())) &&
            applicationTreeProblem(children.front()).empty()) {
            update.tree = children.front();
        }
    }
    if (const std::string problem = applicationTreeProblem(update.tree); !problem.empty()) {
        return fail("the update is not an install of " + std::string(SharedContents::mainAppName) +
                    ": " + problem);
    }
    struct stat installed {};
    if (::stat(prefix_.c_str(), &installed) != 0 ||
        ::chmod(update.tree.c_str(), installed.st_mode & 07777) != 0) {
        return fail("the new tree cannot take the install's permissions: " + errnoText(errno));
    }
    if (progress) {
        progress(1.0);
    }
    return update;
}

bool PrefixUpdateInstaller::exchange(const fs::path& a, const fs::path& b,
                                     std::string& error) const {
    if (::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) != 0) {
        error = "\"" + a.string() + "\" and \"" + b.string() +
                "\" cannot be exchanged: " + errnoText(errno);
        return false;
    }
    // The exchange stands; a folder that cannot be flushed only leaves it less sure to last a
    // power loss.
    for (const fs::path& folder : {a.parent_path(), b.parent_path()}) {
        if (!syncFolder(folder.c_str())) {
            logWarning("Cannot flush " + folder.string() + ": " + errnoText(errno));
        }
    }
    return true;
}

bool PrefixUpdateInstaller::install(const StagedUpdate& update, std::string& error) {
    if (installAccess() != InstallAccess::installable) {
        error = "this installation cannot update itself";
        return false;
    }
    if (const std::string problem = applicationTreeProblem(update.tree); !problem.empty()) {
        error = "the staged update is gone or changed: " + problem;
        return false;
    }
    return exchange(update.tree, prefix_, error);
}

bool PrefixUpdateInstaller::rollBack(const StagedUpdate& update, std::string& error) {
    return exchange(update.tree, prefix_, error);
}

void PrefixUpdateInstaller::discard(const StagedUpdate& update) {
    if (update.folder.empty() || !update.folder.filename().string().starts_with(stagingPrefix())) {
        return;
    }
    std::error_code code;
    fs::remove_all(update.folder, code);
    if (code) {
        // A folder the archive closed to its owner too: opened, the tree can go.
        openFoldersToOwner(update.folder);
        code.clear();
        fs::remove_all(update.folder, code);
    }
    if (code) {
        logWarning("Cannot remove the staged update " + update.folder.string() + ": " +
                   code.message());
    }
}

void PrefixUpdateInstaller::cleanUpPreviousInstall() {
    const fs::path parent = prefix_.parent_path();
    const std::string leftover = stagingPrefix();
    std::error_code code;
    std::vector<fs::path> folders;
    for (const auto& child : fs::directory_iterator(parent, code)) {
        const std::string name = child.path().filename().string();
        std::error_code statusCode;
        if (name.starts_with(leftover) &&
            fs::is_directory(fs::symlink_status(child.path(), statusCode))) {
            folders.push_back(child.path());
        }
    }
    for (const fs::path& folder : folders) {
        discard({folder, {}});
    }
}

}  // namespace quorvel
