#include <gtest/gtest.h>

#include "Features/Common/Core/SystemVolumeManager.h"
#include "Platform/Linux/PulseSystemVolume.h"
#include "Platform/Testing/ManualRunLoop.h"
#include "Support/DesktopTestFiles.h"

namespace quorvel {
namespace {

TEST(PulseSystemVolume, WithoutASoundServerTheVolumeIsUnknownAndNothingIsReported) {
    ManualRunLoop runLoop;
    const auto missingServer = testing::makeTemporaryFolder("pulse") / "native";
    PulseSystemVolume control(runLoop, "unix:" + missingServer.string());
    int changes = 0;
    control.setChangeHandler([&changes] { ++changes; });

    EXPECT_FALSE(control.waitUntilSettled(std::chrono::seconds(10)));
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

}  // namespace
}  // namespace quorvel
