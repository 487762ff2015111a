// The profile push through the real headset device managers to simulated headsets.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Device/Managers/HeadsetManagerFixture.h"
#include "Features/Manager/Profiles/Headset/HeadsetDeviceManagerSenders.h"
#include "Features/Manager/Profiles/Headset/HeadsetLineProfiles.h"
#include "Ports/SettingsStore.h"
#include "Support/HexBytes.h"

namespace quorvel {
namespace {

using test::hexBytes;

// Joins a profile manager to a simulated headset through the real device manager and its sender,
// so a test can compare both the frames that arrived and the state the headset took from them.
template <HeadsetSubtype Line, typename ProfileManager>
class PushFixture {
  public:
    // The sender is built from the device manager before the device connects. Reports received
    // while connecting are discarded afterwards, so that the tests see only what a push sends.
    PushFixture()
        : profiles(DeviceType::headset(Line), store,
                   std::make_shared<DeviceManagerHeadsetCommandSender<Line>>(device.manager)) {
        device.connect();
        device.headset->clearReceivedReports();
    }

    // The frames the headset received since the fixture connected, clear reports left out.
    std::vector<Bytes> receivedCommandReports() {
        // Commands may still be on their way when a push returns, so the device is drained before
        // its reports are read; otherwise the list could end early.
        device.drain();
        std::vector<Bytes> reports;
        for (const Bytes& report : device.headset->receivedReports()) {
            if (report != device.clearReport()) {
                reports.push_back(report);
            }
        }
        return reports;
    }

    // Wraps each frame text in the report form the headset receives, so that expected and received
    // lists can be compared directly.
    static std::vector<Bytes> reportsOf(const std::vector<std::string>& frames) {
        std::vector<Bytes> reports;
        for (const std::string& frame : frames) {
            reports.push_back(SimulatedHeadset::commandReport(hexBytes(frame)));
        }
        return reports;
    }

