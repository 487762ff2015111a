// The shell's screens drawn offscreen: the empty page, the device list and its cards, the side
// menu, the settings page, the menus and the upgrade shield.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <optional>
#include <utility>

#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/ElidedLabel.h"
#include "Common/UIKit/HUD.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/TapShieldView.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Device/Headset/Corvane/HCV_DataModel.h"
#include "Features/Common/Core/DurableSettingsStore.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "Features/DeviceDetail/Base/DeviceDetailViewController.h"
#include "Features/MainUI/Controllers/AppDelegate.h"
#include "Features/MainUI/Controllers/AppSettingsViewController.h"
#include "Features/MainUI/Controllers/BlankViewController.h"
#include "Features/MainUI/Controllers/DeviceCardView.h"
#include "Features/MainUI/Controllers/DevicesViewController.h"
#include "Features/MainUI/Controllers/HamburgerMenuButton.h"
#include "Features/MainUI/Controllers/HamburgerMenuViewController.h"
#include "Features/MainUI/Controllers/MainViewController.h"
#include "Features/MainUI/Controllers/SceneDelegate.h"
#include "Features/MainUI/MainWindowFixture.h"
#include "Features/Manager/Profiles/ProfileStore.h"
#include "Support/FillableSettingsStore.h"
#include "UiSupport/QuestionKeys.h"
#include "UiSupport/UnsavedSettings.h"
#include "Utils/UserDefaults.h"

