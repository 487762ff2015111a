#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Features/Common/Core/NotificationCenter.h"
#include "Features/Common/Core/SystemVolumeManager.h"
#include "Platform/Linux/PulseSystemVolume.h"
#include "Platform/Linux/SocketAppearanceWatch.h"
#include "Support/DesktopTestFiles.h"
#include "Support/EventDeadline.h"
#include "Support/LogTail.h"
#include "Support/ManualRunLoop.h"
#include "Support/PrivateSoundServer.h"
#include "Support/ScratchFolder.h"
#include "Support/WithheldLibrary.h"
#include "Utils/OnDemandLibraries.h"

namespace quorvel {
namespace {

TEST(PulseSystemVolume, WithoutASoundServerTheVolumeIsUnknownAndNothingIsReported) {
    ManualRunLoop runLoop;
    const testing::ScratchFolder pulseFolder("pulse");
    const auto missingServer = pulseFolder / "native";
    PulseSystemVolume control(runLoop, "unix:" + missingServer.string());
    int changes = 0;
    control.setChangeHandler([&changes] { ++changes; });

    EXPECT_FALSE(control.waitUntilSettled(testing::eventDeadline));
    EXPECT_EQ(control.volume(), std::nullopt);
    EXPECT_FALSE(control.setVolume(0.5));

    runLoop.runPending();
    EXPECT_EQ(changes, 0);

    SystemVolumeManager manager;
    int reports = 0;
    manager.setVolumeDidChange([&reports](int) { ++reports; });
    manager.attach(&control);
    EXPECT_EQ(manager.systemVolume(), 0);
    manager.setSystemVolume(60);
    runLoop.runPending();
    EXPECT_EQ(reports, 0);
}

// libpulse is opened when the volume is made; on a system without it the log says so, and the
// volume is unknown as without a sound server.
TEST(PulseSystemVolume, WithoutLibpulseTheLogSaysSoAndTheVolumeStaysUnknown) {
    testing::withoutLibrary(libpulseName, [] {
        ManualRunLoop runLoop;
        const testing::LogTail log;
        {
            PulseSystemVolume control(runLoop);
            EXPECT_FALSE(control.waitUntilSettled(testing::eventDeadline));
            EXPECT_EQ(control.volume(), std::nullopt);
            EXPECT_FALSE(control.setVolume(0.5));
            runLoop.runPending();
            EXPECT_EQ(runLoop.activeTimerCount(), 0U) << "no connection is tried again";
        }
        const std::string text = log.text();
        EXPECT_NE(text.find("The system volume is not available: libpulse.so.0 cannot be loaded "
                            "(/nonexistent/quorvel-withheld/libpulse.so.0: cannot open shared "
                            "object file"),
                  std::string::npos)
            << text;
        EXPECT_EQ(text.find("sound server connection"), std::string::npos) << text;
    });
}

// The adapter against a sound server of the test's own, wired to the application's notification
// as main wires it: the volume is read, set, and followed when someone else changes it; and the
// server going away leaves the volume unknown.
class PulseSystemVolumeServerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server.isRunning()) << server.error();
        ASSERT_EQ(
            server.pactl({"set-sink-volume", testing::PrivateSoundServer::SINK, "40%"}).exitStatus,
            0);
    }

    // Waits on the run loop for the notification to have told `level`.
    bool notified(int level) {
        return runLoop.runUntil([&] { return !levels.empty() && levels.back() == level; });
    }

    testing::PrivateSoundServer server;
    ManualRunLoop runLoop;
    NotificationCenter center;
    std::vector<int> levels;
};

TEST_F(PulseSystemVolumeServerTest, ReadsSetsAndFollowsTheDefaultOutput) {
    PulseSystemVolume control(runLoop, server.address());
    ASSERT_TRUE(control.waitUntilSettled(testing::eventDeadline));
    EXPECT_NEAR(control.volume().value_or(-1), 0.40, 0.005);

    const auto token = center.addObserver(
        std::string(systemVolumeDidChangedNotification), [this](const Notification& notification) {
            if (const int* level = notification.object.valueAs<int>()) {
                levels.push_back(*level);
            }
        });
    SystemVolumeManager manager;
    manager.setVolumeDidChange([this](int level) {
        center.post(std::string(systemVolumeDidChangedNotification),
                    NotificationObject::value(level));
    });
    manager.attach(&control);
    EXPECT_EQ(manager.systemVolume(), 40);

    // Set here: the server has it, and the change comes back as a notification.
    manager.setSystemVolume(65);
    ASSERT_TRUE(notified(65));
    EXPECT_EQ(server.sinkVolumes(), (std::vector<int>{65, 65}));

    // Changed by someone else.
    ASSERT_EQ(
        server.pactl({"set-sink-volume", testing::PrivateSoundServer::SINK, "20%"}).exitStatus, 0);
    ASSERT_TRUE(notified(20));
    EXPECT_EQ(manager.systemVolume(), 20);

    // Setting keeps the balance between the channels: the louder one gets the volume.
    ASSERT_EQ(server.pactl({"set-sink-volume", testing::PrivateSoundServer::SINK, "30%", "60%"})
                  .exitStatus,
              0);
    ASSERT_TRUE(notified(60));
    manager.setSystemVolume(40);
    ASSERT_TRUE(notified(40));
    EXPECT_EQ(server.sinkVolumes(), (std::vector<int>{20, 40}));
    manager.attach(nullptr);
}

