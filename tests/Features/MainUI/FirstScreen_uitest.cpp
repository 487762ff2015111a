// The first screen as a user meets it with the keyboard, long names, many profiles, both
// appearances and no browser.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/ElidedLabel.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/TapShieldView.h"
#include "Features/MainUI/Controllers/AppSettingsViewController.h"
#include "Features/MainUI/Controllers/BlankViewController.h"
#include "Features/MainUI/Controllers/HamburgerMenuButton.h"
#include "Features/MainUI/Controllers/HamburgerMenuViewController.h"
#include "Features/MainUI/MainWindowFixture.h"
#include "UiSupport/PixelMeasures.h"
#include "UiSupport/QuestionKeys.h"
#include "UiSupport/TextFit.h"
#include "Utils/AppLanguage.h"

namespace quorvel::testing {
namespace {

// Forty characters, the most a name may have.
QString longName() {
    // Tests rely on the exact length: the name-field test types the first 39 characters and then
    // "4 and more", and the single "4" that still fits has to complete this very name.
    return QStringLiteral("Late-night raids with the whole squad 24");
}

// Adds two kinds of helpers to the main window fixture: openers for the side menu and the settings
// page, and measures of where widgets lie. All places are in window coordinates, so results from
// different parents can be compared with each other.
class FirstScreenTest : public MainWindowTest {
  protected:
    // Goes through the real menu button, so the click path is tested too. The cast gives null when
    // nothing, or something other than the menu, is presented; callers that use the pointer check
    // it first.
    HamburgerMenuViewController* openMenu() {
        click(root()->hamburgerButton());
        return qobject_cast<HamburgerMenuViewController*>(root()->presentedViewController());
    }
    AppSettingsViewController* openSettings() {
        // Made without a parent, so until present() is called nothing else would delete it. The
        // returned pointer is only borrowed, and tests close the page with Escape.
        auto* page = new AppSettingsViewController;  // NOLINT(cppcoreguidelines-owning-memory)
        root()->present(page, false);                // which takes it over
        settle();
        return page;
    }
    // Where a widget lies in the window, to tell whether it moved.
    static QRect placeOf(const QWidget* widget) {
        // Measured from the window's own corner, so moving the window on the desktop changes
        // nothing, while a shift in any layout between the widget and the window does.
        return {widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()};
    }
    // Takes in buttons at any depth, hidden ones too. The object name is the key, so buttons
    // sharing a name, or having none, end up as one entry holding the place of the last one found.
    static std::map<QString, QRect> placesOfButtons(const QWidget* screen) {
        std::map<QString, QRect> places;
        for (const QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
            places[button->objectName()] = placeOf(button);
        }
        return places;
    }
    // Whether `inner` lies wholly within what `outer` shows.
    static bool liesWithin(const QWidget* inner, const QWidget* outer) {
        // Both rectangles are in window coordinates, so the two widgets must be in the same
        // window. Touching the edge counts as inside, one pixel over does not, and a hidden widget
        // fails wherever it lies.
        const QRect shown(outer->mapTo(outer->window(), QPoint(0, 0)), outer->size());
        return inner->isVisible() && shown.contains(placeOf(inner));
    }
};

// MARK: keyboard

TEST_F(FirstScreenTest, EscapeClosesWhatIsOnTopOneThingAtATime) {
    // The cards exist only once the headsets are connected, so card(0) can be fetched only after
    // this.
    connectBoth();
    DeviceCardView* corvane = card(0);
    // Each case pairs a way to open something with a test of whether it is open, so one loop can
    // put them all through the same steps; `what` names the case in a failure.
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<bool()> isOpen;
    };
    const std::vector<Case> cases{
        {"profile list", [&] { click(corvane->currentProfileBtn()); },
         [&] { return corvane->model()->showProfiles; }},
        {"name entry",
         [&] {
             click(corvane->currentProfileBtn());
             click(row(corvane, QStringLiteral("Create New"))->profileBtn());
         },
         [&] {
             // Both flags count as open, so one Escape has to leave name entry and the list
             // together. Falling back from the name field to the open list would fail here.
             return corvane->model()->isCreateNewProfileMode || corvane->model()->showProfiles;
         }},
        {"side menu", [&] { openMenu(); },
         [&] { return root()->presentedViewController() != nullptr; }},
        {"settings page", [&] { openSettings(); },
         [&] { return root()->presentedViewController() != nullptr; }},
        {"one-button alert", [&] { showOKAlert(QStringLiteral("Note"), root()); },
         [&] { return root()->presentedViewController() != nullptr; }},
    };
    for (const Case& example : cases) {
        example.open();
        settle();
        // Without this check a case that never opened would pass the "closed after Escape" check
        // below for the wrong reason.
        ASSERT_TRUE(example.isOpen()) << example.what;
        pressKey(Qt::Key_Escape);
        EXPECT_FALSE(example.isOpen()) << example.what;
        // The shield that holds taps while a list is open has to go with it, or the page below
        // would stay blocked although nothing shows on top.
        EXPECT_FALSE(list()->shieldView()->enableShield()) << example.what;
    }