namespace quorvel::testing {
namespace {

TEST_F(MainWindowTest, ShowsTheEmptyPageWhileNoHeadsetIsListed) {
    EXPECT_EQ(devices.startCount, 1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quorvel"));
    EXPECT_EQ(root()->size(), QSize(1440, 900));
    EXPECT_TRUE(root()->blankContainerView()->isVisible());
    EXPECT_FALSE(root()->devicesContainerView()->isVisible());
    EXPECT_TRUE(list()->cardViews().empty());

    BlankViewController* blank = root()->blankVC();
    click(blank->tipBtn());
    EXPECT_TRUE(blank->tipView()->isVisible());
    blank->onTapTipCloseBtn();
    blank->onTapTipCloseBtn();
    EXPECT_FALSE(blank->tipView()->isVisible());
    click(blank->moreHelpBtn());
    EXPECT_EQ(environment.openedURLs,
              std::vector<std::string>{"https://support.zentrik.com/quorvel"});

    snapshot(window, QStringLiteral("empty_page_light"));
    setDark(true);
    snapshot(window, QStringLiteral("empty_page_dark"));
}

TEST_F(MainWindowTest, ListsCorvaneThenRondelCardsAsTheyConnect) {
    devices.connect(HeadsetSubtype::corvane);
    settle();
    EXPECT_TRUE(root()->devicesContainerView()->isVisible());
    ASSERT_EQ(list()->cardViews().size(), 1u);

    devices.connect(HeadsetSubtype::rondel3);
    settle();
    ASSERT_EQ(list()->cardViews().size(), 2u);
    EXPECT_EQ(card(0)->deviceNameLabel()->text(), QStringLiteral("Corvane Wireless"));
    EXPECT_EQ(card(1)->deviceNameLabel()->text(), QStringLiteral("Rondel 3"));
    EXPECT_EQ(card(0)->currentProfileNameLabel()->text(), QStringLiteral("Default"));
    EXPECT_EQ(card(0)->width(), 332);
    EXPECT_FALSE(card(0)->deviceImageView()->pixmap().isNull());

    // Each connection gave the connecting headset its own card's profile.
    EXPECT_EQ(profiles.log, (std::vector<std::string>{"type_headset_corvane sync default",
                                                      "type_headset_rondel3 sync default"}));

    snapshot(window, QStringLiteral("device_list_light"));
    setDark(true);
    snapshot(window, QStringLiteral("device_list_dark"));
}

TEST_F(MainWindowTest, ACardWithoutACurrentProfileShowsNoneAndCannotCopyOne) {
    profiles.manager(kRondel).clearProfiles();
    connectBoth();
    DeviceCardView* rondel = card(1);
    ASSERT_NE(rondel, nullptr);
    EXPECT_TRUE(rondel->currentProfileNameLabel()->text().isEmpty());
    rondel->toggleProfiles();
    ASSERT_EQ(rondel->profileCells().size(), 1u);  // only Create New, and it is off
    EXPECT_FALSE(rondel->profileCells().front()->profileBtn()->isEnabled());
    rondel->createNewProfile(QStringLiteral("Night"));
    EXPECT_EQ(std::count_if(profiles.log.begin(), profiles.log.end(),
                            [](const std::string& line) {
                                return line.find("rondel3") != std::string::npos;
                            }),
              0);
}

// Where each widget of the page is in the window, by its object name and order.
std::vector<std::pair<QString, QRect>> placesOf(const QWidget* window) {
    std::vector<std::pair<QString, QRect>> places;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->isVisible()) {
            places.emplace_back(widget->objectName(),
                                QRect(widget->mapTo(window, QPoint()), widget->size()));
        }
    }
    return places;
}

// The window shows with its page laid out: as it shows, before the event loop has turned once,
// every widget of the page already has the place and size it keeps, with headsets and without.
TEST_F(UiFixture, TheWindowShowsItsPageLaidOut) {
    for (const bool headsets : {true, false}) {
        SCOPED_TRACE(headsets ? "two headsets" : "no headset");
        if (headsets) {
            devices.connect(HeadsetSubtype::corvane);
            devices.connect(HeadsetSubtype::rondel3);
        }
        AppDelegate appDelegate;
        SceneDelegate scene;
        QPointer<MainWindow> window = scene.connectScene(appDelegate);
        std::vector<std::pair<QString, QRect>> asShown;
        // Told right after the window showed for it, within the same turn of the loop.
        QObject::connect(window->rootViewController(), &MainViewController::firstScanAnswered,
                         window, [&] {
                             ASSERT_TRUE(window->isVisible());
                             asShown = placesOf(window);
                         });
        settle();
        ASSERT_FALSE(asShown.empty());
        EXPECT_EQ(asShown, placesOf(window));
        EXPECT_EQ(window->findChildren<DeviceCardView*>().size(), headsets ? 2u : 0u);
        delete window.data();
        settle();
        if (headsets) {
            devices.disconnect(HeadsetSubtype::corvane);
            devices.disconnect(HeadsetSubtype::rondel3);
        }
    }
}

// The most opaque colour of a row's mark.
QColor markColour(const DeviceCardProfileCell* cell) {
    const auto* markView = cell->findChild<QLabel*>(QStringLiteral("profileMarkView"));
    if (markView == nullptr) {
        ADD_FAILURE() << "a profile row without its mark";
        return QColor(Qt::transparent);
    }
    const QImage mark = markView->pixmap().toImage();
    QColor strongest(Qt::transparent);
    for (int y = 0; y < mark.height(); ++y) {
        for (int x = 0; x < mark.width(); ++x) {
            if (mark.pixelColor(x, y).alpha() > strongest.alpha()) {
                strongest = mark.pixelColor(x, y);
            }
        }
    }
    return strongest;
}

// A closed list has no rows (the first frame makes none): they are made as it opens, with the
// profiles, the language and the appearance in force then, whichever way it opens.
TEST_F(MainWindowTest, AClosedListMakesItsRowsAsItOpensWithTheLanguageAndLooksInForce) {
    profiles.manager(kCorvane).addCustom("Movie");
    connectBoth();
    DeviceCardView* corvane = card(0);
    DeviceCardView* rondel = card(1);
    EXPECT_TRUE(corvane->profileCells().empty());
    EXPECT_TRUE(rondel->profileCells().empty());

    const auto choose = [&](DeviceCardView* target, const QString& title) {
        click(target->currentProfileBtn());
        DeviceCardProfileCell* chosen = row(target, title);
        ASSERT_NE(chosen, nullptr) << title.toStdString();
        click(chosen->profileBtn());
        settle();
        target->toggleProfiles();
    };
    // Movie made current in the open list, which then closes; then a choice on the other card
    // reloads every card, the closed one too.
    choose(corvane, QStringLiteral("Movie"));
    choose(rondel, QStringLiteral("Gaming"));
    ASSERT_TRUE(installInterfaceLanguage(AppLanguage::German));
    setDark(true);

    const auto expectRows = [&](const std::vector<QString>& titles, const QColor& tick) {
        const std::vector<DeviceCardProfileCell*> cells = corvane->profileCells();
        std::vector<QString> shown;
        for (const DeviceCardProfileCell* cell : cells) {
            EXPECT_TRUE(cell->isVisible()) << cell->title.toStdString();
            shown.push_back(cell->titleLabel()->fullText());
        }
        EXPECT_EQ(shown, titles);
        DeviceCardProfileCell* movie = row(corvane, QStringLiteral("Movie"));
        ASSERT_NE(movie, nullptr);
        EXPECT_EQ(markColour(movie).rgb(), tick.rgb());
        EXPECT_TRUE(movie->editBtn()->isVisible());
        EXPECT_FALSE(movie->delBtn()->isVisible());  // the current one
        EXPECT_EQ(markColour(cells.front()).alpha(), 0);
        EXPECT_FALSE(cells.front()->editBtn()->isVisible());
    };
    const std::vector<QString> german{QStringLiteral("Standard"), QStringLiteral("Gaming"),
                                      QStringLiteral("Arbeit"), QStringLiteral("Movie"),
                                      QStringLiteral("Neu erstellen")};
    // Opened as the device list may open it, without a reload of its own.
    corvane->setShowProfiles(true);
    expectRows(german, QColor(0x7F, 0xA8, 0xFF));
    setDark(false);
    expectRows(german, QColor(0x1F, 0x5B, 0xD0));

    corvane->toggleProfiles();
    ASSERT_TRUE(installInterfaceLanguage(AppLanguage::English));
    setDark(true);
    corvane->toggleProfiles();
    expectRows({QStringLiteral("Default"), QStringLiteral("Gaming"), QStringLiteral("Work"),
                QStringLiteral("Movie"), QStringLiteral("Create New")},
               QColor(0x7F, 0xA8, 0xFF));
    setDark(false);
}

TEST_F(MainWindowTest, ADisconnectDismissesEveryScreenPresentedOverTheList) {
    connectBoth();
    showOKAlert(QStringLiteral("first"), list());
    showOKAlert(QStringLiteral("second"), list());
    ASSERT_EQ(list()->presentedChain().size(), 2u);

    devices.connect(HeadsetSubtype::corvane);  // a connection only refreshes
    settle();
    EXPECT_EQ(list()->presentedChain().size(), 2u);

    devices.disconnect(HeadsetSubtype::rondel3);
    settle();
    EXPECT_TRUE(list()->presentedChain().empty());
    EXPECT_EQ(list()->cardViews().size(), 2u);  // the two Corvane headsets remain

    devices.disconnect(HeadsetSubtype::corvane);
    settle();
    EXPECT_TRUE(root()->blankContainerView()->isVisible());
}

TEST_F(MainWindowTest, ChoosingAProfileOnACardMakesItCurrentAndAppliesIt) {
    connectBoth();
    profiles.log.clear();
    DeviceCardView* corvane = card(0);
    click(corvane->currentProfileBtn());
    EXPECT_TRUE(corvane->profilesView()->isVisible());
    EXPECT_TRUE(list()->shieldView()->enableShield());
    // Presets can be neither renamed nor deleted.
    EXPECT_FALSE(row(corvane, QStringLiteral("Gaming"))->editBtn()->isVisibleTo(corvane));

    click(row(corvane, QStringLiteral("Gaming"))->profileBtn());
    settle();
    EXPECT_EQ(profiles.log, (std::vector<std::string>{"type_headset_corvane last gaming",
                                                      "type_headset_corvane sync gaming",
                                                      "type_headset_corvane updated"}));
    EXPECT_EQ(corvane->currentProfileNameLabel()->text(), QStringLiteral("Gaming"));
    EXPECT_TRUE(corvane->profilesView()->isVisible());  // the list stays open
    snapshot(window, QStringLiteral("profile_list_light"));
    setDark(true);
    snapshot(window, QStringLiteral("profile_list_dark"));
    setDark(false);

    // A tap elsewhere in the list is swallowed; the open list stays.
    QTest::mouseClick(card(1)->currentProfileBtn(), Qt::LeftButton);
    EXPECT_FALSE(card(1)->model()->showProfiles);
    EXPECT_TRUE(corvane->model()->showProfiles);
}

TEST_F(MainWindowTest, CreatesProfilesWithTrimmedNamesAndRefusesPresetAndTakenNames) {
    connectBoth();
    profiles.log.clear();
    DeviceCardView* corvane = card(0);

    createProfile(corvane, QStringLiteral("  Movie night  "));
    EXPECT_EQ(profiles.log,
              (std::vector<std::string>{"type_headset_corvane duplicate default as Movie night",
                                        "type_headset_corvane add Movie night"}));
    EXPECT_EQ(corvane->currentProfileNameLabel()->text(), QStringLiteral("Movie night"));
    EXPECT_FALSE(corvane->model()->showProfiles);
    EXPECT_FALSE(corvane->model()->isCreateNewProfileMode);
    EXPECT_TRUE(corvane->createProfileTextField()->isHidden());
    EXPECT_TRUE(corvane->createProfileTextField()->text().isEmpty());
    EXPECT_FALSE(list()->shieldView()->enableShield());

    for (const QString& refused :
         {QStringLiteral("WORK"), QStringLiteral("Arbeit"), QStringLiteral("Movie night")}) {
        profiles.log.clear();
        createProfile(corvane, refused);
        AlertController* alert = topAlert(list());
        ASSERT_NE(alert, nullptr) << refused.toStdString();
        EXPECT_TRUE(alert->title().contains(refused == QStringLiteral("Movie night")
                                                ? QStringLiteral("already exists")
                                                : QStringLiteral("preset")))
            << alert->title().toStdString();
        EXPECT_TRUE(profiles.log.empty());
        EXPECT_TRUE(corvane->model()->isCreateNewProfileMode);  // the typed name stays
        alert->trigger(0);
        corvane->leaveNameEntry();
        settle();
    }

    // An empty name leaves name entry and closes the list; the shield goes off.
    createProfile(corvane, QStringLiteral("   "));
    EXPECT_FALSE(corvane->model()->isCreateNewProfileMode);
    EXPECT_FALSE(corvane->model()->showProfiles);
    EXPECT_FALSE(list()->shieldView()->enableShield());
}

TEST_F(MainWindowTest, AClickOnTheNamingCardsOwnBackgroundKeepsNamingAndOneElsewhereEndsIt) {
    connectBoth();
    DeviceCardView* corvane = card(0);
    corvane->toggleProfiles();
    click(row(corvane, QStringLiteral("Create New"))->profileBtn());
    ASSERT_TRUE(corvane->model()->isCreateNewProfileMode);
    corvane->createProfileTextField()->setText(QStringLiteral("Night"));
    profiles.log.clear();

    // Presses on parts of the card that take no press themselves: its name and a spot of its
    // own background. Qt hands such a press on to the card's parents; it is still the card's.
    QFrame* face = corvane->contentView();
    std::optional<QPoint> background;
    for (int y = 2; y < face->height() && !background; y += 4) {
        for (int x = 2; x < face->width() && !background; x += 4) {
            if (face->childAt(x, y) == nullptr) {
                background = QPoint(x, y);
            }
        }
    }
    ASSERT_TRUE(background.has_value());
    QLabel* name = corvane->deviceNameLabel();
    for (const auto& [target, at] : {std::pair<QWidget*, QPoint>{face, *background},
                                     std::pair<QWidget*, QPoint>{name, name->rect().center()}}) {
        ::testing::internal::CaptureStdout();
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        settle();
        const std::string printed = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(printed.find("此次点击被放行"), std::string::npos) << printed;
        EXPECT_EQ(printed.find("此次点击被拦截"), std::string::npos) << printed;
        EXPECT_TRUE(corvane->model()->isCreateNewProfileMode) << target->objectName().toStdString();
        EXPECT_EQ(corvane->createProfileTextField()->text(), QStringLiteral("Night"));
        EXPECT_TRUE(profiles.log.empty());
    }

    // A press beside the card is shielded: the typed name becomes the new profile.
    ::testing::internal::CaptureStdout();
    QTest::mouseClick(card(1)->deviceNameLabel(), Qt::LeftButton);
    settle();
    EXPECT_NE(::testing::internal::GetCapturedStdout().find("此次点击被拦截"), std::string::npos);
    EXPECT_FALSE(corvane->model()->isCreateNewProfileMode);
    EXPECT_EQ(profiles.log,
              (std::vector<std::string>{"type_headset_corvane duplicate default as Night",
                                        "type_headset_corvane add Night"}));
}

TEST_F(MainWindowTest, RenamesOnlyCustomProfilesToFreeTrimmedNames) {
    DeviceCardView* corvane = openCorvaneWithMovieAndMusic();
    DeviceCardProfileCell* movie = row(corvane, QStringLiteral("Movie"));
    ASSERT_NE(movie, nullptr);
    EXPECT_TRUE(movie->editBtn()->isVisibleTo(corvane));
    EXPECT_TRUE(movie->delBtn()->isVisibleTo(corvane));

    const auto renameTo = [&](const QString& name) {
        click(row(corvane, QStringLiteral("Movie"))->editBtn());
        AlertController* alert = topAlert(list());
        EXPECT_NE(alert, nullptr);
        if (alert == nullptr) {
            return;
        }
        EXPECT_EQ(alert->textFields().front()->text(), QStringLiteral("Movie"));
        snapshot(window, QStringLiteral("rename_alert_light"));
        alert->textFields().front()->setText(name);
        alert->trigger(0);
        settle();
    };

    renameTo(QStringLiteral("Movie"));  // its own name: nothing to do, nothing to say
    EXPECT_TRUE(profiles.log.empty());
    EXPECT_EQ(topAlert(list()), nullptr);

    renameTo(QStringLiteral("  Cinema \n"));
    EXPECT_EQ(profiles.log, std::vector<std::string>{"type_headset_corvane replace Cinema"});
    EXPECT_NE(row(corvane, QStringLiteral("Cinema")), nullptr);
    EXPECT_EQ(row(corvane, QStringLiteral("Movie")), nullptr);
}

// An alert's title and message as the interface language has them.
struct AlertWords {
    AppLanguage language;
    const char* suffix;
    QString title;
    QString message;
};

void expectWords(const AlertController* alert, const AlertWords& words) {
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), words.title);
    EXPECT_EQ(alert->message(), words.message);
    const auto* title = alert->findChild<QLabel*>(QStringLiteral("alertTitleLabel"));
    const auto* message = alert->findChild<QLabel*>(QStringLiteral("alertMessageLabel"));
    ASSERT_NE(title, nullptr);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(title->text(), words.title);
    EXPECT_EQ(message->text(), words.message);
}

