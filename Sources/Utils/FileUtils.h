#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "Utils/Result.h"

namespace quorvel {

// Small file functions for any thread. They never throw for file-system failures: queries answer
// false, -1 or none, actions answer false.
class FileUtils {
  public:
    FileUtils() = delete;

    // The size in bytes of what lies at the path (symbolic links followed); -1 on any failure.
    static std::int64_t fileSize(const std::string& path);

    static bool fileExists(const std::string& path);
    static bool fileNotExists(const std::string& path) { return !fileExists(path); }
    static bool isDirectory(const std::string& path);

    // "/tmp/a.bin" -> "a.bin", "/tmp/" -> "tmp", "/" -> "/", "" -> "".
    static std::string lastPathComponent(std::string_view path);
    // Joins with exactly one "/" between the two parts.
    static std::string join(std::string_view folder, std::string_view name);

    // Creates the folder and its missing parents, each new one with `mode`; true when the folder
    // exists afterwards.
    static bool createDirectory(const std::string& path, mode_t mode = 0755);
    // Removes a file, or a folder with everything in it.
    static bool removeItem(const std::string& path);
    // Makes the folder (one level) when missing and checks that it is ours alone: a real folder,
    // not a link, owned by this user, closed to others (loose permissions are tightened). None
    // when it is, else why not.
    static std::optional<std::string> ensurePrivateDirectory(const std::string& path);
    static bool moveItem(const std::string& from, const std::string& to);

    // The user's documents folder ($XDG_DOCUMENTS_DIR, else Documents in the home folder), and
    // the folder "ApplicationData" inside it; none without a home folder. Neither is created.
    static std::optional<std::string> documentsDirectory();
    static std::optional<std::string> applicationDataDirectory();

    // Creates an empty file (mode 0644 before the umask). An existing file is emptied when
    // `replaceExisting`, otherwise left as it is. True when the file exists afterwards.
    static bool createFile(const std::string& path, bool replaceExisting);
    // Replaces the file's contents (bytes or UTF-8 text) atomically.
    static bool writeFile(const std::string& path, std::string_view contents);
    static constexpr std::int64_t largeFileSize = std::int64_t{10} * 1024 * 1024;
    // Removes the regular file at the path when it holds more than `limit` bytes; true when it
    // was removed.
    static bool removeFileIfLarger(const std::string& path, std::int64_t limit = largeFileSize);
    // Empties a folder and the folders below it, at most `maxDepth` levels deep, then removes
    // it. Links are removed, never followed. A deeper tree is left whole and gives false.
    static bool removeDirectoryTree(const std::string& path, int maxDepth = 20);

    static std::optional<std::string> readText(const std::string& path);
    // The contents of a regular file (symbolic links followed) of at most `maxBytes` bytes.
    // Anything else at the path (a FIFO, a device, a folder) or a larger file is an error (its
    // `system` code says which), found without waiting for a writer and without reading more
    // than `maxBytes` + 1 bytes.
    static Result<std::string> readRegularFile(const std::string& path, std::uint64_t maxBytes);
    static std::optional<std::string> readRegularFile(const std::string& path,
                                                      std::uint64_t maxBytes,
                                                      std::error_code& error);
    // Replaces the file's contents atomically: a temporary file in the same folder is written,
    // synced and renamed over the target, then the folder is synced. The file is private to the
    // user (0600) unless `mode` says otherwise.
    static Result<void> writeAtomically(const std::string& path, std::string_view contents,
                                        std::optional<mode_t> mode = std::nullopt);
    static bool writeFileAtomically(const std::string& path, std::string_view contents,
                                    std::error_code& error);
    // Removes the temporary files that writes of `path` left behind when they were interrupted
    // ("<path>.tmp-" and six characters, regular files only); returns how many went. Only safe
    // while nothing else writes `path`.
    static int removeAtomicWriteLeftovers(const std::string& path);

    // The MD5 of a file's contents as 32 lower-case hexadecimal digits, read in fixed-size chunks
    // so that a file of any size is never held in memory. None with `error` set when the file is
    // missing, is not a regular file or cannot be read, and (ErrorCode::unavailable) when this
    // system has no MD5 digest.
    static Result<std::string> md5(const std::string& path);
    static std::optional<std::string> md5OfFile(const std::string& path, std::error_code& error);
    static std::optional<std::string> md5OfFile(const std::string& path);
};

}  // namespace quorvel