    // Stacked: the alert over the settings page goes first, then the page.
    AppSettingsViewController* page = openSettings();
    // Presented from the page and not from the root, so the root's presented controller stays the
    // page. That is why the first Escape is checked on both: the root still has the page, the page
    // no longer has the alert.
    showOKAlert(QStringLiteral("Note"), page);
    settle();
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(root()->presentedViewController(), page);
    EXPECT_EQ(page->presentedViewController(), nullptr);
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(root()->presentedViewController(), nullptr);
}

TEST_F(FirstScreenTest, EscapeClosesTheEmptyPagesTip) {
    // No headset is connected in this test, so the empty page is the one showing and its tip can
    // be clicked.
    BlankViewController* blank = root()->blankVC();
    click(blank->tipBtn());
    ASSERT_TRUE(blank->tipView()->isVisible());
    pressKey(Qt::Key_Escape);
    EXPECT_FALSE(blank->tipView()->isVisible());
}

TEST_F(FirstScreenTest, TabAndShiftTabStayInsideTheTopmostOverlay) {
    connectBoth();
    // Each direction starts from a newly opened page, and the Escape at the end of the pass closes
    // it, so the second pass does not begin where the first one left the focus.
    for (const bool forward : {true, false}) {
        AppSettingsViewController* page = openSettings();
        // A set, so controls met again after the wrap count once: 16 presses over 14 controls come
        // back to at least two of them, and the size still has to be 14.
        std::set<QWidget*> reached;
        // Once round the page and a little further: the focus wraps and never leaves.
        for (int press = 0; press < 16; ++press) {
            pressKey(forward ? Qt::Key_Tab : Qt::Key_Backtab);
            // Has to come before the next check, whose failure message reads the focused widget's
            // name. That check also refuses the page itself, since a widget is not its own
            // ancestor: the focus must be on a control inside it.
            ASSERT_NE(focused(), nullptr);
            ASSERT_TRUE(page->isAncestorOf(focused()))
                << "left the page for " << focused()->objectName().toStdString();
            reached.insert(focused());
        }
        // Every control of the page: the close button and the thirteen setting buttons.
        EXPECT_EQ(reached.size(), 14u);
        pressKey(Qt::Key_Escape);
    }
    // An open profile list holds Tab in its card, as it holds taps, stopping at each of its
    // controls: the button, the three rows and Create New, the picture.
    click(card(0)->currentProfileBtn());
    std::set<QWidget*> inCard;
    // Eight presses for six stops, so the focus has to wrap inside the card. The count holds for
    // the presets alone; a custom profile's row has a Rename button that Tab would stop at as
    // well.
    for (int press = 0; press < 8; ++press) {
        pressKey(Qt::Key_Tab);
        ASSERT_TRUE(card(0)->isAncestorOf(focused()));
        inCard.insert(focused());
    }
    EXPECT_EQ(inCard.size(), 6u);
}

TEST_F(FirstScreenTest, ReturnAndSpacePressTheFocusedButton) {
    // The focus is set directly and only the key does the pressing, so this shows Return working
    // without any mouse click before it.
    root()->hamburgerButton()->setFocus();
    pressKey(Qt::Key_Return);
    auto* menu = qobject_cast<HamburgerMenuViewController*>(root()->presentedViewController());
    ASSERT_NE(menu, nullptr);
    menu->findChild<QPushButton*>(QStringLiteral("settingsBtn"))->setFocus();
    pressKey(Qt::Key_Return);
    // The page is presented by the root itself, so the menu has made way for it instead of staying
    // underneath. That is why the single Escape below is enough to get back to the first screen.
    ASSERT_NE(qobject_cast<AppSettingsViewController*>(root()->presentedViewController()), nullptr);
    pressKey(Qt::Key_Escape);
    // The focus went back to the menu button the menu was opened from.
    EXPECT_EQ(focused(), root()->hamburgerButton());

    // In an alert the focused button wins over the alert's default.
    int deleted = 0;
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): presenting it hands it over.
    auto* alert = new AlertController(QStringLiteral("Delete?"), QString());
    alert->addAction({QStringLiteral("Cancel"), AlertAction::Style::cancel, {}});
    alert->addAction(
        {QStringLiteral("Delete"), AlertAction::Style::destructive, [&] { ++deleted; }});
    root()->present(alert, false);
    // The focus is put on the first action, Cancel. Return must then run that one, leaving the
    // counter at 0, and not the Delete action.
    alert->buttonAt(0)->setFocus();
    pressKey(Qt::Key_Return);
    EXPECT_EQ(deleted, 0);
    // The counter alone would also be 0 if Return had done nothing at all; the alert being gone
    // shows that a button was pressed.
    EXPECT_EQ(root()->presentedViewController(), nullptr);

    root()->blankVC()->tipBtn()->setFocus();
    pressKey(Qt::Key_Space);
    EXPECT_TRUE(root()->blankVC()->tipView()->isVisible());
}

