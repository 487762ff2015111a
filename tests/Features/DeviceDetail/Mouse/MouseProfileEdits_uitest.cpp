// What the mouse screens store: damaged stored profiles repaired once when a screen opens, the
// button units read from and written to the profile, the button hit test, and a drag on the DPI
// track that keeps the profile current while it writes the settings file only once.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>
#include <set>

#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/DevicePictureView.h"
#include "Features/DeviceDetail/Mouse/Common/MouseBtnSettingsViewModel.h"
#include "Features/DeviceDetail/Mouse/Common/MouseButtonFunctions.h"
#include "Features/DeviceDetail/Mouse/Corvane/Common/MCV_FeaturesViewModel.h"
#include "Features/DeviceDetail/Mouse/MouseScreenSupport.h"
#include "Features/DeviceDetail/Mouse/Tamber/Common/MTB_FeaturesViewModel.h"
#include "Features/DeviceDetail/Mouse/Views/DPI/MouseDPITrackView.h"
#include "Features/DeviceDetail/Mouse/Views/Funcs/MouseBtnSettingsView.h"
#include "Features/DeviceDetail/Mouse/Views/MouseCardStyle.h"
#include "Features/DeviceDetail/Mouse/Views/MouseCursorView.h"
#include "Features/DeviceDetail/Mouse/Views/MouseDPISettingsView.h"
#include "Features/MainUI/Services/MainUIServices.h"
#include "Features/MainUI/Services/RegistryProfileDirectory.h"
#include "Features/Manager/Profiles/ProfileManagerBase.h"
#include "Features/Manager/Profiles/ProfileManagersManager.h"
#include "UiSupport/LogFilesText.h"
#include "Utils/Outlines/OutlineSet.h"

