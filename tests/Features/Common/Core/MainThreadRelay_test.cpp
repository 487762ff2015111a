#include "Features/Common/Core/MainThreadRelay.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "Device/Managers/HeadsetManagerFixture.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenDeviceOf.h"

namespace quorvel {
namespace {

using Line = test::HeadsetManagerFixture<HeadsetSubtype::corvane>;

// A screen's registration as the detail container makes it: the manager's thread only hands the
// code over; the screen hears it on the main thread while it is attached.
struct Screen {
    Screen(HeadsetScreenDevice& device, RunLoop& loop, int& heard, bool& closed)
        : relay(std::make_shared<MainThreadRelay<std::uint8_t>>(
              loop,
              [&heard, &closed](auto) {
                  EXPECT_FALSE(closed) << "a closed screen was called";
                  ++heard;
              })),
          observation(device.observeData("screen", [weak = std::weak_ptr(relay)](auto code) {
              if (const auto target = weak.lock()) {
                  target->relay(code);
              }
          })) {}

    void close() {
        relay->detach();
        relay.reset();
        observation.reset();
    }

    std::shared_ptr<MainThreadRelay<std::uint8_t>> relay;
    HeadsetScreenDevice::Observation observation;
};

TEST(MainThreadRelayTest, UpdatesReachTheMainThreadAndNeverAScreenClosedMeanwhile) {
    Line line;
    HeadsetScreenDeviceOf<HeadsetSubtype::corvane> device(line.manager);
    std::atomic<bool> stop{false};
    std::atomic<int> delivered{0};
    // The manager's thread announcing stored answers while screens open and close.
    std::thread announcer([&] {
        while (!stop) {
            line.manager->deviceDataUpdated(HeadsetCorvaneDeviceDataTypeEnum::headsetSoundEQReport);
            ++delivered;
        }
    });
    int heardInTotal = 0;
    for (int round = 0; round < 200; ++round) {
        int heard = 0;
        bool closed = false;
        Screen screen(device, line.loop, heard, closed);
        const int before = delivered.load();
        ASSERT_TRUE(line.loop.runUntil([&] { return delivered.load() > before + 2; }));
        line.loop.runPending();
        screen.close();
        closed = true;
        // Deliveries already posted for the closed screen run now and must not reach it.
        line.loop.runPending();
        heardInTotal += heard;
    }
    stop = true;
    announcer.join();
    line.loop.runPending();
    EXPECT_GT(heardInTotal, 0);
}

}  // namespace
}  // namespace quorvel
