/*
 * Opens the whole headset detail screen over a simulated headset and checks its pages, cards,
 * focus, fades and dialogs, along with the frames sent and the profile stored. Pages are reached
 * by index: 0 audio, 1 microphone, 2 touches, 3 EQ and 4 firmware. A test opens the screen and
 * shows a page before it looks up that page's cards. Device announcements are queued on
 * headset.loop and take effect when it runs, while fades move only as loop is advanced, so tests
 * can stop between two states. Language and appearance outlast a screen, so tests that change them
 * set them back at the end.
 */
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/CustomSlider.h"
#include "Common/UIKit/FunctionDragSource.h"
#include "Common/UIKit/Images.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/VerticalSliderView.h"
#include "Features/Common/Core/SystemVolumeManager.h"
#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViews.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetTouchControls.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetVoiceTestMic.h"
#include "Features/DeviceDetail/Headset/Corvane/Controllers/HCV_TouchActions.h"
#include "Features/DeviceDetail/Headset/HeadsetScreenTestSupport.h"
#include "Simulated/SimulatedAudioRecorder.h"
#include "Support/ScratchFolder.h"
#include "UiSupport/DropAt.h"
#include "UiSupport/PixelMeasures.h"
#include "UiSupport/QuestionKeys.h"
#include "UiSupport/TextFit.h"
#include "Utils/AppLanguage.h"

namespace quorvel::testing {
namespace {

class CorvaneDetailScreenTest : public HeadsetDetailScreenTestOf<CorvaneScreenTest> {
  protected:
    // present hands the new screen to the fixture, and the tests then reach it through screen; a
    // test that needs other services or another parent builds its screen itself.
    HeadsetDetailViewController* open() {
        return present(new HeadsetDetailViewController(corvaneScreenTraits(), &HCV_makePageConfigs),
                       services());
    }
    // The mode buttons of the EQ page's Sound EQs card, as it shows now.
    std::vector<QPushButton*> soundEQButtons() {
        // Searched anew on each call, because a rebuild of the cards can replace the buttons and
        // leave an older list pointing at deleted widgets. The list is empty when no card on the
        // page has this body.
        for (FeatureCardView* card : page(3)->cardViews()) {
            if (auto* body = qobject_cast<HeadsetSoundEQsView*>(card->contentView())) {
                return body->buttons();
            }
        }
        return {};
    }
};

using std::chrono::milliseconds;

double opacityOf(const QWidget* view) {
    const auto* effect = qobject_cast<const QGraphicsOpacityEffect*>(view->graphicsEffect());
    // -1 lies outside the range of an opacity, so a widget without an effect is not mistaken for
    // one faded to 0.
    return effect != nullptr ? effect->opacity() : -1;
}

// The touches page, open, with its two cards: the gestures and the palette.
class CorvaneTouchesPageTest : public CorvaneDetailScreenTest {
  protected:
    void SetUp() override {
        CorvaneDetailScreenTest::SetUp();
        // The order matters: the page must be shown before its card views are read, and the number
        // of cards is checked before they are indexed.
        open();
        showPage(touchesPage);
        const auto cards = page(touchesPage)->cardViews();
        ASSERT_EQ(cards.size(), 2U);
        touches = qobject_cast<HCV_TouchActionsView*>(cards[0]->contentView());
        palette = qobject_cast<HCV_TouchControlsView*>(cards[1]->contentView());
        ASSERT_NE(touches, nullptr);
        ASSERT_NE(palette, nullptr);
    }

    // The three fading parts of the touch card: colour picture, grey picture, gestures.
    std::string looks() const {
        const auto level = [](const QWidget* view) {
            const double opacity = opacityOf(view);
            // Fully hidden gives 0, fully shown 1 and anything between a tilde. "100" is therefore
            // the resting card with its colour picture, "011" the grey picture with the gestures,
            // and "~~~" a fade under way. A part without an effect, reported as -1, also reads as
            // 0.
            return opacity <= 0 ? '0' : (opacity >= 1 ? '1' : '~');
        };
        return {level(touches->productPicImageView()), level(touches->productPicGrayImageView()),
                level(touches->actionsView())};
    }