TEST_F(FirstScreenTest, TypingGoesOnInTheNameFieldAfterAnAlertAndTheRenameFieldHasTheFocus) {
    // Added before the headset connects, because a card reads its profiles when it is made.
    profiles.manager(kCorvane).addCustom("Movie");
    connectBoth();
    DeviceCardView* corvane = card(0);
    click(corvane->currentProfileBtn());
    click(row(corvane, QStringLiteral("Create New"))->profileBtn());
    ASSERT_EQ(focused(), corvane->createProfileTextField());
    // "Work" is taken by a preset, so Return brings a refusal. Typing "out" afterwards must give
    // "Workout", which works only if the field kept its text, got the focus back and has its
    // cursor at the end.
    QTest::keyClicks(focused(), QStringLiteral("Work"));
    pressKey(Qt::Key_Return);
    ASSERT_NE(topAlert(list()), nullptr);  // a preset's name
    pressKey(Qt::Key_Return);              // OK
    EXPECT_EQ(topAlert(list()), nullptr);
    ASSERT_EQ(focused(), corvane->createProfileTextField());
    QTest::keyClicks(focused(), QStringLiteral("out"));
    EXPECT_EQ(corvane->createProfileTextField()->text(), QStringLiteral("Workout"));
    // Leaves name entry and the list together, so the next click on the current-profile button
    // opens the list instead of closing it.
    pressKey(Qt::Key_Escape);

    click(corvane->currentProfileBtn());
    click(row(corvane, QStringLiteral("Movie"))->editBtn());
    AlertController* rename = topAlert(list());
    ASSERT_NE(rename, nullptr);
    // The sheet itself has to put the focus in its name field; nothing in the test sets it.
    EXPECT_EQ(focused(), rename->textFields().front());
}

// Return in the rename sheet leaves the focus on the renamed profile's entry, in view in the open
// list, and Space there makes that profile current, the list open and the focus still on it.
TEST_F(FirstScreenTest, TheKeyboardGoesOnFromARenamedProfilesEntry) {
    // Fourteen custom profiles on top of the three presets make seventeen, enough to overflow the
    // list. The check on the scroll bar's maximum below makes sure that this stays true.
    for (int index = 1; index <= 14; ++index) {
        profiles.manager(kCorvane).addCustom("Mine " + std::to_string(index));
    }
    connectBoth();
    // An ASSERT inside a helper ends only the helper. This wrapper ends the test as well, so the
    // keyboard steps do not run on a window that failed to activate.
    ASSERT_NO_FATAL_FAILURE(activate(window));
    DeviceCardView* corvane = card(0);
    click(corvane->currentProfileBtn());
    auto* scroll = corvane->profilesView()->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    ASSERT_GT(scroll->verticalScrollBar()->maximum(), 0) << "every row shows: nothing to scroll";
    DeviceCardProfileCell* last = row(corvane, QStringLiteral("Mine 14"));
    ASSERT_NE(last, nullptr);
    // Back from the current-profile button, round the card's picture and Create New, to the last
    // profile's Rename; each control in the list shows as it takes the focus.
    focusFromKeyboard(corvane->currentProfileBtn());
    // The limit of eight presses keeps a broken focus order from looping for ever; the check after
    // the loop then reports where the focus ended up.
    for (int press = 0; press < 8 && focused() != last->editBtn(); ++press) {
        // Qt reports Shift+Tab as the Backtab key with Shift held, so both are sent, as a real
        // keyboard would.
        typeKeyThroughWindow(window, Qt::Key_Backtab, Qt::ShiftModifier);
        settle();
        // Stops outside the scroll area, such as the card's picture, cannot be scrolled into view
        // and are passed over.
        if (scroll->isAncestorOf(focused())) {
            EXPECT_TRUE(liesWithin(focused(), scroll->viewport())) << describeControl(focused());
        }
    }
    ASSERT_EQ(focused(), last->editBtn()) << describeControl(focused());
    typeKeyThroughWindow(window, Qt::Key_Space);
    settle();
    AlertController* rename = topAlert(list());
    ASSERT_NE(rename, nullptr);
    ASSERT_EQ(focused(), rename->textFields().front());
    // Nothing is cleared first, so the typing has to replace the old name. If it were added on,
    // the profile would be called "Mine 14Cinema" and the search for "Cinema" below would find no
    // row.
    QTest::keyClicks(focused(), QStringLiteral("Cinema"));
    typeKeyThroughWindow(window, Qt::Key_Return);
    settle();

    EXPECT_EQ(topAlert(list()), nullptr);
    EXPECT_TRUE(corvane->model()->showProfiles);
    // Looked up by its new name instead of going on with `last`, so the checks do not depend on
    // the old row outliving the rename.
    DeviceCardProfileCell* renamed = row(corvane, QStringLiteral("Cinema"));
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(focused(), renamed->profileBtn()) << describeControl(focused());
    EXPECT_TRUE(liesWithin(renamed, scroll->viewport()));
    // Having the focus is not enough for a keyboard user: the ring must also stand out by at least
    // the required contrast.
    EXPECT_GE(ringContrast(renamed->profileBtn()), focusRingContrast);

    typeKeyThroughWindow(window, Qt::Key_Space);
    settle();
    EXPECT_EQ(corvane->currentProfileNameLabel()->fullText(), QStringLiteral("Cinema"));
    EXPECT_TRUE(corvane->model()->showProfiles);
    // Fetched again for the same reason as after the rename: making a profile current may change
    // the rows, and the old pointer should not be relied on.
    renamed = row(corvane, QStringLiteral("Cinema"));
    ASSERT_NE(renamed, nullptr);
    EXPECT_TRUE(renamed->profile->isCurrent);
    EXPECT_EQ(focused(), renamed->profileBtn()) << describeControl(focused());
    EXPECT_TRUE(liesWithin(renamed, scroll->viewport()));
}

