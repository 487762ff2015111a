#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Ports/Workspace.h"

namespace quorvel {

// What must happen around starting the instance that replaces this one (a language change, an
// installed update): the new instance finds every setting on disk and the single-instance claim
// free, and this one takes the claim back when the new one did not start.
struct RelaunchHandOver {
    std::function<void()> before;
    std::function<void()> failed;

    // Runs `launch` (true when the new instance started) between the two.
    bool around(const std::function<bool()>& launch) const {
        if (before) {
            before();
        }
        const bool started = launch();
        if (!started && failed) {
            failed();
        }
        return started;
    }
};

// The workspace the updater starts the updated application through: starting a program hands the
// instance over first.
class RelaunchingWorkspace final : public Workspace {
  public:
    RelaunchingWorkspace(Workspace& workspace, RelaunchHandOver handOver)
        : workspace_(workspace), handOver_(std::move(handOver)) {}

    bool openURL(std::string_view url) override { return workspace_.openURL(url); }
    bool launchApplication(const std::filesystem::path& executable,
                           const std::vector<std::string>& arguments, std::string& error) override {
        return handOver_.around(
            [&] { return workspace_.launchApplication(executable, arguments, error); });
    }
    bool isApplicationRunning(std::string_view bundleIdentifier) override {
        return workspace_.isApplicationRunning(bundleIdentifier);
    }

  private:
    Workspace& workspace_;
    RelaunchHandOver handOver_;
};

}  // namespace quorvel