// Without room in the settings for another profile the user is told; the card keeps what was
// typed, and a rename that would not fit asks for the name again.
TEST_F(MainWindowTest, AProfileTheSettingsHaveNoRoomForIsRefusedWithAnAlert) {
    DeviceCardView* corvane = openCorvaneWithMovieAndMusic();
    corvane->toggleProfiles();
    FakeProfileManager& manager = profiles.manager(kCorvane);
    manager.copyRefusal = ProfileError::noRoom;
    const std::vector<AlertWords> noRoom{
        {AppLanguage::English, "", QStringLiteral("Profile not saved"),
         QStringLiteral("There is no room left in the settings. Please delete profiles you no "
                        "longer need.")},
        {AppLanguage::German, "_de", QStringLiteral("Profil nicht gespeichert"),
         QStringLiteral("In den Einstellungen ist kein Platz mehr frei. Bitte löschen Sie Profile, "
                        "die Sie nicht mehr benötigen.")},
        {AppLanguage::Czech, "_cs", QStringLiteral("Profil nebyl uložen"),
         QStringLiteral("V nastavení už není místo. Odstraňte prosím profily, které už "
                        "nepotřebujete.")},
        {AppLanguage::Polish, "_pl", QStringLiteral("Profil nie został zapisany"),
         QStringLiteral("W ustawieniach nie ma już miejsca. Usuń profile, których już nie "
                        "potrzebujesz.")},
    };

    for (const AlertWords& words : noRoom) {
        SCOPED_TRACE(words.suffix);
        ASSERT_TRUE(installInterfaceLanguage(words.language));
        createProfile(corvane, QStringLiteral("Night"));
        expectWords(topAlert(list()), words);
        EXPECT_TRUE(corvane->model()->isCreateNewProfileMode);
        EXPECT_EQ(corvane->createProfileTextField()->text(), QStringLiteral("Night"));
        setDark(true);
        expectWords(topAlert(list()), words);
        snapshotLightAndDark(window,
                             QStringLiteral("profile_no_room_alert") + QLatin1String(words.suffix));
        expectWords(topAlert(list()), words);
        topAlert(list())->trigger(0);
        corvane->leaveNameEntry();
        settle();
    }
    ASSERT_TRUE(installInterfaceLanguage(AppLanguage::English));
    EXPECT_EQ(profiles.log, std::vector<std::string>(
                                noRoom.size(), "type_headset_corvane duplicate default as Night"));

    manager.replaceRefusal = ProfileError::noRoom;
    profiles.log.clear();
    corvane->toggleProfiles();
    click(row(corvane, QStringLiteral("Movie"))->editBtn());
    ASSERT_NE(topAlert(list()), nullptr);
    topAlert(list())->textFields().front()->setText(QStringLiteral("Cinema"));
    topAlert(list())->trigger(0);
    settle();
    EXPECT_EQ(profiles.log, std::vector<std::string>{"type_headset_corvane refuse Cinema"});
    expectWords(topAlert(list()), noRoom.front());
    EXPECT_NE(row(corvane, QStringLiteral("Movie")), nullptr);
    EXPECT_EQ(row(corvane, QStringLiteral("Cinema")), nullptr);
    topAlert(list())->trigger(0);
    settle();
    ASSERT_NE(topAlert(list()), nullptr);
    ASSERT_FALSE(topAlert(list())->textFields().empty());
    EXPECT_EQ(topAlert(list())->textFields().front()->text(), QStringLiteral("Cinema"));
}

