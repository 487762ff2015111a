// The Rondel 3 detail screen on the shared headset screens: its pages and cards, every card's
// action through the real Rondel 3 device manager to the simulated headset, damaged profiles, and
// the EQ mode the headset reports.

#include <gtest/gtest.h>

#include <QPushButton>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Common/UIKit/Localization.h"
#include "Common/UIKit/ScreenFactory.h"
#include "Common/UIKit/VerticalSliderView.h"
#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"
#include "Features/DeviceDetail/Base/FeatureCardContentView.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViews.h"
#include "Features/DeviceDetail/Headset/HeadsetScreenTestSupport.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchActionsViewModel.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchControlsViewModel.h"
#include "Features/DeviceDetail/Headset/Rondel3/Controllers/HRD_Screens.h"
#include "Utils/AppLanguage.h"

namespace quorvel::testing {
namespace {

using Strings = std::vector<std::string>;
using RondelScreenTest =
    HeadsetScreenTestOf<HeadsetSubtype::rondel3, HRD_Profile, &rondel3ScreenTraits>;

// The dynamic cast gives an empty pointer when the card is of another class. Callers use the
// result without a check, so the model must come from the Rondel 3 traits.
std::shared_ptr<HRD_TouchActionsViewModel> picture(HeadsetFeaturesViewModel& model) {
    return std::dynamic_pointer_cast<HRD_TouchActionsViewModel>(
        model.card(HeadsetCard::touchActions));
}

// Values come in the order of the card's sliders, so the index in the result is the band index
// that the expected curves below are written in.
std::vector<std::int64_t> sliderValues(const FeatureCardMultiSliderViewModel& card) {
    std::vector<std::int64_t> values;
    for (const auto& slider : card.contents) {
        values.push_back(slider->value);
    }
    return values;
}

// Each row names an action on the model, a reader that turns one profile field into text, the text
// expected after the action, and the frames expected at the headset. Frames are written as the
// command byte followed by the payload in brackets, both in hex: mic level 50 is "32 [32]" because
// 50 is 0x32, and 255 is FF.
TEST_F(RondelScreenTest, EachCardActionStoresItsFieldAndSendsItsFrames) {
    const auto bands = &bandsText<HRD_Profile>;
    const auto level = [](const HRD_Profile& p) { return std::to_string(p.safeHearingLevel); };
    const auto mic = [](const HRD_Profile& p) { return std::to_string(p.micVolume); };
    const auto enc = [](const HRD_Profile& p) { return std::to_string(p.enc); };
    // Returns an action for the table. The value is captured by copy because the action runs after
    // moveENC has returned.
    const auto moveENC = [](std::int64_t value) {
        return [value](HeadsetFeaturesViewModel& m) {
            moveSlider(m.envNoiseCanceling(), *m.envNoiseCanceling()->content, value);
        };
    };
    // A profile may hold no "call" entry, and at() throws on a missing key, so absence is reported
    // as "none". That keeps it apart from a stored 0, which means the action has no function.
    const auto callPlusHold = [](const HRD_Profile& p) {
        return p.controls.count("call") != 0U
                   ? std::to_string(p.controls.at("call").volRockerPlusHold)
                   : std::string("none");
    };
    // Slider positions are not the stored values. Safe hearing runs backwards, with position 0
    // storing 2 and position 2 storing 0, and hear yourself stores five per step, so position 5
    // becomes 25, sent as 0x19. EQ levels travel as the value times 100 in 16 bits, low byte
    // first: -7 is -700, which is 0xFD44 and appears as "44 FD".
    expectCardActions({
        {"safe hearing to 85 dB",
         [](auto& m) { moveSlider(m.safeHearing(), *m.safeHearing()->content, 0); },
         level,
         "2",
         {"22 [02]"}},
        {"safe hearing to no limit",
         [](auto& m) { moveSlider(m.safeHearing(), *m.safeHearing()->content, 2); },
         level,
         "0",
         {"22 [00]"}},
        {"ENC off", moveENC(0), enc, "0", {"B2 [00]"}},
        {"ENC highest", moveENC(1), enc, "1", {"B2 [01]"}},
        {"ENC at a level the headset does not know", moveENC(2), enc, "1", {}},
        {"mic level 255",
         [](auto& m) { moveSlider(m.micLevel(), *m.micLevel()->content, 255); },
         mic,
         "255",
         {"32 [FF]"}},
        {"mic level 50",
         [](auto& m) { moveSlider(m.micLevel(), *m.micLevel()->content, 50); },
         mic,
         "50",
         {"32 [32]"}},
        {"hear yourself off, microphone open",
         [](auto& m) { moveSlider(m.hearYourself(), *m.hearYourself()->content, 5); },
         [](const auto& p) { return std::to_string(p.hearYourselfVolume); },
         "25",
         {"52 [19]", "80 []", "92 [01 1E 00]"}},
        {"voice EQ -30 -15 0",
         [](auto& m) {
             // The first two sliders are only assigned, and the third goes through moveSlider, so
             // one frame is expected with all three values. Traced through the encoding, -30 is
             // -3000 or 0xF448, sent as "48 F4", and -15 is -1500 or 0xFA24, sent as "24 FA".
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
        {"Voice",
         [](auto& m) { m.soundEQs()->selectType(0); },
         bands,
         "-7,-7,-7,-7,-7,-7,-7,-7,-7",
         {"72 [01 00]"}},
        {"Music",
         [](auto& m) { m.soundEQs()->selectType(1); },
         bands,
         "-7,-7,-7,-7,-7,-7,-7,-7,-7",
         {"72 [01 01]"}},
        {"Custom",
         [](auto& m) { m.soundEQs()->selectType(2); },
         bands,
         "-7,-7,-7,-7,-7,-7,-7,-7,-7",
         {"72 [01 02" + nineBands("44 FD") + "]"}},
        {"band 1k to -20",
         [](auto& m) {
             // Index 4 is the fifth band, so the fifth pair of the frame changes: -20 is -2000 or
             // 0xF830, sent as "30 F8". The other eight pairs keep "44 FD", which shows that
             // moving one band sends the whole curve.
             auto card = m.soundEQLevels();
             moveSlider(card, *card->contents[4], -20);
         },
         bands,
         "-7,-7,-7,-7,-20,-7,-7,-7,-7",
         {"72 [00 02 44 FD 44 FD 44 FD 44 FD 30 F8 44 FD 44 FD 44 FD 44 FD]"}},
        {"reset bands",
         [](auto& m) { m.soundEQLevels()->resetToDefault(); },
         bands,
         "-7,-7,-7,-7,-7,-7,-7,-7,-7",
         {"72 [00 02" + nineBands("44 FD") + "]"}},
        {"Mute on the second volume target of the call scene",
         [](auto& m) {
             // The new unit is put into the picture's view model first, and the sync that follows
             // is what must store and send it. In the expected 6A frame the function lands in the
             // twelfth payload byte, 06 here and 00 after the reset in the next row.
             picture(m)->updateUnit({HRD_UsageScene::call, HRD_ButtonPos::volPlus,
                                     HRD_TouchAction::volRockerPlusHold,
                                     HRD_CMDTouchControlKeyEnum::mute});
             EXPECT_TRUE(HRD_syncTouchControls(m));
         },
         callPlusHold,
         "6",
         {"6E [00 00 00 00 09 00 00 00]", "62 [01 07 00 00 08 00 00 00]",
          "6A [04 00 00 03 05 00 00 02 04 00 00 06 05 00 00 00]"}},
        {"reset of both scenes",
         [](auto& m) {
             // The reset goes through the palette's view model and is followed by the same sync as
             // an assignment. Both scenes go out again, yet only one set of three frames may
             // result from the two calls together.
             const auto palette = std::dynamic_pointer_cast<HRD_TouchControlsViewModel>(
                 m.card(HeadsetCard::touchControls));
             EXPECT_TRUE(palette->performReset());
             EXPECT_TRUE(HRD_syncTouchControls(m));
         },
         callPlusHold,
         "0",
         {"6E [00 00 00 00 09 00 00 00]", "62 [01 07 00 00 08 00 00 00]",
          "6A [04 00 00 03 05 00 00 02 04 00 00 00 05 00 00 00]"}},
    });
}

// The button order is not the order of the mode numbers: Voice is 0, Music is 1 and Custom is 2,
// while the buttons read Music, Voice, Custom. selectType takes the mode number, so an index into
// the button list would pick the wrong mode.
TEST_F(RondelScreenTest, TheButtonsReadMusicVoiceCustomAndAgreeWithTheLevelsUntilAReport) {
    makeModel();
    const auto buttons = model->soundEQs();
    std::vector<QString> titles;
    for (const std::uint8_t mode : buttons->list) {
        titles.push_back(soundEQModeTitle(rondel3ScreenTraits(), mode));
    }
    EXPECT_EQ(titles, (std::vector<QString>{"Music", "Voice", "Custom"}));
    // Nothing reported yet: both cards show the same mode.
    EXPECT_EQ(buttons->value, model->soundEQLevels()->mode());
    EXPECT_EQ(model->soundEQLevels()->cardTitle(), QStringLiteral("Voice"));

    // Voice shows its own fixed curve and locks the sliders. Choosing Custom unlocks them again,
    // since that is the mode whose bands the user may change.
    model->soundEQs()->selectType(0);
    EXPECT_EQ(sliderValues(*model->soundEQLevels()),
              (std::vector<std::int64_t>{-10, -8, -6, -8, -10, -11, -8, -6, -8}));
    EXPECT_TRUE(model->soundEQLevels()->contents[0]->disableMode);
    model->soundEQs()->selectType(2);
    EXPECT_FALSE(model->soundEQLevels()->contents[0]->disableMode);
}

TEST_F(RondelScreenTest, DamagedStoredProfilesLoadClampedWithoutStopping) {
    // One kind of damage to a stored profile: the band list and ENC level as stored, then the same
    // two as they must read once the model has been made.
    struct Case {
        std::vector<std::int64_t> bands;
        std::int64_t enc;
        std::vector<std::int64_t> loaded;
        std::int64_t loadedEnc;
    };
    // The cases cover the three repairs of a band list. Too few bands are filled up to nine with
    // -7, too many are cut after the ninth, and each value is held within -20 to 0. In the second
    // case 1 becomes 0, -25 becomes -20, and the trailing -9 and -10 drop out. ENC is held within
    // 0 to 1, so 2 loads as 1 and -4 as 0.
    const std::vector<Case> cases{
        {{-3, -4, -5}, 2, {-3, -4, -5, -7, -7, -7, -7, -7, -7}, 1},
        {{1, -25, -1, -2, -3, -4, -5, -6, -8, -9, -10},
         -4,
         {0, -20, -1, -2, -3, -4, -5, -6, -8},
         0},
        // Beyond what ×100 can carry in 16 bits: clamped, never wrapped.
        {{400000, -400000}, 1, {0, -20, -7, -7, -7, -7, -7, -7, -7}, 1},
    };
    for (const Case& c : cases) {
        // The cast shares the fixture's profile object rather than copying it, so the damage
        // written here is what the upsert below stores.
        auto damaged = std::static_pointer_cast<HRD_Profile>(profile);
        damaged->eqCustomData = c.bands;
        damaged->enc = c.enc;
        damaged->micVolume = 40;
        damaged->hearYourselfVolume = 99;
        damaged->bass = 400;
        // 42 is no function the picture accepts for this action, so it must read as none below
        // instead of being passed on as it stands.
        damaged->controls = {{"media", HRD_ButtonControlsProfile{.topBtnTap1x = 42}}};
        // The damage reaches the manager before the model is made. The checks after makeModel then
        // compare both sides, the stored profile and the cards, with the corrected values.
        ASSERT_FALSE(managers.manager(*profile)->upsert(profile).has_value());

        makeModel();
        const auto stored = storedProfile();
        EXPECT_EQ(stored->eqCustomData, c.loaded);
        EXPECT_EQ(stored->enc, c.loadedEnc);
        EXPECT_EQ(stored->micVolume, 50);
        EXPECT_EQ(stored->hearYourselfVolume, 25);
        EXPECT_EQ(stored->bass, 0);
        EXPECT_EQ(model->micLevel()->content->value, 50);
        EXPECT_EQ(model->envNoiseCanceling()->content->value, c.loadedEnc);
        EXPECT_EQ(model->hearYourself()->content->value, 5);
        EXPECT_EQ(picture(*model)->function(HRD_TouchAction::topBtnTap1x, HRD_UsageScene::media),
                  HRD_CMDTouchControlKeyEnum::none);

        // The mark leaves out whatever making the model sent, so the count below covers the mode
        // change alone.
        markSent();
        model->soundEQs()->selectType(2);
        const Strings frames = sentCommands();
        ASSERT_EQ(frames.size(), 1U);
        // The frame must carry nine bands however many were stored. Nine bands of two bytes are 18
        // bytes, each written as a space and two hex digits, so the text is the 10 characters of
        // "72 [01 02]" plus 54, or 64.
        EXPECT_EQ(frames[0].size(), std::string("72 [01 02]").size() + 18 * 3);
        EXPECT_EQ(sliderValues(*model->soundEQLevels()), c.loaded);
    }
}

// With a profile of another headset line the plain mic command still goes out, as 100 is 0x64. The
// touch controls exist only in an HRD_Profile, so the sync must return false and send nothing.
TEST_F(RondelScreenTest, ProfilesOfAnotherLineAreNeverWrittenOrPushed) {
    profile = managers.headsetManager(HeadsetSubtype::corvane).currentProfile();
    makeModel();
    markSent();
    moveSlider(model->micLevel(), *model->micLevel()->content, 100);
    EXPECT_EQ(sentCommands(), (Strings{"32 [64]"}));
    EXPECT_FALSE(HRD_syncTouchControls(*model));
    // Reading the sent commands also consumes them: the mic frame read above must not turn up here
    // a second time.
    EXPECT_TRUE(sentCommands().empty());
}

// Opens the full detail screen through the shared screen factory. Registering the Rondel 3 screens
// changes that process-wide factory, so the fixture keeps a copy from before and puts it back
// after each test.
class RondelDetailScreenTest : public HeadsetDetailScreenTestOf<RondelScreenTest> {
  protected:
    // The line's own screen stays registered only for this suite: the other suites of the
    // process open the screens the test program registers.
    void TearDown() override {
        // The base class takes down the screen first, while the registration it was opened from is
        // still in place. The factory is put back last.
        HeadsetDetailScreenTestOf<RondelScreenTest>::TearDown();
        ScreenFactory::shared() = screensBefore_;
    }
    // Opens the screen the device card opens: the one registered under the line's names.
    HeadsetDetailViewController* open() {
        registerRondel3Screens();
        // The cast gives null when the factory creates another class under these names, so tests
        // assert on the result before they use the screen.
        return present(qobject_cast<HeadsetDetailViewController*>(
                           ScreenFactory::shared().instantiate("HRD", "HRD_ViewController")),
                       services());
    }

  private:
    // Copied while the fixture is constructed, which is before any test body can call open() and
    // register the line's screens.
    const ScreenFactory screensBefore_ = ScreenFactory::shared();
};

TEST_F(RondelDetailScreenTest, TheDeviceCardsScreenHasFivePagesWithTheirCards) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(screen->objectName(), QStringLiteral("HRD_ViewController"));
    const auto pages = screen->pageConfigs();
    ASSERT_EQ(pages.size(), 5U);
    // Only the first four pages are made of cards. The fifth is the firmware page, which is
    // checked by its class further down.
    const std::vector<std::vector<HeadsetCard>> cards{
        {HeadsetCard::safeHearing, HeadsetCard::volume},
        {HeadsetCard::envNoiseCanceling, HeadsetCard::micLevel, HeadsetCard::hearYourself,
         HeadsetCard::testMic},
        {HeadsetCard::touchActions, HeadsetCard::touchControls},
        {HeadsetCard::soundEQLevels, HeadsetCard::soundEQs}};
    for (std::size_t index = 0; index < cards.size(); ++index) {
        // A page loads its view when it is first shown, so it is brought up before its cards are
        // read.
        showPage(index);
        std::vector<FeatureCardViewModelPtr> expected;
        for (const HeadsetCard card : cards[index]) {
            expected.push_back(screen->viewModel()->card(card));
        }
        // These are shared pointers, so the comparison is by identity: the page must show the very
        // card models the screen's view model holds, in this order. Equal-looking copies would
        // fail.
        EXPECT_EQ(page(index)->cardViewModels, expected) << "page " << index;
    }
    EXPECT_NE(qobject_cast<FirmwareViewController*>(pages[4].pageVC.data()), nullptr);
    EXPECT_EQ(pages[0].group.normalIcon(), "icon_hrd_page_audio_n");
    EXPECT_EQ(pages[2].group.selectedIcon(), "icon_hrd_page_touches_h");
    EXPECT_EQ(pages[4].group.normalIcon(), "icon_firmware_update_n");
}

TEST_F(RondelDetailScreenTest, AnEQReportUpdatesTheModelBeforeTheEQPageWasShown) {
    ASSERT_NE(open(), nullptr);
    // The mode is changed inside the simulated headset, behind the manager's back. The get command
    // then makes the manager ask for it, and settling lets the answer arrive before anything is
    // announced to the screen.
    headset.headset->modifyState([](SimulatedHeadsetState& state) { state.soundEQType = 1; });
    headset.manager->SendSoundEQGetCMD();
    settleDevice();
    // The test means something only while the EQ page has no view. With a loaded page, the view
    // could be what updates the model.
    ASSERT_FALSE(page(3)->isViewLoaded());
    // The announcement comes from the manager's thread and must cross to the screen's run loop, so
    // the model is read only after the pending work has run.
    announceFromManagerThread(HeadsetRondel3DeviceDataTypeEnum::headsetSoundEQReport);
    headset.loop.runPending();
    EXPECT_EQ(screen->viewModel()->soundEQs()->value, 1);
    EXPECT_EQ(sliderValues(*screen->viewModel()->soundEQLevels()),
              (std::vector<std::int64_t>{-8, -6, -5, -7, -6, -10, -8, -6, -9}));
    // The page is built after the report, so its title has to come from the model and not from the
    // notification.
    showPage(3);
    EXPECT_EQ(page(3)->cardViews().at(0)->titleBtn()->text(), QStringLiteral("Music"));
}

TEST_F(RondelDetailScreenTest, TheEQResetSitsUnderTheBandsClearOfEveryBandInEveryLanguage) {
    // English's button is the narrowest, French's the widest.
    for (const AppLanguage language :
         {AppLanguage::English, AppLanguage::German, AppLanguage::Polish, AppLanguage::French}) {
        const QString code = QString::fromUtf8(rawValue(language).data());
        SCOPED_TRACE(code.toStdString());
        // A fatal assertion inside a helper leaves only that helper. This wrapper ends the test as
        // well, so the layout is not measured in the wrong language.
        ASSERT_NO_FATAL_FAILURE(useLanguage(language));
        ASSERT_NE(open(), nullptr);
        // Custom is the mode in which the bands can be edited, and the placement check requires
        // the reset button to be visible.
        screen->viewModel()->soundEQs()->selectType(2);
        showPage(3);
        FeatureCardView* card = page(3)->cardViews().at(0);
        auto* levels = qobject_cast<HeadsetSoundEQLevelsView*>(card->contentView());
        ASSERT_NE(levels, nullptr);
        // Measures everything in the card's coordinates so that button, bands and card can be
        // compared. An ASSERT in here leaves only the lambda, and the test goes on after it.
        const auto expectPlaced = [&] {
            QPushButton* reset = levels->resetBtn();
            ASSERT_NE(reset, nullptr);
            ASSERT_TRUE(reset->isVisibleTo(card));
            const QRect resetArea(reset->mapTo(card, QPoint()), reset->size());
            EXPECT_EQ(resetArea.height(), 40);
            // QRect::bottom() is the last row inside the rectangle, one less than top plus height,
            // hence the added 1. The gap under the button must be 12 pixels.
            EXPECT_EQ(card->height() - (resetArea.bottom() + 1), 12);
            const QRect body(levels->mapTo(card, QPoint()), levels->size());
            // QRect::center() rounds to whole pixels, so widths of different parity can differ by
            // one even when the button is centred.
            EXPECT_LE(std::abs(resetArea.center().x() - body.center().x()), 1);
            const QWidget* bands = levels->sliderStackView();
            // The bands end 76 pixels above the card's lower edge: the 12 pixel gap, the 40 pixel
            // button and 24 pixels of clearance between the two.
            EXPECT_EQ(card->height() - (bands->mapTo(card, QPoint(0, bands->height())).y()), 76);
            for (VerticalSliderView* band : levels->sliders()) {
                const QRect bandArea(band->mapTo(card, QPoint()), band->size());
                EXPECT_FALSE(resetArea.intersects(bandArea))
                    << band->content()->title->toStdString();
            }
        };
        expectPlaced();
        if (language != AppLanguage::English) {
            snapshotLightAndDark(screen, QStringLiteral("hrd_eq_custom_%1").arg(code));
        }
        // Switching the appearance there and back restyles the views, and the button must keep its
        // place through that.
        setDark(true);
        setDark(false);
        expectPlaced();
        // Each language needs a screen built from scratch. Deleting it also clears the guarded
        // pointer, so the next open() starts without one.
        delete screen.data();
        settle();
    }
    // English goes back in because other tests compare English titles such as "Music".
    setLanguage(settings, AppLanguage::English);
    ASSERT_TRUE(installInterfaceLanguage(AppLanguage::English));
}

TEST_F(RondelDetailScreenTest, SnapshotsOfEveryPageInLightAndDark) {
    ASSERT_NE(open(), nullptr);
    for (const bool dark : {false, true}) {
        setDark(dark);
        const QString look = dark ? QStringLiteral("dark") : QStringLiteral("light");
        // The names follow the order of the screen's pages, so a page that moves must move here
        // too or its snapshot gets another page's name.
        const char* names[] = {"audio", "microphone", "touches", "eq", "firmware"};
        for (std::size_t index = 0; index < 5; ++index) {
            showPage(index);
            snapshot(screen, QStringLiteral("hrd_%1_%2").arg(QLatin1String(names[index]), look));
        }
    }
    setDark(false);
}

}  // namespace
}  // namespace quorvel::testing
