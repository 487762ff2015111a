// The Rondel 3 touch page: the button picture with its drop targets and the function palette
// with its scenes and reset, driven as a user drives them, on a virtual clock; snapshots of the
// page in the light and dark appearance.

#include <gtest/gtest.h>

#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "Common/UIKit/DevicePictureView.h"
#include "Common/UIKit/FunctionDrag.h"
#include "Common/UIKit/FunctionDragSource.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/StackView.h"
#include "Device/Headset/Common/HeadsetFrameCodec.h"
#include "Device/Managers/HeadsetManagerFixture.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/DetailTestSupport.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchEditorLine.h"
#include "Features/DeviceDetail/Headset/Rondel3/Controllers/HRD_Screens.h"
#include "Features/DeviceDetail/Headset/Rondel3/HRD_TouchEditorTestSupport.h"
#include "Features/DeviceDetail/Headset/Rondel3/Views/TouchControlViews/HRD_TouchActionsView.h"
#include "Features/DeviceDetail/Headset/Rondel3/Views/TouchControlViews/HRD_TouchControlsView.h"
#include "Features/Manager/Profiles/Headset/HeadsetDeviceManagerSenders.h"
#include "Features/Manager/Profiles/Headset/Rondel3/HRD_ProfileManager.h"
#include "UiSupport/DragEvents.h"
#include "UiSupport/QuestionKeys.h"
#include "Utils/AppLanguage.h"

namespace quorvel::testing {
namespace {

using namespace hrd_touch;
using State = HRD_TouchActionDropTargetView::State;

// What a drag of a palette function does to a view it passes: each call sends one event and says
// whether the view took it.
class FunctionDragOver {
  public:
    // Builds the same kind of data a palette cell hands to a drag, with the "hrd" family, the
    // function's raw value and its title, and keeps it for the life of this object.
    explicit FunctionDragOver(K function)
        : owned_(makeFunctionDragData({"hrd", enumRawValue(function), title(function)})),
          events_(owned_.get()) {}
    // The data of a drag that runs now.
    explicit FunctionDragOver(const QMimeData* data) : events_(data) {}

    bool enter(QWidget* view) { return events_.enter(view); }
    bool move(QWidget* view) { return events_.move(view); }
    void leave(QWidget* view) { events_.leave(view); }
    // A view refuses a drop by leaving the action at Qt::IgnoreAction. This sends the drop without
    // an enter or move before it, so a test can also try a drop after a refused move.
    bool dropOnly(QWidget* view) { return events_.drop(view) != Qt::IgnoreAction; }
    // The chain stops at the first refusal, as a real drag does: a view that turns down the enter
    // or the move never gets the drop event.
    bool drop(QWidget* view) { return enter(view) && move(view) && dropOnly(view); }

  private:
    // Must stay declared before events_, which is built from its raw pointer: members are
    // initialised in declaration order. It stays empty when the data belongs to a running drag,
    // and that data must then outlive this object.
    std::unique_ptr<QMimeData> owned_;
    DragEvents events_;
};

// Reads the text on the labels, not the model, so it shows what the user sees. A target without a
// function gives an empty string.
std::vector<QString> titles(const std::vector<HRD_TouchActionDropTargetView*>& targets) {
    std::vector<QString> shown;
    for (const auto* target : targets) {
        shown.push_back(target->titleLabel()->text());
    }
    return shown;
}

// Shows the touch page alone, without the detail screen around it, on features that record saves
// and pushes. Time is virtual: fades finish when a test advances the clock, so each tap or
// notification is followed by an advance before the settled look is checked.
class HRD_TouchEditorTest : public RootScreenTest {
  protected:
    void SetUp() override {
        RootScreenTest::SetUp();
        open();
    }

