#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "DisplaySupport/UserSession.h"
#include "Support/ChildProcess.h"
#include "Support/DesktopTestFiles.h"
#include "Support/EventDeadline.h"
#include "Support/PrivateDisplay.h"
#include "Support/PrivateSessionBus.h"
#include "Support/ScratchFolder.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

struct Start {
    const char* name;
    bool headsets;
    bool dark;
    // The page the window settles on, as the application tells it.
    const char* page;
};

// The cards of the simulated devices, a Corvane and a Rondel 3 headset.
std::vector<std::string> bothHeadsets() {
    return {"Corvane Wireless", "Rondel 3"};
}

// The line the application's hooks write once its window's drawing has come to rest on `page`
// with the `cards` shown, the `alert` in front and the keyboard's ring on the control `ring`.
std::string drawnLine(const std::string& page, const std::vector<std::string>& cards,
                      const std::string& alert = "", const std::string& ring = "") {
    const nlohmann::json shown{{"page", page}, {"cards", cards}, {"alert", alert}, {"ring", ring}};
    return "quorvel: window drawn: " + shown.dump();
}

std::string nameOf(const ::testing::TestParamInfo<Start>& info) {
    return info.param.name;
}

// The application as the user starts it (with the tests' hooks, which tell what its window
// shows), on a display of its own, with its window's frames caught on the display server by the
// probe (tests/Support/FirstFrameProbe.cpp).
class ProbedApplication {
  public:
    // What this machine lacks to run it; "" when nothing.
    std::string missing() const {
        for (const fs::path& program : {application(), probe()}) {
            if (!fs::exists(program)) {
                return program.string() + " is not part of this build";
            }
        }
        return display_.isRunning() ? "" : "no Xvfb to draw on (scripts/install-deps installs it)";
    }

    // Runs the application with its folders in `home` (on the simulated headsets, or on no
    // device) until it says its window has drawn what `settledOn` says, with the probe's
    // `probeOptions` and its pictures in `pictures`; what the probe and the application said.
    std::vector<std::string> run(const fs::path& home, bool headsets, const std::string& settledOn,
                                 const std::vector<std::string>& probeOptions,
                                 const fs::path& pictures) const {
        // A session bus of its own, as on a desktop: a daemon of the test's, which ends with the
        // test program however that ends.
        const testing::PrivateSessionBus bus;
        EXPECT_FALSE(bus.address().empty()) << bus.error();
        std::vector<std::string> environment =
            testing::userSessionEnvironment(home, display_.name());
        environment.push_back(std::string("QUORVEL_DEVICES=") + (headsets ? "simulated" : ""));
        environment.push_back("DBUS_SESSION_BUS_ADDRESS=" + bus.address());
        // The probe's deadline only fails a run whose window never draws what it waits for; the
        // test waits as long again for the probe to say so.
        const auto probeDeadline = std::chrono::milliseconds(testing::eventDeadline);
        std::vector<std::string> command = {probe().string(),
                                            "--save",
                                            pictures.string(),
                                            "--settled-on",
                                            settledOn,
                                            "--timeout-ms",
                                            std::to_string(probeDeadline.count())};
        command.insert(command.end(), probeOptions.begin(), probeOptions.end());
        command.insert(command.end(), {"--", application().string()});
        testing::ChildProcess program(command, environment);
        EXPECT_TRUE(program.isStarted());
        const std::string verdict = program.waitForLine(
            [](const std::string& line) {
                return line.rfind("probe: verdict", 0) == 0 || line.rfind("probe: error", 0) == 0;
            },
            probeDeadline + testing::eventDeadline);
        EXPECT_FALSE(verdict.empty()) << ::testing::PrintToString(program.lines());
        // And what the probe writes up to its end, once it has stopped the application.
        program.waitForLine([](const std::string&) { return false; }, testing::eventDeadline);
        return program.lines();
    }

  private:
    static fs::path application() { return testing::testApplication(); }
    static fs::path probe() {
        return testing::buildDirectory() / "bin" / "quorvel_first_frame_probe";
    }

    // No window manager: the probe takes that place.
    testing::PrivateDisplay display_;
};

bool says(const std::vector<std::string>& report, const std::string& line) {
    return std::find(report.begin(), report.end(), "probe: " + line) != report.end();
}

// The last line that starts with `start`; "" when none does.
std::string last(const std::vector<std::string>& report, const std::string& start) {
    const auto found = std::find_if(report.rbegin(), report.rend(), [&](const std::string& line) {
        return line.rfind(start, 0) == 0;
    });
    return found == report.rend() ? "" : *found;
}

class FirstFrameTest : public ::testing::TestWithParam<Start> {
  protected:
    void SetUp() override {
        if (const std::string why = application.missing(); !why.empty()) {
            GTEST_SKIP() << why;
        }
    }

    // Runs the application until its window has settled; what the probe and the application
    // said.
    std::vector<std::string> run(const Start& start, const fs::path& pictures) {
        const testing::ScratchFolder home("first-frame-home");
        const fs::path settings = home / "config" / "com.zentrik.QuorvelDesktopApp";
        fs::create_directories(settings);
        testing::writeTextFile(settings / "settings.json",
                               start.dark ? R"({"_app_ui_mode_key": 2})" : "{}");
        return application.run(home.location(), start.headsets, drawnLine(start.page, cards(start)),
                               {}, pictures);
    }

    static std::vector<std::string> cards(const Start& start) {
        return start.headsets ? bothHeadsets() : std::vector<std::string>{};
    }

    ProbedApplication application;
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

