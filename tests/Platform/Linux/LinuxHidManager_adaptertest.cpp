#include <gtest/gtest.h>

#include "Platform/Linux/LinuxHidManager.h"
#include "Support/ManualRunLoop.h"

namespace quorvel {
namespace {

// No device of this vendor is attached to a build machine: a watch starts its monitor and its
// thread, reports nothing, and stops cleanly, also after its manager is gone.
TEST(LinuxHidManagerTest, WatchStartsAndStopsWithoutDevices) {
    ManualRunLoop loop;
    auto manager = std::make_unique<LinuxHidManager>();
    int calls = 0;
    HidWatchCallbacks callbacks;
    callbacks.matched = [&](const HidDevicePtr&) { ++calls; };
    callbacks.removed = [&](const HidDevicePtr&) { ++calls; };
    std::unique_ptr<HidWatch> watch;
    try {
        watch = manager->watch({0x1D57, 0xFA60}, callbacks, loop);
    } catch (const HidError& error) {
        GTEST_SKIP() << "no udev monitor on this machine: " << error.what();
    }
    auto second = manager->watch({0x1D57, std::nullopt}, callbacks, loop);
    manager.reset();
    loop.runPending();
    EXPECT_EQ(calls, 0);
    watch.reset();
    second.reset();
    EXPECT_EQ(loop.runPending(), 0U);
}

}  // namespace
}  // namespace quorvel