TEST_F(FirstScreenTest, TheDeleteQuestionStartsOnCancelAndEscapeKeepsTheProfile) {
    activate(window);
    DeviceCardView* corvane = openCorvaneWithMovieAndMusic();
    click(row(corvane, QStringLiteral("Movie"))->delBtn());
    AlertController* question = topAlert(list());
    ASSERT_NE(question, nullptr);
    expectTabWalksTheAnswers(question->buttonAt(0), question->buttonAt(1));
    pressKey(Qt::Key_Escape);
    EXPECT_EQ(topAlert(list()), nullptr);
    EXPECT_NE(row(corvane, QStringLiteral("Movie")), nullptr);
    // The row still showing could also mean a list that was not refreshed. The empty log shows
    // that no change reached the profiles.
    EXPECT_TRUE(profiles.log.empty());
}

TEST_F(FirstScreenTest, AProfileCreatedWithTheKeyboardLeavesTheFocusOnTheCurrentProfile) {
    connectBoth();
    activate(window);
    DeviceCardView* corvane = card(0);
    click(corvane->currentProfileBtn());
    click(row(corvane, QStringLiteral("Create New"))->profileBtn());
    ASSERT_EQ(focused(), corvane->createProfileTextField());
    QTest::keyClicks(focused(), QStringLiteral("Raid"));
    pressKey(Qt::Key_Return);
    // Return does three things at once here: it ends name entry, makes the new profile current and
    // hands the focus on from the field, which is no longer in use, to the button showing the new
    // name.
    EXPECT_FALSE(corvane->model()->isCreateNewProfileMode);
    EXPECT_EQ(corvane->currentProfileNameLabel()->fullText(), QStringLiteral("Raid"));
    EXPECT_EQ(focused(), corvane->currentProfileBtn());
    EXPECT_GE(ringContrast(corvane->currentProfileBtn()), focusRingContrast);
}

TEST_F(FirstScreenTest, LeavingNameEntryWithoutCreatingDropsTheTypedName) {
    connectBoth();
    activate(window);
    DeviceCardView* corvane = card(0);
    // The two ways out of name entry that create nothing. Both must clear the field, so both go
    // through the same steps below.
    const std::vector<std::pair<const char*, std::function<void()>>> ways{
        {"Escape", [&] { pressKey(Qt::Key_Escape); }},
        {"the current-profile button", [&] { click(corvane->currentProfileBtn()); }},
    };
    int created = 0;
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        // Used twice in each pass and expects the list to be closed, since its first click toggles
        // it. It has to return void, because ASSERT returns from the function it stands in without
        // a value.
        const auto enterName = [&] {
            click(corvane->currentProfileBtn());
            click(row(corvane, QStringLiteral("Create New"))->profileBtn());
            ASSERT_EQ(focused(), corvane->createProfileTextField());
        };
        enterName();
        QTest::keyClicks(focused(), QStringLiteral("Late"));
        leave();
        ASSERT_FALSE(corvane->model()->isCreateNewProfileMode);

        enterName();
        // A leftover would show up in the new name: "Late" followed by the typed text would make
        // "LateLate Night 1".
        EXPECT_EQ(corvane->createProfileTextField()->text(), QString());
        // Numbered so that the second pass creates "Late Night 2"; the same name again would be
        // refused as already taken.
        const QString name = QStringLiteral("Late Night %1").arg(++created);
        QTest::keyClicks(focused(), name);
        pressKey(Qt::Key_Return);
        EXPECT_EQ(corvane->currentProfileNameLabel()->fullText(), name);
        // The list is opened to find the new row and closed again after it, because the next pass
        // starts with a click that has to open it.
        corvane->toggleProfiles();
        EXPECT_NE(row(corvane, name), nullptr);
        corvane->toggleProfiles();
    }
}

TEST_F(FirstScreenTest, TheDevicePictureIsReachedWithTabAndOpenedLikeAClick) {
    connectBoth();
    DeviceCardView* corvane = card(0);
    // The spy adds up over the whole test, so the helper below is given the running total: 1 after
    // the click, 2 after Return, 3 after Space. A key that opened the picture twice would break
    // the count.
    QSignalSpy opened(corvane, &DeviceCardView::imageViewTapped);
    // Whatever opens the picture shows what a click shows, and Escape closes it again.
    const auto expectOpenedAndClose = [&](int times) {
        EXPECT_EQ(opened.count(), times);
        // With nothing presented the topmost controller is the root itself, so "differs from the
        // root" means open and "equals the root" means closed.
        EXPECT_NE(root()->topPresentedViewController(), root());
        pressKey(Qt::Key_Escape);
        EXPECT_EQ(root()->topPresentedViewController(), root());
    };
    QTest::mouseClick(corvane->deviceImageView(), Qt::LeftButton);
    settle();
    expectOpenedAndClose(1);

    corvane->currentProfileBtn()->setFocus();
    // Tab is pressed until the picture has the focus, at most six times, so the test does not fix
    // its exact position in the order but fails if it cannot be reached.
    for (int press = 0; press < 6 && focused() != corvane->deviceImageView(); ++press) {
        pressKey(Qt::Key_Tab);
    }
    ASSERT_EQ(focused(), corvane->deviceImageView());
    snapshot(window, QStringLiteral("device_picture_focus_light"));
    setDark(true);
    snapshot(window, QStringLiteral("device_picture_focus_dark"));
    pressKey(Qt::Key_Return);
    settle();
    expectOpenedAndClose(2);
    // The way there with Tab has been shown above; here only the Space key is of interest, so the
    // focus is set directly.
    corvane->deviceImageView()->setFocus();
    pressKey(Qt::Key_Space);
    settle();
    expectOpenedAndClose(3);
}

// MARK: long names and many profiles