    std::string names;
    for (const std::string& name : cards(start)) {
        names += (names.empty() ? "" : ", ") + name;
    }
    EXPECT_EQ(last(report, "quorvel: device cards:"), "quorvel: device cards: " + names) << said;
    EXPECT_EQ(last(report, "quorvel: page:"), std::string("quorvel: page: ") + start.page) << said;
    EXPECT_TRUE(says(report, "first frame caught alone: yes")) << said;
    EXPECT_TRUE(says(report, "first frame is the settled picture: yes")) << said;
    EXPECT_TRUE(says(report, "identical repaints 0")) << said;
    EXPECT_TRUE(says(report, "verdict: the first frame is the finished page")) << said;
    EXPECT_TRUE(fs::exists(pictures / "first.png")) << said;
}

INSTANTIATE_TEST_SUITE_P(Starts, FirstFrameTest,
                         ::testing::Values(Start{"TwoHeadsetsLight", true, false, "devices"},
                                           Start{"TwoHeadsetsDark", true, true, "devices"},
                                           Start{"NoDeviceLight", false, false, "no device"},
                                           Start{"NoDeviceDark", false, true, "no device"}),
                         nameOf);

// Where the default button of the alert in front lies in `picture`: a run of its strong, even fill
// down the column a little left of the middle, where the alert stands with its one button as wide
// as its card and the button's title in the middle. With a ring the run is the fill inside it.
struct ButtonFill {
    QRgb color;
    QPoint inside;
    int top;
    int bottom;
};

bool sameColor(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8 &&
           std::abs(qBlue(a) - qBlue(b)) <= 8;
}

std::optional<ButtonFill> defaultButtonFill(const QImage& picture) {
    const int x = picture.width() / 2 - 100;
    std::optional<ButtonFill> longest;
    for (int y = 0; y < picture.height();) {
        const QRgb color = picture.pixel(x, y);
        const int top = y;
        while (y < picture.height() && sameColor(picture.pixel(x, y), color)) {
            ++y;
        }
        const bool strong = QColor(color).hsvSaturation() > 128 && QColor(color).value() > 96;
        if (strong && y - top >= 12 && (!longest || y - top > longest->bottom - longest->top)) {
            longest = ButtonFill{color, {x, (top + y) / 2}, top, y};
        }
    }
    return longest;
}

// How wide a band of another colour lies in the fill, walking from `from` by `step` to the edge of
// the button: 0 when the fill reaches the edge.
int bandWidth(const QImage& picture, QPoint from, QPoint step, QRgb fill) {
    QPoint at = from;
    while (picture.rect().contains(at) && sameColor(picture.pixel(at), fill)) {
        at += step;
    }
    for (int width = 0; width < 8 && picture.rect().contains(at); ++width, at += step) {
        if (sameColor(picture.pixel(at), fill)) {
            return width;
        }
    }
    return 0;
}

// The bands round the button's fill, inside it: above, below, left and right. Its ring is a band
// on every side; without it the fill reaches the button's edges.
std::array<int, 4> ringBands(const QImage& picture, const ButtonFill& button) {
    const int middle = picture.width() / 2;
    const QPoint row(0, button.inside.y());
    return {bandWidth(picture, {button.inside.x(), button.top}, {0, -1}, button.color),
            bandWidth(picture, {button.inside.x(), button.bottom - 1}, {0, 1}, button.color),
            bandWidth(picture, row + QPoint(middle - 100, 0), {-1, 0}, button.color),
            bandWidth(picture, row + QPoint(middle + 100, 0), {1, 0}, button.color)};
}

class StartUpAlertTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const std::string why = application.missing(); !why.empty()) {
            GTEST_SKIP() << why;
        }
    }

    ProbedApplication application;
};

// A start whose settings folder cannot be made shows its alert at once, over the window's first
// page. Whenever the window manager activates the window, as it maps it or a while after the alert
// showed, the alert's default button has the focus with the keyboard's ring round it, as every
// alert the application opens itself has.
TEST_F(StartUpAlertTest, ItsDefaultButtonShowsTheRingHoweverLateTheWindowIsActivated) {
    for (const int focusAfter : {0, 100, 300, 1000}) {
        SCOPED_TRACE("the window activated " + std::to_string(focusAfter) + " ms after it mapped");
        const testing::ScratchFolder home("start-up-alert-home");
        fs::create_directories(home / "config");
        testing::writeTextFile(home / "config" / "com.zentrik.QuorvelDesktopApp", "not a folder");
        const testing::ScratchFolder pictures("start-up-alert-pictures");
        // The picture counts once the alert is drawn with the ring round its one button.
        const std::vector<std::string> report =
            application.run(home.location(), true,
                            drawnLine("devices", bothHeadsets(), "Settings cannot be saved", "OK"),
                            {"--focus-after-ms", std::to_string(focusAfter)}, pictures.location());
        const std::string said =
            "\n" + ::testing::PrintToString(report) + "\npictures in " + pictures.path();

        EXPECT_NE(last(report, "quorvel: alert:").find("Settings cannot be saved"),
                  std::string::npos)
            << said;
        const QImage settled(QString::fromStdString((pictures / "settled.png").string()));
        const std::optional<ButtonFill> button = defaultButtonFill(settled);
        ASSERT_TRUE(button) << "no default button in the settled picture" << said;
        const std::array<int, 4> bands = ringBands(settled, *button);
        EXPECT_TRUE(std::all_of(bands.begin(), bands.end(), [](int band) { return band > 0; }))
            << "the ring's band above, below, left and right of the fill: "
            << ::testing::PrintToString(bands) << said;
    }
}

}  // namespace
}  // namespace quorvel
