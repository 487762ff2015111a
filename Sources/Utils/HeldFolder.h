#pragma once

#include <filesystem>
#include <stop_token>
#include <string_view>

#include "Utils/FileDescriptor.h"
#include "Utils/Result.h"

namespace quorvel {

// A private folder (0700) that this process holds for as long as the object lives: a lock on the
// folder itself, which the system lets go of as the process ends, however it ends (SIGKILL too).
// Another instance's start removes only the folders nobody holds (removeUnheld), so what a
// running instance keeps there is never taken from it, while what a killed one left goes. The
// folder and everything in it go with the object.
class HeldFolder {
  public:
    // A new folder in `parent`, named `prefix` and six random characters. `parent` is made when
    // missing and must be a folder of this user's alone (a real folder, not a link); loose
    // permissions are tightened.
    static Result<HeldFolder> make(const std::filesystem::path& parent, std::string_view prefix);

    HeldFolder(HeldFolder&& other) noexcept;
    HeldFolder& operator=(HeldFolder&& other) noexcept;
    HeldFolder(const HeldFolder&) = delete;
    HeldFolder& operator=(const HeldFolder&) = delete;
    ~HeldFolder();

    const std::filesystem::path& path() const { return path_; }
    // Whether something else removed the folder meanwhile (a cleaner of the temporary folder
    // that does not look for locks): nothing can be made in it any more.
    bool isGone() const;

    // Removes the folders in `parent` whose names start with `prefix` and that no process holds,
    // each while holding it, and gives how many went. Only real folders of this user's are
    // touched, no link is followed, and a `parent` that is a link is left alone. Between two
    // entries it looks at `stop`: once a stop is asked for, it ends there and the folder it was
    // emptying is left to a later start.
    static int removeUnheld(const std::filesystem::path& parent, std::string_view prefix,
                            const std::stop_token& stop = {});

  private:
    HeldFolder(std::filesystem::path path, FileDescriptor lock)
        : path_(std::move(path)), lock_(std::move(lock)) {}
    void remove() noexcept;

    std::filesystem::path path_;
    // Open on the folder, with the lock on it.
    FileDescriptor lock_;
};

// The names of the folders an instance holds in instanceFoldersIn(): its downloads, and the copies
// of firmware images that its updates send.
inline constexpr std::string_view downloadsFolderPrefix = "downloads-";
inline constexpr std::string_view firmwareFolderPrefix = "firmware-";

// The system's temporary directory: $TMPDIR, else /tmp.
std::filesystem::path systemTemporaryDirectory();
// Where this user's instances hold their folders: quorvel-<uid> in `temporaryDirectory`.
std::filesystem::path instanceFoldersIn(const std::filesystem::path& temporaryDirectory);

// Removes from `temporaryDirectory` the folders of downloads and firmware copies that earlier runs
// left in instanceFoldersIn(temporaryDirectory) and no running instance holds, and gives how many
// went. What earlier versions left there is theirs: the downloads folder they shared in
// instanceFoldersIn() ("downloads") and their firmware copies beside it ("quorvel-firmware-" and
// six characters) carry no lock, so nothing tells whether an earlier version running in another
// session still uses them, and they stay.
int removeLeftoversOfEarlierRuns(const std::filesystem::path& temporaryDirectory,
                                 const std::stop_token& stop = {});

}  // namespace quorvel