TEST_F(FirstScreenTest, ALongNameIsCutWithAnEllipsisAndTheRowButtonsStayInReach) {
    connectBoth();
    DeviceCardView* corvane = card(0);
    createProfile(corvane, longName());
    // The label keeps two texts: fullText() is the whole name, text() is what is drawn, cut and
    // ending in an ellipsis. The tooltip has to give the whole name, since the drawn one no longer
    // does.
    ASSERT_EQ(corvane->currentProfileNameLabel()->fullText(), longName());
    EXPECT_TRUE(corvane->currentProfileNameLabel()->isElided());
    EXPECT_TRUE(corvane->currentProfileNameLabel()->text().endsWith(QStringLiteral("…")));
    EXPECT_EQ(corvane->currentProfileNameLabel()->toolTip(), longName());
    snapshot(window, QStringLiteral("profile_pill_long_name_light"));

    // Another profile current, so that the long one has both its buttons.
    click(corvane->currentProfileBtn());
    // Choosing a profile leaves the list open, so the rows can be measured straight away without
    // another click on the current-profile button.
    click(row(corvane, QStringLiteral("Gaming"))->profileBtn());
    settle();
    DeviceCardProfileCell* longRow = row(corvane, longName());
    ASSERT_NE(longRow, nullptr);
    EXPECT_TRUE(longRow->titleLabel()->isElided());
    auto* scroll = corvane->profilesView()->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // A maximum of 0 means there is nothing to scroll sideways: the long name was cut to the row's
    // width and did not widen the list.
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0);
    for (DeviceCardProfileCell* cell : corvane->profileCells()) {
        EXPECT_TRUE(liesWithin(cell, corvane->profilesView())) << cell->title.toStdString();
    }
    // Measured against the viewport, because a button pushed past its right edge would still count
    // as visible to Qt but could not be seen or clicked.
    EXPECT_TRUE(liesWithin(longRow->editBtn(), scroll->viewport()));
    EXPECT_TRUE(liesWithin(longRow->delBtn(), scroll->viewport()));
    snapshot(window, QStringLiteral("profile_list_long_name_light"));
    setDark(true);
    snapshot(window, QStringLiteral("profile_list_long_name_dark"));
}

TEST_F(FirstScreenTest, TheNameFieldsSayWhenTheyAreFull) {
    profiles.manager(kCorvane).addCustom("Movie");
    connectBoth();
    DeviceCardView* corvane = card(0);
    click(corvane->currentProfileBtn());
    click(row(corvane, QStringLiteral("Create New"))->profileBtn());
    // One character short of the limit, so the counter still reads as a plain count and is not yet
    // marked full.
    QTest::keyClicks(corvane->createProfileTextField(), longName().left(39));
    EXPECT_EQ(corvane->nameLengthLabel()->text(), QStringLiteral("39/40"));
    EXPECT_FALSE(corvane->nameLengthLabel()->property("full").toBool());
    // Ten characters are typed but only one fits: 39 + 1 = 40. The "4" goes in and " and more" is
    // dropped, so the text equals the long name exactly.
    QTest::keyClicks(corvane->createProfileTextField(), QStringLiteral("4 and more"));
    EXPECT_EQ(corvane->createProfileTextField()->text(), longName());
    EXPECT_TRUE(corvane->nameLengthLabel()->text().contains(QStringLiteral("max")));
    EXPECT_TRUE(corvane->nameLengthLabel()->property("full").toBool());
    snapshot(window, QStringLiteral("name_entry_full_light"));
    pressKey(Qt::Key_Escape);

    click(corvane->currentProfileBtn());
    click(row(corvane, QStringLiteral("Movie"))->editBtn());
    AlertController* rename = topAlert(list());
    ASSERT_NE(rename, nullptr);
    auto* counter = rename->findChild<QLabel*>(QStringLiteral("alertLengthCounter"));
    ASSERT_NE(counter, nullptr);
    // "Movie" has five letters, so the counter has to be right for the name the sheet opens with,
    // before anything is typed.
    EXPECT_EQ(counter->text(), QStringLiteral("5/40"));
    // Set from code and not typed, so the counter has to follow every change of the text, not just
    // key presses.
    rename->textFields().front()->setText(longName());
    EXPECT_TRUE(counter->property("full").toBool());
}

TEST_F(FirstScreenTest, WithManyProfilesTheListGrowsFirstAndCreateNewStaysInReach) {
    const auto addCustoms = [this](int count) {
        for (int index = 1; index <= count; ++index) {
            profiles.manager(kCorvane).addCustom("Mine " + std::to_string(index));
        }
    };
    addCustoms(5);  // eight profiles
    connectBoth();
    DeviceCardView* corvane = card(0);
    click(corvane->currentProfileBtn());
    auto* scroll = corvane->profilesView()->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    // A maximum of 0 means that the content is no taller than the viewport, so the list has grown
    // to fit instead of scrolling.
    EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);  // all nine rows show
    for (DeviceCardProfileCell* cell : corvane->profileCells()) {
        EXPECT_TRUE(liesWithin(cell, corvane->profilesView())) << cell->title.toStdString();
    }
    snapshot(window, QStringLiteral("profile_list_eight_profiles_light"));
    setDark(true);
    snapshot(window, QStringLiteral("profile_list_eight_profiles_dark"));
    setDark(false);
    pressKey(Qt::Key_Escape);

    // More than the card has room for: the list fills the card, the profiles scroll, and Create
    // New stays where it can be clicked. The card made anew as the headset comes back reads them.
    addCustoms(6);
    devices.disconnect(HeadsetSubtype::corvane);
    devices.connect(HeadsetSubtype::corvane);
    settle();
    // The reconnect made a new card, so the pointers to the card and to its scroll area both have
    // to be fetched again before use.
    corvane = card(0);
    click(corvane->currentProfileBtn());
    scroll = corvane->profilesView()->findChild<QScrollArea*>();
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(liesWithin(corvane->profilesView(), corvane->contentView()));
    // More than 320 pixels: the list must use the card's height before it falls back on scrolling,
    // not scroll inside a small box.
    EXPECT_GT(corvane->profilesView()->height(), 8 * 40);
    DeviceCardProfileCell* createNew = row(corvane, QStringLiteral("Create New"));
    ASSERT_NE(createNew, nullptr);
    EXPECT_TRUE(liesWithin(createNew, corvane->profilesView()));
    // Lying within the list is not quite the same as being usable, so the entry is also clicked
    // and has to start name entry.
    click(createNew->profileBtn());
    EXPECT_TRUE(corvane->model()->isCreateNewProfileMode);
}