    // Order matters: profiles is initialised from device.manager and store, and store from
    // settings, so those three must come before it.
    test::HeadsetManagerFixture<Line> device;
    InMemorySettingsStore settings;
    ProfileStore store{settings, nullptr};
    ProfileManager profiles;
};

TEST(HeadsetProfilePushDeviceTest, DefaultCorvaneProfileReachesTheHeadset) {
    PushFixture<HeadsetSubtype::corvane, HCV_ProfileManager> fixture;
    fixture.profiles.syncProfileToDevice(*fixture.profiles.profiles().front());

    // A frame is 5A A5, a length, a command, its payload and two closing bytes. The length counts
    // everything after itself: for command 52 that is one command byte, one payload byte and two
    // closing bytes, so 04. The equalizer frame 78 has 18 payload bytes, so 1 + 18 + 2 = 21, or 15
    // in hex. This profile has no controls, so no button frame follows.
    EXPECT_EQ(fixture.receivedCommandReports(),
              fixture.reportsOf({
                  "5A A5 04 52 09 E2 66",
                  "5A A5 04 32 FF 4A 20",
                  "5A A5 04 22 00 07 A0",
                  "5A A5 15 78 44 FD 44 FD 44 FD 44 FD 44 FD 44 FD 44 FD 44 FD 44 FD 09 C6",
                  "5A A5 09 42 00 00 00 00 00 00 36 5F",
              }));
    // The frames show what was sent and the state shows that the headset understood it: the
    // payload 09 of command 52 becomes 9, and FF of command 32 becomes 255.
    const SimulatedHeadsetState state = fixture.device.headset->state();
    EXPECT_EQ(state.hearYourselfVolume, 9);
    EXPECT_EQ(state.micVolume, 255);
    EXPECT_EQ(state.customEQBands,
              hexBytes("44 FD 44 FD 44 FD 44 FD 44 FD 44 FD 44 FD 44 FD 44 FD"));
}

TEST(HeadsetProfilePushDeviceTest, CorvaneTouchControlsReachTheHeadset) {
    PushFixture<HeadsetSubtype::corvane, HCV_ProfileManager> fixture;
    auto profile = std::dynamic_pointer_cast<HCV_Profile>(fixture.profiles.profiles()[1]);
    // One record of controls adds a sixth frame after the five that every push of this line begins
    // with. Its payload holds the three taps in order: 6, 9 and 10 become 06 09 0A.
    profile->controls = {{.tap1x = 6, .tap2x = 9, .tap3x = 10}};
    fixture.profiles.syncProfileToDevice(*profile);

    const std::vector<Bytes> reports = fixture.receivedCommandReports();
    ASSERT_EQ(reports.size(), 6U);
    EXPECT_EQ(reports.back(),
              SimulatedHeadset::commandReport(hexBytes("5A A5 06 62 06 09 0A 08 1E")));
    EXPECT_EQ(fixture.device.headset->state().multiFunctionKeys, hexBytes("06 09 0A"));
}

TEST(HeadsetProfilePushDeviceTest, Rondel3ProfileReachesTheHeadsetWithTheSceneDefaults) {
    PushFixture<HeadsetSubtype::rondel3, HRD_ProfileManager> fixture;
    fixture.profiles.syncProfileToDevice(*fixture.profiles.profiles().front());

    // The first five frames match those of the default profile in the first test. Although the
    // profile carries no controls, three button frames follow, filled from the defaults for the
    // scenes, because this line sends its buttons with each full push.
    EXPECT_EQ(fixture.receivedCommandReports(),
              fixture.reportsOf({
                  "5A A5 04 52 09 E2 66",
                  "5A A5 04 32 FF 4A 20",
                  "5A A5 04 22 00 07 A0",
                  "5A A5 15 78 44 FD 44 FD 44 FD 44 FD 44 FD 44 FD 44 FD 44 FD 44 FD 09 C6",
                  "5A A5 09 42 00 00 00 00 00 00 36 5F",
                  "5A A5 0B 6E 00 00 00 00 09 00 00 00 39 0F",
                  "5A A5 0B 62 01 07 00 00 08 00 00 00 DA FF",
                  "5A A5 13 6A 04 00 00 03 05 00 00 02 04 00 00 00 05 00 00 00 F7 57",
              }));
    const SimulatedHeadsetState state = fixture.device.headset->state();
    // The state keeps these keys in another container type, so they are copied into Bytes for the
    // comparison.
    EXPECT_EQ(Bytes(state.topButtonKeys.begin(), state.topButtonKeys.end()),
              hexBytes("00 00 00 00 09 00 00 00"));
    EXPECT_EQ(state.multiFunctionKeys, hexBytes("01 07 00 00 08 00 00 00"));
    EXPECT_EQ(Bytes(state.volumeAddMinusKeys.begin(), state.volumeAddMinusKeys.end()),
              hexBytes("04 00 00 03 05 00 00 02 04 00 00 00 05 00 00 00"));
}

TEST(HeadsetProfilePushDeviceTest, TamberButtonsReachTheMultiFunctionAndKnobSets) {
    PushFixture<HeadsetSubtype::tamber, HTB_ProfileManager> fixture;
    fixture.profiles.syncProfileToDevice(*fixture.profiles.profiles().front());

    // Five common frames and two for the buttons make seven. The keys are then checked in the
    // headset's state, which shows that each set arrived under the right command.
    const std::vector<Bytes> reports = fixture.receivedCommandReports();
    ASSERT_EQ(reports.size(), 7U);
    const SimulatedHeadsetState state = fixture.device.headset->state();
    // The profile's default microphone level is 15, but the headset ends up with 50, the lowest
    // level this line accepts: the push raises the value before sending it.
    EXPECT_EQ(state.micVolume, 50);
    EXPECT_EQ(state.hearYourselfVolume, 15);
    EXPECT_EQ(state.multiFunctionKeys, hexBytes("00 02 03 00"));
    EXPECT_EQ(Bytes(state.volumeKnobKeys.begin(), state.volumeKnobKeys.end()),
              hexBytes("01 05 04 00 00"));
}

}  // namespace
}  // namespace quorvel
