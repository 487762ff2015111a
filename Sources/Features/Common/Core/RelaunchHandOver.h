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
// free, and this one takes the claim back when the new one did not start.
struct RelaunchHandOver {
    // False when this instance cannot hand over (its settings cannot be written): the new one is
    // then not started, and this one keeps everything.
    std::function<bool()> before;
    std::function<void()> failed;

    // Runs `launch` (true when the new instance started) between the two.
    bool around(const std::function<bool()>& launch) const {
        if (before && !before()) {
            return false;
        }
        const bool started = launch();
        if (!started && failed) {
            failed();
        }
        return started;
    }
};

// The hand-over of an application whose settings the new instance reads from disk: `storePending`
// hands the edits still waiting over to `settings`, which are then written; while they cannot be
// written it refuses (and logs why), so that no choice is lost to a restart. Then `release` gives
// the single-instance claim up, and `claim` takes it back when the new instance did not start.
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