// MARK: refused names

TEST_F(FirstScreenTest, EveryRefusedNewNameSaysWhyAndTheRenameDialogComesBack) {
    DeviceCardView* corvane = openCorvaneWithMovieAndMusic();
    // One name for each kind of refusal: another custom profile's name, nothing but spaces, and a
    // preset's name in other letter case, "gaming" for "Gaming". Each is paired with words that
    // the explanation has to contain.
    const std::vector<std::pair<QString, QString>> refusals{
        {QStringLiteral("Music"), QStringLiteral("already exists")},
        {QStringLiteral("   "), QStringLiteral("enter a name")},
        {QStringLiteral("gaming"), QStringLiteral("preset")},
    };
    for (const auto& [name, reason] : refusals) {
        click(row(corvane, QStringLiteral("Movie"))->editBtn());
        ASSERT_NE(topAlert(list()), nullptr);
        topAlert(list())->textFields().front()->setText(name);
        topAlert(list())->trigger(0);  // Done
        settle();
        // The top alert is asked for again at every step, since the rename sheet, the explanation
        // and the returned sheet follow one another in the same place.
        AlertController* why = topAlert(list());
        ASSERT_NE(why, nullptr) << name.toStdString();
        EXPECT_TRUE(why->title().contains(reason)) << why->title().toStdString();
        why->trigger(0);  // OK
        settle();
        AlertController* again = topAlert(list());
        ASSERT_NE(again, nullptr) << name.toStdString();
        // The refused text comes back as typed, the three spaces too, so the user can correct it
        // instead of starting over.
        EXPECT_EQ(again->textFields().front()->text(), name);
        // Cancel leaves the open list without an alert, which the next pass needs for its click on
        // Movie's Rename button.
        again->trigger(1);  // Cancel
        settle();
    }
    // Covers all three attempts together: neither the refusals nor the cancelled sheets may have
    // changed a profile.
    EXPECT_TRUE(profiles.log.empty());
    EXPECT_NE(row(corvane, QStringLiteral("Movie")), nullptr);
}

// MARK: nothing moves

TEST_F(FirstScreenTest, NothingMovesWhenTheAppearanceChangesOrTheTipOpens) {
    BlankViewController* blank = root()->blankVC();
    // Taken before the tip opens, as the places to compare with afterwards.
    const auto blankPlaces = placesOfButtons(blank);
    const QRect title = placeOf(blank->findChild<QLabel*>(QStringLiteral("blankTitleLabel")));
    click(blank->tipBtn());
    settle();
    // at() throws when there is no button of that name, so a renamed button cannot slip through as
    // two empty rectangles that happen to be equal.
    EXPECT_EQ(placesOfButtons(blank).at(QStringLiteral("moreHelpBtn")),
              blankPlaces.at(QStringLiteral("moreHelpBtn")));
    EXPECT_EQ(placeOf(blank->findChild<QLabel*>(QStringLiteral("blankTitleLabel"))), title);
    snapshot(window, QStringLiteral("empty_page_tip_light"));

    AppSettingsViewController* page = openSettings();
    const auto settingsPlaces = placesOfButtons(page);
    // The places were taken in light, so this goes to dark, back and to dark again: a shift that
    // appears only on the way back, or adds up with each change, is caught too.
    for (const bool dark : {true, false, true}) {
        setDark(dark);
        settle();
        EXPECT_EQ(placesOfButtons(page), settingsPlaces) << (dark ? "dark" : "light");
    }
    pressKey(Qt::Key_Escape);
    // Light again before the list is measured, so the change to dark below is a real one.
    setDark(false);

    connectBoth();
    const auto listPlaces = placesOfButtons(list());
    setDark(true);
    settle();
    // Comparing whole maps also catches a button that appears or goes away, not just one that
    // moves.
    EXPECT_EQ(placesOfButtons(list()), listPlaces);
}