// Settings that cannot be written (a full disk) are said once, over whatever shows, in the
// interface language; each new stretch of failures after a write went through says so again.
// A stretch that holds no change of the user (the preset profiles written at start on a disk
// already full) says that the settings cannot be saved, and why in the user's words, not that
// changes were lost.
TEST_F(MainWindowTest, SettingsThatCannotBeWrittenAreSaidOnceInAnAlert) {
    connectBoth();
    FillableSettingsStore disk;
    disk.problem = {SettingsWriteProblem::Kind::diskFull, "No space left on device"};
    DurableSettingsStore durable(disk, &loop);
    ProfileStore store(durable, &loop);
    const std::vector<AlertWords> notWritten{
        {AppLanguage::English, "", QStringLiteral("Settings not saved"),
         QStringLiteral("Your changes could not be written to the settings file. The disk may be "
                        "full. Quorvel keeps them while it is open and saves them as soon as the "
                        "file can be written again.")},
        {AppLanguage::German, "_de", QStringLiteral("Einstellungen nicht gespeichert"),
         QStringLiteral("Ihre Änderungen konnten nicht in die Einstellungsdatei geschrieben "
                        "werden. Möglicherweise ist der Datenträger voll. Quorvel behält sie, "
                        "solange es geöffnet ist, und speichert sie, sobald das wieder möglich "
                        "ist.")},
        {AppLanguage::Czech, "_cs", QStringLiteral("Nastavení nebylo uloženo"),
         QStringLiteral("Vaše změny se nepodařilo zapsat do souboru nastavení. Disk je možná "
                        "plný. Quorvel je uchová, dokud je otevřený, a uloží je, jakmile bude "
                        "možné soubor znovu zapsat.")},
        {AppLanguage::Polish, "_pl", QStringLiteral("Ustawienia nie zostały zapisane"),
         QStringLiteral("Nie udało się zapisać zmian w pliku ustawień. Dysk może być pełny. "
                        "Quorvel przechowuje je, dopóki jest otwarty, i zapisze je, gdy tylko "
                        "zapis pliku znów będzie możliwy.")},
    };
    const std::vector<AlertWords> cannotBeSaved{
        {AppLanguage::English, "", QStringLiteral("Settings cannot be saved"),
         QStringLiteral("Quorvel cannot save its settings to disk. The disk may be full. Quorvel "
                        "keeps them while it is open and saves them as soon as the file can be "
                        "written again.\n\nThe reason: The disk is full.")},
        {AppLanguage::German, "_de",
         QStringLiteral("Einstellungen können nicht gespeichert werden"),
         QStringLiteral("Quorvel kann seine Einstellungen nicht auf dem Datenträger speichern. "
                        "Möglicherweise ist der Datenträger voll. Quorvel behält sie, solange es "
                        "geöffnet ist, und speichert sie, sobald das wieder möglich ist.\n\nDer "
                        "Grund: Der Datenträger ist voll.")},
        {AppLanguage::Czech, "_cs", QStringLiteral("Nastavení nelze uložit"),
         QStringLiteral("Quorvel nemůže uložit své nastavení na disk. Disk je možná plný. Quorvel "
                        "je uchová, dokud je otevřený, a uloží je, jakmile bude možné soubor "
                        "znovu zapsat.\n\nDůvod: Disk je plný.")},
        {AppLanguage::Polish, "_pl", QStringLiteral("Nie można zapisać ustawień"),
         QStringLiteral("Quorvel nie może zapisać ustawień na dysku. Dysk może być pełny. Quorvel "
                        "przechowuje je, dopóki jest otwarty, i zapisze je, gdy tylko zapis "
                        "pliku znów będzie możliwy.\n\nPrzyczyna: Dysk jest pełny.")},
    };
    int edit = 0;
    const auto editWhileFull = [&] {
        disk.full = true;
        store.setValueLater("profiles_type_headset_corvane_v0", ++edit);
        loop.advance(ProfileStore::defaultMaxDelay);
        settle();
    };

    // The application's own writes at start, before the user has changed anything.
    for (const AlertWords& words : cannotBeSaved) {
        SCOPED_TRACE(words.suffix);
        ASSERT_TRUE(installInterfaceLanguage(words.language));
        store.setApplicationValueNow("profiles_type_headset_corvane_v0", ++edit);
        disk.full = true;
        loop.advance(ProfileStore::defaultMaxDelay);
        settle();
        ASSERT_EQ(root()->presentedChain().size(), 1U);
        expectWords(topAlert(root()), words);
        snapshotLightAndDark(
            window, QStringLiteral("settings_cannot_be_saved_alert") + QLatin1String(words.suffix));
        topAlert(root())->trigger(0);
        settle();
        disk.full = false;
        loop.advance(DurableSettingsStore::firstRetryDelay);
        settle();
        EXPECT_EQ(disk.disk.value("profiles_type_headset_corvane_v0"), edit);
        EXPECT_TRUE(root()->presentedChain().empty());
    }

    for (const AlertWords& words : notWritten) {
        SCOPED_TRACE(words.suffix);
        ASSERT_TRUE(installInterfaceLanguage(words.language));
        editWhileFull();
        ASSERT_EQ(root()->presentedChain().size(), 1U);
        expectWords(topAlert(root()), words);
        setDark(true);
        expectWords(topAlert(root()), words);
        snapshotLightAndDark(
            window, QStringLiteral("settings_not_written_alert") + QLatin1String(words.suffix));
        expectWords(topAlert(root()), words);
        topAlert(root())->trigger(0);
        settle();

        // Retries and further edits that fail too say nothing more.
        editWhileFull();
        loop.advance(DurableSettingsStore::firstRetryDelay);
        settle();
        EXPECT_TRUE(root()->presentedChain().empty());

        disk.full = false;
        loop.advance(DurableSettingsStore::longestRetryDelay);
        settle();
        EXPECT_EQ(disk.disk.value("profiles_type_headset_corvane_v0"), edit);
        EXPECT_TRUE(root()->presentedChain().empty());
    }
    ASSERT_TRUE(installInterfaceLanguage(AppLanguage::English));
}

AlertController* alertTitled(BaseViewController* screen, const QString& title) {
    for (BaseViewController* shown : screen->presentedChain()) {
        auto* alert = qobject_cast<AlertController*>(shown);
        if (alert != nullptr && alert->title() == title) {
            return alert;
        }
    }
    return nullptr;
}