    // Can be called again within a test to start over with another profile or language. The old
    // page goes first because it works on the model of the features replaced right after it.
    void open(std::shared_ptr<HRD_Profile> profile = TestTouchFeatures::makeProfile()) {
        delete page.data();
        features = std::make_shared<TestTouchFeatures>(std::move(profile));
        page = new HRD_TouchesViewController(features->model, touchPage());
        page->setParent(root);
        // Wide enough for both cards at their English widths: 930 and 300 leave 100 pixels for the
        // margins and the gap.
        page->setGeometry(0, 0, 1330, 720);
        page->show();
        settle();
    }
    static const HeadsetPageLayout& touchPage() {
        return rondel3ScreenTraits().pages[static_cast<std::size_t>(HRD_FeaturesGroup::touchs)];
    }
    // Moves the virtual clock, which runs the timers and animations due in that time, and then
    // lets the resulting events and layout settle.
    void advance(int milliseconds) {
        loop.advance(std::chrono::milliseconds(milliseconds));
        settle();
    }
    HRD_TouchActionsView* picture() const {
        return qobject_cast<HRD_TouchActionsView*>(page->cardViews().at(0)->contentView());
    }
    HRD_TouchControlsView* palette() const {
        return qobject_cast<HRD_TouchControlsView*>(page->cardViews().at(1)->contentView());
    }
    // isVisibleTo asks whether a cell would show if the palette itself were visible, so the result
    // depends on the palette's own hiding of cells and not on the window.
    std::vector<QWidget*> shownCells() const {
        std::vector<QWidget*> shown;
        for (QWidget* cell : palette()->stackView()->arrangedSubviews()) {
            if (cell->isVisibleTo(palette())) {
                shown.push_back(cell);
            }
        }
        return shown;
    }
    // The palette's stack holds two kinds of cells, and each keeps its text in a different label.
    // A view of a third kind must not be passed, as the second cast is used without a check.
    static QString cellText(QWidget* cell) {
        if (auto* scene = qobject_cast<HRD_TouchControlsSceneCell*>(cell)) {
            return scene->label()->text();
        }
        return qobject_cast<HRD_TouchControlsCell*>(cell)->titleLabel()->text();
    }
    std::vector<QString> shownCellTexts() const {
        std::vector<QString> texts;
        for (QWidget* cell : shownCells()) {
            texts.push_back(cellText(cell));
        }
        return texts;
    }
    // The tap works as a toggle: on the scene list it opens the scene, on the open scene it leads
    // back to the list. The 600 ms let the change of cells and targets finish.
    void tapScene(S scene) {
        for (HRD_TouchControlsSceneCell* cell : palette()->sceneCells()) {
            if (cell->scene() == scene) {
                QTest::mouseClick(cell, Qt::LeftButton, {}, cell->rect().center());
            }
        }
        advance(600);
    }
    // Ends in the light appearance whatever was shown last, so checks that follow a snapshot see
    // the colours they started with.
    void snapshotPage(const char* name) {
        for (const bool dark : {false, true}) {
            setDark(dark);
            snapshot(page, QStringLiteral("hrd_touch_%1_%2")
                               .arg(QString::fromLatin1(name),
                                    dark ? QStringLiteral("dark") : QStringLiteral("light")));
        }
        setDark(false);
    }

