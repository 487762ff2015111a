/*
 * Steps a simulated HID manager by hand: plugging, unplugging and input reports queue work, and
 * the watch callbacks run when the test calls runPending. A peer that stores the last report it
 * was sent plays the device, and a recorder turns the callbacks into an ordered list of strings.
 * The tests compare that list before and after each run of the loop, so they check both what is
 * delivered and when.
 */
#include "Simulated/SimulatedHidManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Support/ManualRunLoop.h"

namespace quorvel {
namespace {

class EchoPeer final : public SimulatedHidPeer {
  public:
    EchoPeer(std::uint16_t vid, std::uint16_t pid) : vid_(vid), pid_(pid) {}
    HidDeviceInfo info() const override { return {"/dev/hidraw-sim", vid_, pid_, 0, "echo", ""}; }
    int onSetReport(HidReportType, std::uint8_t, ByteView data) override {
        last_.assign(data.begin(), data.end());
        return HidResult::success;
    }
    int onGetFeatureReport(std::uint8_t, std::span<std::uint8_t> buffer) override {
        // The smaller size bounds the copy: after a three-byte report a 31-byte buffer receives 3
        // bytes and the call returns 3. Before the first report it returns 0.
        const auto n = std::min(buffer.size(), last_.size());
        std::copy_n(last_.begin(), n, buffer.begin());
        return static_cast<int>(n);
    }

  private:
    std::uint16_t vid_;
    std::uint16_t pid_;
    Bytes last_;
};

struct Recorder {
    std::vector<std::string> events;
    HidDevicePtr device;
    // The lambdas hold a pointer to this recorder, so it has to stay alive and in place while a
    // watch can still call them.
    HidWatchCallbacks callbacks() {
        return {[this](const HidDevicePtr& d) {
                    device = d;
                    events.push_back("matched");
                },
                [this](const HidDevicePtr&) { events.push_back("removed"); },
                [this](const HidDevicePtr&, ByteView report) {
                    events.push_back("report " + std::to_string(report.size()));
                },
                [this] { events.push_back("present"); }};
    }
};

TEST(SimulatedHidManagerTest, MatchesOnlyItsDeviceAndDeliversOnTheLoop) {
    ManualRunLoop loop;
    SimulatedHidManager manager;
    Recorder recorder;
    const auto watch = manager.watch({0x38C2, 0x1003}, recorder.callbacks(), loop);
    const auto ours = std::make_shared<EchoPeer>(0x38C2, 0x1003);
    const auto other = std::make_shared<EchoPeer>(0x38C2, 0x1004);

    manager.plug(other);
    manager.plug(ours);
    EXPECT_TRUE(recorder.events.empty());  // nothing runs until the loop does
    loop.runPending();
    // Nothing was attached when the watch began, so "present" comes ahead of the match.
    ASSERT_EQ(recorder.events, (std::vector<std::string>{"present", "matched"}));

    ASSERT_EQ(recorder.device->setReport(HidReportType::feature, 5, Bytes{1, 2, 3}),
              HidResult::success);
    std::array<std::uint8_t, 31> buffer{};
    EXPECT_EQ(recorder.device->getFeatureReport(5, buffer), 3);

    manager.sendInputReport(ours, Bytes(64, 0));
    // This peer has the other product id, so its eight bytes must leave no event.
    manager.sendInputReport(other, Bytes(8, 0));
    manager.unplug(ours);
    loop.runPending();
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"present", "matched", "report 64", "removed"}));
    // The recorder still holds the device after its removal, and a call on it reports the loss
    // instead of the stored bytes.
    EXPECT_EQ(recorder.device->getFeatureReport(5, buffer), HidResult::noDevice);

    manager.plug(ours);
    loop.runPending();
    EXPECT_EQ(recorder.events.back(), "matched");
}

TEST(SimulatedHidManagerTest, AlreadyAttachedDevicesAreMatchedAndDestroyedWatchesFallSilent) {
    ManualRunLoop loop;
    SimulatedHidManager manager;
    const auto peer = std::make_shared<EchoPeer>(0x1D57, 0xFA60);
    manager.plug(peer);

    Recorder recorder;
    Recorder kept;
    auto watch = manager.watch({0x1D57, std::nullopt}, recorder.callbacks(), loop);
    const auto keptWatch = manager.watch({0x1D57, 0xFA60}, kept.callbacks(), loop);
    manager.sendInputReport(peer, Bytes(5, 1));
    // The match and the report are both still queued here, and neither may reach the recorder.
    watch.reset();  // queued deliveries of a destroyed watch are dropped
    loop.runPending();
    EXPECT_TRUE(recorder.events.empty());
    // The attached device comes before the word that the attached ones are all told.
    EXPECT_EQ(kept.events, (std::vector<std::string>{"matched", "present", "report 5"}));

    manager.setFailToOpen(true);
    EXPECT_THROW((void)manager.watch({}, recorder.callbacks(), loop), HidError);
}

}  // namespace
}  // namespace quorvel