// The menu's Quit does not drop settings the disk has not taken without asking; staying is the
// safe answer, and the one Escape and Return give.
TEST_F(MainWindowTest, QuitAsksFirstWhileSettingsAreNotSaved) {
    UnsavedSettings unsaved(loop, settings);
    QAction* quit = window->findChild<QAction*>(QStringLiteral("quitCommand"));
    ASSERT_NE(quit, nullptr);
    unsaved.failAWrite();
    settle();
    ASSERT_NE(alertTitled(root(), QStringLiteral("Settings not saved")), nullptr);
    alertTitled(root(), QStringLiteral("Settings not saved"))->trigger(0);
    settle();

    const QString question = QStringLiteral("Quit without saving?");
    activate(window);
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        quit->trigger();
        settle();
        ASSERT_NE(window, nullptr) << "quit without asking";
        AlertController* asked = alertTitled(root(), question);
        ASSERT_NE(asked, nullptr);
        EXPECT_EQ(asked->message(),
                  QStringLiteral("Some of your settings could not be written to the settings file "
                                 "yet. If you quit now, they are lost."));
        typeKey(window, key);
        settle();
        EXPECT_EQ(alertTitled(root(), question), nullptr) << key;
        EXPECT_TRUE(window->isVisible()) << key;
    }

    quit->trigger();
    settle();
    ASSERT_NE(alertTitled(root(), question), nullptr);
    alertTitled(root(), question)->trigger(0);  // Quit and Lose Them
    settle();
    EXPECT_TRUE(window == nullptr || !window->isVisible());
}

TEST_F(MainWindowTest, QuitAsksNothingOnceTheSettingsAreWritten) {
    UnsavedSettings unsaved(loop, settings);
    unsaved.failAWrite();
    settle();
    unsaved.disk.full = false;
    ASSERT_TRUE(unsaved.settings.synchronize());
    alertTitled(root(), QStringLiteral("Settings not saved"))->trigger(0);
    settle();

    window->findChild<QAction*>(QStringLiteral("quitCommand"))->trigger();
    settle();
    EXPECT_TRUE(window == nullptr || !window->isVisible());
}

TEST_F(MainWindowTest, DeletesOtherCustomProfilesAfterConfirmationButNeverTheCurrentOne) {
    profiles.manager(kCorvane).addCustom("Movie");
    connectBoth();
    DeviceCardView* corvane = card(0);
    createProfile(corvane, QStringLiteral("Night"));
    corvane->toggleProfiles();
    // The current custom profile can be renamed but has no delete button.
    EXPECT_TRUE(row(corvane, QStringLiteral("Night"))->editBtn()->isVisibleTo(corvane));
    EXPECT_FALSE(row(corvane, QStringLiteral("Night"))->delBtn()->isVisibleTo(corvane));
    profiles.log.clear();

    click(row(corvane, QStringLiteral("Movie"))->delBtn());
    AlertController* confirm = topAlert(list());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->title(), QStringLiteral("Delete Profile"));
    confirm->trigger(0);  // Cancel
    settle();
    EXPECT_TRUE(profiles.log.empty());

    click(row(corvane, QStringLiteral("Movie"))->delBtn());
    ASSERT_NE(topAlert(list()), nullptr);
    topAlert(list())->trigger(1);  // Delete
    settle();
    EXPECT_EQ(profiles.log, std::vector<std::string>{"type_headset_corvane remove Movie"});
    EXPECT_EQ(row(corvane, QStringLiteral("Movie")), nullptr);
}

