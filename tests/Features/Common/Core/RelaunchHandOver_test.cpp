#include "Features/Common/Core/RelaunchHandOver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

class RecordingWorkspace final : public Workspace {
  public:
    explicit RecordingWorkspace(std::vector<std::string>& steps) : steps_(steps) {}
    bool openURL(std::string_view, Opened) override { return true; }
    bool launchApplication(const std::filesystem::path& executable, const std::vector<std::string>&,
                           std::string& error) override {
        steps_.push_back("launch " + executable.string());
        if (!starts) {
            error = "refused";
        }
        return starts;
    }
    bool isApplicationRunning(std::string_view) override { return false; }
    bool starts = true;

  private:
    std::vector<std::string>& steps_;
};

// The updater starts the new version while this one still runs: the single-instance claim must
// be free by then, or the new version would only bring this window to the front and leave.
TEST(RelaunchHandOverTest, StartingTheNewInstanceGivesTheClaimUpFirstAndTakesItBackOnFailure) {
    std::vector<std::string> steps;
    RecordingWorkspace desktop(steps);
    RelaunchHandOver handOver{[&] {
                                  steps.emplace_back("hand over");
                                  return true;
                              },
                              [&] { steps.emplace_back("take back"); }};
    RelaunchingWorkspace workspace(desktop, handOver);
    std::string error;

    EXPECT_TRUE(workspace.launchApplication("/opt/quorvel/bin/quorvel", {}, error));
    EXPECT_EQ(steps, (std::vector<std::string>{"hand over", "launch /opt/quorvel/bin/quorvel"}));

    steps.clear();
    desktop.starts = false;
    EXPECT_FALSE(workspace.launchApplication("/opt/quorvel/bin/quorvel", {}, error));
    EXPECT_EQ(error, "refused");
    EXPECT_EQ(steps, (std::vector<std::string>{"hand over", "launch /opt/quorvel/bin/quorvel",
                                               "take back"}));
}

}  // namespace
}  // namespace quorvel