    static constexpr std::size_t touchesPage = 2;
    HCV_TouchActionsView* touches = nullptr;
    HCV_TouchControlsView* palette = nullptr;
};

TEST_F(CorvaneDetailScreenTest, ThePagesAreAudioMicrophoneTouchesAndEQWithTheirCards) {
    open();
    const auto pages = screen->pageConfigs();
    ASSERT_GE(pages.size(), 4U);
    const std::vector<std::vector<HeadsetCard>> cards{
        {HeadsetCard::safeHearing, HeadsetCard::volume},
        {HeadsetCard::micLevel, HeadsetCard::hearYourself, HeadsetCard::testMic},
        {HeadsetCard::touchActions, HeadsetCard::touchControls},
        {HeadsetCard::soundEQLevels, HeadsetCard::soundEQs}};
    for (std::size_t index = 0; index < cards.size(); ++index) {
        showPage(index);
        std::vector<FeatureCardViewModelPtr> expected;
        for (const HeadsetCard card : cards[index]) {
            // A card the model does not offer is left out of the expected list, so the page has to
            // leave it out as well and keep the others in this order.
            if (auto made = screen->viewModel()->card(card)) {
                expected.push_back(made);
            }
        }
        // Compares shared pointers, so the page must hold the very view models that the screen's
        // model hands out, not equal copies.
        EXPECT_EQ(page(index)->cardViewModels, expected) << "page " << index;
    }
    // The four card pages are followed by exactly one more, which is a firmware controller and not
    // a page of cards.
    ASSERT_EQ(pages.size(), 5U);
    EXPECT_NE(qobject_cast<FirmwareViewController*>(pages[4].pageVC.data()), nullptr);
    EXPECT_EQ(pages[4].group.normalIcon(), "icon_firmware_update_n");
    EXPECT_EQ(pages[0].group.normalIcon(), "icon_hcv_page_audio_n");
    EXPECT_EQ(pages[3].group.selectedIcon(), "icon_hcv_page_eq_h");
}

TEST_F(CorvaneDetailScreenTest, AnEQReportFromTheManagersThreadReachesTheEQPageOnTheMainThread) {
    open();
    headset.headset->modifyState([](SimulatedHeadsetState& state) { state.soundEQType = 1; });
    // The query only renews the device's record. The cards take the new mode when the report is
    // announced, which is why the value is still 0 further down.
    headset.manager->SendSoundEQGetCMD();
    settleDevice();
    // Not yet shown: the model follows all the same.
    ASSERT_FALSE(page(3)->isViewLoaded());
    announceFromManagerThread(HeadsetCorvaneDeviceDataTypeEnum::headsetSoundEQReport);
    EXPECT_EQ(screen->viewModel()->soundEQs()->value, 0) << "nothing runs on the manager's thread";
    // The announcement only queued its work; this runs it on the test's thread, and the value
    // changes from 0 to 1 here. Widgets may be touched on the main thread alone, so the detour
    // through the loop has to stay.
    headset.loop.runPending();
    EXPECT_EQ(screen->viewModel()->soundEQs()->value, 1);
    showPage(3);
    EXPECT_EQ(page(3)->cardViews().at(0)->titleBtn()->text(), QStringLiteral("Music"));
}

TEST_F(CorvaneDetailScreenTest, EQGetAndSetAnswersRefreshNoPage) {
    open();
    headset.headset->modifyState([](SimulatedHeadsetState& state) { state.soundEQType = 1; });
    headset.manager->SendSoundEQGetCMD();
    settleDevice();
    // The record already holds mode 1, so a refresh set off by either announcement would turn the
    // value from 0 to 1.
    announceFromManagerThread(HeadsetCorvaneDeviceDataTypeEnum::headsetSoundEQGet);
    announceFromManagerThread(HeadsetCorvaneDeviceDataTypeEnum::headsetSoundEQSet);
    headset.loop.runPending();
    EXPECT_EQ(screen->viewModel()->soundEQs()->value, 0);
}

TEST_F(CorvaneDetailScreenTest, AClosedScreenHearsNothingMore) {
    open();
    ASSERT_TRUE(screen->isObservingDevice());
    announceFromManagerThread(HeadsetCorvaneDeviceDataTypeEnum::headsetSoundEQReport);
    // Deleted while the queued update still waits, so that update has to notice that its screen is
    // gone.
    delete screen.data();
    // The update posted before the screen closed runs now and finds no screen.
    headset.loop.runPending();
    announceFromManagerThread(HeadsetCorvaneDeviceDataTypeEnum::headsetSoundEQReport);
    headset.loop.runPending();
    // Reaching this line is the result: neither the queued update nor the later announcement
    // touched the deleted screen.
    SUCCEED();
}

// What one opening leaves for the process (drawn images, Qt's style caches) the next one reuses: a
// screen opened again and again keeps nothing per opening.
TEST_F(CorvaneDetailScreenTest, OpeningItAgainAndAgainKeepsNothingPerOpening) {
    // Visits each page before closing, since a page may build its views only when it is first
    // shown and would otherwise not be counted.
    const auto openEveryPageAndClose = [this] {
        open();
        for (std::size_t index = 0; index < screen->pageConfigs().size(); ++index) {
            showPage(index);
        }
        // Qt keeps a style cache entry, never released, for every scroll area viewport that the
        // style sheet paints.
        for (const QAbstractScrollArea* area : screen->findChildren<QAbstractScrollArea*>()) {
            EXPECT_FALSE(area->viewport()->testAttribute(Qt::WA_StyledBackground))
                << area->objectName().toStdString();
        }
        delete screen.data();
        settle();
    };
    // The first round fills the caches that may stay for the life of the process. The counts are
    // taken after it, so any growth in the next three rounds would come from the openings
    // themselves.
    openEveryPageAndClose();
    const std::size_t images = cachedImageCount();
    const auto widgets = QApplication::allWidgets().size();
    for (int opening = 0; opening < 3; ++opening) {
        openEveryPageAndClose();
    }
    EXPECT_EQ(cachedImageCount(), images);
    EXPECT_EQ(QApplication::allWidgets().size(), widgets);
}

// Counts the paint events a widget receives.
struct PaintCounter final : QObject {
    // Returning false passes the event on, so the watched widget still paints as usual.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int paints = 0;
};

// A change inside the screen (a slider's thumb moving) repaints nothing of the window below it,
// where every device card's shadow would be drawn anew with each paint.
TEST_F(CorvaneDetailScreenTest, ARepaintInsideTheScreenPaintsNothingOfTheWindowBelow) {
    QWidget window;
    window.resize(1440, 900);
    auto* below = new QWidget(&window);
    below->setGeometry(window.rect());
    PaintCounter belowPaints;
    below->installEventFilter(&belowPaints);
    window.show();
    // Built by hand and not through open(), because the screen must be a child of a window that
    // has another widget lying beneath it.
    screen = new HeadsetDetailViewController(corvaneScreenTraits(), &HCV_makePageConfigs);
    screen->device = devices.connect(lineType);
    screen->profile = profile;
    screen->services = services();
    screen->setParent(&window);
    screen->setGeometry(window.rect());
    screen->show();
    settle();

    auto* thumb = screen->findChild<CustomSlider*>();
    ASSERT_NE(thumb, nullptr);
    PaintCounter thumbPaints;
    thumb->installEventFilter(&thumbPaints);
    // Showing the window has already painted the lower widget, so the count starts again right
    // before the repaint under test.
    belowPaints.paints = 0;
    // repaint() paints before it returns, so both counters are final on the next line. The
    // slider's own count proves that a paint took place, without which the zero below would mean
    // nothing.
    thumb->repaint();
    EXPECT_GT(thumbPaints.paints, 0);
    EXPECT_EQ(belowPaints.paints, 0);
}

TEST_F(CorvaneDetailScreenTest, Firmware1022LocksTheEQAtEveryRebuildAndTellsTheUser) {
    headset.headset->modifyState([](SimulatedHeadsetState& state) {
        state.deviceVersion = {1, 0, 2, 2};
    });
    headset.manager->sendHeadsetDeviceVersionGetCMD();
    settleDevice();
    // The version must be on record before the screen opens, because the cards read the lock when
    // they are built.
    ASSERT_TRUE(device->isDeviceVersion1022());
    open();
    showPage(3);
    headset.loop.runPending();
    settle();
    markSent();
    screen->viewModel()->soundEQs()->selectType(2);
    EXPECT_EQ(sentCommands().size(), 0U) << "the mode buttons are locked";
    // The model refusing the choice is not enough; the buttons must look disabled too.
    for (QPushButton* button : soundEQButtons()) {
        EXPECT_FALSE(button->isEnabled());
    }
    for (const auto& band : screen->viewModel()->soundEQLevels()->contents) {
        EXPECT_TRUE(band->disableMode);
    }
    EXPECT_NE(topAlert(page(3)), nullptr);
    // A mode reported by the headset refreshes the cards; the lock stays.
    headset.headset->modifyState([](SimulatedHeadsetState& state) { state.soundEQType = 2; });
    headset.manager->SendSoundEQGetCMD();
    settleDevice();
    announceFromManagerThread(HeadsetCorvaneDeviceDataTypeEnum::headsetSoundEQReport);
    headset.loop.runPending();
    // The mode follows the headset to custom, the one mode in which bands can normally be edited.
    // The locked band and the reset that sends nothing are then due to the firmware lock alone.
    EXPECT_EQ(screen->viewModel()->soundEQLevels()->mode(), 2);
    EXPECT_TRUE(screen->viewModel()->soundEQLevels()->contents[0]->disableMode);
    markSent();
    screen->viewModel()->soundEQLevels()->resetToDefault();
    EXPECT_TRUE(sentCommands().empty());
}

TEST_F(CorvaneDetailScreenTest, TheVolumeCardWaitsForASoundServerAndFollowsItWhenItComesBack) {
    // An empty value means that no sound server is running; a number is the server's volume from 0
    // to 1.
    systemVolume.serverChanges(std::nullopt);
    open();
    showPage(0);
    const auto cards = page(0)->cardViews();
    ASSERT_EQ(cards.size(), 2U);
    FeatureCardView* card = cards[1];
    auto* body = qobject_cast<HeadsetVolumeView*>(card->contentView());
    ASSERT_NE(body, nullptr);
    const SilderContentPtr& content = screen->viewModel()->volume()->content;
    // Both halves count: the content is disabled in the model, and the slider lets mouse events
    // pass through, so it cannot be dragged.
    const auto greyed = [&] {
        return content->disableMode &&
               body->slider()->testAttribute(Qt::WA_TransparentForMouseEvents);
    };

    EXPECT_TRUE(greyed());
    QLabel* note = card->titleNoteLabel();
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("No sound server is running."));
    EXPECT_TRUE(card->titleBtn()->property("dimmed").toBool());
    // The reason stands whole under the title, clear of the slider.
    const QRect noteRect = note->geometry();
    EXPECT_EQ(noteRect.left(), card->titleView()->geometry().left());
    EXPECT_GT(noteRect.top(), card->titleView()->geometry().bottom());
    EXPECT_LT(noteRect.bottom(), body->mapTo(card, body->slider()->geometry().topLeft()).y());
    EXPECT_GE(noteRect.height(), note->heightForWidth(noteRect.width()));
    snapshotLightAndDark(screen, QStringLiteral("hcv_audio_no_sound_server"));
    // What a drag would hand on changes nothing.
    content->value = 100;
    // Called directly, as the slider would do after a drag, to show that a greyed card sets no
    // volume even if a value gets this far.
    body->syncValuesToDevice();
    EXPECT_TRUE(systemVolume.setByApplication.empty());

