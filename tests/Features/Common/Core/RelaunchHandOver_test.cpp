#include "Features/Common/Core/RelaunchHandOver.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Features/Common/Core/DurableSettingsStore.h"
#include "Support/FillableSettingsStore.h"
#include "Support/ManualRunLoop.h"

namespace quorvel {
namespace {

using testing::FillableSettingsStore;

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
    RelaunchHandOver handOver{.before =
                                  [&] {
                                      steps.emplace_back("hand over");
                                      return true;
                                  },
                              .started = [&] { steps.emplace_back("leave to it"); },
                              .failed = [&] { steps.emplace_back("take back"); }};
    RelaunchingWorkspace workspace(desktop, handOver);
    std::string error;

    EXPECT_TRUE(workspace.launchApplication("/opt/quorvel/bin/quorvel", {}, error));
    EXPECT_EQ(steps, (std::vector<std::string>{"hand over", "launch /opt/quorvel/bin/quorvel",
                                               "leave to it"}));

    steps.clear();
    desktop.starts = false;
    EXPECT_FALSE(workspace.launchApplication("/opt/quorvel/bin/quorvel", {}, error));
    EXPECT_EQ(error, "refused");
    EXPECT_EQ(steps, (std::vector<std::string>{"hand over", "launch /opt/quorvel/bin/quorvel",
                                               "take back"}));
}

// A relaunch while the disk refuses the settings: it goes ahead only once the user has let go of
// what the disk refused, and of nothing since. The new instance then starts from the settings last
// written, and this one writes none any more, also once the disk has room: it would write over
// what the new one reads and writes. Where there is no relaunch, this one keeps and writes
// everything as soon as it can.
TEST(RelaunchHandOverTest, ARelaunchLosesWhatTheDiskRefusesOnlyWhenTheUserLetItGo) {
    struct Case {
        const char* name;
        // What happens once the disk has refused a change, before the relaunch.
        std::function<void(SettingsStore&)> then;
        bool newInstanceStarts;
        bool relaunched;
    };
    const auto letGo = [](SettingsStore& settings) { settings.letUnsavedChangesGo(); };
    const Case cases[] = {
        {"not let go", {}, true, false},
        {"let go", letGo, true, true},
        {"let go, then changed again",
         [&](SettingsStore& settings) {
             letGo(settings);
             settings.setValue("app_auto_update", true);
         },
         true, false},
        {"let go, but the new instance does not start", letGo, false, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        ManualRunLoop loop;
        FillableSettingsStore disk;
        DurableSettingsStore settings(disk, &loop);
        std::vector<std::string> steps;
        const RelaunchHandOver handOver = settingsKeepingHandOver(
            settings, [&] { steps.emplace_back("store pending"); },
            [&] { steps.emplace_back("release"); }, [&] { steps.emplace_back("claim"); });
        disk.full = true;
        settings.setValue("app_ui_mode", 2);
        ASSERT_FALSE(settings.synchronize());
        if (each.then) {
            each.then(settings);
        }

        const bool relaunched = handOver.around([&] {
            steps.emplace_back("launch");
            return each.newInstanceStarts;
        });
        EXPECT_EQ(relaunched, each.relaunched);
        std::vector<std::string> expected{"store pending"};
        if (each.relaunched || !each.newInstanceStarts) {
            expected.insert(expected.end(), {"release", "launch"});
        }
        if (!each.newInstanceStarts) {
            expected.emplace_back("claim");
        }
        EXPECT_EQ(steps, expected);

        disk.full = false;
        loop.advance(DurableSettingsStore::longestRetryDelay);
        settings.retryWrite();
        EXPECT_EQ(disk.disk.value("app_ui_mode"),
                  each.relaunched ? std::nullopt : std::optional<nlohmann::json>(2));
        EXPECT_EQ(settings.hasUnsavedChanges(), each.relaunched);
        if (each.relaunched) {
            // Nor anything changed later: the quit after the relaunch asks nothing about it.
            settings.setValue("app_ui_mode", 1);
            EXPECT_FALSE(settings.synchronize());
            EXPECT_TRUE(settings.unsavedChangesLetGo());
            EXPECT_EQ(disk.disk.value("app_ui_mode"), std::nullopt);
            EXPECT_EQ(loop.activeTimerCount(), 0U);
        }
    }
}

}  // namespace
}  // namespace quorvel
