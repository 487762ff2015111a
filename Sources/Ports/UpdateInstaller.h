#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// Whether the running install may replace itself with an update.
enum class InstallAccess {
    installable,      // a self-updating install in a folder the user may write
    notWritable,      // the user may not write the install folder (a system package)
    notSelfUpdating,  // the install shares its folder with other software, or is a build tree
};

// An unpacked update waiting beside the install.
struct StagedUpdate {
    std::filesystem::path folder;  // the staging folder (removed when the update is discarded)
    std::filesystem::path tree;    // the new install tree inside it
};

// Unpacks a verified update archive beside the application's install and swaps it in. Every
// step either completes or leaves the running install and its files as they were.
class UpdateInstaller {
  public:
    using ProgressHandler = std::function<void(double fraction)>;

    UpdateInstaller() = default;
    UpdateInstaller(const UpdateInstaller&) = delete;
    UpdateInstaller& operator=(const UpdateInstaller&) = delete;
    virtual ~UpdateInstaller() = default;

    virtual InstallAccess installAccess() const = 0;
    // The install's application executable, which a relaunch starts.
    virtual std::filesystem::path applicationExecutable() const = 0;

    // Unpacks `archive` (its bytes) into a new staging folder beside the install and checks that
    // it holds this application. Runs on any thread; `progress` is called on that thread. None
    // with `error` set on failure, nothing left behind.
    virtual std::optional<StagedUpdate> stage(std::string_view archive, ProgressHandler progress,
                                              std::string& error) = 0;
    // Puts the staged tree in place of the install in one step; the previous tree stays beside
    // it until cleanUpPreviousInstall(). False with `error` set when nothing changed.
    virtual bool install(const StagedUpdate& update, std::string& error) = 0;
    // Undoes install(): the previous tree goes back in place.
    virtual bool rollBack(const StagedUpdate& update, std::string& error) = 0;
    // Removes a staged update that will not be installed.
    virtual void discard(const StagedUpdate& update) = 0;
    // Removes what an earlier update left beside the install: the previous tree once the new
    // application has started, and staging folders of interrupted updates.
    virtual void cleanUpPreviousInstall() = 0;
};

}  // namespace quorvel
