#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Ports/SettingsStore.h"
#include "Ports/Workspace.h"

namespace quorvel {

// What must happen around starting the instance that replaces this one (a language change, an
// installed update): the new instance finds every setting on disk and the single-instance claim
// free, this one leaves both to it once it has started, and takes the claim back when it did not.
struct RelaunchHandOver {
    // False when this instance cannot hand over (its settings cannot be written): the new one is
    // then not started, and this one keeps everything.
    std::function<bool()> before;
    std::function<void()> started;
    std::function<void()> failed;

    // Runs `launch` (true when the new instance started) after `before`, then `started` or
    // `failed`.
    bool around(const std::function<bool()>& launch) const {
        if (before && !before()) {
            return false;
        }
        const bool launched = launch();
        const std::function<void()>& then = launched ? started : failed;
        if (then) {
            then();
        }
        return launched;
    }
};

// The hand-over of an application whose settings the new instance reads from disk: `storePending`
// hands the edits still waiting over to `settings`, which are then written. While they cannot be
// written it refuses (and logs why), so that no choice is lost to a restart, unless the user has
// let go of what the disk refused (SettingsStore::letUnsavedChangesGo): the new instance then
// starts from the settings last written. Then `release` gives the single-instance claim up. Once
// the new instance has started, this one writes no settings any more; `claim` takes the claim
// back when it did not start.
RelaunchHandOver settingsKeepingHandOver(SettingsStore& settings,
                                         std::function<void()> storePending,
                                         std::function<void()> release,
                                         std::function<void()> claim);

// The workspace the updater starts the updated application through: starting a program hands the
// instance over first.
class RelaunchingWorkspace final : public Workspace {
  public:
    RelaunchingWorkspace(Workspace& workspace, RelaunchHandOver handOver)
        : workspace_(workspace), handOver_(std::move(handOver)) {}

    bool openURL(std::string_view url, Opened opened) override {
        return workspace_.openURL(url, std::move(opened));
    }
    bool launchApplication(const std::filesystem::path& executable,
                           const std::vector<std::string>& arguments, std::string& error) override {
        bool tried = false;
        const bool started = handOver_.around([&] {
            tried = true;
            return workspace_.launchApplication(executable, arguments, error);
        });
        if (!started && !tried) {
            error = "the settings cannot be saved, so the new instance would not find them";
        }
        return started;
    }
    bool isApplicationRunning(std::string_view bundleIdentifier) override {
        return workspace_.isApplicationRunning(bundleIdentifier);
    }

  private:
    Workspace& workspace_;
    RelaunchHandOver handOver_;
};

}  // namespace quorvel