// The menu bar stands for the desktop's menu: a screen presented over the window covers its page,
// below the menu bar, so a click on a menu's title opens that menu whatever screen is up, as Alt
// and Down do from the keyboard. The menu takes the keys typed while it is open: Escape closes it
// and hands the keyboard to the menu bar, a second Escape gives it back where it was, and neither
// closes the screen below. Its Quit asks what Ctrl+Q asks.
TEST_F(MainWindowTest, TheMenuBarStaysWithinReachWhateverScreenIsUp) {
    ASSERT_NO_FATAL_FAILURE(activate(window));
    UnsavedSettings unsaved(loop, settings);
    unsaved.failAWrite();
    settle();
    ASSERT_NE(alertTitled(root(), QStringLiteral("Settings not saved")), nullptr);
    alertTitled(root(), QStringLiteral("Settings not saved"))->trigger(0);
    devices.dataModels[HeadsetSubtype::corvane] = std::make_shared<HCV_DataModel>();
    devices.online[HeadsetSubtype::corvane] = true;
    connectBoth();
    QTest::mouseClick(card(0)->deviceImageView(), Qt::LeftButton);
    settle();
    auto* detail = qobject_cast<DeviceDetailViewController*>(root()->topPresentedViewController());
    ASSERT_NE(detail, nullptr) << "no detail screen";
    EXPECT_EQ(detail->geometry(), QRect(root()->mapTo(window, QPoint(0, 0)), root()->size()));
    EXPECT_GE(detail->geometry().top(), window->menuBar()->geometry().bottom() + 1);
    snapshotLightAndDark(window, QStringLiteral("corvane_detail_below_menu_bar"));
    QWidget* focus = focused();

    for (const QString& identifier : {MenuIdentifier::application, MenuIdentifier::view,
                                      MenuIdentifier::window, MenuIdentifier::help}) {
        SCOPED_TRACE(identifier.toStdString());
        QMenu* menu = openMenuByClick(identifier);
        ASSERT_NE(menu, nullptr) << "the click did not reach the menu bar";
        EXPECT_EQ(menu->objectName(), identifier);
        ASSERT_NO_FATAL_FAILURE(closeMenuByEscape());
        EXPECT_EQ(root()->topPresentedViewController(), detail) << "Escape reached the screen";
        EXPECT_EQ(focused(), focus);
    }
    // From the keyboard as well: Alt let go hands the keyboard to the menu bar, Down opens its
    // first menu.
    QTest::keyPress(window->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(window->windowHandle(), Qt::Key_Alt);
    settle();
    EXPECT_EQ(focused(), window->menuBar());
    typeKeyThroughWindow(window, Qt::Key_Down);
    settle();
    const auto* opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(opened, nullptr) << "Down opened no menu";
    EXPECT_EQ(opened->objectName(), MenuIdentifier::application);
    ASSERT_NO_FATAL_FAILURE(closeMenuByEscape());
    EXPECT_EQ(root()->topPresentedViewController(), detail);
    EXPECT_EQ(focused(), focus);

    QMenu* menu = openMenuByClick(MenuIdentifier::application);
    ASSERT_NE(menu, nullptr);
    ASSERT_NO_FATAL_FAILURE(chooseByClick(menu, QStringLiteral("quitCommand")));
    ASSERT_NE(window, nullptr) << "quit without asking";
    EXPECT_TRUE(window->isVisible());
    ASSERT_NE(alertTitled(root(), QStringLiteral("Quit without saving?")), nullptr);
    typeKeyThroughWindow(window, Qt::Key_Escape);
    settle();
    EXPECT_EQ(alertTitled(root(), QStringLiteral("Quit without saving?")), nullptr);
    EXPECT_EQ(root()->topPresentedViewController(), detail);
}

// A HUD over the window covers its page as presented screens do: while one shows, the menu still
// opens by a click.
TEST_F(MainWindowTest, AHudOverTheWindowLeavesTheMenuBarWithinReach) {
    QPointer<HUD> loading = HUD::show();
    settle();
    ASSERT_NE(loading, nullptr);
    ASSERT_TRUE(loading->isShown());
    EXPECT_EQ(loading->geometry(), QRect(root()->mapTo(window, QPoint(0, 0)), root()->size()));
    QMenu* menu = openMenuByClick(MenuIdentifier::help);
    ASSERT_NE(menu, nullptr) << "the click did not reach the menu bar";
    menu->close();
    loading->hideAnimated();
    loop.advance(std::chrono::milliseconds(1500));
    settle();
    EXPECT_EQ(loading, nullptr);
}

TEST_F(MainWindowTest, QuitIsGoneWhileAnUpgradeRunsAndBackAfter) {
    EXPECT_EQ(menuTitles(), (QStringList{QStringLiteral("Quorvel"), QStringLiteral("View"),
                                         QStringLiteral("Window"), QStringLiteral("Help")}));
    EXPECT_TRUE(hasQuit());
    EXPECT_NE(window->findChild<QAction*>(QStringLiteral("fullscreenCommand")), nullptr);
    EXPECT_EQ(window->findChild<QAction*>(QStringLiteral("toolbarCommand")), nullptr);
    EXPECT_EQ(environment.terminatePosts, 1);  // the launch told a running launcher to quit

    FakeFirmwareContext fake(true);
    FirmwareUpdateContext* context = &fake;  // contexts post themselves through their base
    int notAContext = 0;
    NotificationCenter& center = NotificationCenter::defaultCenter();
    center.post("mcv_firmwareUpgradeWillBegin", context);  // mouse lines are not watched
    center.post("hcv_firmwareUpgradeWillBegin", &notAContext);
    EXPECT_TRUE(hasQuit());
    EXPECT_EQ(root()->shieldView(), nullptr);

    center.post("hrd_firmwareUpgradeWillBegin", context);
    EXPECT_FALSE(hasQuit());
    EXPECT_FALSE(appDelegate.canQuitApp);
    // Nor does the window close, however it is asked to.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    ASSERT_NE(root()->shieldView(), nullptr);
    EXPECT_TRUE(root()->shieldView()->isVisible());
    // Over the page; the menu bar stays within reach.
    EXPECT_EQ(root()->shieldView()->geometry(),
              QRect(root()->mapTo(window, QPoint(0, 0)), root()->size()));

    QWidget* shield = root()->shieldView();
    fake.setUpgrading(false);
    center.post("hrd_firmwareUpgradeDidEnd", context);
    EXPECT_TRUE(hasQuit());
    EXPECT_FALSE(root()->shieldView()->isVisible());
    EXPECT_EQ(root()->shieldView(), shield);  // reused, not added again
    EXPECT_EQ(environment.closeButtonStates, (std::vector<bool>{false, true}));
}

// While an upgrade runs the window takes no key, as it takes no click: not Escape, which would
// close the screen in front (the detail screen, and with it the upgrade's page), not Tab, Space
// or Return on its controls, not a shortcut. The menu, opened by a click, takes its own. Once the
// upgrade has ended, the keys work again where they left off.
TEST_F(MainWindowTest, WhileAnUpgradeRunsNoKeyReachesTheWindow) {
    ASSERT_NO_FATAL_FAILURE(activate(window));
    QPointer<AppSettingsViewController> page = new AppSettingsViewController;
    root()->present(page, false);
    settle();
    ASSERT_NE(page, nullptr);
    focusFromKeyboard(page->darkUIStyleBtn);
    // The menus are made anew as an upgrade begins and ends: their shortcuts are counted on the
    // commands of the moment.
    const auto minimizeCount = [this] {
        auto* minimize = window->findChild<QAction*>(QStringLiteral("minimizeCommand"));
        return std::make_unique<QSignalSpy>(minimize, &QAction::triggered);
    };

    FakeFirmwareContext fake(true);
    FirmwareUpdateContext* context = &fake;
    NotificationCenter& center = NotificationCenter::defaultCenter();
    center.post("hcv_firmwareUpgradeWillBegin", context);
    const std::unique_ptr<QSignalSpy> minimized = minimizeCount();
    ASSERT_TRUE(minimized->isValid());
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Space, Qt::NoModifier}, std::pair{Qt::Key_Return, Qt::NoModifier},
          std::pair{Qt::Key_Tab, Qt::NoModifier}, std::pair{Qt::Key_Tab, Qt::ShiftModifier},
          std::pair{Qt::Key_M, Qt::ControlModifier}, std::pair{Qt::Key_Escape, Qt::NoModifier}}) {
        SCOPED_TRACE(QKeySequence(key | modifiers).toString().toStdString());
        typeKey(window, key, modifiers);
        settle();
        // Once a key had closed the page both would be none: first that it is still there.
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(root()->presentedViewController(), page.data());
        EXPECT_EQ(window->focusWidget(), page->darkUIStyleBtn);
        EXPECT_FALSE(Appearance::shared().isDark());
        EXPECT_EQ(minimized->count(), 0);
    }
    // The menu bar lies outside the shield: its menu opens by a click, without Quit, and takes
    // its keys, Escape closing it and nothing else.
    QMenu* menu = openMenuByClick(MenuIdentifier::application);
    ASSERT_NE(menu, nullptr) << "the click did not reach the menu bar";
    EXPECT_EQ(menu->findChild<QAction*>(QStringLiteral("quitCommand")), nullptr);
    EXPECT_NE(menu->findChild<QAction*>(QStringLiteral("aboutCommand")), nullptr);
    ASSERT_NO_FATAL_FAILURE(closeMenuByEscape());
    ASSERT_EQ(root()->presentedViewController(), page.data());
    EXPECT_EQ(window->focusWidget(), page->darkUIStyleBtn);

    fake.setUpgrading(false);
    center.post("hcv_firmwareUpgradeDidEnd", context);
    const std::unique_ptr<QSignalSpy> minimizedAfter = minimizeCount();
    typeKey(window, Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(minimizedAfter->count(), 1);
    ASSERT_NO_FATAL_FAILURE(activate(window));
    typeKey(window, Qt::Key_Space);
    EXPECT_TRUE(Appearance::shared().isDark());
    typeKey(window, Qt::Key_Escape);
    settle();
    EXPECT_EQ(root()->presentedViewController(), nullptr);
}