// The tip is sized while closed; a language whose lines wrap needs more lines than the text has.
TEST_F(FirstScreenTest, TheEmptyPagesTipShowsAllItsLinesInEveryLanguageAndAppearance) {
    for (const AppLanguage language : allAppLanguages) {
        const QString code = QString::fromUtf8(rawValue(language).data());
        SCOPED_TRACE(code.toStdString());
        ASSERT_TRUE(installInterfaceLanguage(language));
        // The window is made anew after the language is installed, so that its texts and the tip's
        // size come from that language. Widgets of the old window go with it, which is why the
        // empty page is fetched again in each pass.
        delete window.data();
        window = scene->connectScene(appDelegate);
        settle();
        BlankViewController* blank = root()->blankVC();
        click(blank->tipBtn());
        settle();
        // The tip stays open through all three changes, so its size has to hold when going to dark
        // and when coming back.
        for (const bool dark : {false, true, false}) {
            setDark(dark);
            settle();
            const auto problems = textFitProblems(blank->tipView());
            EXPECT_TRUE(problems.empty())
                << (dark ? "dark" : "light") << describe(problems).toStdString();
        }
        if (language == AppLanguage::German || language == AppLanguage::Polish ||
            language == AppLanguage::French) {
            snapshotLightAndDark(window, QStringLiteral("empty_page_tip_%1").arg(code));
        }
    }
    // The language holds for the whole program and not just for this window, so English is put
    // back for the tests that run after this one.
    ASSERT_TRUE(installInterfaceLanguage(AppLanguage::English));
}

TEST_F(FirstScreenTest, FocusIsDrawnInTheControlsOwnShapeAndOnlyForTheKeyboard) {
    connectBoth();
    QPushButton* pill = card(0)->currentProfileBtn();
    pill->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(pill->property("focusRing").toBool());
    // The pill already has the focus from the mouse, and focusing it once more would bring no
    // focus event. Moving to the other card first makes it gain the focus anew, this time from the
    // keyboard.
    focusFromKeyboard(card(1)->currentProfileBtn());
    focusFromKeyboard(pill);
    EXPECT_TRUE(pill->property("focusRing").toBool());
    snapshot(window, QStringLiteral("focus_pill_light"));
    AppSettingsViewController* page = openSettings();
    focusFromKeyboard(page->langDeBtn);
    snapshot(window, QStringLiteral("focus_segment_light"));
    setDark(true);
    snapshot(window, QStringLiteral("focus_segment_dark"));
    // A focused control keeps its place and size.
    const QRect before = placeOf(page->langFrBtn);
    focusFromKeyboard(page->langFrBtn);
    settle();
    EXPECT_EQ(placeOf(page->langFrBtn), before);
}

// An open profile list shows one ring, round the entry that has the focus: the button that opened
// the list keeps the edge it has closed, with no outline of its own.
TEST_F(FirstScreenTest, AnOpenProfileListRingsOnlyTheEntryWithTheFocus) {
    connectBoth();
    activate(window);
    QPushButton* pill = card(0)->currentProfileBtn();
    // The pill's edge as the window draws it, its inside left out (the open list highlights the
    // name there).
    const auto edgeOf = [this](QWidget* control) {
        QImage edge =
            window->grab(QRect(control->mapTo(window, QPoint(0, 0)), control->size())).toImage();
        // Only the outer 4 pixels are kept: in a 200 by 40 image the inner 192 by 32 turn black in
        // both pictures and so can never differ.
        const int band = 4;
        // The painter is a temporary that ends with this statement, so the drawing is finished
        // before the image is returned.
        QPainter(&edge).fillRect(edge.rect().adjusted(band, band, -band, -band), Qt::black);
        return edge;
    };
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        setDark(dark);
        // The focus goes elsewhere first, so that the picture of the closed pill is taken without
        // a focus ring of its own.
        focusFromKeyboard(root()->hamburgerButton());
        const QImage closed = edgeOf(pill);
        ASSERT_NO_FATAL_FAILURE(tabTo(pill));
        // Space on the pill opens the list and Tab then moves on to an entry in it; the checks
        // below make sure that both happened before any pixels are compared.
        typeKey(window, Qt::Key_Space);
        typeKey(window, Qt::Key_Tab);
        settle();
        QWidget* entry = focused();
        ASSERT_TRUE(card(0)->profilesView()->isVisible());
        ASSERT_TRUE(card(0)->profilesView()->isAncestorOf(entry)) << describeControl(entry);
        // Not a single clearly changed pixel is allowed along the edge, so even a thin outline on
        // the pill fails.
        EXPECT_EQ(clearlyChangedPixels(edgeOf(pill), closed), 0);
        EXPECT_GE(ringContrast(entry), focusRingContrast);
        snapshot(window, QStringLiteral("open_profile_list_focused_entry_%1")
                             .arg(dark ? QStringLiteral("dark") : QStringLiteral("light")));
        // Closes the list, so the pass in dark again starts from a closed one.
        typeKey(window, Qt::Key_Escape);
        settle();
    }
}

TEST_F(FirstScreenTest, AFilledControlsRingStandsOutFromItsFillInBothAppearances) {
    activate(window);
    // Filled in by the second entry below and used by the third, so the order of the entries
    // matters.
    AppSettingsViewController* page = nullptr;
    // The empty page's More help, then the settings' chosen language and appearance.
    const std::vector<std::pair<QString, std::function<QPushButton*()>>> controls{
        {QStringLiteral("more_help"), [&] { return root()->blankVC()->moreHelpBtn(); }},
        {QStringLiteral("chosen_language"),
         [&] {
             page = openSettings();
             return page->langEnBtn;
         }},
        {QStringLiteral("chosen_appearance"), [&] { return page->lightUIStyleBtn; }},
    };
    // Each control is looked up only when its turn comes. Fetching them all beforehand would open
    // the settings page over More help before that had been measured.
    for (const auto& [what, find] : controls) {
        QPushButton* control = find();
        focusFromKeyboard(control);
        for (const bool dark : {false, true}) {
            setDark(dark);
            settle();
            EXPECT_GE(ringContrast(control), focusRingContrast)
                << what.toStdString() << (dark ? " dark" : " light");
            snapshot(window,
                     QStringLiteral("%1_focused_%2")
                         .arg(what, dark ? QStringLiteral("dark") : QStringLiteral("light")));
        }
        setDark(false);
        // For the settings' buttons this proves that the ring was measured on the chosen button
        // with its fill. A button that cannot be checked has no such state to test.
        if (control->isCheckable()) {
            EXPECT_TRUE(control->isChecked()) << what.toStdString();
        }
    }
}