namespace quorvel::testing {
namespace {

// Opens the Tamber and Corvane mouse screens, drives them through view models, drop calls and
// synthetic mouse events, and checks the profile object together with the number of saves. The
// fixture's saves() is a running total, so a test reads it before acting and compares differences.
// settle() runs after a dismissal, tap or drop, so that pending work is done before the assertions
// read results. The last test swaps the fixture's profile directory for real profile managers,
// reads the stored JSON back, and uninstalls those services before its locals die.
class MouseProfileEditsTest : public MouseScreenTest {};

// Stored DPI fields as a damaged settings file could hold them.
template <typename DPI>
void damage(DPI& dpi, std::vector<std::int64_t> stages, std::optional<std::int64_t> current) {
    dpi.dpis = std::move(stages);
    dpi.curDPI = current;
    // The rate list is emptied and 7 made current, so the current rate cannot be found in the
    // list. A repair has to supply the list and the current rate together to pass expectSound.
    dpi.rates = {};
    dpi.curRate = 7;
}

// The rules a repaired DPI block must meet: one to eight distinct stages, ascending, each from 400
// to 16000, with the current stage and current rate taken from their own lists. The ASSERT lines
// return from this helper only, so the calling test carries on with its later checks.
template <typename DPI>
void expectSound(const DPI& dpi) {
    ASSERT_FALSE(dpi.dpis.empty());
    EXPECT_LE(dpi.dpis.size(), 8U);
    // A set drops duplicates, so the sizes agree only when the stages are all different. The sort
    // check below would not notice this, as it accepts 800, 800.
    EXPECT_EQ(std::set<std::int64_t>(dpi.dpis.begin(), dpi.dpis.end()).size(), dpi.dpis.size());
    EXPECT_TRUE(std::is_sorted(dpi.dpis.begin(), dpi.dpis.end()));
    for (const std::int64_t value : dpi.dpis) {
        EXPECT_GE(value, 400);
        EXPECT_LE(value, 16000);
    }
    // An absent current DPI reads as the first stage.
    if (dpi.curDPI) {
        EXPECT_NE(std::find(dpi.dpis.begin(), dpi.dpis.end(), *dpi.curDPI), dpi.dpis.end());
    }
    // Checked with ASSERT because the next line dereferences the optional.
    ASSERT_TRUE(dpi.curRate);
    EXPECT_NE(std::find(dpi.rates.begin(), dpi.rates.end(), *dpi.curRate), dpi.rates.end());
}

TEST_F(MouseProfileEditsTest, DamagedStoredProfilesOfBothMiceOpenRepairedAndAreStoredOnce) {
    // Three kinds of damage. The first list has eleven entries, with 100 under the minimum, 99999
    // over the maximum, 800 twice, and a current value of 5000 that is not a stage. The second has
    // a current value but no stages. The third is only out of order and has no current value.
    const std::vector<std::pair<std::vector<std::int64_t>, std::optional<std::int64_t>>> stages{
        {{100, 99999, 800, 800, 1200, 1600, 2000, 2400, 2800, 3200, 3600}, 5000},
        {{}, 1600},
        {{3200, 800}, std::nullopt},
    };
    for (const auto& [values, current] : stages) {
        // Both profiles are made anew for each case, so a repair from one case cannot hide damage
        // in the next.
        auto tamber = tamberProfile();
        damage(tamber->dpi, values, current);
        tamber->btns["default"] = MTB_ButtonFuncProfile::defaultFuncs();
        // Starting from the defaults leaves one bad function value in the set; the repair is
        // expected to turn it into 0, the disabled function, as with lr below.
        tamber->btns["default"].forward = 4242;
        tamber->wheelSpeed = -3;
        tamber->lightMode = -1;
        auto corvane = corvaneProfile();
        damage(corvane->dpi, values, current);
        corvane->btns["default"] = MCV_ButtonFuncProfile::defaultFuncs();
        corvane->btns["default"].lr = 77;
        corvane->wheelSpeed = 1'000'000;

        const std::size_t before = saves();
        for (int opening = 0; opening < 2; ++opening) {
            MouseDetailViewController* screen = openTamber(tamber);
            // Every Tamber page is shown as well, so a page that stored something merely by being
            // opened would push the count past the expected two.
            for (std::size_t page = 0; page < 4; ++page) {
                showPage(screen, page);
            }
            root->dismiss(false);
            settle();
            openCorvane(corvane);
            root->dismiss(false);
            settle();
            // The expected total is the same in both rounds: the first opening adds one save for
            // each mouse, and the second finds sound profiles and adds none.
            EXPECT_EQ(saves(), before + 2)
                << "opening " << opening << ": repaired once, stored once";
        }
        expectSound(tamber->dpi);
        expectSound(corvane->dpi);
        EXPECT_EQ(tamber->btns.at("default").forward, 0);
        EXPECT_EQ(corvane->btns.at("default").lr, 0);
        // Out-of-range settings come back as fixed values that depend on the line: -3 becomes 100
        // on the Tamber, 1000000 becomes 1250 on the Corvane, and light mode -1 becomes 6.
        EXPECT_EQ(tamber->wheelSpeed, 100);
        EXPECT_EQ(corvane->wheelSpeed, 1250);
        EXPECT_EQ(tamber->lightMode, 6);
        // There must be at least one colour per stage, even where the repair changed the number of
        // stages, as it must for the empty list.
        EXPECT_GE(tamber->dpiColors.size(), tamber->dpi.dpis.size());
    }
}

TEST_F(MouseProfileEditsTest, ARepairedProfileIsKeptAsStoredBeforeTheRepairIsStored) {
    // The two profiles are damaged in different places, wheel speed here and DPI below, so keeping
    // the old record is checked for both kinds of repair. Their names are used later to find the
    // log entries.
    auto tamber = tamberProfile("Desk");
    tamber->wheelSpeed = -3;
    auto corvane = corvaneProfile("Travel");
    damage(corvane->dpi, {3200, 800}, 5000);
    // The std::function wrapper drops the differing screen types returned by openTamber and
    // openCorvane, so one loop can serve both lines.
    struct Case {
        ProfilePtr profile;
        std::function<void(ProfilePtr)> open;
    };
    const std::vector<Case> cases{
        {tamber, [this](ProfilePtr p) { openTamber(std::move(p)); }},
        {corvane, [this](ProfilePtr p) { openCorvane(std::move(p)); }},
    };
    for (const Case& c : cases) {
        const DeviceType type = *c.profile->type();
        SCOPED_TRACE(type.description());
        // Taken before the screen opens, because the repair changes this same profile object in
        // place.
        const nlohmann::json asStored = c.profile->toJson();
        for (int opening = 0; opening < 2; ++opening) {
            c.open(c.profile);
            root->dismiss(false);
            settle();
        }
        const FakeProfileManager& manager = profiles.manager(type);
        // Comparing with a one-element list checks two things: the kept record is the damaged one,
        // and the second opening keeps nothing further.
        EXPECT_EQ(manager.keptRecords, std::vector<nlohmann::json>{asStored});
        const std::vector<std::string>& log = profiles.log;
        const auto kept = std::find(log.begin(), log.end(),
                                    type.description() + " keep aside " + c.profile->nameVal);
        ASSERT_NE(kept, log.end());
        // The next entry is dereferenced below, so it has to exist. Looking at the direct
        // neighbour also demands that nothing else is logged between keeping the old record and
        // saving the repaired one.
        ASSERT_NE(std::next(kept), log.end());
        EXPECT_EQ(*std::next(kept), type.description() + " save " + c.profile->nameVal)
            << "kept aside before the repair is stored";
    }
}

TEST_F(MouseProfileEditsTest, ButtonUnitsLoadFromTheProfileAndEveryEditIsStored) {
    auto profile = corvaneProfile();
    profile->btns["default"] = MCV_ButtonFuncProfile::defaultFuncs();
    // A value planted in one button shows that the units are read from the profile; units[0] below
    // still shows its default, 1.
    profile->btns["default"].lf = 7;
    const auto features = MCV_FeaturesViewModel::make(std::make_shared<MCV_DataModel>(), profile);
    const auto card = features->btnSettings();
    const auto& units = card->units();
    ASSERT_EQ(units.size(), 6U);
    EXPECT_EQ(units[4].btn, MouseButtonPos::lf);
    EXPECT_EQ(units[4].func.value, 7);
    EXPECT_EQ(units[0].func.value, 1);

    const std::size_t before = saves();
    // A copy, so changing its function touches neither the card nor the profile until updateUnit
    // hands it over. Index 1 is the right button and index 4 is lf.
    auto unit = units[1];
    unit.func = MouseButtonFunctions::buttonFuncOrDisabled(101);
    card->updateUnit(unit);
    EXPECT_EQ(saves(), before + 1);
    EXPECT_EQ(profile->btns.at("default").right, 101);
    EXPECT_EQ(card->funcTitle(MouseButtonPos::right), unit.func.title(features->line()));

    card->resetUnits();
    // The reset costs one save however many buttons it changes. The whole set is compared next,
    // which covers both the 101 just stored on the right button and the 7 planted on lf.
    EXPECT_EQ(saves(), before + 2);
    EXPECT_EQ(profile->btns.at("default"), MCV_ButtonFuncProfile::defaultFuncs());

    // A Tamber profile without stored functions shows the line's defaults for all eight buttons.
    auto tamber = tamberProfile();
    const auto tamberFeatures =
        MTB_FeaturesViewModel::make(std::make_shared<MTB_DataModel>(), tamber);
    const auto& tamberUnits = tamberFeatures->btnSettings()->units();
    ASSERT_EQ(tamberUnits.size(), 8U);
    EXPECT_EQ(tamberUnits[3].func.value, 100);
    EXPECT_EQ(tamberUnits[7].func.value, 5);
}

TEST_F(MouseProfileEditsTest, TheHitTestScalesEachAxisAndNeverStopsOnAnOddSize) {
    const auto features =
        MTB_FeaturesViewModel::make(std::make_shared<MTB_DataModel>(), tamberProfile());
    const auto card = features->btnSettings();
    const OutlineSet& outlines = *card->outlines();
    for (const MouseButtonPos button : card->buttons()) {
        const VectorPath* path = outlines.outline(outlineId(button));
        ASSERT_NE(path, nullptr) << outlineId(button);
        // The middle of the bounding box stands for the button, so each outline must contain its
        // own middle, and no other button may claim that point.
        const Point centre = path->bounds().center();
        for (const QSizeF size :
             {QSizeF(900, 600), QSizeF(450, 300), QSizeF(900, 300), QSizeF(300, 600)}) {
            // The outlines are laid out in a 900 by 600 space. A centre at (450, 300) becomes
            // (225, 150) at 450x300, but (450, 150) at 900x300 and (150, 300) at 300x600. The last
            // two sizes change the proportions, so one common scale factor for both axes would not
            // do.
            const QPointF point(centre.x * size.width() / 900, centre.y * size.height() / 600);
            EXPECT_EQ(card->btnPos(point, size), button)
                << outlineId(button) << " in " << size.width() << "x" << size.height();
        }
    }
    // A zero or negative side gives no usable scale, so the answer has to be no button instead of
    // a division by zero or a mirrored hit.
    for (const QSizeF size : {QSizeF(0, 0), QSizeF(-900, 600), QSizeF(900, 0)}) {
        EXPECT_EQ(card->btnPos(QPointF(10, 10), size), std::nullopt);
    }
    // At a valid size, a point in the corner lies outside all outlines and also gives no button.
    EXPECT_EQ(card->btnPos(QPointF(1, 1), QSizeF(900, 600)), std::nullopt);
}

TEST_F(MouseProfileEditsTest, AFunctionDroppedOnTheMouseIsStoredAndTheResetAsksFirst) {
    auto profile = corvaneProfile();
    MCV_ViewController* screen = openCorvane(profile);
    FeaturesBaseViewController* page = showPage(screen, 0);
    auto* body = bodyOf<MouseBtnSettingsView>(page, 0);
    ASSERT_NE(body, nullptr);
    DevicePictureView* picture = body->normalImageView();
    const auto card = body->btnViewModel();

    // Over the first side button of the picture: its target is selected, the drop stores it.
    const VectorPath* side = card->outlines()->outline(outlineId(MouseButtonPos::lf));
    ASSERT_NE(side, nullptr);
    const QRectF canvas = picture->canvasRect();
    const Point centre = side->bounds().center();
    // Scales the outline's centre to the canvas and then adds the canvas origin, because
    // dropUpdated takes a point in the picture view while the log line reports the point relative
    // to the canvas.
    const QPointF over(canvas.x() + centre.x * canvas.width() / 900,
                       canvas.y() + centre.y * canvas.height() / 600);
    const std::size_t before = saves();
    // The line names the button and the point on the picture's canvas, as the keyboard's does.
    const QPointF onCanvas = over - canvas.topLeft();
    const std::string hoverLine = "\t[MCV]\t鼠标移动进图片上的按键: lf, Point: (" +
                                  QString::number(onCanvas.x()).toStdString() + ", " +
                                  QString::number(onCanvas.y()).toStdString() + ")\n";
    // Set before the hover starts, so loggedSince() returns only what the hover itself wrote.
    const LogMark mark;
    body->dropEntered(picture);
    EXPECT_EQ(body->dropUpdated(picture, over), DropProposal::copy);
    EXPECT_NE(mark.loggedSince().find(hoverLine), std::string::npos) << mark.loggedSince();
    // The drop targets follow the same order as the units, so index 4 is lf and index 1, used
    // further down, is the right button.
    EXPECT_EQ(body->dropTargetViews().at(4)->state(),
              MouseBtnSettingsDropTargetView::State::selected);
    // No point is passed with the drop, so the button comes from the preceding dropUpdated;
    // without that hover there would be no lf to store 102 on.
    body->performDrop(picture, {"mcv", 102, QStringLiteral("DPI Down")});
    body->dropSessionEnded();
    settle();
    EXPECT_EQ(profile->btns.at("default").lf, 102);
    // Hovering stores nothing; the single save belongs to the drop.
    EXPECT_EQ(saves(), before + 1);
    EXPECT_EQ(body->dropTargetViews().at(4)->titleLabel()->text(),
              MouseButtonFunctions::buttonFuncOrDisabled(102).title(card->line()));
    // Off every button the drop is refused.
    body->dropEntered(picture);
    EXPECT_EQ(body->dropUpdated(picture, QPointF(1, 1)), DropProposal::cancel);
    body->dropSessionEnded();

    // Straight onto a target: "Disable Button" (0) leaves the right button's box empty, as a
    // button that does nothing shows no function.
    MouseBtnSettingsDropTargetView* right = body->dropTargetViews().at(1);
    const MouseButtonFunc& disable = MouseButtonFunctions::disabled();
    body->dropEntered(right);
    // No dropUpdated is needed here, since the target view itself already identifies the button.
    body->performDrop(right, {"mcv", disable.value, disable.title(card->line())});
    body->dropSessionEnded();
    settle();
    EXPECT_EQ(profile->btns.at("default").right, 0);
    EXPECT_TRUE(right->titleLabel()->text().isEmpty());
    snapshot(root, QStringLiteral("mouse_mcv_after_drops"));

    // The reset asks first; cancelling keeps the functions, confirming restores the defaults.
    const auto shownAlert = [this] {
        // Stays null when no alert is visible. Dismissed alerts can still be children of root, so
        // visibility decides which one counts, and the last visible one wins.
        AlertController* shown = nullptr;
        for (AlertController* alert : root->findChildren<AlertController*>()) {
            shown = alert->isVisible() ? alert : shown;
        }
        return shown;
    };
    body->onTapResetBtn();
    settle();
    AlertController* alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    // Action 0 cancels and action 1, triggered further down, confirms.
    alert->trigger(0);
    settle();
    EXPECT_EQ(profile->btns.at("default").lf, 102);
    body->onTapResetBtn();
    settle();
    // Looked up again because the second tap raises its own alert; the earlier pointer belongs to
    // one that was already answered.
    alert = shownAlert();
    ASSERT_NE(alert, nullptr);
    alert->trigger(1);
    settle();
    EXPECT_EQ(profile->btns.at("default"), MCV_ButtonFuncProfile::defaultFuncs());
}

// Delivers the event synchronously, so the widget's handler has finished when this returns. The
// buttons argument is what is still held after the event: the left button for a press or a move,
// none for a release.
void sendMouse(QWidget* target, QEvent::Type type, QPointF position, Qt::MouseButtons buttons) {
    QMouseEvent event(type, position, target->mapToGlobal(position), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

TEST_F(MouseProfileEditsTest, ADragOfFiftyStepsKeepsTheProfileCurrentAndWritesAtMostThreeTimes) {
    for (const bool tamberLine : {true, false}) {
        MouseDetailViewController* screen = openMouse(tamberLine);
        FeaturesBaseViewController* page = showPage(screen, 1);
        auto* body = bodyOf<MouseDPISettingsView>(page, 0);
        ASSERT_NE(body, nullptr);
        MouseDPITrackView* track = body->dpisView();
        const auto stored = [&] { return screen->viewModel()->dpiFields(); };

        const std::size_t before = saves();
        const QPointF start = track->thumbCenter(1);
        sendMouse(track, QEvent::MouseButtonPress, start, Qt::LeftButton);
        for (int step = 1; step <= 50; ++step) {
            // Each step moves 4 pixels to the right, so step 50 ends at 200, exactly where the
            // release follows; the release adds no movement of its own.
            const QPointF at(start.x() + step * 4.0, track->trackY());
            sendMouse(track, QEvent::MouseMove, at, Qt::LeftButton);
            // Checking starts with the second move, 8 pixels from the press; nothing is demanded
            // of the profile after the first 4 pixels.
            if (step > 1) {
                const std::int64_t shown = track->editor().stages().at(1).value;
                const MouseDPIFields fields = stored();
                EXPECT_EQ(fields.curDPI, shown) << "step " << step;
                EXPECT_NE(std::find(fields.dpis.begin(), fields.dpis.end(), shown),
                          fields.dpis.end())
                    << "step " << step;
            }
        }
        sendMouse(track, QEvent::MouseButtonRelease, QPointF(start.x() + 200, track->trackY()),
                  Qt::NoButton);
        settle();
        // None would mean the drag was lost, and one per move would be fifty. The subtraction is
        // unsigned, so the total is read before the press.
        EXPECT_GE(saves() - before, 1U);
        EXPECT_LE(saves() - before, 3U);
        const MouseDPIFields fields = stored();
        EXPECT_GT(*fields.curDPI, 1600);
        EXPECT_TRUE(std::is_sorted(fields.dpis.begin(), fields.dpis.end()));
        root->dismiss(false);
        settle();
    }
}

TEST_F(MouseProfileEditsTest, TheCursorCardsTapsMakeADPIOrARateCurrentAndTheTrackFollows) {
    for (const bool tamberLine : {true, false}) {
        SCOPED_TRACE(tamberLine ? "Tamber" : "Corvane");
        MouseDetailViewController* screen = openMouse(tamberLine);
        FeaturesBaseViewController* page = showPage(screen, 1);
        auto* track = bodyOf<MouseDPISettingsView>(page, 0);
        auto* cursor = bodyOf<MouseCursorView>(page, 1);
        ASSERT_NE(track, nullptr);
        ASSERT_NE(cursor, nullptr);
        const std::vector<MouseTextButton*> dpis = cursor->dpiCells();
        const std::vector<MouseTextButton*> rates = cursor->rateCells();
        ASSERT_EQ(dpis.size(), 5U);
        ASSERT_EQ(rates.size(), 4U);
        // The second stage is current at the start, so the tap on the third is a real change.
        EXPECT_TRUE(dpis[1]->isSelected());

        const std::size_t before = saves();
        click(dpis[2]);
        settle();
        const MouseDPIFields fields = screen->viewModel()->dpiFields();
        EXPECT_EQ(fields.curDPI, 2400);
        EXPECT_EQ(saves() - before, 1U);
        // One current value on the card, and the DPI track highlights the same stage.
        const std::vector<MouseTextButton*> shown = cursor->dpiCells();
        // Requires the third cell to be selected and all others not, which catches an old
        // selection left in place. The cells are fetched again after the tap, in case the card has
        // rebuilt them.
        for (std::size_t index = 0; index < shown.size(); ++index) {
            EXPECT_EQ(shown[index]->isSelected(), index == 2) << index;
        }
        ASSERT_TRUE(track->dpisView()->editor().highlight().has_value());
        EXPECT_EQ(track->dpisView()->editor().highlight()->value, 2400);

        // These rate cells were fetched before the DPI tap, so that tap has to leave them alive.
        click(rates[3]);
        settle();
        EXPECT_EQ(screen->viewModel()->dpiFields().curRate, 1000);
        // Counted from before the first tap: one save for the DPI and one for the rate.
        EXPECT_EQ(saves() - before, 2U);
        EXPECT_TRUE(cursor->rateCells()[3]->isSelected());
        EXPECT_FALSE(cursor->rateCells()[0]->isSelected());
        root->dismiss(false);
        settle();
    }
}

// The stored profiles of the Tamber mouse, read from the settings as the next start reads them.
std::vector<std::int64_t> storedStages(const SettingsStore& store, const std::string& id) {
    // The list is kept as one JSON text.
    const std::optional<nlohmann::json> text =
        store.value(ProfileManagerBase::profilesKey(DeviceType::mouse(MouseSubtype::tamber)));
    // Parsing with exceptions switched off turns broken text into a discarded value, which is not
    // an array. A missing key, a value that is not text, broken JSON and an unknown id therefore
    // all end in an empty list, and the caller's comparison fails with a readable message.
    const nlohmann::json stored =
        text && text->is_string() ? nlohmann::json::parse(text->get<std::string>(), nullptr, false)
                                  : nlohmann::json();
    if (stored.is_array()) {
        for (const nlohmann::json& profile : stored) {
            if (profile.value("id", "") == id) {
                return profile.at("dpi").at("dpis").get<std::vector<std::int64_t>>();
            }
        }
    }
    return {};
}

TEST_F(MouseProfileEditsTest, AStageDraggedOffTheTrackAndEveryLaterEditReachTheSettingsFile) {
    // The real profile managers over the test's settings, writing at once.
    ProfileManagersManager registry(settings, nullptr, {});
    RegistryProfileDirectory directory(registry);
    MainUIServices services;
    // Devices and environment remain the fixture's own; only the profile directory is replaced, so
    // edits go through the real managers into the test's settings.
    services.devices = &devices;
    services.profiles = &directory;
    services.environment = &environment;
    installMainUIServices(services);
    const ProfilePtr profile = registry.mouseManager(MouseSubtype::tamber).currentProfile();
    ASSERT_NE(profile, nullptr);

    MTB_ViewController* screen = openTamber(profile);
    auto* body = bodyOf<MouseDPISettingsView>(showPage(screen, 1), 0);
    ASSERT_NE(body, nullptr);
    MouseDPITrackView* track = body->dpisView();
    ASSERT_EQ(track->editor().stages().size(), 5U);

    // 800 (not the current stage) pulled down off the track, then let go there.
    const QPointF start = track->thumbCenter(0);
    sendMouse(track, QEvent::MouseButtonPress, start, Qt::LeftButton);
    // Two moves straight down, to 20 and then 80 pixels below the track, with the release at the
    // last point, so the stage is let go well away from the track.
    sendMouse(track, QEvent::MouseMove, start + QPointF(0, 20), Qt::LeftButton);
    sendMouse(track, QEvent::MouseMove, start + QPointF(0, 80), Qt::LeftButton);
    sendMouse(track, QEvent::MouseButtonRelease, start + QPointF(0, 80), Qt::NoButton);
    settle();
    EXPECT_EQ(storedStages(settings, profile->id),
              (std::vector<std::int64_t>{1600, 2400, 3200, 6400}));

    // A later edit on the same screen is stored too: a click at 1 % of the track adds 502.
    const QPointF onePercent(track->trackLeft() + track->trackWidth() / 100, track->trackY());
    sendMouse(track, QEvent::MouseButtonPress, onePercent, Qt::LeftButton);
    sendMouse(track, QEvent::MouseButtonRelease, onePercent, Qt::NoButton);
    settle();
    // The new stage is stored in its sorted place at the front, bringing the list back to five.
    // This also shows that removing a stage did not stop later saves from the same screen.
    EXPECT_EQ(storedStages(settings, profile->id),
              (std::vector<std::int64_t>{502, 1600, 2400, 3200, 6400}));

    // A store that waits for the end of a drag has written nothing yet, and says so.
    MouseFeaturesViewModel& features = *screen->viewModel();
    // While saves are held, saveProfile returns false even though the wheel speed has just
    // changed; after releaseSaves the same call returns true. A caller can therefore tell a
    // postponed write from a finished one.
    features.holdSaves();
    features.wheelSpeed() = 1000;
    EXPECT_FALSE(features.saveProfile());
    features.releaseSaves();
    EXPECT_TRUE(features.saveProfile());

    root->dismiss(false);
    settle();
    // The installed services point to the registry's directory, a local of this test. They are
    // cleared only after the screen is dismissed and settled, so the screen has its services until
    // it closes and no pointer to the locals stays installed.
    installMainUIServices({});
}

}  // namespace
}  // namespace quorvel::testing
