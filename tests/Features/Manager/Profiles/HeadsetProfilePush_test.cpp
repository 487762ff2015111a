/*
 * Checks which frames a profile push produces for each headset line, with a recorder in place of a
 * device. A manager takes a profile, brings its values into the ranges of its line and hands the
 * frames to the sender in a fixed order: five common frames first, then those for the buttons. The
 * touch-control sync sends the button frames alone. Managers made by the fixture share one store
 * and one recorder, so frames pile up and a test has to clear them before it looks at a second
 * push.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Features/Manager/Profiles/Headset/HeadsetLineProfiles.h"
#include "Ports/SettingsStore.h"
#include "Support/RecordingHeadsetCommandSender.h"

namespace quorvel {
namespace {

using test::frameText;

// Repeats one band's two bytes for the nine equalizer bands, 18 bytes of payload in all. The text
// ends in a space.
std::string nineTimes(const std::string& band) {
    std::string text;
    for (int i = 0; i < 9; ++i) {
        text += band + " ";
    }
    return text;
}

class HeadsetProfilePushTest : public ::testing::Test {
  protected:
    // The manager is told its line separately from its class, so the caller has to pass the two
    // that belong together.
    template <typename Manager>
    std::unique_ptr<Manager> make(HeadsetSubtype line) {
        return std::make_unique<Manager>(DeviceType::headset(line), store, sender);
    }

    // The store refers to the settings, so the settings must be declared first. The sender is
    // shared with each manager, which lets the test read the frames after a push.
    InMemorySettingsStore settings;
    ProfileStore store{settings, nullptr};
    std::shared_ptr<test::RecordingHeadsetCommandSender> sender =
        std::make_shared<test::RecordingHeadsetCommandSender>();
};

TEST_F(HeadsetProfilePushTest, DefaultCorvaneProfile) {
    const auto manager = make<HCV_ProfileManager>(HeadsetSubtype::corvane);
    manager->syncProfileToDevice(*manager->profiles().front());
    EXPECT_EQ(sender->frameTexts(),
              (std::vector<std::string>{
                  "5A A5 04 52 09 E2 66",
                  "5A A5 04 32 FF 4A 20",
                  "5A A5 04 22 00 07 A0",
                  "5A A5 15 78 44 FD 44 FD 44 FD 44 FD 44 FD 44 FD 44 FD 44 FD 44 FD 09 C6",
                  "5A A5 09 42 00 00 00 00 00 00 36 5F",
              }));
    // Confirms that the list above is complete and that the manager did not hand over an empty
    // frame along the way.
    EXPECT_EQ(sender->missingFrames, 0);
}

TEST_F(HeadsetProfilePushTest, CorvaneControlsSendTheFirstRecordOnly) {
    const auto manager = make<HCV_ProfileManager>(HeadsetSubtype::corvane);
    auto profile = std::dynamic_pointer_cast<HCV_Profile>(manager->profiles()[1]);
    // The second record differs in every field, so any of its values in the frame would show.
    profile->controls = {{.tap1x = 6, .tap2x = 9, .tap3x = 10},
                         {.tap1x = 1, .tap2x = 1, .tap3x = 1}};
    manager->syncProfileToDevice(*profile);
    ASSERT_EQ(sender->frames.size(), 6U);
    EXPECT_EQ(sender->frameTexts().back(), frameText(0x62, "06 09 0A"));
    // The prefix is seven bytes written as two digits and a space, 21 characters, so substr(21)
    // leaves just the two closing bytes. This pins the header and the length 06 literally instead
    // of trusting the helper for both sides.
    EXPECT_EQ(sender->frameTexts().back(),
              "5A A5 06 62 06 09 0A " + frameText(0x62, "06 09 0A").substr(21));

    // A Corvane record of another headset line is refused whole.
    sender->frames.clear();
    // Only the type text changes here; the class still fits. The manager compares the type as well
    // and sends nothing at all, not even the five common frames.
    profile->typeVal = DeviceType::headset(HeadsetSubtype::rondel3).description();
    manager->syncProfileToDevice(*profile);
    EXPECT_TRUE(sender->frames.empty());
}

TEST_F(HeadsetProfilePushTest, Rondel3ProfileWithoutControlsSendsTheSceneDefaults) {
    const auto manager = make<HRD_ProfileManager>(HeadsetSubtype::rondel3);
    manager->syncProfileToDevice(*manager->profiles().front());
    // The three button frames are written out in full, so their length and closing bytes are
    // checked against literals and not only against the helper.
    EXPECT_EQ(sender->frameTexts(),
              (std::vector<std::string>{
                  frameText(0x52, "09"),
                  frameText(0x32, "FF"),
                  frameText(0x22, "00"),
                  frameText(0x78, nineTimes("44 FD")),
                  frameText(0x42, "00 00 00 00 00 00"),
                  "5A A5 0B 6E 00 00 00 00 09 00 00 00 39 0F",
                  "5A A5 0B 62 01 07 00 00 08 00 00 00 DA FF",
                  "5A A5 13 6A 04 00 00 03 05 00 00 02 04 00 00 00 05 00 00 00 F7 57",
              }));
}

TEST_F(HeadsetProfilePushTest, Rondel3MediaEntryWithCallDefaults) {
    const auto manager = make<HRD_ProfileManager>(HeadsetSubtype::rondel3);
    auto profile = std::dynamic_pointer_cast<HRD_Profile>(manager->profiles()[0]);
    // Each button takes four bytes per scene: first tap, second tap, a third slot and hold, with
    // the media scene before the call scene. Top button taps 6 and 11 and hold 10 give 06 0B 00
    // 0A, followed by the call default 09 00 00 00. For the volume rocker, plus comes before minus
    // within a scene.
    HRD_ButtonControlsProfile media;
    media.topBtnTap1x = 6;
    media.topBtnTap2x = 11;
    media.topBtnHold = 10;
    media.volRockerPlusTap1x = 5;
    media.volRockerPlusHold = 4;
    media.volRockerMinusTap1x = 3;
    media.volRockerMinusHold = 2;
    media.powerBtnTap1x = 9;
    media.powerBtnTap2x = 8;
    media.powerBtnHold = 7;
    profile->controls["media"] = media;
    // A key that names no known scene is passed over: it adds no frame and does not disturb the
    // media entry.
    profile->controls["elsewhere"] = HRD_ButtonControlsProfile{};
    // Sends the three button frames without the five common ones, so volumes and equalizer stay
    // untouched.
    manager->syncTouchControlsToDevice(*profile);
    EXPECT_EQ(sender->frameTexts(),
              (std::vector<std::string>{
                  frameText(0x6E, "06 0B 00 0A 09 00 00 00"),
                  frameText(0x62, "09 08 00 07 08 00 00 00"),
                  frameText(0x6A, "05 00 00 04 03 00 00 02 04 00 00 00 05 00 00 00"),
              }));
}

TEST_F(HeadsetProfilePushTest, PallixAndTamberCarryTheirButtonsOnTheMultiFunctionAndKnobSets) {
    const auto pallix = make<HPX_ProfileManager>(HeadsetSubtype::pallix);
    pallix->syncProfileToDevice(*pallix->profiles().front());
    // This line's defaults differ from the others: both volumes are 15, or 0F, and the equalizer
    // is flat at 00 00 instead of 44 FD.
    EXPECT_EQ(sender->frameTexts(), (std::vector<std::string>{
                                        frameText(0x52, "0F"),
                                        frameText(0x32, "0F"),
                                        frameText(0x22, "00"),
                                        frameText(0x78, nineTimes("00 00")),
                                        frameText(0x42, "00 00 00 00 00 00"),
                                        frameText(0x62, "00 02 03 00"),
                                        frameText(0x66, "01 05 04 00 00"),
                                    }));

    sender->frames.clear();
    const auto tamber = make<HTB_ProfileManager>(HeadsetSubtype::tamber);
    // The entry stored below under "gaming" has to match the scene of the profile picked here, the
    // third in the list. With another profile the defaults would go out.
    auto profile = std::dynamic_pointer_cast<HTB_Profile>(tamber->profiles()[2]);
    HTB_ButtonControlsProfile gaming;
    gaming.volBtnTap1x = 7;
    gaming.volBtnTap2x = 8;
    gaming.volBtnTap3x = 6;
    gaming.volBtnPressHold = 9;
    gaming.mainBtnTap1x = 10;
    gaming.mainBtnTap2x = 4;
    gaming.mainBtnTap3x = 5;
    profile->controls["gaming"] = gaming;
    tamber->syncProfileToDevice(*profile);
    ASSERT_EQ(sender->frames.size(), 7U);
    // The Tamber default microphone level 15 lies below the line's range and goes out as 50.
    EXPECT_EQ(sender->frameTexts()[1], frameText(0x32, "32"));
    // The main button fills command 62 with its three taps, 10, 4 and 5, and a last byte of 00.
    // The volume button fills command 66 with its taps 7, 8 and 6, its hold 9 and a closing 00.
    EXPECT_EQ(sender->frameTexts()[5], frameText(0x62, "0A 04 05 00"));
    EXPECT_EQ(sender->frameTexts()[6], frameText(0x66, "07 08 06 09 00"));

    sender->frames.clear();
    tamber->syncTouchControlsToDevice(*profile);
    // With the same profile, the touch-control sync sends only the two button frames out of the
    // seven.
    EXPECT_EQ(sender->frames.size(), 2U);
}

TEST_F(HeadsetProfilePushTest, ValuesAreBroughtIntoTheLineRangesBeforeTheyBecomeBytes) {
    // Values this large show that the limit is applied to the full 64-bit number. Narrowing it to
    // a byte first, or multiplying it by 100 for a band, would give a wrong result or overflow.
    constexpr std::int64_t huge = std::numeric_limits<std::int64_t>::max();
    struct Case {
        std::string name;
        HeadsetSubtype line;
        std::function<void(Profile&)> change;
        std::vector<std::string> expected;  // the first five frames
    };
    // Bands go out as hundredths in signed 16-bit little-endian form. In the first case -30 is
    // limited to -20, becomes -2000 or F830, and is sent as 30 F8; 5 is limited to 0. Bass, mids
    // and highs reach down to -30, so -100 becomes -3000, sent as 48 F4. A list without exactly
    // nine bands is not cut or padded but replaced by the line's default: ten entries give nine
    // times 00 00, an empty list nine times 44 FD.
    const std::vector<Case> cases{
        {"Corvane out of range",
         HeadsetSubtype::corvane,
         [](Profile& p) {
             auto& r = dynamic_cast<HCV_Profile&>(p);
             r.hearYourselfVolume = 300;
             r.micVolume = 10;
             r.safeHearingLevel = 7;
             r.eqCustomData = {5, -30, 0, -20, -7, -1, huge, -huge, -10};
             r.bass = 10;
             r.mids = -100;
             r.highs = -15;
         },
         {frameText(0x52, "FF"), frameText(0x32, "32"), frameText(0x22, "02"),
          frameText(0x78, "00 00 30 F8 00 00 30 F8 44 FD 9C FF 00 00 30 F8 18 FC"),
          frameText(0x42, "00 00 48 F4 24 FA")}},
        {"Corvane negative and short EQ",
         HeadsetSubtype::corvane,
         [](Profile& p) {
             auto& r = dynamic_cast<HCV_Profile&>(p);
             r.hearYourselfVolume = -4;
             r.micVolume = huge;
             r.safeHearingLevel = -1;
             r.eqCustomData = {};
         },
         {frameText(0x52, "00"), frameText(0x32, "FF"), frameText(0x22, "00"),
          frameText(0x78, nineTimes("44 FD")), frameText(0x42, "00 00 00 00 00 00")}},
        {"Pallix ranges",
         HeadsetSubtype::pallix,
         [](Profile& p) {
             auto& r = dynamic_cast<HPX_Profile&>(p);
             r.micVolume = 200;
             r.eqCustomData = {20, -20, 12, -12, 0, 0, 0, 0, 0, 0};
         },
         {frameText(0x52, "0F"), frameText(0x32, "0F"), frameText(0x22, "00"),
          frameText(0x78, nineTimes("00 00")), frameText(0x42, "00 00 00 00 00 00")}},
        {"Pallix nine bands",
         HeadsetSubtype::pallix,
         [](Profile& p) {
             auto& r = dynamic_cast<HPX_Profile&>(p);
             r.eqCustomData = {20, -20, 12, -12, 0, 0, 0, 0, 1};
         },
         {frameText(0x52, "0F"), frameText(0x32, "0F"), frameText(0x22, "00"),
          frameText(0x78, "B0 04 50 FB B0 04 50 FB 00 00 00 00 00 00 00 00 64 00"),
          frameText(0x42, "00 00 00 00 00 00")}},
        {"Tamber hear yourself",
         HeadsetSubtype::tamber,
         [](Profile& p) {
             auto& r = dynamic_cast<HTB_Profile&>(p);
             r.hearYourselfVolume = 2;
             r.micVolume = 300;
         },
         {frameText(0x52, "05"), frameText(0x32, "FF"), frameText(0x22, "00"),
          frameText(0x78, nineTimes("44 FD")), frameText(0x42, "00 00 00 00 00 00")}},
    };
    for (const Case& c : cases) {
        // A store and recorder for each case keep the changed profile and the frames of one case
        // out of the next.
        InMemorySettingsStore fresh;
        ProfileStore freshStore(fresh, nullptr);
        auto recorder = std::make_shared<test::RecordingHeadsetCommandSender>();
        std::unique_ptr<ProfileManagerBase> manager;
        const DeviceType type = DeviceType::headset(c.line);
        // The last branch takes whatever is left, so a case for a further line needs a branch of
        // its own. With the wrong manager, the reference cast inside its change function would
        // throw.
        if (c.line == HeadsetSubtype::corvane) {
            manager = std::make_unique<HCV_ProfileManager>(type, freshStore, recorder);
        } else if (c.line == HeadsetSubtype::pallix) {
            manager = std::make_unique<HPX_ProfileManager>(type, freshStore, recorder);
        } else {
            manager = std::make_unique<HTB_ProfileManager>(type, freshStore, recorder);
        }
        const ProfilePtr profile = manager->profiles().front();
        // The change is made on the manager's profile object and pushed straight away without
        // saving it, so the limits have to be applied by the push itself.
        c.change(*profile);
        manager->syncProfileToDevice(*profile);
        std::vector<std::string> texts = recorder->frameTexts();
        // Checked before the list is shortened, because resize would fill a shorter list with
        // empty texts. Frames after the fifth concern the buttons and are not compared here.
        ASSERT_GE(texts.size(), 5U) << c.name;
        texts.resize(5);
        EXPECT_EQ(texts, c.expected) << c.name;
    }
}

TEST_F(HeadsetProfilePushTest, UnknownKeyCodesGoOutAsNoFunction) {
    const auto rondel = make<HRD_ProfileManager>(HeadsetSubtype::rondel3);
    auto profile = std::dynamic_pointer_cast<HRD_Profile>(rondel->profiles()[0]);
    // Starting from the call defaults leaves the other keys at known values, so only the three
    // changed codes can alter the frames. The call scene fills the second half of each payload.
    HRD_ButtonControlsProfile keys =
        HRD_ButtonControlsProfile::defaultControls(HRD_UsageScene::call);
    keys.topBtnTap1x = 12;
    keys.topBtnHold = 11;
    keys.powerBtnTap1x = -1;
    profile->controls["call"] = keys;
    rondel->syncTouchControlsToDevice(*profile);
    ASSERT_EQ(sender->frames.size(), 3U);
    // Code 12 is unknown and becomes 00 in place of the default 09, while 11 is still valid and
    // arrives as 0B in the hold slot.
    EXPECT_EQ(sender->frameTexts()[0], frameText(0x6E, "00 00 00 00 00 00 00 0B"));
    EXPECT_EQ(sender->frameTexts()[1], frameText(0x62, "01 07 00 00 00 00 00 00"));

    sender->frames.clear();
    const auto corvane = make<HCV_ProfileManager>(HeadsetSubtype::corvane);
    auto hcv = std::dynamic_pointer_cast<HCV_Profile>(corvane->profiles()[0]);
    // Valid codes differ by line: 11 was accepted above but becomes 00 here, where 10 still
    // passes. The 300 must also become 00; keeping just its low byte would give 2C, a different
    // code.
    hcv->controls = {{.tap1x = 11, .tap2x = 10, .tap3x = 300}};
    corvane->syncProfileToDevice(*hcv);
    EXPECT_EQ(sender->frameTexts().back(), frameText(0x62, "00 0A 00"));
}

TEST_F(HeadsetProfilePushTest, EverySwitchSendsEverythingAgainAndOtherClassesNothing) {
    const auto manager = make<HCV_ProfileManager>(HeadsetSubtype::corvane);
    manager->syncProfileToDevice(*manager->profiles()[0]);
    manager->syncProfileToDevice(*manager->profiles()[0]);
    // Five frames for each of the two pushes: the manager does not compare with what it sent
    // before, so repeating a push restores the whole profile on the device.
    EXPECT_EQ(sender->frames.size(), 10U);

    sender->frames.clear();
    // The device type matches the manager this time and only the class is foreign, the reverse of
    // the mismatch made through typeVal. Both the full push and the touch-control sync have to
    // notice it.
    const HRD_Profile foreign(DeviceType::headset(HeadsetSubtype::corvane), HRD_ProfileName("x"));
    manager->syncProfileToDevice(foreign);
    const auto pallix = make<HPX_ProfileManager>(HeadsetSubtype::pallix);
    pallix->syncTouchControlsToDevice(foreign);
    EXPECT_TRUE(sender->frames.empty());

    // Without a device manager to push to, nothing is sent and nothing fails.
    HCV_ProfileManager unwired(DeviceType::headset(HeadsetSubtype::corvane), store, nullptr);
    unwired.syncProfileToDevice(*unwired.profiles()[0]);
}

}  // namespace
}  // namespace quorvel