TEST_F(MainWindowTest, SideMenuOpensLinksAndTheSettingsPage) {
    click(root()->hamburgerButton());
    QPointer<HamburgerMenuViewController> menu =
        qobject_cast<HamburgerMenuViewController*>(root()->presentedViewController());
    ASSERT_NE(menu, nullptr);
    // The panel hangs under the button that opened it, as the window shows them.
    const QPoint underButton = root()->hamburgerButton()->mapTo(
        window, QPoint(0, root()->hamburgerButton()->height() + 8));
    EXPECT_EQ(menu->menuView()->mapTo(window, QPoint(0, 0)), underButton);

    // A click inside the panel between entries keeps the menu; one outside closes it.
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->menuView()->geometry().topLeft() + QPoint(4, 4));
    settle();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(root()->presentedViewController(), menu.data());
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->menuView()->geometry().bottomRight() + QPoint(2, 2));
    EXPECT_EQ(root()->presentedViewController(), nullptr);

    click(root()->hamburgerButton());
    menu = qobject_cast<HamburgerMenuViewController*>(root()->presentedViewController());
    ASSERT_NE(menu, nullptr);
    menu->onTapSupportBtn();
    EXPECT_EQ(root()->presentedViewController(), nullptr);
    click(root()->hamburgerButton());
    menu = qobject_cast<HamburgerMenuViewController*>(root()->presentedViewController());
    ASSERT_NE(menu, nullptr);
    menu->onTapMoreBtn();
    EXPECT_EQ(environment.openedURLs,
              (std::vector<std::string>{"https://support.zentrik.com/quorvel",
                                        "https://www.zentrik.com/quorvel"}));

    click(root()->hamburgerButton());
    menu = qobject_cast<HamburgerMenuViewController*>(root()->presentedViewController());
    ASSERT_NE(menu, nullptr);
    snapshot(window, QStringLiteral("side_menu_light"));
    menu->onTapSettingsBtn();
    settle();
    EXPECT_NE(qobject_cast<AppSettingsViewController*>(root()->presentedViewController()), nullptr);
}

class SettingsPageTest : public MainWindowTest {
  protected:
    // The page, held so that a test finds it gone rather than crashing on it.
    QPointer<AppSettingsViewController> open() {
        QPointer<AppSettingsViewController> page = new AppSettingsViewController;
        root()->present(page, false);
        settle();
        return page;
    }
};

TEST_F(SettingsPageTest, ShowsTheStoredSettingsAndAppliesTheAppearanceAtOnce) {
    QPointer<AppSettingsViewController> page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->lightUIStyleBtn->isChecked());  // nothing stored: light
    EXPECT_TRUE(page->notAutoLaunchBtn->isChecked());
    EXPECT_TRUE(page->autoUpdateDisableBtn->isChecked());
    EXPECT_TRUE(page->lightUIStyleBtn->font().bold());
    EXPECT_FALSE(page->darkUIStyleBtn->font().bold());
    EXPECT_EQ(page->versionInfoView->text(), QStringLiteral("V1.0.0.0"));
    snapshot(window, QStringLiteral("settings_light"));

    click(page->darkUIStyleBtn);
    EXPECT_EQ(DefaultsKeys::app_ui_mode.read(settings), 2);
    EXPECT_TRUE(Appearance::shared().isDark());
    EXPECT_TRUE(page->darkUIStyleBtn->isChecked());
    EXPECT_FALSE(page->lightUIStyleBtn->isChecked());
    snapshot(window, QStringLiteral("settings_dark"));

    click(page->autoUpdateEnableBtn);
    EXPECT_TRUE(DefaultsKeys::app_auto_update.read(settings));
    EXPECT_TRUE(page->autoUpdateEnableBtn->isChecked());

    click(page->lightUIStyleBtn);
    EXPECT_FALSE(Appearance::shared().isDark());
}

TEST_F(SettingsPageTest, LaunchAtLoginShowsWhyItDidNotChange) {
    QPointer<AppSettingsViewController> page = open();
    ASSERT_NE(page, nullptr);
    environment.inApplicationsFolder = false;
    click(page->autoLaunchBtn);
    ASSERT_NE(topAlert(page), nullptr);
    EXPECT_TRUE(topAlert(page)->title().contains(QStringLiteral("Applications")));
    EXPECT_FALSE(page->autoLaunchBtn->isChecked());
    topAlert(page)->trigger(0);
    settle();
    ASSERT_NE(page, nullptr);

    environment.inApplicationsFolder = true;
    environment.loginItemSucceeds = false;
    click(page->autoLaunchBtn);
    ASSERT_NE(topAlert(page), nullptr);
    EXPECT_EQ(topAlert(page)->title(), QStringLiteral("Operation failed"));
    EXPECT_FALSE(page->autoLaunchBtn->isChecked());
    topAlert(page)->trigger(0);
    settle();
    ASSERT_NE(page, nullptr);

    environment.loginItemSucceeds = true;
    click(page->autoLaunchBtn);
    EXPECT_EQ(topAlert(page), nullptr);
    EXPECT_TRUE(page->autoLaunchBtn->isChecked());
    EXPECT_TRUE(DefaultsKeys::app_launch_on_restart.read(settings));
    EXPECT_EQ(environment.terminatePosts, 2);  // one at launch, one after the change
}

TEST_F(SettingsPageTest, ALanguageChangeEndsTheAppOnlyOnceTheNewInstanceStarted) {
    std::vector<int> exits;
    setApplicationExitHandler([&](int code) { exits.push_back(code); });
    setLanguage(settings, AppLanguage::English);
    QPointer<AppSettingsViewController> page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->langEnBtn->isChecked());

    click(page->langEnBtn);  // the language in force: nothing to ask
    EXPECT_EQ(topAlert(page), nullptr);

    click(page->langDeBtn);
    EXPECT_EQ(currentLanguage(settings), AppLanguage::German);
    ASSERT_NE(topAlert(page), nullptr);
    topAlert(page)->trigger(1);  // No
    settle();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(environment.launchCount, 0);
    // The page marks the stored language, the one the next start takes, in either appearance.
    for (const bool dark : {true, false}) {
        setDark(dark);
        for (const auto& [button, marked] :
             {std::pair{page->langDeBtn, true}, std::pair{page->langEnBtn, false}}) {
            EXPECT_EQ(button->isChecked(), marked) << button->objectName().toStdString() << dark;
        }
    }

    environment.launchSucceeds = false;
    click(page->langFrBtn);
    ASSERT_NE(topAlert(page), nullptr);
    topAlert(page)->trigger(0);  // Yes, but the new instance does not start
    settle();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(environment.launchCount, 1);
    EXPECT_TRUE(exits.empty());
    EXPECT_TRUE(window->isEnabled());
    ASSERT_NE(topAlert(page), nullptr);
    EXPECT_TRUE(topAlert(page)->title().contains(QStringLiteral("could not restart")));
    topAlert(page)->trigger(0);
    settle();
    ASSERT_NE(page, nullptr);

    environment.launchSucceeds = true;
    click(page->langNlBtn);
    ASSERT_NE(topAlert(page), nullptr);
    topAlert(page)->trigger(0);
    EXPECT_EQ(exits, std::vector<int>{0});
    setApplicationExitHandler([](int code) { QCoreApplication::exit(code); });
}