    // The server comes: the card takes its volume and input.
    systemVolume.serverChanges(0.65);
    settle();
    EXPECT_FALSE(content->disableMode);
    EXPECT_EQ(content->value, 65);
    EXPECT_FALSE(note->isVisible());
    EXPECT_FALSE(card->titleBtn()->property("dimmed").toBool());
    content->value = 30;
    body->syncValuesToDevice();
    // The list holds just this one entry: the 100 tried without a server was dropped, and the 0.65
    // that came from the server was not sent back to it.
    EXPECT_EQ(systemVolume.setByApplication, std::vector<double>{0.30});

    // It goes again: the last volume stays on the scale, greyed.
    systemVolume.serverChanges(std::nullopt);
    settle();
    EXPECT_TRUE(greyed());
    EXPECT_EQ(content->value, 30);
    EXPECT_TRUE(note->isVisible());
}

TEST_F(CorvaneDetailScreenTest, AScreenOpenedWithoutASoundServerShowsNoVolumeItDoesNotKnow) {
    // Closes the current screen, if there is one, and opens another. Deleting a null pointer does
    // nothing, so the first call needs no special case.
    const auto openVolumeCard = [this] {
        delete screen.data();
        settle();
        open();
        showPage(0);
        return qobject_cast<HeadsetVolumeView*>(page(0)->cardViews().at(1)->contentView());
    };
    // The server goes while no screen is open: a screen opened since shows the last volume.
    systemVolume.serverChanges(0.65);
    systemVolume.serverChanges(std::nullopt);
    HeadsetVolumeView* body = openVolumeCard();
    ASSERT_NE(body, nullptr);
    // A function and not a stored pointer, because the second opening brings a new model with new
    // content.
    const auto content = [this] { return screen->viewModel()->volume()->content; };
    EXPECT_TRUE(content()->disableMode);
    EXPECT_EQ(content()->value, 65);
    EXPECT_TRUE(body->slider()->slider()->isValueShown());

    // No volume was ever known of this output: the greyed card draws no value at all.
    SystemVolumeManager::shared().attach(&systemVolume);
    body = openVolumeCard();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(content()->disableMode);
    EXPECT_FALSE(body->slider()->slider()->isValueShown());
    snapshotLightAndDark(screen, QStringLiteral("hcv_audio_volume_unknown"));
    // A change of appearance restyles the slider and must not bring a value back while none is
    // known. The light look is restored by the second call.
    setDark(true);
    setDark(false);
    EXPECT_FALSE(body->slider()->slider()->isValueShown());
    systemVolume.serverChanges(0.3);
    settle();
    EXPECT_TRUE(body->slider()->slider()->isValueShown());
    EXPECT_EQ(content()->value, 30);
}

TEST_F(CorvaneDetailScreenTest, TheVolumeCardsReasonFitsUnderItsTitleInEveryLanguage) {
    systemVolume.serverChanges(std::nullopt);
    for (const AppLanguage language : allAppLanguages) {
        const std::string code(rawValue(language));
        SCOPED_TRACE(code);
        // A fatal failure inside the helper only returns from the helper; this wrapper ends the
        // test as well, so no page is measured in the wrong language.
        ASSERT_NO_FATAL_FAILURE(useLanguage(language));
        open();
        showPage(0);
        FeatureCardView* card = page(0)->cardViews().at(1);
        ASSERT_NE(card->titleNoteLabel(), nullptr);
        EXPECT_TRUE(card->titleNoteLabel()->isVisibleTo(card));
        // Looks for texts on the card that do not fit, and describe puts each finding into the
        // failure message together with the language code from the trace.
        const auto problems = textFitProblems(card);
        EXPECT_TRUE(problems.empty()) << describe(problems).toStdString();
        if (language == AppLanguage::German || language == AppLanguage::Polish) {
            snapshotLightAndDark(
                screen,
                QStringLiteral("hcv_audio_no_sound_server_%1").arg(QString::fromStdString(code)));
        }
        // The screen goes before the next language is installed, so each round builds its texts
        // afresh.
        delete screen.data();
        settle();
    }
    // The interface language belongs to the process, so English is put back for the tests that
    // follow.
    setLanguage(settings, AppLanguage::English);
    ASSERT_TRUE(installInterfaceLanguage(AppLanguage::English));
}

TEST_F(CorvaneDetailScreenTest, TheEQResetButtonCoversNoBandInAnyLanguage) {
    // English's button is the narrowest, French's the widest.
    for (const AppLanguage language : {AppLanguage::English, AppLanguage::French}) {
        SCOPED_TRACE(std::string(rawValue(language)));
        ASSERT_NO_FATAL_FAILURE(useLanguage(language));
        open();
        // Custom mode brings out the reset button. With a preset chosen there might be nothing to
        // measure, hence the check that it is visible.
        screen->viewModel()->soundEQs()->selectType(2);
        showPage(3);
        FeatureCardView* card = page(3)->cardViews().at(0);
        auto* levels = qobject_cast<HeadsetSoundEQLevelsView*>(card->contentView());
        ASSERT_NE(levels, nullptr);
        QPushButton* reset = levels->resetBtn();
        ASSERT_NE(reset, nullptr);
        ASSERT_TRUE(reset->isVisibleTo(card));
        // Button and bands can have different parents, so both rectangles are converted to the
        // card's coordinates before they are compared.
        const QRect resetArea(reset->mapTo(card, QPoint()), reset->size());
        EXPECT_TRUE(card->rect().contains(resetArea));
        for (VerticalSliderView* band : levels->sliders()) {
            const QRect bandArea(band->mapTo(card, QPoint()), band->size());
            EXPECT_FALSE(resetArea.intersects(bandArea)) << band->content()->title->toStdString();
        }
        delete screen.data();
        settle();
    }
    // Puts English back for the whole process, both in the settings and in the installed texts.
    setLanguage(settings, AppLanguage::English);
    ASSERT_TRUE(installInterfaceLanguage(AppLanguage::English));
}

TEST_F(CorvaneDetailScreenTest, ALate1022RecordLocksTheEQButtonsFromTheNextBuildOfTheCards) {
    // Opened before the version is known, so the cards are built unlocked; the record that arrives
    // afterwards does not change them by itself.
    open();
    showPage(3);
    ASSERT_FALSE(device->isDeviceVersion1022());
    headset.headset->modifyState([](SimulatedHeadsetState& state) {
        state.deviceVersion = {1, 0, 2, 2};
    });
    headset.manager->sendHeadsetDeviceVersionGetCMD();
    settleDevice();
    ASSERT_TRUE(device->isDeviceVersion1022());

    // The cards were built before the record came: a button that looks enabled still works.
    std::vector<QPushButton*> buttons = soundEQButtons();
    ASSERT_EQ(buttons.size(), 3U);
    ASSERT_TRUE(buttons[1]->isEnabled());
    markSent();
    // Mode 1 is accepted although the lock is already on record: its frame goes out and the value
    // becomes 1. That 1 is what the refused choice at the end must leave in place.
    click(buttons[1]);
    EXPECT_EQ(sentCommands(), (std::vector<std::string>{"72 [01 01]"}));
    EXPECT_EQ(screen->viewModel()->soundEQs()->value, 1);

    // The next build of the cards reads the record: every button is disabled and takes nothing.
    page(3)->reloadCards();
    headset.loop.runPending();
    settle();
    buttons = soundEQButtons();
    ASSERT_EQ(buttons.size(), 3U);
    for (QPushButton* button : buttons) {
        EXPECT_FALSE(button->isEnabled());
    }
    markSent();
    // Asks the model directly, past the disabled buttons, to show that the refusal does not rest
    // on the widgets alone.
    screen->viewModel()->soundEQs()->selectType(0);
    EXPECT_TRUE(sentCommands().empty());
    EXPECT_EQ(screen->viewModel()->soundEQs()->value, 1);
}

TEST_F(CorvaneDetailScreenTest, ARefusedMicrophoneSaysWhyAndOffersNoSettingsPageThatCannotOpen) {
    // Serves as the session's runtime folder, where desktop services keep their sockets, so that
    // the test does not depend on what the real session offers there.
    ScratchFolder runtime;
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
    SimulatedAudioRecorder audio{headset.loop};
    audio.permissionGranted = false;
    // A copy of the usual services with the refusing recorder added. The screen gets only a
    // pointer to it, so the recorder must live longer than the screen.
    HeadsetFeaturesViewModel::Services withAudio = services();
    withAudio.audio = &audio;
    present(new HeadsetDetailViewController(corvaneScreenTraits(), &HCV_makePageConfigs),
            withAudio);
    showPage(1);
    HeadsetVoiceTestMicView* testMic = nullptr;
    // Searches by type, so the card's place on the page does not matter; once found, the view is
    // kept through the remaining rounds.
    for (FeatureCardView* card : page(1)->cardViews()) {
        testMic = testMic != nullptr ? testMic
                                     : qobject_cast<HeadsetVoiceTestMicView*>(card->contentView());
    }
    ASSERT_NE(testMic, nullptr);

    click(testMic->recordBtn());
    settleDevice();
    settle();
    AlertController* alert = topAlert(page(1));
    ASSERT_NE(alert, nullptr);
    snapshot(screen, QStringLiteral("hcv_microphone_permission_denied"));
    EXPECT_EQ(alert->title(), QStringLiteral("Permission denied"));
    // Linux has no microphone privacy setting: the message names what the user can check.
    EXPECT_EQ(alert->message(),
              QStringLiteral("Quorvel may not record from the microphone. Check that a microphone "
                             "is connected and not muted, and that the sound server uses it as its "
                             "input (see your desktop\u2019s sound settings)."));
    // The fallback text comes back when a language has no entry of its own for this key, so
    // receiving it marks a missing translation.
    for (const AppLanguage language : allAppLanguages) {
        if (language != AppLanguage::English) {
            EXPECT_NE(translatedText(language, "alert_microphone_permission_denied_content",
                                     "untranslated"),
                      QStringLiteral("untranslated"))
                << rawValue(language);
        }
    }
    // This desktop has no microphone privacy page to open: only Cancel is offered.
    ASSERT_EQ(alert->actions().size(), 1U);
    EXPECT_EQ(alert->actions()[0].title, QStringLiteral("Cancel"));
    EXPECT_EQ(alert->actions()[0].style, AlertAction::Style::cancel);
    // Index 0 is Cancel, the only action offered, and choosing it must take the alert away.
    alert->trigger(0);
    settle();
    EXPECT_EQ(topAlert(page(1)), nullptr);
    // Closed here and not left to the fixture, because the recorder is a local object and would be
    // gone before the fixture cleans up.
    delete screen.data();
    ::unsetenv("XDG_RUNTIME_DIR");
}

// The pixels of `area` (in the screen's coordinates) that a ring changed clearly.
int hcvRingPixels(QWidget* screenView, const QRect& area, const QImage& without) {
    // Both pictures must cover the same rectangle, so without has to come from an earlier grab of
    // this very area.
    return clearlyChangedPixels(screenView->grab(area).toImage(), without);
}

TEST_F(CorvaneDetailScreenTest, EveryTabStopShowsItsFocusRingAndAClickShowsNone) {
    open();
    screen->activateWindow();
    settle();
    // Only an active window gives its widgets keyboard focus, so without this condition missing
    // rings would say nothing about the widgets.
    ASSERT_TRUE(screen->isActiveWindow());
    for (const bool dark : {false, true}) {
        setDark(dark);
        for (std::size_t index = 0; index < 4; ++index) {
            showPage(index);
            std::vector<QWidget*> stops;
            for (QWidget* widget : screen->findChildren<QWidget*>()) {
                // Collected anew for each page and appearance, since only widgets that are visible
                // and enabled at that moment can be reached with Tab. The focus policy is a set of
                // flags, and the mask also finds widgets that take clicks besides Tab.
                if ((widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
                    widget->isVisibleTo(screen) && widget->isEnabled()) {
                    stops.push_back(widget);
                }
            }
            ASSERT_FALSE(stops.empty());
            for (QWidget* stop : stops) {
                const std::string name = stop->metaObject()->className() + std::string(" ") +
                                         stop->objectName().toStdString() + " on page " +
                                         std::to_string(index) + (dark ? " dark" : " light");
                // Card titles are headings unless they act.
                EXPECT_NE(stop->property("role").toString(), QStringLiteral("featureCardTitle"))
                    << name;
                // Takes in four pixels on each side, for a ring drawn outside the widget: a 20 by
                // 20 button is grabbed as 28 by 28.
                const QRect area(stop->mapTo(screen, QPoint(-4, -4)), stop->size() + QSize(8, 8));
                // The comparison picture has to be taken without focus, or a ring already there
                // would be part of it and not count as a change.
                stop->clearFocus();
                settle();
                const QImage without = screen->grab(area).toImage();
                // A page button is clicked only to become the current one, which the loop over
                // the pages reaches.
                const auto* pageButton = qobject_cast<QPushButton*>(stop);
                // Widgets that are not page buttons always get the click part. The cast pointer is
                // read only after the role says it is a page button, so a null from the cast is
                // not touched.
                if (stop->property("role").toString() != QStringLiteral("featureButton") ||
                    pageButton->isChecked()) {
                    // Qt passes on the reason for a focus change, and giving the mouse as reason
                    // has the effect of a click without pressing the widget.
                    stop->setFocus(Qt::MouseFocusReason);
                    settle();
                    // A few pixels may change for other causes, so the limit is a quarter of what
                    // counts as a visible ring and not zero.
                    EXPECT_LT(hcvRingPixels(screen, area, without), visibleRingPixels / 4)
                        << name << ": a ring after a click";
                }
                stop->clearFocus();
                // The same widget now gets its focus as from the keyboard, starting again from no
                // focus, so the only difference from the click is the reason.
                focusFromKeyboard(stop);
                settle();
                EXPECT_GE(ringContrast(screen->grab(area).toImage(), without, visibleRingPixels),
                          focusRingContrast)
                    << name;
                stop->clearFocus();
            }
        }
    }
    // Leaves the light appearance behind for the next test.
    setDark(false);
}

TEST_F(CorvaneDetailScreenTest, SnapshotsOfEveryPageInLightAndDark) {
    open();
    for (const bool dark : {false, true}) {
        setDark(dark);
        const QString look = dark ? QStringLiteral("dark") : QStringLiteral("light");
        // Listed in the order of the page indices, as the index picks both the page and the name;
        // page 0 in light becomes "hcv_audio_light". The firmware page is not among them.
        const char* names[] = {"audio", "microphone", "touches", "eq"};
        for (std::size_t index = 0; index < 4; ++index) {
            showPage(index);
            EXPECT_TRUE(page(index)->isVisible());
            snapshot(screen, QStringLiteral("hcv_%1_%2").arg(QLatin1String(names[index]), look));
        }
    }
    setDark(false);
}

TEST_F(CorvaneTouchesPageTest, TheTouchCardFadesToTheGesturesAndBackWhenThePageLeaves) {
    const HeadsetScreenTraits& traits = corvaneScreenTraits();
    // Two different notifications must lead to the same fade. Each round ends with the card at
    // rest on the touches page, so the next starts from "100" again.
    const std::vector<std::pair<const char*, std::string>> triggers{
        {"a palette drag begins", touchControlsChannel(traits).willBeginName},
        {"the palette asks whether to reset", touchControlsShowResetDialogName(traits)},
    };
    for (const auto& [trigger, notification] : triggers) {
        SCOPED_TRACE(trigger);
        EXPECT_EQ(looks(), "100");
        NotificationCenter::defaultCenter().post(notification, NotificationObject(palette));
        // The state changes as soon as the notification arrives, while the opacities still have to
        // move; the same holds for hiding below.
        EXPECT_FALSE(touches->actionsHidden());
        // After 250 ms the fade must be under way, and after 510 ms in all it must be over.
        // Checking on both sides catches a jump as well as a fade that is too slow.
        loop.advance(milliseconds(250));
        EXPECT_EQ(looks(), "~~~");
        loop.advance(milliseconds(260));
        EXPECT_EQ(looks(), "011");

        // Another page: the card fades back to its picture.
        showPage(0);
        EXPECT_TRUE(touches->actionsHidden());
        loop.advance(milliseconds(250));
        EXPECT_EQ(looks(), "~~~");
        loop.advance(milliseconds(260));
        EXPECT_EQ(looks(), "100");
        showPage(touchesPage);
    }
}

TEST_F(CorvaneTouchesPageTest, TilesAndTargetsFollowTheAppearanceAndShowInTheGesturesLook) {
    touches->showActions();
    // Longer than the fade, so the gestures are fully shown when they are checked.
    loop.advance(milliseconds(600));
    // A target inside the fading gestures must have no effect of its own, or Qt draws nothing.
    for (HCV_TouchActionDropTargetView* target : touches->targetViews()) {
        EXPECT_EQ(target->graphicsEffect(), nullptr);
    }
    EXPECT_EQ(touches->tapActionTargetView()->titleLabel()->text(), QStringLiteral("Play / Pause"));
    // Dark comes first so that both rounds bring a real change, and the light look is back at the
    // end. The colour is looked up again after each change, as its value depends on the
    // appearance.
    for (const bool dark : {true, false}) {
        setDark(dark);
        const QString background = namedColorCss("c_card_background");
        for (HCV_TouchControlsCell* tile : palette->cells()) {
            EXPECT_TRUE(tile->styleSheet().contains(background)) << dark;
        }
    }
}

// The headset's picture and the grey copy it fades to are drawn once: they look the same in either
// appearance, the copy a grey of the picture with its shape.
TEST_F(CorvaneTouchesPageTest, TheHeadsetsPictureAndItsGreyCopyStayAsTheyAreInEitherAppearance) {
    const QImage colour = touches->productPicImageView()->pixmap().toImage();
    const QImage grey = touches->productPicGrayImageView()->pixmap().toImage();
    ASSERT_FALSE(colour.isNull());
    ASSERT_EQ(grey.size(), colour.size());
    bool coloured = false;
    for (int y = 0; y < colour.height(); ++y) {
        for (int x = 0; x < colour.width(); ++x) {
            const QRgb shown = colour.pixel(x, y);
            const QRgb greyed = grey.pixel(x, y);
            // Becomes true at the first pixel whose red, green and blue differ. Without it, a
            // picture that was grey from the start would pass as its own grey copy.
            coloured = coloured || qRed(shown) != qGreen(shown) || qGreen(shown) != qBlue(shown);
            // Equal alpha at each pixel means the grey copy has the same outline and soft edges as
            // the picture.
            ASSERT_EQ(qAlpha(greyed), qAlpha(shown)) << x << "," << y;
            ASSERT_TRUE(qRed(greyed) == qGreen(greyed) && qGreen(greyed) == qBlue(greyed))
                << x << "," << y;
        }
    }
    EXPECT_TRUE(coloured);
    for (const bool dark : {true, false}) {
        setDark(dark);
        settle();
        // Compared with the images taken before any switch, so redrawing either picture for one
        // appearance would show up here.
        EXPECT_EQ(touches->productPicImageView()->pixmap().toImage(), colour) << dark;
        EXPECT_EQ(touches->productPicGrayImageView()->pixmap().toImage(), grey) << dark;
    }
}

TEST_F(CorvaneTouchesPageTest, EveryTileOfThePaletteStandsWholeAboveTheReset) {
    const auto tiles = palette->cells();
    ASSERT_EQ(tiles.size(), 9U);
    const int resetTop = palette->resetBtn()->geometry().top();
    for (HCV_TouchControlsCell* tile : tiles) {
        const std::string title = tile->titleLabel()->text().toStdString();
        // A tile's geometry is given in its parent's coordinates, so it is compared with the
        // parent's own rectangle; a tile cut off at an edge fails.
        EXPECT_TRUE(tile->parentWidget()->rect().contains(tile->geometry())) << title;
        // The tile's lower edge is converted to the palette's coordinates, because tile and reset
        // button need not share a parent.
        EXPECT_LT(tile->mapTo(palette, QPoint(0, tile->height())).y(), resetTop) << title;
        // A title squeezed to less than one line of its font would be cut even though the tile
        // itself fits.
        EXPECT_GE(tile->titleLabel()->height(), tile->titleLabel()->fontMetrics().height())
            << title;
    }
}

TEST_F(CorvaneTouchesPageTest, TheResetDialogFadesInAndOutAndAReopeningKeepsItOpen) {
    const auto alert = [this] { return palette->resetAlertView(); };
    click(palette->resetBtn());
    ASSERT_NE(alert(), nullptr);
    EXPECT_TRUE(alert()->isVisibleTo(palette));
    // The button is disabled while the question is open, so the question cannot be asked twice.
    EXPECT_FALSE(palette->resetBtn()->isEnabled());
    // The dialog counts as visible from the start but begins fully transparent; the fade is half
    // done at 120 ms and complete by 260 ms.
    EXPECT_EQ(opacityOf(alert()), 0);
    loop.advance(milliseconds(120));
    EXPECT_GT(opacityOf(alert()), 0);
    EXPECT_LT(opacityOf(alert()), 1);
    loop.advance(milliseconds(140));
    EXPECT_EQ(opacityOf(alert()), 1);
    loop.advance(milliseconds(300));
    snapshotLightAndDark(screen, QStringLiteral("hcv_touches_reset_question"));

    // No: the dialog stays while it fades, then hides; the reset button takes taps at once.
    click(alert()->noBtn());
    EXPECT_TRUE(palette->resetBtn()->isEnabled());
    loop.advance(milliseconds(120));
    EXPECT_TRUE(alert()->isVisibleTo(palette));
    EXPECT_LT(opacityOf(alert()), 1);
    loop.advance(milliseconds(140));
    EXPECT_FALSE(alert()->isVisibleTo(palette));

    // Opened again while it fades out: the fade-out's end must not hide the new dialog.
    click(palette->resetBtn());
    loop.advance(milliseconds(260));
    click(alert()->noBtn());
    // Stops in the middle of the fade-out, with its end still to come, and asks again. The 500 ms
    // after that run well past the moment when the old fade would have hidden the dialog.
    loop.advance(milliseconds(100));
    click(palette->resetBtn());
    loop.advance(milliseconds(500));
    EXPECT_TRUE(alert()->isVisibleTo(palette));
    EXPECT_EQ(opacityOf(alert()), 1);

    // Yes: the default gestures are restored and sent, and the dialog fades away.
    markSent();
    click(alert()->yesBtn());
    // Read before time moves on, so the frame must go out with the click and not when the fade
    // ends.
    EXPECT_EQ(sentCommands(), (std::vector<std::string>{"62 [01 02 03]"}));
    loop.advance(milliseconds(260));
    EXPECT_FALSE(alert()->isVisibleTo(palette));
}

// The touches page of a screen presented over the main window's stand-in, as the device card
// presents it: Escape that nothing inside the screen takes closes the screen.
class CorvaneResetQuestionTest : public CorvaneDetailScreenTest {
  protected:
    void SetUp() override {
        CorvaneDetailScreenTest::SetUp();
        root = new BaseViewController;
        root->resize(1440, 900);
        root->show();
        // Keys typed later go to the focus widget of the active window, so the root has to be
        // active before the screen is presented.
        activate(root);
        auto* created =
            new HeadsetDetailViewController(corvaneScreenTraits(), &HCV_makePageConfigs);
        created->device = devices.connect(lineType);
        created->profile = profile;
        created->services = services();
        // The fixture's helpers, showPage and page among them, work on screen, so it must be set
        // before they are used below.
        screen = created;
        root->present(created, false);
        settle();
        showPage(touchesPage);
        palette = qobject_cast<HCV_TouchControlsView*>(
            page(touchesPage)->cardViews().at(1)->contentView());
        ASSERT_NE(palette, nullptr);
    }
    void TearDown() override {
        // The root goes before the base fixture cleans up. It is held by a QPointer, so if
        // something deleted it earlier this deletes null, which does nothing.
        delete root.data();
        CorvaneDetailScreenTest::TearDown();
    }
    // Lets the question fade in or out.
    void fade() {
        // Longer than the 260 ms within which the dialog has finished fading.
        loop.advance(milliseconds(300));
        settle();
    }
    bool asked() const { return palette->resetAlertView()->isAsking(); }

    static constexpr std::size_t touchesPage = 2;
    QPointer<BaseViewController> root;
    HCV_TouchControlsView* palette = nullptr;
};

TEST_F(CorvaneResetQuestionTest, TheQuestionHoldsTheKeyboardAndEscapeAnswersNoNotTheScreen) {
    QPushButton* reset = palette->resetBtn();
    // The close button is watched as well, because it is a place where the focus, and with it a
    // ring, could wrongly land.
    QPushButton* close = screen->container()->closeBtn();

    // Asked with a click: the focus waits on No, without a ring, and nowhere else.
    markSent();
    click(reset);
    fade();
    ASSERT_TRUE(asked());
    // Taken only after the question has been asked, as the dialog may not exist before the first
    // click on reset.
    QPushButton* no = palette->resetAlertView()->noBtn();
    QPushButton* yes = palette->resetAlertView()->yesBtn();
    EXPECT_EQ(root->focusWidget(), no);
    // Since the question came from a click, No holds the focus without showing it. Return would
    // answer with it all the same.
    EXPECT_LT(ringPixels(no), visibleRingPixels / 4);
    EXPECT_LT(ringPixels(close), visibleRingPixels / 4);
    // The other appearance changes neither the question nor where the focus waits.
    setDark(true);
    setDark(false);
    EXPECT_TRUE(asked());
    EXPECT_EQ(root->focusWidget(), no);
    expectTabWalksTheAnswers(no, yes);

    // Escape answers No: the screen stays, nothing is sent, the reset button has the focus.
    typeKey(root, Qt::Key_Escape);
    fade();
    ASSERT_FALSE(screen.isNull()) << "Escape closed the screen";
    ASSERT_EQ(root->presentedViewController(), screen.data());
    EXPECT_FALSE(asked());
    EXPECT_FALSE(palette->resetAlertView()->isVisible());
    EXPECT_EQ(root->focusWidget(), reset);
    EXPECT_TRUE(sentCommands().empty());

    // Asked from the keyboard: No shows its ring, and Return answers with it.
    typeKey(root, Qt::Key_Space);
    fade();
    ASSERT_TRUE(asked());
    EXPECT_GE(ringContrast(no), focusRingContrast);
    snapshotLightAndDark(root, QStringLiteral("hcv_touches_reset_question_keyboard"));
    typeKey(root, Qt::Key_Return);
    fade();
    EXPECT_FALSE(asked());
    EXPECT_TRUE(sentCommands().empty());

    // With the focus elsewhere on the screen, Escape still answers the question first.
    typeKey(root, Qt::Key_Space);
    fade();
    // Moves the focus out of the dialog, so the key reaches a widget that knows nothing of the
    // question. The dialog must catch Escape for the whole screen and not only for its own
    // buttons.
    focusFromKeyboard(screen->container()->featureButtons().at(0));
    typeKey(root, Qt::Key_Escape);
    ASSERT_FALSE(screen.isNull()) << "Escape closed the screen";
    ASSERT_EQ(root->presentedViewController(), screen.data());
    EXPECT_FALSE(asked());
    EXPECT_TRUE(sentCommands().empty());
    fade();

    // Yes, chosen with Tab and Return, resets and sends the default gestures.
    focusFromKeyboard(reset);
    typeKey(root, Qt::Key_Space);
    fade();
    // No has the focus when the question opens, so a single Tab leads to Yes.
    typeKey(root, Qt::Key_Tab);
    EXPECT_EQ(root->focusWidget(), yes);
    typeKey(root, Qt::Key_Return);
    EXPECT_EQ(sentCommands(), (std::vector<std::string>{"62 [01 02 03]"}));
    fade();
    // Yes returns the focus to the reset button just as No did, so keyboard users carry on where
    // they were.
    EXPECT_EQ(root->focusWidget(), reset);
}

TEST_F(CorvaneTouchesPageTest, VolumeUpDroppedOnTheDoubleTapIsStoredAndSent) {
    HeadsetTouchControlsCell* volumeUp = nullptr;
    for (HeadsetTouchControlsCell* cell : palette->cells()) {
        // Picks the tile by its control number, 7, and not by its position, so a different order
        // of tiles does not matter.
        volumeUp = cell->control() == 7 ? cell : volumeUp;
    }
    ASSERT_NE(volumeUp, nullptr);
    EXPECT_EQ(volumeUp->titleLabel()->text(), QStringLiteral("Volume Up"));
    auto* source = volumeUp->findChild<FunctionDragSource*>();
    ASSERT_NE(source, nullptr);
    // Targets stand in the order of the taps, so index 1 belongs to the second byte of the frame
    // and to tap2x in the record.
    QWidget* doubleTap = touches->targetViews().at(1);

    markSent();
    ::testing::internal::CaptureStdout();
    {
        // The drop is set up for the centre of the target and exists only for this block, because
        // startDrag returns when the drag is over. A copy action as the result means that the
        // target accepted it.
        const DropAt drop(doubleTap, QRectF(doubleTap->rect()).center());
        EXPECT_EQ(source->startDrag(), Qt::CopyAction);
    }
    settle();
    const std::string printed = ::testing::internal::GetCapturedStdout();
    // The whole record is sent although one gesture changed: 01 and 03 are the untouched defaults,
    // and 07 is the new double tap.
    EXPECT_EQ(sentCommands(), (std::vector<std::string>{"62 [01 07 03]"}));
    const auto stored = storedProfile();
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->controls.size(), 1U);
    EXPECT_EQ(stored->controls[0].tap1x, 1);
    EXPECT_EQ(stored->controls[0].tap2x, 7);
    EXPECT_EQ(stored->controls[0].tap3x, 3);
    // The palette's drag says each of its moments on the console, in order.
    const std::size_t began = printed.find("Drag: sessionWillBegin");
    const std::size_t willEnd = printed.find("Drag: willEndWith");
    const std::size_t didEnd = printed.find("Drag: didEndWith");
    // Only the last message needs its own check. A missing text gives npos, the largest value, so
    // if either of the first two were missing, one of the comparisons below would fail, but a
    // missing last one would pass them.
    ASSERT_NE(didEnd, std::string::npos) << printed;
    EXPECT_LT(began, willEnd);
    EXPECT_LT(willEnd, didEnd);
}

}  // namespace
}  // namespace quorvel::testing