    std::shared_ptr<TestTouchFeatures> features;
    // The widget tree owns the page through its parent. The guarded pointer turns null when the
    // page is deleted, so open() can delete it unconditionally, even the first time.
    QPointer<HRD_TouchesViewController> page;
};

TEST_F(HRD_TouchEditorTest, ThePageOpensOnTheSceneListWithTheTargetsHidden) {
    ASSERT_EQ(page->cardViews().size(), 2U);
    ASSERT_NE(picture(), nullptr);
    ASSERT_NE(palette(), nullptr);
    EXPECT_EQ(page->cardViews()[0]->size(), QSize(930, 620));
    EXPECT_EQ(page->cardViews()[1]->size(), QSize(300, 620));
    EXPECT_EQ(shownCellTexts(), (std::vector<QString>{"Media", "Call Controls"}));
    // Two things are checked because they are separate: the targets are faded out and also hidden,
    // so an invisible target cannot take a drop.
    EXPECT_EQ(picture()->actionsAlpha(), 0.0);
    EXPECT_FALSE(picture()->actionsView()->isVisibleTo(picture()));
    EXPECT_EQ(picture()->normalImageView()->pictureOpacity(), 1.0);
    EXPECT_TRUE(picture()->normalImageView()->litOutlines().empty());
    EXPECT_EQ(picture()->allTargetViews().size(), 10U);
    snapshotPage("scene_list");
}

TEST_F(HRD_TouchEditorTest, ChoosingMediaListsItsFunctionsAndShowsItsAssignment) {
    tapScene(S::media);
    // The open scene stays at the top as the way back, and the other scene's cell is hidden. Its
    // functions follow in palette order, with "Disable Button" at the end.
    EXPECT_EQ(
        shownCellTexts(),
        (std::vector<QString>{"Media", "Play / Pause", "Previous Track", "Next Track", "Switch EQ",
                              "Volume Up", "Volume Down", "Google / Siri", "Disable Button"}));
    EXPECT_EQ(features->touchActions()->scene, S::media);
    EXPECT_EQ(picture()->actionsAlpha(), 1.0);
    EXPECT_EQ(
        titles(picture()->allTargetViews()),
        (std::vector<QString>{"", "", "", "Volume Up", "Next Track", "Volume Down",
                              "Previous Track", "Play / Pause", "Google / Siri", "Power On/Off"}));
    // The last power action belongs to the headset and cannot be reassigned, so it is shown with
    // its fixed title but disabled.
    const auto power = picture()->powerTargetViews();
    EXPECT_EQ(power.back()->state(), State::disabled);
    EXPECT_FALSE(power.back()->isEnabled());
    EXPECT_EQ(power.front()->state(), State::normal);
    snapshotPage("media");

    // Tapping the open scene goes back to the list and hides the targets.
    tapScene(S::media);
    EXPECT_EQ(shownCellTexts(), (std::vector<QString>{"Media", "Call Controls"}));
    EXPECT_EQ(features->touchActions()->scene, std::nullopt);
    EXPECT_EQ(picture()->actionsAlpha(), 0.0);
}

TEST_F(HRD_TouchEditorTest, TheCardTitleLeadsBackToTheSceneList) {
    tapScene(S::call);
    EXPECT_EQ(
        shownCellTexts(),
        (std::vector<QString>{"Call Controls", "Answer / HangUp", "Hear Yourself", "Reject Call",
                              "Mute", "Volume Up", "Volume Down", "Disable Button"}));
    EXPECT_EQ(titles(picture()->topTargetViews()), (std::vector<QString>{"Hear Yourself", "", ""}));
    snapshotPage("call");
    // The title button is a second way back, besides tapping the open scene. Both must clear the
    // scene in the model, not only change the cells.
    click(page->cardViews()[1]->titleBtn());
    advance(600);
    EXPECT_EQ(shownCellTexts(), (std::vector<QString>{"Media", "Call Controls"}));
    EXPECT_EQ(features->touchActions()->scene, std::nullopt);
}

TEST_F(HRD_TouchEditorTest, ADropStoresTheFunctionOnThatActionAndSendsTheControls) {
    tapScene(S::call);
    // Index 1 is the hold of the volume plus key, as the stored field checked below confirms.
    HRD_TouchActionDropTargetView* plusHold = picture()->volumeTargetViews()[1];
    EXPECT_TRUE(FunctionDragOver(K::mute).drop(plusHold));
    EXPECT_EQ(plusHold->titleLabel()->text(), QStringLiteral("Mute"));
    ASSERT_EQ(features->saved.size(), 1U);
    EXPECT_EQ(features->hrdProfile()->controls.at("call").volRockerPlusHold, 6);
    // The drop changes one action of one scene. The media scene must still equal its defaults,
    // although each push sends both scenes.
    EXPECT_EQ(features->hrdProfile()->controls.at("media"),
              HRD_ButtonControlsProfile::defaultControls(S::media));
    // One drop means one save and one push, and a push is counted as three frames.
    ASSERT_EQ(features->pushes(), 1U);

    // "Disable Button" clears an action.
    HRD_TouchActionDropTargetView* topTap = picture()->topTargetViews()[0];
    EXPECT_TRUE(FunctionDragOver(K::none).drop(topTap));
    EXPECT_EQ(topTap->titleLabel()->text(), QString());
    EXPECT_EQ(features->hrdProfile()->controls.at("call").topBtnTap1x, 0);
    EXPECT_EQ(features->pushes(), 2U);
}

// Uses a real profile manager and device manager in place of the recorders, so the drop is
// followed from the view to the bytes at the simulated headset and to the stored profile.
TEST_F(HRD_TouchEditorTest, ADropReachesTheSimulatedHeadsetAsItsThreeControlFrames) {
    test::HeadsetManagerFixture<HeadsetSubtype::rondel3> device;
    device.connect();
    // Connecting already exchanges reports. They are dropped here so that the list below begins
    // with the drop.
    device.headset->clearReceivedReports();
    InMemorySettingsStore storedProfiles;
    ProfileStore store{storedProfiles, nullptr};
    HRD_ProfileManager manager(
        DeviceType::headset(HeadsetSubtype::rondel3), store,
        std::make_shared<DeviceManagerHeadsetCommandSender<HeadsetSubtype::rondel3>>(
            device.manager));
    // Replaces the page from SetUp with one on this manager's own profile, so that the upsert
    // saves under an id the manager knows.
    open(std::dynamic_pointer_cast<HRD_Profile>(manager.currentProfile()));
    // Both hooks are set before the first drop so that it already takes the real path. The save
    // hook refers to the local manager, so it may run only while this test body does.
    features->onSave = [&] { EXPECT_FALSE(manager.upsert(features->profile()).has_value()); };
    features->pushTarget =
        std::make_shared<DeviceManagerHeadsetCommandSender<HeadsetSubtype::rondel3>>(
            device.manager);

    tapScene(S::call);
    EXPECT_TRUE(FunctionDragOver(K::mute).drop(picture()->volumeTargetViews()[1]));
    // The frames travel through the device manager's own queue, so the headset's reports are
    // complete only after it has been drained.
    device.drain();

    std::vector<Bytes> received;
    for (const Bytes& report : device.headset->receivedReports()) {
        // The headset also receives clear reports between the commands. They carry no touch
        // controls and are left out of the comparison.
        if (report != device.clearReport()) {
            received.push_back(report);
        }
    }
    // The expected reports are built with the codec's own framing, so the comparison concerns the
    // command and payload bytes. The twelfth byte of the 6A payload holds the volume plus hold.
    const auto report = [](std::uint8_t command, const Bytes& payload) {
        return SimulatedHeadset::commandReport(*HeadsetFrameCodec::buildCMD(command, payload));
    };
    // Media first, then call; the call scene's volume-plus hold now carries Mute (6).
    EXPECT_EQ(received, (std::vector<Bytes>{
                            report(0x6E, {0, 0, 0, 0, 9, 0, 0, 0}),
                            report(0x62, {1, 7, 0, 0, 8, 0, 0, 0}),
                            report(0x6A, {4, 0, 0, 3, 5, 0, 0, 2, 4, 0, 0, 6, 5, 0, 0, 0}),
                        }));
    // The profile list holds the assignment, so it is there at the next start.
    const ProfilePtr stored = manager.profile(features->profile()->id);
    // Asks the manager for the profile by id rather than looking at the page's own object, so the
    // check fails if the save never reached the manager.
    ASSERT_TRUE(stored);
    EXPECT_EQ(std::dynamic_pointer_cast<HRD_Profile>(stored)->controls.at("call").volRockerPlusHold,
              6);
}

TEST_F(HRD_TouchEditorTest, ThePowerHoldAndTheStacksTakeNoFunction) {
    tapScene(S::media);
    HRD_TouchActionDropTargetView* hold = picture()->powerTargetViews().back();
    FunctionDragOver drag(K::mute);
    // The disabled target leaves the drag to the stack behind it, which refuses it.
    drag.enter(hold);
    EXPECT_FALSE(drag.move(hold));
    // A drop is sent although the move was refused, to show that the target still keeps its title
    // and that nothing is saved or pushed.
    drag.dropOnly(hold);
    EXPECT_EQ(hold->state(), State::disabled);
    EXPECT_EQ(hold->titleLabel()->text(), QStringLiteral("Power On/Off"));
    // Over a stack's own area the drag is refused.
    EXPECT_TRUE(drag.enter(picture()->topButtonTargetStackView()));
    EXPECT_FALSE(drag.move(picture()->topButtonTargetStackView()));
    EXPECT_TRUE(features->saved.empty());
    EXPECT_EQ(features->pushes(), 0U);
    NotificationCenter::defaultCenter().post(kHRD_touchControlsDragDidEnd);
}

TEST_F(HRD_TouchEditorTest, TheButtonsGlowWithTheDragAndTheTargetItIsOver) {
    tapScene(S::media);
    DevicePictureView* image = picture()->normalImageView();
    // The notification stands in for a palette cell that starts a drag. It dims the picture to 0.4
    // and lights the outlines of the four keys that can take a function.
    NotificationCenter::defaultCenter().post(kHRD_touchControlsDragWillBegin);
    advance(400);
    EXPECT_EQ(image->pictureOpacity(), 0.4);
    EXPECT_EQ(image->litOutlines(),
              (std::vector<std::string>{"top", "vol_plus", "vol_minus", "power"}));

    FunctionDragOver drag(K::nextTrack);
    HRD_TouchActionDropTargetView* minusTap = picture()->volumeMinusTargetViews()[0];
    EXPECT_TRUE(drag.enter(minusTap));
    advance(400);
    // Over a target, only the key it belongs to stays lit, which tells the user which button the
    // function would go to.
    EXPECT_EQ(image->litOutlines(), (std::vector<std::string>{"vol_minus"}));
    EXPECT_EQ(features->touchActions()->appearance,
              (HRD_TouchActionsViewModel::DeviceImageAppearance{true, {B::volMinus}}));
    EXPECT_EQ(minusTap->state(), State::selected);
    // Only one target may be selected at a time. The disabled power hold is skipped because it
    // keeps its own state during a drag.
    for (auto* target : picture()->allTargetViews()) {
        if (target != minusTap && target->state() != State::disabled) {
            EXPECT_EQ(target->state(), State::normal);
        }
    }
    snapshotPage("drag_over_target");

    // An exit from a view the drag did not enter last changes nothing.
    picture()->dropExited(picture()->topTargetViews()[0]);
    EXPECT_EQ(image->litOutlines(), (std::vector<std::string>{"vol_minus"}));
    drag.leave(minusTap);
    // Leaving the current target brings back the outlines of the four keys at once, as the drag is
    // still running. The clock is not advanced here.
    EXPECT_EQ(image->litOutlines(),
              (std::vector<std::string>{"top", "vol_plus", "vol_minus", "power"}));
    EXPECT_EQ(minusTap->state(), State::normal);

    NotificationCenter::defaultCenter().post(kHRD_touchControlsDragDidEnd);
    advance(400);
    EXPECT_TRUE(image->litOutlines().empty());
    EXPECT_EQ(image->pictureOpacity(), 1.0);
    EXPECT_EQ(features->touchActions()->appearance, HRD_TouchActionsViewModel::defaultAppearance());
}

TEST_F(HRD_TouchEditorTest, DraggingAPaletteCellGreysItsTitleUntilTheDragEnds) {
    tapScene(S::call);
    HRD_TouchControlsCell* mute = nullptr;
    // The palette holds the cells of both scenes at the same time, and some functions occur in
    // both, so a cell is identified by scene and function together.
    for (HRD_TouchControlsCell* cell : palette()->controlCells()) {
        if (cell->scene() == S::call && cell->control() == K::mute) {
            mute = cell;
        }
    }
    ASSERT_NE(mute, nullptr);
    ASSERT_TRUE(mute->isVisibleTo(palette()));
    HRD_TouchActionDropTargetView* plusHold = picture()->volumeTargetViews()[1];
    QColor duringDrag;
    double opacityDuringDrag = 0;
    // Takes the place of the system's drag loop, which would block the test. The callback runs
    // inside startDrag(), so what it reads is the look in the middle of the drag, and the action
    // it returns becomes the result of startDrag().
    ScopedFunctionDragRunner runner([&](QDrag& drag, FunctionDragSession&) {
        duringDrag = mute->titleLabel()->palette().color(QPalette::WindowText);
        loop.advance(std::chrono::milliseconds(400));
        opacityDuringDrag = picture()->normalImageView()->pictureOpacity();
        // Uses the data the cell itself put into the drag, so the drop also proves that the target
        // can read what the palette produces.
        return FunctionDragOver(drag.mimeData()).drop(plusHold) ? Qt::CopyAction : Qt::IgnoreAction;
    });
    EXPECT_EQ(mute->dragSource()->startDrag(), Qt::CopyAction);
    EXPECT_EQ(duringDrag, namedColor("c_hrd_touch_controls_title_gray"));
    EXPECT_EQ(opacityDuringDrag, 0.4);
    // The title has its normal colour as soon as the drag returns, while the picture's opacity
    // needs the 400 ms fade below.
    EXPECT_EQ(mute->titleLabel()->palette().color(QPalette::WindowText),
              namedColor("c_hrd_touch_controls_title"));
    EXPECT_EQ(features->hrdProfile()->controls.at("call").volRockerPlusHold, 6);
    advance(400);
    EXPECT_EQ(picture()->normalImageView()->pictureOpacity(), 1.0);
}

TEST_F(HRD_TouchEditorTest, AResetIsAskedFirstAndNoBringsTheTargetsBack) {
    tapScene(S::media);
    // Gives the reset something to undo and leaves one save and one push on record, the counts
    // that "No" must not change.
    EXPECT_TRUE(FunctionDragOver(K::mute).drop(picture()->topTargetViews()[0]));
    ASSERT_EQ(features->saved.size(), 1U);

    click(palette()->resetBtn());
    advance(600);
    EXPECT_TRUE(palette()->resetAlertView()->isVisibleTo(palette()));
    // The reset button is disabled while its question is open, so the question cannot be asked
    // twice, and the targets are hidden so that nothing can be dropped meanwhile.
    EXPECT_FALSE(palette()->resetBtn()->isEnabled());
    EXPECT_EQ(picture()->actionsAlpha(), 0.0);
    snapshotPage("reset_question");

    click(palette()->resetAlertView()->noBtn());
    advance(600);
    EXPECT_FALSE(palette()->resetAlertView()->isVisibleTo(palette()));
    EXPECT_TRUE(palette()->resetBtn()->isEnabled());
    EXPECT_EQ(picture()->actionsAlpha(), 1.0);
    EXPECT_EQ(features->saved.size(), 1U);
    EXPECT_EQ(features->pushes(), 1U);

    click(palette()->resetBtn());
    advance(600);
    click(palette()->resetAlertView()->yesBtn());
    advance(600);
    // The confirmed reset is a single save and a single push, although it restores both scenes:
    // each count goes from 1 to 2.
    EXPECT_EQ(features->saved.size(), 2U);
    ASSERT_EQ(features->pushes(), 2U);
    EXPECT_EQ(features->hrdProfile()->controls,
              (HRD_StoredControls{{"media", HRD_ButtonControlsProfile::defaultControls(S::media)},
                                  {"call", HRD_ButtonControlsProfile::defaultControls(S::call)}}));
    EXPECT_EQ(picture()->topTargetViews()[0]->titleLabel()->text(), QString());
    EXPECT_EQ(picture()->actionsAlpha(), 1.0);
}

TEST_F(HRD_TouchEditorTest, TheResetQuestionHoldsTheKeyboardAndEscapeAnswersCancel) {
    // The page on a screen presented over the root, as a detail screen is: Escape that nothing
    // inside takes would close it.
    auto* detail = new BaseViewController;
    root->present(detail, false);
    // Setting a new parent hides a widget in Qt, so the page has to be shown again. The root is
    // then activated because keyboard focus needs an active window.
    page->setParent(detail);
    page->show();
    activate(root);
    settle();
    tapScene(S::media);
    ASSERT_TRUE(FunctionDragOver(K::mute).drop(picture()->topTargetViews()[0]));
    const std::size_t saves = features->saved.size();
    const std::size_t pushes = features->pushes();

    click(palette()->resetBtn());
    advance(600);
    // A guarded pointer, so that the check after Escape can tell a question that was hidden from
    // one that was deleted together with its screen.
    const QPointer<HRD_TouchControlsResetAlertView> question = palette()->resetAlertView();
    ASSERT_TRUE(question->isAsking());
    // The focus starts on the answer that changes nothing, so a key pressed by reflex does not
    // reset the assignments.
    EXPECT_EQ(root->focusWidget(), question->noBtn());
    expectTabWalksTheAnswers(question->noBtn(), question->yesBtn());
    typeKey(root, Qt::Key_Escape);
    advance(600);
    // The question has to consume Escape. If the key travelled on, the presented screen would
    // close and take the page with it, so this is checked before the page is touched again.
    ASSERT_EQ(root->presentedViewController(), detail) << "Escape closed the screen";
    ASSERT_FALSE(question.isNull());
    EXPECT_FALSE(question->isVisibleTo(palette()));
    // The focus returns to the button that opened the question, which must be enabled again by
    // then, and the Space below relies on it.
    EXPECT_EQ(root->focusWidget(), palette()->resetBtn());
    EXPECT_EQ(features->saved.size(), saves);
    EXPECT_EQ(features->pushes(), pushes);
    EXPECT_EQ(picture()->actionsAlpha(), 1.0);

    // Space on the focused reset asks again; Tab and Return give the acting answer.
    typeKey(root, Qt::Key_Space);
    advance(600);
    // Tab moves from "No" to "Yes", and Return then presses the focused answer, which brings
    // exactly one more save and one more push.
    typeKey(root, Qt::Key_Tab);
    typeKey(root, Qt::Key_Return);
    advance(600);
    EXPECT_EQ(features->saved.size(), saves + 1);
    EXPECT_EQ(features->pushes(), pushes + 1);
}

TEST_F(HRD_TouchEditorTest, TouchControlReportsShowThePictureAgain) {
    tapScene(S::media);
    // Changes the view model behind the picture's back. The label keeps its old text until a
    // report makes the page show the picture again.
    features->touchActions()->reloadUnits(
        {{"media", HRD_ButtonControlsProfile{.topBtnTap1x = 11}}});
    // 18 is not one of the touch control reports, so the label must stay empty. 17 is one, and the
    // new function appears with it.
    page->deviceDataUpdated(18);
    EXPECT_EQ(picture()->topTargetViews()[0]->titleLabel()->text(), QString());
    page->deviceDataUpdated(std::uint8_t{17});
    EXPECT_EQ(picture()->topTargetViews()[0]->titleLabel()->text(), QStringLiteral("Switch EQ"));

    // A page whose view never loaded ignores them.
    HRD_TouchesViewController unloaded(features->model, touchPage());
    unloaded.deviceDataUpdated(16);
    EXPECT_TRUE(unloaded.cardViews().empty());
}

TEST_F(HRD_TouchEditorTest, TheLayoutFollowsTheInterfaceLanguage) {
    setLanguage(settings, AppLanguage::German);
    ASSERT_TRUE(installInterfaceLanguage(AppLanguage::German));
    // The page is opened again after each language change, so the sizes checked here are those of
    // a page built in that language.
    open();
    // German needs more room than English: the palette card is 315 pixels wide instead of 300, and
    // the reset button gets 105 pixels with a 10 pixel font.
    EXPECT_EQ(page->cardViews()[1]->width(), 315);
    EXPECT_EQ(palette()->resetBtn()->width(), 105);
    EXPECT_EQ(palette()->resetBtn()->font().pixelSize(), 10);
    tapScene(S::media);
    EXPECT_EQ(picture()->actionLabels().front()->font().pixelSize(), 11);
    snapshotPage("media_de");

    setLanguage(settings, AppLanguage::Czech);
    ASSERT_TRUE(installInterfaceLanguage(AppLanguage::Czech));
    open();
    tapScene(S::media);
    // Czech has sizes of its own, with 13 pixel action labels where German has 11 and a reset
    // button of 85 pixels instead of 105.
    EXPECT_EQ(picture()->actionLabels().front()->font().pixelSize(), 13);
    EXPECT_EQ(palette()->resetBtn()->width(), 85);
    // English is installed again because other tests compare English titles.
    ASSERT_TRUE(installInterfaceLanguage(AppLanguage::English));
}

}  // namespace
}  // namespace quorvel::testing