// The alert that Quorvel could not restart comes over the question that asked to restart, which
// has gone by the time the alert goes: the focus stays on the settings page itself rather than
// passing on to whatever control comes next (the page's close button). Space closes nothing, and
// Tab goes on within the page.
TEST_F(SettingsPageTest, AfterAFailedRestartTheFocusStaysOnThePageAndSpaceClosesNothing) {
    ASSERT_NO_FATAL_FAILURE(activate(window));
    environment.launchSucceeds = false;
    QPointer<AppSettingsViewController> page = open();
    ASSERT_NE(page, nullptr);
    focusFromKeyboard(page->langFrBtn);
    pressKey(Qt::Key_Space);
    ASSERT_NE(topAlert(page), nullptr);
    pressKey(Qt::Key_Tab);  // from No to Yes
    pressKey(Qt::Key_Space);
    ASSERT_NE(topAlert(page), nullptr);
    EXPECT_TRUE(topAlert(page)->title().contains(QStringLiteral("could not restart")));
    pressKey(Qt::Key_Space);  // OK
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(topAlert(page), nullptr);

    pressKey(Qt::Key_Space);
    ASSERT_NE(page, nullptr) << "Space closed the settings page";
    EXPECT_EQ(root()->presentedViewController(), page.data());
    pressKey(Qt::Key_Tab);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isAncestorOf(focused())) << describeControl(focused());
}

// A language the disk does not take would be gone after a restart: the page says so and offers
// none.
TEST_F(SettingsPageTest, ALanguageThatCannotBeStoredIsSaidAndNoRestartIsOffered) {
    std::vector<int> exits;
    setApplicationExitHandler([&](int code) { exits.push_back(code); });
    UnsavedSettings unsaved(loop, settings);
    setLanguage(unsaved.settings, AppLanguage::English);
    QPointer<AppSettingsViewController> page = open();
    ASSERT_NE(page, nullptr);
    unsaved.disk.full = true;

    click(page->langDeBtn);
    AlertController* said = alertTitled(root(), QStringLiteral("Language not saved"));
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->message(),
              QStringLiteral("The new language could not be written to the settings file, so "
                             "Quorvel does not restart now. The disk may be full. Quorvel saves "
                             "the choice as soon as the file can be written again; it takes "
                             "effect at the next start."));
    said->trigger(0);
    settle();
    EXPECT_EQ(alertTitled(root(), QStringLiteral("Language not saved")), nullptr);
    for (BaseViewController* shown : root()->presentedChain()) {
        if (auto* alert = qobject_cast<AlertController*>(shown)) {
            EXPECT_FALSE(alert->message().contains(QStringLiteral("restart immediately")));
        }
    }
    EXPECT_EQ(environment.launchCount, 0);
    EXPECT_TRUE(exits.empty());
    setApplicationExitHandler([](int code) { QCoreApplication::exit(code); });
}

using HudTest = UiFixture;

TEST_F(HudTest, AppearsInALaterTurnAndAMessageGoesAfterItsTime) {
    QWidget host;
    host.resize(400, 300);
    host.show();
    QPointer<HUD> message = HUD::showWithMsg(QStringLiteral("Saved"), -1, &host);
    EXPECT_FALSE(message->isShown());
    loop.runPending();
    EXPECT_TRUE(message->isShown());
    EXPECT_EQ(message->mode(), HUD::Mode::text);
    loop.advance(std::chrono::milliseconds(1499));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(message, nullptr);
    loop.advance(std::chrono::milliseconds(1));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(message, nullptr);

    // A loading HUD hidden right away still shows for its minimum time.
    QPointer<HUD> loading = HUD::showLoading(QString(), QStringLiteral("<b>Busy</b>"), &host, 0.5);
    loading->hideAnimated();
    loop.advance(std::chrono::milliseconds(500));
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(loading->isShown());
    EXPECT_EQ(loading->labelText(), QStringLiteral("Busy"));
    loop.advance(std::chrono::milliseconds(1500));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(loading, nullptr);
}

}  // namespace
}  // namespace quorvel::testing

namespace quorvel::testing {
namespace {

using HoverTest = UiFixture;

TEST_F(HoverTest, ReportsEnteringOnceAndLeavingOnce) {
    QWidget view;
    std::vector<bool> reports;
    addMouseoverHandler(&view, [&](bool inside) { reports.push_back(inside); });
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &enter);
    QCoreApplication::sendEvent(&view, &move);
    QCoreApplication::sendEvent(&view, &leave);
    EXPECT_EQ(reports, (std::vector<bool>{true, false}));

    HamburgerMenuButton button;
    QCoreApplication::sendEvent(&button, &enter);
    EXPECT_TRUE(button.property("hovered").toBool());
    QCoreApplication::sendEvent(&button, &leave);
    EXPECT_FALSE(button.property("hovered").toBool());
}

}  // namespace
}  // namespace quorvel::testing

namespace quorvel::testing {
namespace {

// The View menu's full-screen command says what choosing it does, in the user's language: once it
// has put the window in full screen, it reads "Exit Full Screen", and chosen again, it puts the
// window back and reads "Enter Full Screen" again.
TEST_F(MainWindowTest, TheFullScreenCommandSaysWhatItDoesInEveryLanguage) {
    struct Words {
        AppLanguage language;
        const char* enter;
        const char* exit;
    };
    const std::vector<Words> table{
        {AppLanguage::English, "Enter Full Screen", "Exit Full Screen"},
        {AppLanguage::German, "Vollbildmodus aktivieren", "Vollbildmodus beenden"},
        {AppLanguage::Dutch, "Schermvullende weergave activeren",
         "Schermvullende weergave deactiveren"},
        {AppLanguage::Polish, "Włącz pełny ekran", "Wyłącz pełny ekran"},
        {AppLanguage::Czech, "Přejít na celou obrazovku", "Ukončit režim celé obrazovky"},
        {AppLanguage::French, "Passer en mode plein écran", "Quitter le mode plein écran"},
    };
    const auto command = [this] {
        return window->findChild<QMenu*>(MenuIdentifier::view)
            ->findChild<QAction*>(QStringLiteral("fullscreenCommand"));
    };
    for (const Words& words : table) {
        SCOPED_TRACE(std::string(rawValue(words.language)));
        ASSERT_TRUE(installInterfaceLanguage(words.language));
        delete window.data();
        window = scene->connectScene(appDelegate);
        settle();
        EXPECT_EQ(command()->text(), QString::fromUtf8(words.enter));
        command()->trigger();
        settle();
        EXPECT_TRUE(window->isFullScreen());
        EXPECT_EQ(command()->text(), QString::fromUtf8(words.exit));
        command()->trigger();
        settle();
        EXPECT_FALSE(window->isFullScreen());
        EXPECT_EQ(command()->text(), QString::fromUtf8(words.enter));
    }
    ASSERT_TRUE(installInterfaceLanguage(AppLanguage::English));
}

TEST_F(MainWindowTest, ScreensShowTheInstalledLanguage) {
    ASSERT_TRUE(installInterfaceLanguage(AppLanguage::German));
    delete window.data();
    window = scene->connectScene(appDelegate);
    settle();
    auto* title = window->findChild<QLabel*>(QStringLiteral("blankTitleLabel"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Kein Gerät verbunden"));
    EXPECT_EQ(menuTitles().back(), QStringLiteral("Hilfe"));
    snapshot(window, QStringLiteral("empty_page_de"));
    auto* page = new AppSettingsViewController;  // NOLINT(cppcoreguidelines-owning-memory)
    root()->present(page, false);
    settle();
    EXPECT_EQ(page->appSettingTitle->text(), QStringLiteral("Einstellungen"));
    snapshot(window, QStringLiteral("settings_de"));
    ASSERT_TRUE(installInterfaceLanguage(AppLanguage::English));
}

}  // namespace
}  // namespace quorvel::testing
