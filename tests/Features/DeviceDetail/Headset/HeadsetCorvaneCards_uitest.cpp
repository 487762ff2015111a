/*
 * Drives the feature cards of one headset line through their view models and compares what the
 * cards show, what the stored profile holds and which frames reach the simulated headset.
 * makeModel builds the cards from the fixture's profile and may repair and save it on the way. A
 * slider move, mode choice or drop then has to end in a stored field and a frame, written as a
 * type followed by its bytes in hex. Tests empty the list of sent frames just before the step they
 * judge, so a later comparison covers that step alone. The microphone check runs on a simulated
 * loop, so its timeout passes without real waiting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Features/DeviceDetail/Base/FeatureCardContentView.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViewModels.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetMicOpenCheck.h"
#include "Features/DeviceDetail/Headset/Corvane/Controllers/HCV_TouchActions.h"
#include "Features/DeviceDetail/Headset/HeadsetScreenTestSupport.h"

namespace quorvel::testing {
namespace {

using Strings = std::vector<std::string>;

// Drops a palette function on a gesture's target of the touch card, as the drop target does.
void dropOn(HeadsetFeaturesViewModel& model, HCV_TouchAction action, std::uint8_t control) {
    const auto card = model.card(HeadsetCard::touchActions);
    std::unique_ptr<FeatureCardContentView> body(card->contentViewClass()(card));
    auto* touches = dynamic_cast<HCV_TouchActionsViewCorvane*>(body.get());
    // A failed check here leaves only this helper, so the calling test goes on and fails at its
    // own comparison of frames.
    ASSERT_NE(touches, nullptr);
    touches->refreshUI();
    // The action's numeric value is the index of its target, so the order of the enum and of the
    // target views must agree; at() throws if they do not.
    touches->performDrop(touches->targetViews().at(static_cast<std::size_t>(action)),
                         DraggedFunction{"hcv", control, touchControlTitle(control)});
}

// Each record ends with a semicolon, so the text also shows how many records there are: "4,2,3;"
// is exactly one.
std::string controlsText(const HCV_Profile& profile) {
    std::string text;
    for (const auto& record : profile.controls) {
        text += std::to_string(record.tap1x) + "," + std::to_string(record.tap2x) + "," +
                std::to_string(record.tap3x) + ";";
    }
    return text;
}

TEST_F(CorvaneScreenTest, EachCardActionStoresItsFieldAndSendsItsFrames) {
    const auto bands = &bandsText<HCV_Profile>;
    // Each row gives a name, the action, a reader for the stored field, its expected text and the
    // expected frames. Shown and stored values can differ: Safe Hearing position 0 stores 2, and
    // Hear Yourself position 25 stores 5. Band values travel as hundredths in little-endian 16-bit
    // words, so -7 becomes -700, written 44 FD. Presets send only their number and leave the
    // stored custom bands alone.
    expectCardActions({
        {"safe hearing to 85 dB",
         [](auto& m) { moveSlider(m.safeHearing(), *m.safeHearing()->content, 0); },
         [](const auto& p) { return std::to_string(p.safeHearingLevel); },
         "2",
         {"22 [02]"}},
        {"safe hearing to no limit",
         [](auto& m) { moveSlider(m.safeHearing(), *m.safeHearing()->content, 2); },
         [](const auto& p) { return std::to_string(p.safeHearingLevel); },
         "0",
         {"22 [00]"}},
        {"mic level 200",
         [](auto& m) { moveSlider(m.micLevel(), *m.micLevel()->content, 200); },
         [](const auto& p) { return std::to_string(p.micVolume); },
         "200",
         {"32 [C8]"}},
        {"mic level 50",
         [](auto& m) { moveSlider(m.micLevel(), *m.micLevel()->content, 50); },
         [](const auto& p) { return std::to_string(p.micVolume); },
         "50",
         {"32 [32]"}},
        {"hear yourself loudest, microphone open",
         [](auto& m) { moveSlider(m.hearYourself(), *m.hearYourself()->content, 25); },
         [](const auto& p) { return std::to_string(p.hearYourselfVolume); },
         "5",
         {"52 [05]", "80 []", "92 [01 1E 00]"}},
        {"voice EQ -30 -15 0",
         [](auto& m) {
             // The first two values are only assigned; the move of the third slider sends all
             // three in one frame. -30 becomes -3000, written 48 F4, and -15 becomes -1500,
             // written 24 FA.
             auto card = m.voiceEQ();
             card->contents[0]->value = -30;
             card->contents[1]->value = -15;
             moveSlider(card, *card->contents[2], 0);
         },
         [](const auto& p) {
             return std::to_string(p.bass) + "," + std::to_string(p.mids) + "," +
                    std::to_string(p.highs);
         },
         "-30,-15,0",
         {"42 [48 F4 24 FA 00 00]"}},
        {"preset Music",
         [](auto& m) { m.soundEQs()->selectType(1); },
         bands,
         "-7,-7,-7,-7,-7,-7,-7,-7,-7",
         {"72 [01 01]"}},
        {"preset Gaming",
         [](auto& m) { m.soundEQs()->selectType(0); },
         bands,
         "-7,-7,-7,-7,-7,-7,-7,-7,-7",
         {"72 [01 00]"}},
        {"Custom",
         [](auto& m) { m.soundEQs()->selectType(2); },
         bands,
         "-7,-7,-7,-7,-7,-7,-7,-7,-7",
         {"72 [00 02" + nineBands("44 FD") + "]"}},
        {"band 1k to -3",
         [](auto& m) {
             // Index 4 is the fifth band, so only the fifth pair of the frame changes: -3 becomes
             // -300, written D4 FE. The other eight bands are sent along unchanged.
             auto card = m.soundEQLevels();
             moveSlider(card, *card->contents[4], -3);
         },
         bands,
         "-7,-7,-7,-7,-3,-7,-7,-7,-7",
         {"72 [00 02 44 FD 44 FD 44 FD 44 FD D4 FE 44 FD 44 FD 44 FD 44 FD]"}},
        {"reset bands",
         [](auto& m) { m.soundEQLevels()->resetToDefault(); },
         bands,
         "-7,-7,-7,-7,-7,-7,-7,-7,-7",
         {"72 [00 02" + nineBands("44 FD") + "]"}},
    });
}

TEST_F(CorvaneScreenTest, BandEditsOutsideCustomModeAndUnderTheFirmwareLockSendNothing) {
    makeModel();
    model->soundEQs()->selectType(1);
    // Discards the preset's own frame, so that the check for no frames covers only the band move
    // and the reset.
    sentCommands();
    auto levels = model->soundEQLevels();
    moveSlider(levels, *levels->contents[0], -1);
    levels->resetToDefault();
    EXPECT_TRUE(sentCommands().empty());

    // Back in custom mode band edits would normally be sent, which leaves the firmware lock as the
    // only thing that can hold them back.
    model->soundEQs()->selectType(2);
    sentCommands();
    levels->firmwareLocked = true;
    levels->updateDisableMode();
    moveSlider(levels, *levels->contents[0], -1);
    levels->resetToDefault();
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_TRUE(levels->contents[0]->disableMode);
}

TEST_F(CorvaneScreenTest, DamagedStoredProfilesLoadClampedAndSendNineBands) {
    struct Case {
        std::vector<std::int64_t> bands;
        std::vector<std::int64_t> loaded;
    };
    // A short list is filled up with -7 to nine bands and a long one is cut after the ninth. Each
    // band is held between -20 and 0, so 1 loads as 0 and -25 as -20.
    const std::vector<Case> cases{
        {{-3, -4, -5, -6, -8}, {-3, -4, -5, -6, -8, -7, -7, -7, -7}},
        {{1, -25, -1, -2, -3, -4, -5, -6, -8, -9, -10, -11}, {0, -20, -1, -2, -3, -4, -5, -6, -8}},
    };
    for (const Case& c : cases) {
        // This is the fixture's own profile under its concrete type, so the changes below are what
        // the upsert of profile stores.
        auto damaged = std::static_pointer_cast<HCV_Profile>(profile);
        damaged->eqCustomData = c.bands;
        damaged->micVolume = 40;
        damaged->safeHearingLevel = 3;
        damaged->hearYourselfVolume = 99;
        damaged->bass = 7;
        ASSERT_FALSE(managers.manager(*profile)->upsert(profile).has_value());
        // Restarts the count, so that it holds only the saves made while the model is built.
        saves = 0;

        makeModel();
        EXPECT_EQ(saves, 1) << "normalised once, on load";
        const auto stored = storedProfile();
        EXPECT_EQ(stored->eqCustomData, c.loaded);
        // Each field goes to the nearest end of its range: 40 rises to 50, 3 falls to 2, 99 to 25
        // and 7 to 0. The cards then show the mended values on their own scales, where a stored 2
        // is Safe Hearing position 0 and a stored 25 is Hear Yourself position 5.
        EXPECT_EQ(stored->micVolume, 50);
        EXPECT_EQ(stored->safeHearingLevel, 2);
        EXPECT_EQ(stored->hearYourselfVolume, 25);
        EXPECT_EQ(stored->bass, 0);
        EXPECT_EQ(model->micLevel()->content->value, 50);
        EXPECT_EQ(model->safeHearing()->content->value, 0);
        EXPECT_EQ(model->hearYourself()->content->value, 5);

        markSent();
        model->soundEQs()->selectType(2);
        // A band byte is printed as a blank and two hex digits, so nine bands add 18 * 3 = 54
        // characters to the ten of the bare frame. A profile loaded with five or twelve bands
        // would miss that length.
        const Strings frames = sentCommands();
        ASSERT_EQ(frames.size(), 1U);
        // Type, first byte, custom, and nine bands of two bytes each.
        EXPECT_EQ(frames[0].size(), std::string("72 [00 02]").size() + 18 * 3);
        EXPECT_EQ(model->soundEQLevels()->contents[5]->value, c.loaded[5]);
    }
}

TEST_F(CorvaneScreenTest, AProfileRepairedOnOpeningIsKeptAsStoredOnceBeforeItIsStored) {
    ProfileManagerBase& manager = managers.headsetManager(lineType);
    const std::string copyKey = ProfileManagerBase::profilesKey(manager.type()) + "_corrupt";
    struct Case {
        const char* what;
        // The cases damage different profiles, so the second finds the plain key taken and its
        // copy goes under the key ending in "_2".
        std::size_t profileIndex;
        std::function<void(HCV_Profile&)> damage;
        std::string copy;
    };
    const std::vector<Case> cases{
        {"values out of range and a touch value", 0,
         [](HCV_Profile& damaged) {
             damaged.micVolume = 1'000'000'000;
             damaged.eqCustomData = {-3, -4, -5};
             damaged.controls = {{4, 42, 3}};
         },
         copyKey},
        {"a touch value alone", 1,
         [](HCV_Profile& damaged) {
             damaged.controls = {{42, 2, 3}};
         },
         copyKey + "_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ProfilePtr damaged = manager.profiles().at(c.profileIndex);
        c.damage(static_cast<HCV_Profile&>(*damaged));
        ASSERT_FALSE(manager.upsert(damaged).has_value());
        // Taken before any run can repair the record; the copy must match this text and the
        // finally stored record must differ from it.
        const nlohmann::json asStored = damaged->toJson();

        // Two runs whose repaired profile never reached the disk, then one whose did, then one
        // that finds nothing to repair.
        for (const bool storesRepair : {false, false, true, true}) {
            // A new manager over the same settings acts as a new start of the program. If an
            // earlier run did not store its repair, this one meets the damage again and must not
            // write a second copy.
            ProfileManagersManager run(settings, nullptr, senders());
            const HeadsetProfileSaver save = [&run, storesRepair](const ProfilePtr& changed) {
                if (storesRepair) {
                    ASSERT_FALSE(run.manager(*changed)->upsert(changed).has_value());
                }
            };
            // The returned model is dropped at once, because the repair and the call to save
            // happen while it is being created.
            HeadsetFeaturesViewModel::create(traits(),
                                             run.headsetManager(lineType).profile(damaged->id),
                                             {device, save, &headset.loop, nullptr, &run});
        }
        const auto kept = settings.value(c.copy);
        ASSERT_TRUE(kept);
        // The copy is JSON kept as a string, an array with this one record in it, even after three
        // runs that met the damage.
        EXPECT_EQ(nlohmann::json::parse(kept->get<std::string>()),
                  nlohmann::json::array({asStored}));
        // Reads through yet another manager, so the answer comes from the settings and not from
        // objects the test still holds.
        ProfileManagersManager reader(settings, nullptr, senders());
        EXPECT_NE(reader.headsetManager(lineType).profile(damaged->id)->toJson(), asStored)
            << "the repaired record is stored";
    }
    EXPECT_FALSE(settings.value(copyKey + "_3")) << "each record is kept once";
}

TEST_F(CorvaneScreenTest, ADamagedTouchValueIsMendedOnceSoWhatIsSentIsWhatIsStored) {
    auto damaged = std::static_pointer_cast<HCV_Profile>(profile);
    // 42 is no known function and falls back to that gesture's default, 2, while the valid 4 and 3
    // stay. The surplus second record is dropped.
    damaged->controls = {{4, 42, 3}, {9, 9, 9}};
    ASSERT_FALSE(managers.manager(*profile)->upsert(profile).has_value());
    saves = 0;
    makeModel();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(controlsText(*storedProfile()), "4,2,3;");
    auto actions = std::dynamic_pointer_cast<HCV_TouchActionsViewModel>(
        model->card(HeadsetCard::touchActions));
    EXPECT_EQ(actions->touchControlKeys(), (std::array<std::uint8_t, 3>{4, 2, 3}));
    // The tap already has function 4, so the drop changes nothing, yet the whole record is sent.
    // That shows the mended 2 going out in place of 42.
    dropOn(*model, HCV_TouchAction::tap, 4);
    EXPECT_EQ(sentCommands(), (Strings{"62 [04 02 03]"}));
    EXPECT_EQ(controlsText(*storedProfile()), "4,2,3;");
}

TEST_F(CorvaneScreenTest, ANewProfileLoadsTheLineDefaults) {
    makeModel();
    // Nothing needed repair, so opening a new profile must not write it.
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(model->safeHearing()->content->value, 2);
    EXPECT_EQ(model->micLevel()->content->value, 255);
    EXPECT_EQ(model->hearYourself()->content->value, 21);
    for (const auto& slider : model->voiceEQ()->contents) {
        EXPECT_EQ(slider->value, 0);
    }
    EXPECT_EQ(model->safeHearing()->cardTitle(), QStringLiteral("Safe Hearing Off"));
    EXPECT_TRUE(model->safeHearing()->isTitleDimmed());
}

TEST_F(CorvaneScreenTest, TheHeadsetsReportedEQModeSelectsItsCurve) {
    headset.headset->modifyState([](SimulatedHeadsetState& state) { state.soundEQType = 1; });
    headset.headset->pushSoundEQReport();
    headset.manager->SendSoundEQGetCMD();
    // The reported mode has to be on record before makeModel, since the cards take their starting
    // mode from the device while they are built.
    settleDevice();
    makeModel();
    EXPECT_EQ(model->soundEQs()->value, 1);
    EXPECT_EQ(model->soundEQLevels()->cardTitle(), QStringLiteral("Music"));
    std::vector<std::int64_t> shown;
    for (const auto& slider : model->soundEQLevels()->contents) {
        shown.push_back(slider->value);
        // A preset's curve is shown for information only, so its sliders are disabled.
        EXPECT_TRUE(slider->disableMode);
    }
    EXPECT_EQ(shown, (std::vector<std::int64_t>{-8, -6, -5, -7, -6, -10, -8, -6, -9}));
}

// The microphone check acts on the answer to its own query only.
class MicOpenCheckTest : public CorvaneScreenTest {
  protected:
    std::optional<bool> check() {
        std::optional<bool> result;
        auto checker = std::make_shared<HeadsetMicOpenCheck>(device, headset.loop);
        checker->start([&result](bool open) { result = open; });
        settleDevice();
        // Without an answer the callback has not run yet, so simulated time moves on by the full
        // wait and the checker gives its verdict for silence. result stays empty only if the
        // callback never ran.
        if (!result) {
            headset.loop.advance(HeadsetMicOpenCheck::answerWait);
            settleDevice();
        }
        return result;
    }
};

TEST_F(MicOpenCheckTest, AnswersOpenClosedAndNothing) {
    ASSERT_NE(device->micStatusData(), nullptr) << "an open status recorded at connection";
    EXPECT_EQ(check(), std::optional(true));

    headset.headset->modifyState([](SimulatedHeadsetState& state) { state.micStatus = 0; });
    EXPECT_EQ(check(), std::optional(false));

    // Opening the microphone again makes the latest record say open, so a false answer in the next
    // step can come only from the silence.
    headset.headset->modifyState([](SimulatedHeadsetState& state) { state.micStatus = 1; });
    EXPECT_EQ(check(), std::optional(true));
    // The headset stays silent: the open record from before the query does not count.
    headset.headset->setFault(SimulatedAnswerFault::silent, 1);
    EXPECT_EQ(check(), std::optional(false));
}

TEST_F(MicOpenCheckTest, HearYourselfWithTheMicrophoneClosedShowsTheTipAndSendsNoStatus) {
    headset.headset->modifyState([](SimulatedHeadsetState& state) { state.micStatus = 0; });
    makeModel();
    int tips = 0;
    model->hearYourself()->onMicClosed = [&tips] { ++tips; };
    // Position 5 is the quietest end of the scale and goes out as 25, hex 19. The 80 frame asks
    // for the microphone's state; as the answer is closed, the 92 frame that follows for an open
    // microphone must be missing.
    moveSlider(model->hearYourself(), *model->hearYourself()->content, 5);
    EXPECT_EQ(sentCommands(), (Strings{"52 [19]", "80 []"}));
    EXPECT_EQ(tips, 1);
    EXPECT_EQ(model->hearYourself()->cardTitle(), QStringLiteral("Hear Yourself Off"));
    EXPECT_TRUE(model->hearYourself()->isTitleDimmed());
}

TEST_F(CorvaneScreenTest, ACardWhoseFeaturesAreGoneStillSendsButStoresNothing) {
    makeModel();
    auto card = model->micLevel();
    // The test's own pointer keeps the card alive after the model is gone. Its frame still goes
    // out, 100 as hex 64, but without the model nobody saves, so the stored level keeps its
    // default of 255.
    model.reset();
    moveSlider(card, *card->content, 100);
    EXPECT_EQ(sentCommands(), (Strings{"32 [64]"}));
    EXPECT_EQ(storedProfile()->micVolume, 255);
}

}  // namespace
}  // namespace quorvel::testing