// Outside a card's rounded corners the page shows as it is around the card: nothing the card
// draws (a shadow cut off at the card's edge) leaves a patch there.
TEST_F(FirstScreenTest, ACardsRoundedCornersShowThePageAroundThem) {
    connectBoth();
    for (const bool dark : {false, true}) {
        setDark(dark);
        settle();
        const QImage shown = window->grab().toImage();
        for (DeviceCardView* shownCard : list()->cardViews()) {
            // For a card from x = 100 that is 300 wide, the right corner pixel is at 399, since
            // QRect's right edge is the last pixel inside. It is compared with 407, and the left
            // one at 100 with 92.
            const QRect place = placeOf(shownCard);
            // The corner pixel of each corner, and the page's pixel beside the card in that row.
            const std::vector<std::pair<QPoint, QPoint>> corners{
                {place.topLeft(), place.topLeft() - QPoint(8, 0)},
                {place.topRight(), place.topRight() + QPoint(8, 0)},
                {place.bottomLeft(), place.bottomLeft() - QPoint(8, 0)},
                {place.bottomRight(), place.bottomRight() + QPoint(8, 0)},
            };
            for (const auto& [corner, page] : corners) {
                // Compared as colour names, so that a failure prints two readable values such as
                // #ffffff instead of bare numbers.
                EXPECT_EQ(QColor(shown.pixel(corner)).name(), QColor(shown.pixel(page)).name())
                    << (dark ? "dark" : "light") << " at " << corner.x() << "," << corner.y();
            }
        }
        snapshot(window, dark ? QStringLiteral("cards_dark") : QStringLiteral("cards_light"));
    }
}

// MARK: links

TEST_F(FirstScreenTest, ALinkNoBrowserOpenedSaysSoAndOffersTheAddress) {
    // With no way to hand the link over, the failure is known at once and the note comes straight
    // from the click, without waiting for a result.
    environment.bridgeAvailable = false;
    click(root()->blankVC()->moreHelpBtn());
    AlertController* note = topAlert(root()->blankVC());
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->title().contains(QStringLiteral("could not be opened")));
    auto* address = note->findChild<QLineEdit*>(QStringLiteral("linkAddressField"));
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->text(), QStringLiteral("https://support.zentrik.com/quorvel"));
    // Read-only, so the address can be selected and copied by hand but not altered.
    EXPECT_TRUE(address->isReadOnly());
    snapshot(window, QStringLiteral("link_not_opened_light"));
    note->trigger(0);  // Copy
    // Compared before settle(), so the check does not rely on the field outliving the note that
    // Copy closes.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), address->text());
    settle();

    // From the side menu: the menu closes and the note shows over the screen below it.
    HamburgerMenuViewController* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    menu->onTapMoreBtn();
    settle();
    note = topAlert(root());
    ASSERT_NE(note, nullptr);
    // The note hangs directly on the root, so the menu is really gone; had it stayed open, the
    // root would still be presenting the menu.
    EXPECT_EQ(root()->presentedViewController(), note);
    note->trigger(1);
    settle();

    // Handed over: no note while the desktop's opener runs, and none when it opened the link.
    environment.bridgeAvailable = true;
    click(root()->blankVC()->moreHelpBtn());
    EXPECT_EQ(root()->topPresentedViewController(), root());
    // The result comes back through this callback, which the test calls itself to play the end of
    // the opener. Checked first, because calling an empty function throws.
    ASSERT_TRUE(environment.whenOpened);
    environment.whenOpened(true);
    settle();
    EXPECT_EQ(root()->topPresentedViewController(), root());
    // The opener ended without opening it (no browser found): the note comes then.
    click(root()->blankVC()->moreHelpBtn());
    // Checked before the result is given: while the opener still runs, nobody knows yet that it
    // will fail, so no note may show.
    EXPECT_EQ(root()->topPresentedViewController(), root());
    ASSERT_TRUE(environment.whenOpened);
    environment.whenOpened(false);
    settle();
    note = topAlert(root()->blankVC());
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->title().contains(QStringLiteral("could not be opened")));
    // Looked up in the new note; the field found earlier belonged to the first one, which has been
    // closed since.
    address = note->findChild<QLineEdit*>(QStringLiteral("linkAddressField"));
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->text(), QStringLiteral("https://support.zentrik.com/quorvel"));
}

TEST_F(FirstScreenTest, BringingTheWindowToTheFrontRestoresItFromTheDock) {
    // Minimised first, so that bringToFront() has something to undo. Raising alone would leave the
    // window in the dock, so it must no longer be minimised afterwards and must be visible as
    // well.
    window->showMinimized();
    settle();
    window->bringToFront();
    settle();
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace quorvel::testing
