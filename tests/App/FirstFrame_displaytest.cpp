#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Support/ChildProcess.h"
#include "Support/DesktopTestFiles.h"
#include "Support/PrivateDisplay.h"
#include "Support/ScratchFolder.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

struct Start {
    const char* name;
    bool headsets;
    bool dark;
    // What the window settles on: its cards and its page, as the application tells them.
    const char* cards;
    const char* page;
};

// The simulated devices: a Corvane and a Rondel 3 headset.
constexpr const char* kBothHeadsets = "Corvane Wireless, Rondel 3";

std::string nameOf(const ::testing::TestParamInfo<Start>& info) {
    return info.param.name;
}

// The application as the user starts it (with the tests' hooks, which tell what its window
// shows), on a display of its own, with its window's frames caught on the display server by the
// probe (tests/Support/FirstFrameProbe.cpp).
class FirstFrameTest : public ::testing::TestWithParam<Start> {
  protected:
    void SetUp() override {
        for (const fs::path& program : {application(), probe()}) {
            if (!fs::exists(program)) {
                GTEST_SKIP() << program << " is not part of this build";
            }
        }
        if (!display.isRunning()) {
            GTEST_SKIP() << "no Xvfb to draw on (scripts/install-deps installs it)";
        }
    }

    static fs::path application() {
        return testing::buildDirectory() / "test-app" / "bin" / "quorvel";
    }
    static fs::path probe() {
        return testing::buildDirectory() / "bin" / "quorvel_first_frame_probe";
    }

    // Runs the application until its window has settled; what the probe and the application
    // said.
    std::vector<std::string> run(const Start& start, const fs::path& pictures) {
        const testing::ScratchFolder home("first-frame-home");
        const fs::path settings = home / "config" / "com.zentrik.QuorvelDesktopApp";
        fs::create_directories(settings);
        testing::writeTextFile(settings / "settings.json",
                               start.dark ? R"({"_app_ui_mode_key": 2})" : "{}");
        fs::create_directories(home / "runtime");
        fs::permissions(home / "runtime", fs::perms::owner_all);
        const std::vector<std::string> environment = {
            "DISPLAY=" + display.name(),
            "QT_QPA_PLATFORM=xcb",
            std::string("QUORVEL_DEVICES=") + (start.headsets ? "simulated" : ""),
            "HOME=" + home.path(),
            "XDG_CONFIG_HOME=" + (home / "config").string(),
            "XDG_STATE_HOME=" + (home / "state").string(),
            "XDG_DATA_HOME=" + (home / "data").string(),
            "XDG_CACHE_HOME=" + (home / "cache").string(),
            "XDG_RUNTIME_DIR=" + (home / "runtime").string()};
        // A session bus of its own, as on a desktop.
        testing::ChildProcess program({"dbus-run-session", "--", probe().string(), "--save",
                                       pictures.string(), "--", application().string()},
                                      environment);
        EXPECT_TRUE(program.isStarted());
        const std::string verdict = program.waitForLine(
            [](const std::string& line) {
                return line.rfind("probe: verdict", 0) == 0 || line.rfind("probe: error", 0) == 0;
            },
            180s);
        EXPECT_FALSE(verdict.empty()) << ::testing::PrintToString(program.lines());
        // The bus's runner ends its bus once the probe has ended; stopped before, it would leave
        // the bus behind, holding the standard error that the run is read from.
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (program.isRunning() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(20ms);
        }
        return program.lines();
    }

    static bool says(const std::vector<std::string>& report, const std::string& line) {
        return std::find(report.begin(), report.end(), "probe: " + line) != report.end();
    }

    // The last line that starts with `start`; "" when none does.
    static std::string last(const std::vector<std::string>& report, const std::string& start) {
        const auto found =
            std::find_if(report.rbegin(), report.rend(),
                         [&](const std::string& line) { return line.rfind(start, 0) == 0; });
        return found == report.rend() ? "" : *found;
    }

    // No window manager: the probe takes that place.
    testing::PrivateDisplay display;
};

// The first frame the display server gets is the finished page, the cards laid out or the empty
// page laid out: the picture the window settles on, pixel for pixel, and nothing is drawn again
// the same as it was. That picture is the page of the devices found: the headsets' cards, or the
// empty page without one.
TEST_P(FirstFrameTest, TheFirstFrameIsTheFinishedPage) {
    const Start start = GetParam();
    const testing::ScratchFolder pictures("first-frame-pictures");
    const std::vector<std::string> report = run(start, pictures.location());
    const std::string said =
        "\n" + ::testing::PrintToString(report) + "\npictures in " + pictures.path();

    EXPECT_EQ(last(report, "quorvel: device cards:"),
              std::string("quorvel: device cards: ") + start.cards)
        << said;
    EXPECT_EQ(last(report, "quorvel: page:"), std::string("quorvel: page: ") + start.page) << said;
    EXPECT_TRUE(says(report, "first frame caught alone: yes")) << said;
    EXPECT_TRUE(says(report, "first frame is the settled picture: yes")) << said;
    EXPECT_TRUE(says(report, "identical repaints 0")) << said;
    EXPECT_TRUE(says(report, "verdict: the first frame is the finished page")) << said;
    EXPECT_TRUE(fs::exists(pictures / "first.png")) << said;
}

INSTANTIATE_TEST_SUITE_P(
    Starts, FirstFrameTest,
    ::testing::Values(Start{"TwoHeadsetsLight", true, false, kBothHeadsets, "devices"},
                      Start{"TwoHeadsetsDark", true, true, kBothHeadsets, "devices"},
                      Start{"NoDeviceLight", false, false, "", "no device"},
                      Start{"NoDeviceDark", false, true, "", "no device"}),
    nameOf);

}  // namespace
}  // namespace quorvel