TEST_F(PulseSystemVolumeServerTest, AServerThatGoesAwayLeavesTheVolumeUnknownUntilItComesBack) {
    constexpr auto retry = std::chrono::seconds(5);
    PulseSystemVolume control(runLoop, server.address(), retry);
    ASSERT_TRUE(control.waitUntilSettled(testing::eventDeadline));
    int changes = 0;
    SystemVolumeManager manager;
    manager.setVolumeDidChange([&changes](int) { ++changes; });
    manager.attach(&control);
    EXPECT_TRUE(manager.isAvailable());
    // The first reading's change is posted to the run loop after the reading settles: taken
    // here, it cannot pass for the server's loss below on a slow machine.
    ASSERT_TRUE(runLoop.runUntil([&] { return changes > 0; }));
    changes = 0;

    server.stop();
    ASSERT_TRUE(runLoop.runUntil([&] { return changes > 0; }));
    EXPECT_EQ(control.volume(), std::nullopt);
    EXPECT_FALSE(control.setVolume(0.5));
    EXPECT_FALSE(manager.isAvailable());
    EXPECT_EQ(manager.systemVolume(), 0);

    // Back at its address: the next retry finds it, and the change is reported.
    server.start();
    ASSERT_TRUE(server.isRunning()) << server.error();
    changes = 0;
    runLoop.advance(retry);
    ASSERT_TRUE(runLoop.runUntil([&] { return changes > 0; }));
    EXPECT_TRUE(manager.isAvailable());
    EXPECT_TRUE(control.setVolume(0.5));
}

TEST(PulseSystemVolume, AServerThatStartsLaterIsFoundAtOnceWithoutWaitingForARetry) {
    ManualRunLoop runLoop;
    testing::PrivateSoundServer server(testing::PrivateSoundServer::Start::later);
    PulseSystemVolume control(runLoop, server.address());
    int changes = 0;
    control.setChangeHandler([&changes] { ++changes; });
    EXPECT_FALSE(control.waitUntilSettled(testing::eventDeadline));
    runLoop.runPending();

    // Its socket appearing is enough: no virtual time passes, so no retry falls due.
    server.start();
    ASSERT_TRUE(server.isRunning()) << server.error();
    const RunLoop::TimePoint started = runLoop.now();
    ASSERT_TRUE(runLoop.runUntil([&] { return changes > 0; }));
    EXPECT_TRUE(control.volume().has_value());
    EXPECT_EQ(runLoop.now(), started);
}

TEST(SocketAppearanceWatch, TellsWhenTheSocketOrItsFolderAppearsAndNothingElse) {
    const testing::ScratchFolder root("socket-watch");
    const auto folder = root / "pulse";
    SocketAppearanceWatch watch(folder / "native");
    ASSERT_GE(watch.fd(), 0);
    EXPECT_FALSE(watch.takeEvents());

    std::ofstream(root / "other").put('x');
    EXPECT_FALSE(watch.takeEvents());
    std::filesystem::create_directory(folder);
    EXPECT_TRUE(watch.takeEvents());
    // The new folder is watched from then on.
    std::ofstream(folder / "cookie").put('x');
    EXPECT_FALSE(watch.takeEvents());
    std::ofstream(folder / "native").put('x');
    EXPECT_TRUE(watch.takeEvents());
    EXPECT_FALSE(watch.takeEvents());
}

TEST(SocketAppearanceWatch, FindsTheSocketOfAServerString) {
    const std::vector<std::pair<std::string, std::optional<std::filesystem::path>>> cases{
        {"unix:/run/user/7/pulse/native", "/run/user/7/pulse/native"},
        {"/tmp/sound/native", "/tmp/sound/native"},
        {"tcp:localhost:4713 unix:/tmp/a/native", "/tmp/a/native"},
        {"{0123abcd}unix:/tmp/b/native", "/tmp/b/native"},
        {"tcp:localhost:4713", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [server, socket] : cases) {
        EXPECT_EQ(soundServerSocketPath(server), socket) << server;
    }
}

}  // namespace
}  // namespace quorvel
