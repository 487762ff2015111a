// Every page of every line's detail screen, with every scene and group of a page open and every
// keyboard switch feature shown with every key chosen, in each of the six interface languages and
// in both appearances: no text is cut, shortened or drawn over another text. Each test builds one
// line's screen in one language and walks its pages, so that each test is short and ctest runs
// them side by side. Every alert and question the application asks is checked the same way, a
// test for each language and part of the application.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/StackView.h"
#include "Device/Managers/HeadsetManagerFixture.h"
#include "Features/Common/AppUpdater/UI/StandardUpdaterDriver.h"
#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"
#include "Features/DeviceDetail/EveryDetailScreen.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/ButtonActionTargetView.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViewModels.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViews.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturesViewModel.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenDeviceOf.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetTouchControls.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetVoiceTestMic.h"
#include "Features/DeviceDetail/Headset/Common/TouchControlsResetAlertView.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchEditorLine.h"
#include "Features/DeviceDetail/Headset/Rondel3/Views/TouchControlViews/HRD_TouchControlsView.h"
#include "Features/DeviceDetail/Keyboard/KeyboardTestSupport.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchPreviewViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncListView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncsView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/MacroEditor/KPX_MacroEditorViewController.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/MacroEditor/KPX_MacroRecorderView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchDistanceView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchFeaturesView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchRapidTriggerView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/KPX_SwitchPreviewView.h"
#include "Features/DeviceDetail/Mouse/Views/Funcs/MouseBtnSettingsView.h"
#include "Features/DeviceDetail/Mouse/Views/Funcs/MouseFuncsView.h"
#include "Features/DeviceDetail/Mouse/Views/MouseCardStyle.h"
#include "Features/MainUI/Controllers/AppDelegate.h"
#include "Features/MainUI/Controllers/AppSettingsViewController.h"
#include "Features/MainUI/Controllers/DeviceCardView.h"
#include "Features/MainUI/Controllers/DevicesViewController.h"
#include "Features/MainUI/Controllers/MainViewController.h"
#include "Features/MainUI/Controllers/SceneDelegate.h"
#include "Features/Manager/Profiles/ProfileManagerBase.h"
#include "Shared/Bridge/MacKeyCodes.h"
#include "Simulated/SimulatedAudioRecorder.h"
#include "Support/FixtureFiles.h"
#include "UiSupport/AlertSites.h"
#include "UiSupport/TextFit.h"
#include "UiSupport/UnsavedSettings.h"

namespace quorvel::testing {
namespace {

// The alerts and questions of the application, in parts that a test each walks: the alerts of the
// shell (the device list, the window, the settings' store), of the settings page, of the updater
// and of the detail screens, and the touch controls' reset questions.
enum class AlertPart { shell, settingsPage, updater, detailScreens, resetQuestions };
constexpr std::array<AlertPart, 5> alertParts{AlertPart::shell, AlertPart::settingsPage,
                                              AlertPart::updater, AlertPart::detailScreens,
                                              AlertPart::resetQuestions};
constexpr std::array<const char*, 5> alertPartNames{"shell", "settingsPage", "updater",
                                                    "detailScreens", "resetQuestions"};

class TextFitTest : public EveryDetailScreenTest {
  protected:
    // Opens the screen of `line` in `language`, shows each page and collects what does not fit,
    // in both appearances and again after switching back. Saves a picture of each page in both
    // appearances when snapshots are asked for.
    void expectEveryTextFits(AppLanguage language, const std::string& line) {
        ASSERT_NO_FATAL_FAILURE(useLanguage(language));
        const QString code = QString::fromUtf8(rawValue(language).data());
        DeviceDetailViewController* screen = makeScreen(line);
        root->present(screen, false);
        settle();
        // The EQ page in its custom mode, where the most is shown: the bands and the reset.
        if (auto* headsetScreen = qobject_cast<HeadsetDetailViewController*>(screen)) {
            headsetScreen->viewModel()->soundEQs()->selectType(2);
        }
        // Cards that fade in on showing are checked and pictured as they end up.
        forEachPage(screen, [&](std::size_t index, QPushButton* /*pageButton*/) {
            QString name = QStringLiteral("fit_%1_page%2_%3")
                               .arg(QString::fromStdString(line))
                               .arg(index)
                               .arg(code);
            expectPageFits(screen, name);
            expectEverySceneFits(screen, name);
            expectEveryGroupFits(screen, name);
            expectEverySwitchFeatureFits(screen, name);
            return true;
        });
        root->dismiss(false);
        settle();
    }

    // The alerts and questions of `part`, as the application asks them in `language`: each in
    // both appearances, over the application's window.
    void expectEveryAlertAndQuestionFits(AppLanguage language, AlertPart part) {
        ASSERT_NO_FATAL_FAILURE(useLanguage(language));
        const QString code = QString::fromUtf8(rawValue(language).data());
        if (part == AlertPart::resetQuestions) {
            expectEveryResetQuestionFits(code);
            return;
        }
        ASSERT_NO_FATAL_FAILURE(openShell());
        for (const Asked& asked : alertsOf(part)) {
            asked.ask();
            loop.advance(std::chrono::seconds(1));
            settle();
            AlertController* alert = alertInFront();
            if (alert == nullptr) {
                ADD_FAILURE() << asked.name.toStdString() << " asked nothing";
            } else {
                expectPageFits(alert, QStringLiteral("fit_alert_%1_%2").arg(asked.name, code),
                               shellWindow);
            }
            closeEverything();
        }
        closeShell();
    }

    // The touch controls' reset question of each headset line that has one.
    void expectEveryResetQuestionFits(const QString& code) {
        registerHRDColors();
        for (const HeadsetScreenTraits* traits :
             {&corvaneScreenTraits(), &pallixScreenTraits(), &tamberScreenTraits()}) {
            if (traits->registerColors != nullptr) {
                traits->registerColors();
            }
        }
        for (const auto& [line, texts] : resetQuestions()) {
            HeadsetTouchControlsResetAlertView panel(texts);
            panel.show();
            settle();
            expectPageFits(&panel, QStringLiteral("fit_question_%1_reset_%2").arg(line, code));
        }
    }

    // The touch controls' reset question of each headset line that has one.
    static std::vector<std::pair<QString, TouchResetQuestion>> resetQuestions() {
        return {
            {QStringLiteral("hcv"), touchControlsResetQuestion(corvaneScreenTraits())},
            {QStringLiteral("hpx"), touchControlsResetQuestion(pallixScreenTraits())},
            {QStringLiteral("htb"), touchControlsResetQuestion(tamberScreenTraits())},
            {QStringLiteral("hrd"), hrdTouchControlsResetQuestion()},
        };
    }

    // Where the application makes an alert: a file of the sources and a piece of the code that
    // tells that place from the file's other alerts (see AlertSite).
    struct MadeAt {
        const char* file;
        const char* code;
    };
    // An alert as the application asks it, and where it is made; the name tells it in a failure
    // and names its pictures.
    struct Asked {
        QString name;
        MadeAt madeAt;
        std::function<void()> ask;
    };

    // Every alert of the application, each asked by driving its screen or service into the state
    // that asks it, else by the application's own function that asks it, over the application's
    // window.
    std::vector<Asked> everyAlert() {
        std::vector<Asked> alerts;
        for (const AlertPart part : alertParts) {
            std::vector<Asked> ofPart = alertsOf(part);
            std::move(ofPart.begin(), ofPart.end(), std::back_inserter(alerts));
        }
        return alerts;
    }

    // The alerts of one part of the application.
    std::vector<Asked> alertsOf(AlertPart part) {
        std::vector<Asked> alerts;
        const auto add = [&alerts](const QString& name, MadeAt madeAt, std::function<void()> ask) {
            alerts.push_back({name, madeAt, std::move(ask)});
        };
        switch (part) {
            case AlertPart::shell:
                addShellAlerts(add);
                break;
            case AlertPart::settingsPage:
                addSettingsPageAlerts(add);
                break;
            case AlertPart::updater:
                addUpdaterAlerts(add);
                break;
            case AlertPart::detailScreens:
                addDetailScreenAlerts(add);
                break;
            case AlertPart::resetQuestions:
                break;
        }
        return alerts;
    }
    using AddAlert = std::function<void(const QString&, MadeAt, std::function<void()>)>;

    // The device list's, the window's and the settings' store's.
    void addShellAlerts(const AddAlert& add) {
        constexpr const char* main = "Sources/Features/MainUI/Controllers/MainViewController.cpp";
        constexpr const char* card = "Sources/Features/MainUI/Controllers/DeviceCardView.cpp";
        constexpr const char* scene = "Sources/Features/MainUI/Controllers/SceneDelegate.cpp";
        constexpr const char* kit = "Sources/Common/UIKit/AlertController.cpp";
        // The settings' store says so when the disk stops taking its writes.
        const auto notSaved = [](SettingsNotSaved said) {
            NotificationCenter::defaultCenter().post(
                std::string(DurableSettingsStore::notSavedNotification),
                NotificationObject::value(std::move(said)));
        };
        add(QStringLiteral("settings_not_saved"), {main, "\"alert_settings_not_written_title\""},
            [=] {
                notSaved({true, std::nullopt});
            });
        add(QStringLiteral("settings_cannot_be_saved"),
            {main, "\"alert_settings_cannot_be_saved_title\""}, [=] {
                notSaved({false, std::nullopt});
            });
        using Kind = SettingsWriteProblem::Kind;
        for (const Kind kind : {Kind::diskFull, Kind::notPermitted, Kind::folderNotMade,
                                Kind::tooLarge, Kind::unreadFileKept, Kind::other}) {
            add(QStringLiteral("settings_cannot_be_saved_reason%1").arg(static_cast<int>(kind)),
                {main, "\"alert_settings_cannot_be_saved_title\""}, [=] {
                    notSaved({false, SettingsWriteProblem{kind, "detail"}});
                });
        }

        // The Corvane card lists the custom profiles Movie and Music beside the presets.
        add(QStringLiteral("profile_name_empty"), {card, "why.title"},
            [this] { renameProfile(QStringLiteral("Music"), QStringLiteral("   ")); });
        add(QStringLiteral("profile_name_preset"), {card, "why.title"},
            [this] { createProfile(QStringLiteral("gaming")); });
        add(QStringLiteral("profile_name_taken"), {card, "why.title"},
            [this] { createProfile(QStringLiteral("Music")); });
        add(QStringLiteral("profile_no_room"), {card, "why.title"}, [this] {
            profiles.manager(corvaneType).copyRefusal = ProfileError::noRoom;
            createProfile(QStringLiteral("Night"));
            profiles.manager(corvaneType).copyRefusal.reset();
        });
        add(QStringLiteral("profile_rename"), {card, "\"alert_profile_edit\""}, [this] {
            openProfiles();
            click(profileRow(QStringLiteral("Music"))->editBtn());
        });
        add(QStringLiteral("profile_delete"), {card, "\"alert_profile_delete_title\""}, [this] {
            openProfiles();
            click(profileRow(QStringLiteral("Music"))->delBtn());
        });
        // A row of the profile in use offers no delete: no tap gets here.
        add(QStringLiteral("profile_not_deleted"), {card, "\"alert_profile_cannot_be_deleted\""},
            [] { showCurrentProfileCannotBeDeleted(); });
        // The headset's manager has no data model yet; then it has one, but the headset is off.
        add(QStringLiteral("headset_turn_on"), {card, "\"device_card_alert_open_headset\""},
            [this] { QTest::mouseClick(corvaneCard()->deviceImageView(), Qt::LeftButton); });
        add(QStringLiteral("headset_offline"), {kit, "showOpenHeadsetTips"}, [this] {
            devices.dataModels[HeadsetSubtype::corvane] = std::make_shared<HCV_DataModel>();
            QTest::mouseClick(corvaneCard()->deviceImageView(), Qt::LeftButton);
            devices.dataModels.clear();
        });

        add(QStringLiteral("about"), {scene, "QUORVEL_VERSION"},
            [this] { menuCommand(QStringLiteral("aboutCommand"))->trigger(); });
        add(QStringLiteral("link_not_opened"),
            {"Sources/Features/MainUI/Controllers/AppLinks.cpp", "\"alert_link_not_opened_title\""},
            [this] {
                // No browser takes the link.
                environment.bridgeAvailable = false;
                menuCommand(QStringLiteral("helpCommand"))->trigger();
                environment.bridgeAvailable = true;
            });
        add(QStringLiteral("quit_unsaved"), {scene, "\"alert_quit_unsaved_title\""}, [this] {
            unsavedSettings.emplace(loop, settings);
            unsavedSettings->failAWrite();
            settle();
            shellWindow->close();
        });
    }

    void addSettingsPageAlerts(const AddAlert& add) {
        constexpr const char* page =
            "Sources/Features/MainUI/Controllers/AppSettingsViewController.cpp";
        add(QStringLiteral("launch_not_in_applications"),
            {page, "\"alert_app_no_in_applications_folder\""}, [this] {
                environment.inApplicationsFolder = false;
                click(openSettings()->autoLaunchBtn);
                environment.inApplicationsFolder = true;
            });
        add(QStringLiteral("launch_failed"), {page, "\"alert_set_open_app_on_restart_failed\""},
            [this] {
                environment.loginItemSucceeds = false;
                click(openSettings()->autoLaunchBtn);
                environment.loginItemSucceeds = true;
            });
        add(QStringLiteral("language_restart"), {page, "\"alert_before_change_language\""},
            [this] { chooseAnotherLanguage(openSettings()); });
        add(QStringLiteral("language_relaunch_failed"), {page, "\"alert_relaunch_failed\""},
            [this] {
                AppSettingsViewController* settingsPage = openSettings();
                chooseAnotherLanguage(settingsPage);
                ASSERT_NE(topAlert(settingsPage), nullptr);
                environment.launchSucceeds = false;
                topAlert(settingsPage)->trigger(0);  // restart now
                environment.launchSucceeds = true;
            });
        add(QStringLiteral("language_not_saved"), {page, "\"alert_language_not_saved_title\""},
            [this] {
                unsavedSettings.emplace(loop, settings);
                ASSERT_TRUE(setLanguage(unsavedSettings->settings, currentLanguage(settings)));
                AppSettingsViewController* settingsPage = openSettings();
                // The disk stopped taking the settings a moment ago, and the user was told.
                unsavedSettings->failAWrite();
                settle();
                ASSERT_NE(alertInFront(), nullptr);
                alertInFront()->trigger(0);
                settle();
                chooseAnotherLanguage(settingsPage);
            });
    }

    // The updater's, as its driver asks them.
    void addUpdaterAlerts(const AddAlert& add) {
        constexpr const char* driver =
            "Sources/Features/Common/AppUpdater/UI/StandardUpdaterDriver.cpp";
        const auto offer = [this](bool installable) {
            AppcastItem item;
            item.version = item.displayVersion = "1.0.1.0";
            item.infoURL = "https://example.invalid/release";
            UpdateFoundState state;
            state.installable = installable;
            updater->showUpdateFound(item, state, [](UpdateChoice) {});
        };
        add(QStringLiteral("update_offer"), {driver, "offer_->title()"}, [=] { offer(true); });
        add(QStringLiteral("update_offer_only"), {driver, "offer_->title()"},
            [=] { offer(false); });
        add(QStringLiteral("update_progress"), {driver, "progress_.title()"},
            [this] { updater->showDownloadInitiated({}); });
        add(QStringLiteral("update_ready"), {driver, "\"updater_ready_title\""},
            [this] { updater->showReadyToInstallAndRelaunch([](UpdateChoice) {}); });
        add(QStringLiteral("update_error"), {driver, "\"updater_error_title\""},
            [this] { updater->showUpdaterError(UpdaterError{}, [] {}); });
        // Installed, but the user stayed rather than lose their work: the version offered is
        // named.
        add(QStringLiteral("update_installed"), {driver, "\"updater_installed_title\""}, [=, this] {
            offer(true);
            closeEverything();
            updater->showUpdateInstalledAndRelaunched(false, [] {});
        });
    }

    // The detail screens', each screen opened over the window as a tap on its card opens it.
    void addDetailScreenAlerts(const AddAlert& add) {
        constexpr const char* kit = "Sources/Common/UIKit/AlertController.cpp";
        constexpr const char* testMic =
            "Sources/Features/DeviceDetail/Headset/Common/HeadsetVoiceTestMic.cpp";
        const std::pair<QString, std::function<DeviceDetailViewController*()>> mice[] = {
            {QStringLiteral("mtb"),
             [] {
                 return makeMouseScreen<MTB_ViewController, MTB_DataModel, MTB_Profile>(
                     DeviceType::mouse(MouseSubtype::tamber));
             }},
            {QStringLiteral("mcv"),
             [] {
                 return makeMouseScreen<MCV_ViewController, MCV_DataModel, MCV_Profile>(
                     DeviceType::mouse(MouseSubtype::corvane));
             }},
        };
        for (const auto& [line, make] : mice) {
            add(line + QStringLiteral("_reset"),
                {"Sources/Features/DeviceDetail/Mouse/Views/Funcs/MouseBtnSettingsView.cpp",
                 "\"reset_btn_alert\""},
                [this, make = make] {
                    click(shownOnSomePage<MouseBtnSettingsView>(open(make()))->resetBtn());
                });
        }

        constexpr const char* tenths =
            "Sources/Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/"
            "KPX_SwitchFeatureSupport.cpp";
        add(QStringLiteral("kpx_distance_invalid"), {tenths, "alertTitle"}, [this] {
            typeInvalidValue(shownOnSwitchFeature<KPX_SwitchDistanceView>()->distanceTextField());
        });
        add(QStringLiteral("kpx_sensitivity_invalid"), {tenths, "alertTitle"}, [this] {
            typeInvalidValue(
                shownOnSwitchFeature<KPX_SwitchRapidTriggerView>()->senditivityValueLabel());
        });

        constexpr const char* editor =
            "Sources/Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/MacroEditor/"
            "KPX_MacroEditorViewController.cpp";
        add(QStringLiteral("macro_incomplete"), {editor, "\"kpx_macro_save_alert_1\""},
            [this] { click(openMacroEditor({})->saveBtn()); });
        add(QStringLiteral("macro_not_saved"), {editor, "\"kpx_macro_save_alert_title\""}, [this] {
            KPX_MacroEditorViewController* opened = openMacroEditor({});
            recordMacro(opened);
            settings.setCapacity(settings.usedBytes());
            click(opened->saveBtn());
            settings.setCapacity(std::nullopt);
        });
        add(QStringLiteral("macro_exit_modified"), {editor, "QString(), message"}, [this] {
            KPX_MacroEditorViewController* opened = openMacroEditor(macros->macroList().front());
            QTest::keyClicks(opened->nameTextField(), QStringLiteral(" 2"));
            click(opened->exitBtn());
        });
        add(QStringLiteral("macro_exit_unsaved"), {editor, "QString(), message"}, [this] {
            KPX_MacroEditorViewController* opened = openMacroEditor({});
            recordMacro(opened);
            click(opened->exitBtn());
        });

        // The microphone test asks the headset whether its microphone is open: without a headset
        // that answers it takes it as closed. An open one is recorded from, here without an audio
        // input, then with one the user does not permit.
        add(QStringLiteral("mic_open"), {kit, "showMicOpenTips"}, [this] {
            click(shownOnSomePage<HeadsetVoiceTestMicView>(openCorvane())->recordBtn());
        });
        add(QStringLiteral("voice_test_no_input"), {testMic, "QString::fromStdString(error)"},
            [this] { recordOnCorvaneHeadset(nullptr); });
        add(QStringLiteral("microphone_denied"),
            {testMic, "\"alert_microphone_permission_denied_title\""}, [this] {
                audio = std::make_unique<SimulatedAudioRecorder>(loop);
                audio->permissionGranted = false;
                recordOnCorvaneHeadset(audio.get());
            });
        // A headset on firmware 1.0.2.2 cannot take EQ settings: its EQ page says so as it shows.
        add(QStringLiteral("eq_not_supported"), {kit, "showEQNotSupportTips"}, [this] {
            HeadsetDetailViewController* screen =
                openOnCorvaneHeadset(nullptr, [](SimulatedHeadsetState& state) {
                    state.deviceVersion = {1, 0, 2, 2};
                });
            shownOnSomePage<HeadsetSoundEQsView>(screen);
            settleHeadset();
        });
        // Which picked firmware file a page refuses follows its line's firmware rules, which the
        // firmware pages' tests walk; here the refusal is asked by the application's own function.
        add(QStringLiteral("firmware_invalid"), {kit, "showFirmwareVersionInvalid"},
            [this] { MessageBoxUtils::showFirmwareVersionInvalid(openCorvane()); });
    }

    // The reset questions are asked inside the touch controls' card, each line's in its words.
    static std::vector<MadeAt> questionsMadeAt() {
        return {{"Sources/Features/DeviceDetail/Headset/Common/TouchControlsResetAlertView.h",
                 "HeadsetTouchControlsResetAlertView"}};
    }

    // The application's window as main makes it, on the fakes, with a Corvane headset whose card
    // lists the custom profiles Movie and Music besides the presets, and a Rondel 3 headset.
    void openShell() {
        profiles.manager(corvaneType).addCustom("Movie");
        profiles.manager(corvaneType).addCustom("Music");
        shellDelegate = std::make_unique<AppDelegate>();
        shellScene = std::make_unique<SceneDelegate>();
        shellWindow = shellScene->connectScene(*shellDelegate);
        shellDelegate->didFinishLaunching();
        settle();
        devices.connect(HeadsetSubtype::corvane);
        settle();
        devices.connect(HeadsetSubtype::rondel3);
        settle();
        ASSERT_NE(corvaneCard(), nullptr);
    }
    void closeShell() {
        delete shellWindow.data();
        settle();
        shellScene.reset();
        shellDelegate.reset();
        setKeyWindowRootViewController(root);
    }
    MainViewController* shellRoot() const { return shellWindow->rootViewController(); }
    // Every screen of the window that presents something: a screen presents on the part of it
    // that asks (the device list, a page of a detail screen), not only on the window's root.
    std::vector<BaseViewController*> presenters() const {
        std::vector<BaseViewController*> found;
        for (BaseViewController* screen : shellWindow->findChildren<BaseViewController*>()) {
            if (screen->presentedViewController() != nullptr) {
                found.push_back(screen);
            }
        }
        return found;
    }
    // The alert over all else: the last of its presenter's chain, the window's root's first.
    AlertController* alertInFront() const {
        if (AlertController* alert = topAlert(shellRoot())) {
            return alert;
        }
        for (BaseViewController* presenter : presenters()) {
            if (AlertController* alert = topAlert(presenter)) {
                return alert;
            }
        }
        return nullptr;
    }

    // Back to the window's device list as it opened, with the settings as they were.
    void closeEverything() {
        for (auto shown = presenters(); !shown.empty(); shown = presenters()) {
            shown.front()->dismiss(false);
            settle();
        }
        for (DeviceCardView* card : shellRoot()->devicesVC()->cardViews()) {
            if (card->model()->isCreateNewProfileMode) {
                card->leaveNameEntry();
            }
            card->setShowProfiles(false);
        }
        unsavedSettings.reset();
        audio.reset();
        corvaneHeadset.reset();
        settle();
    }

    DeviceCardView* corvaneCard() const {
        for (DeviceCardView* card : shellRoot()->devicesVC()->cardViews()) {
            if (card->model()->deviceType() == corvaneType) {
                return card;
            }
        }
        return nullptr;
    }
    void openProfiles() {
        corvaneCard()->setShowProfiles(true);
        settle();
    }
    DeviceCardProfileCell* profileRow(const QString& title) const {
        for (DeviceCardProfileCell* cell : corvaneCard()->profileCells()) {
            if (cell->title == title) {
                return cell;
            }
        }
        ADD_FAILURE() << "no profile row " << title.toStdString();
        return nullptr;
    }
    // Types `name` as a new profile's on the Corvane card, as the user does.
    void createProfile(const QString& name) {
        openProfiles();
        for (DeviceCardProfileCell* cell : corvaneCard()->profileCells()) {
            if (cell->isCreateNew) {
                click(cell->profileBtn());
            }
        }
        corvaneCard()->createProfileTextField()->setText(name);
        QTest::keyClick(corvaneCard()->createProfileTextField(), Qt::Key_Return);
    }
    void renameProfile(const QString& title, const QString& name) {
        openProfiles();
        click(profileRow(title)->editBtn());
        settle();
        AlertController* rename = alertInFront();
        ASSERT_NE(rename, nullptr);
        rename->textFields().front()->setText(name);
        rename->trigger(0);  // Done
    }
    QAction* menuCommand(const QString& name) const {
        auto* command = shellWindow->findChild<QAction*>(name);
        EXPECT_NE(command, nullptr) << name.toStdString();
        return command;
    }

    AppSettingsViewController* openSettings() {
        auto* page = new AppSettingsViewController;  // NOLINT(cppcoreguidelines-owning-memory)
        shellRoot()->present(page, false);
        settle();
        return page;
    }
    // A language other than the stored one, which asks to restart.
    void chooseAnotherLanguage(AppSettingsViewController* page) {
        const bool english = currentLanguage(standardUserDefaults()) == AppLanguage::English;
        click(english ? page->langDeBtn : page->langEnBtn);
        settle();
    }

    template <typename Screen>
    Screen* open(Screen* screen) {
        shellRoot()->present(screen, false);
        settle();
        return screen;
    }
    HeadsetDetailViewController* openCorvane(AudioRecorderPort* withAudio = nullptr) {
        HeadsetDetailViewController* screen =
            makeHeadsetScreen(corvaneScreenTraits(), &HCV_makePageConfigs);
        screen->services.audio = withAudio;
        return open(screen);
    }
    // The Corvane screen on a simulated Corvane headset behind its dongle, which answers the
    // screen as a real one does; `state` sets what the headset reports before the screen opens.
    HeadsetDetailViewController* openOnCorvaneHeadset(
        AudioRecorderPort* withAudio,
        const std::function<void(SimulatedHeadsetState&)>& state = {}) {
        corvaneHeadset = std::make_unique<CorvaneHeadset>();
        corvaneHeadset->connect();
        if (state) {
            corvaneHeadset->headset->modifyState(state);
            corvaneHeadset->manager->sendHeadsetDeviceVersionGetCMD();
        }
        settleHeadset();
        HeadsetDetailViewController* screen =
            makeHeadsetScreen(corvaneScreenTraits(), &HCV_makePageConfigs);
        screen->services.device = std::make_shared<HeadsetScreenDeviceOf<HeadsetSubtype::corvane>>(
            corvaneHeadset->manager);
        screen->services.runLoop = &corvaneHeadset->loop;
        screen->services.audio = withAudio;
        return open(screen);
    }
    void recordOnCorvaneHeadset(AudioRecorderPort* withAudio) {
        click(
            shownOnSomePage<HeadsetVoiceTestMicView>(openOnCorvaneHeadset(withAudio))->recordBtn());
        settleHeadset();
    }
    // Lets every command reach the headset and its answers run on the headset's loop.
    void settleHeadset() {
        for (int round = 0; round < 4; ++round) {
            corvaneHeadset->drain();
            corvaneHeadset->loop.runPending();
            settle();
        }
    }

    // The first page of `screen` that shows a `View`, shown.
    template <typename View>
    View* shownOnSomePage(DeviceDetailViewController* screen) {
        View* shown = nullptr;
        forEachPage(screen, [&](std::size_t, QPushButton*) {
            for (View* view : screen->findChildren<View*>()) {
                shown = shown != nullptr || !view->isVisibleTo(screen) ? shown : view;
            }
            return shown == nullptr;
        });
        EXPECT_NE(shown, nullptr) << View::staticMetaObject.className();
        return shown;
    }
    // The keyboard's switch page with the first feature that shows a `View` chosen, for the keys
    // chosen as the text-fit walk chooses them.
    template <typename View>
    View* shownOnSwitchFeature() {
        DeviceDetailViewController* screen = open(keyboard());
        auto* features = shownOnSomePage<KPX_SwitchFeaturesView>(screen);
        auto* preview = screen->findChild<KPX_SwitchPreviewView*>();
        for (KPX_SwitchFuncInfoCell* cell : features->cells()) {
            if (cell->compressed()) {
                tapAndSettle(cell);
            }
            chooseKeys(preview);
            for (View* view : screen->findChildren<View*>()) {
                if (view->isVisibleTo(screen)) {
                    return view;
                }
            }
        }
        ADD_FAILURE() << "no switch feature shows " << View::staticMetaObject.className();
        return nullptr;
    }
    // Types a value that is no number into `field` and leaves it with Return.
    static void typeInvalidValue(QLineEdit* field) {
        ASSERT_NE(field, nullptr);
        ASSERT_TRUE(field->isEnabled());
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("x"));
        QTest::keyClick(field, Qt::Key_Return);
    }

    KPX_MacroEditorViewController* openMacroEditor(std::optional<KPX_Macro> edited) {
        auto* editor =
            new KPX_MacroEditorViewController;  // NOLINT(cppcoreguidelines-owning-memory)
        editor->editedMacro = std::move(edited);
        editor->macroStore = macros.get();
        return open(editor);
    }
    // Fills a new macro as the user does: a name, a type, a delay, and Q pressed and let go while
    // recording, as the kit bridge's keyboard monitor hands the keys on.
    static void recordMacro(KPX_MacroEditorViewController* editor) {
        QTest::keyClicks(editor->nameTextField(), QStringLiteral("Burst"));
        click(qobject_cast<QPushButton*>(editor->macroTypeStackView()->arrangedSubviews()[1]));
        click(qobject_cast<QPushButton*>(editor->timeDelayStackView()->arrangedSubviews()[0]));
        click(editor->recordBtn());
        ZentrikAppKitKeyInfo key;
        key.keyCode = MacKeyCode::q;
        editor->recorderView()->handleKeyDownEvent(key);
        key.isKeyUp = true;
        editor->recorderView()->handleKeyUpEvent(key);
    }

    static constexpr DeviceType corvaneType = DeviceType::headset(HeadsetSubtype::corvane);
    std::unique_ptr<AppDelegate> shellDelegate;
    std::unique_ptr<SceneDelegate> shellScene;
    QPointer<MainWindow> shellWindow;
    std::optional<UnsavedSettings> unsavedSettings;
    std::unique_ptr<SimulatedAudioRecorder> audio;
    using CorvaneHeadset = test::HeadsetManagerFixture<HeadsetSubtype::corvane>;
    std::unique_ptr<CorvaneHeadset> corvaneHeadset;
    std::unique_ptr<StandardUpdaterDriver> updater =
        std::make_unique<StandardUpdaterDriver>(QStringLiteral("1.0.0"));

    // A scene's button editor shows only once its scene is open; every scene has texts of its
    // own.
    void expectEverySceneFits(QWidget* screen, const QString& name) {
        const auto scenes = screen->findChildren<HRD_TouchControlsSceneCell*>();
        for (qsizetype index = 0; index < scenes.size(); ++index) {
            std::vector<HRD_TouchControlsSceneCell*> listed;
            std::copy_if(scenes.begin(), scenes.end(), std::back_inserter(listed),
                         [screen](QWidget* cell) { return cell->isVisibleTo(screen); });
            if (listed.empty()) {
                return;
            }
            // An open scene is the only one listed: tapping it lists them all again.
            if (listed.size() == 1 && scenes.size() > 1) {
                tapAndSettle(listed.front());
            }
            tapAndSettle(scenes[index]);
            expectPageFits(screen, name + QStringLiteral("_scene%1").arg(index));
        }
    }

    // A keyboard function group lists its functions only once it is open; each group has texts
    // of its own.
    void expectEveryGroupFits(QWidget* screen, const QString& name) {
        for (KPX_KeyFuncsView* funcs : screen->findChildren<KPX_KeyFuncsView*>()) {
            if (!funcs->isVisibleTo(screen)) {
                continue;
            }
            const auto groups = funcs->groupButtons();
            for (std::size_t index = 0; index < groups.size(); ++index) {
                // An open list's header brings the groups back.
                if (funcs->isShowingList()) {
                    tapAndSettle(funcs->funcsView()->listTitleView());
                }
                tapAndSettle(groups[index]);
                expectPageFits(screen, name + QStringLiteral("_group%1").arg(index));
            }
            if (funcs->isShowingList()) {
                tapAndSettle(funcs->funcsView()->listTitleView());
            }
        }
        for (MouseFuncsView* funcs : screen->findChildren<MouseFuncsView*>()) {
            if (!funcs->isVisibleTo(screen)) {
                continue;
            }
            const auto groups = funcs->groupButtons();
            for (std::size_t index = 0; index < groups.size(); ++index) {
                tapAndSettle(groups[index]);
                expectPageFits(screen, name + QStringLiteral("_group%1").arg(index));
                // The list's title brings the groups back.
                tapAndSettle(funcs->funcsView()->listTitleView());
            }
        }
    }

    // A keyboard switch feature shows its editor under the picture once it is chosen: dimmed
    // with no key chosen, and with every key chosen, where keys that disagree show its Mixed
    // states.
    void expectEverySwitchFeatureFits(QWidget* screen, const QString& name) {
        for (KPX_SwitchFeaturesView* features : screen->findChildren<KPX_SwitchFeaturesView*>()) {
            auto* preview = screen->findChild<KPX_SwitchPreviewView*>();
            if (!features->isVisibleTo(screen) || preview == nullptr) {
                continue;
            }
            for (std::size_t row = 0; row < features->cells().size(); ++row) {
                tapAndSettle(preview->clearSelectBtn());
                if (features->cells()[row]->compressed()) {
                    tapAndSettle(features->cells()[row]);
                }
                const QString feature = name + QStringLiteral("_feature%1").arg(row);
                expectPageFits(screen, feature + QStringLiteral("_noKey"));
                chooseKeys(preview);
                expectPageFits(screen, feature + QStringLiteral("_keys"));
            }
            // Back as the page opened: no key chosen, no feature open.
            tapAndSettle(preview->clearSelectBtn());
            for (KPX_SwitchFuncInfoCell* cell : features->cells()) {
                if (!cell->compressed()) {
                    tapAndSettle(cell);
                }
            }
        }
    }

    // Every key where the feature takes them all; else A and S, tapped on the picture, as many
    // of them as the feature takes.
    void chooseKeys(KPX_SwitchPreviewView* preview) {
        if (preview->selectAllBtn()->isVisibleTo(preview)) {
            tapAndSettle(preview->selectAllBtn());
            return;
        }
        KPX_SwitchKeyHighlightView* layer = preview->highlightedView();
        for (const KeyCode code : {KeyCode::kVK_ANSI_A, KeyCode::kVK_ANSI_S}) {
            const QPointF point =
                keyCentre(preview->viewModel()->drawer(), key(code), layer->size());
            QTest::mouseClick(layer, Qt::LeftButton, {}, point.toPoint());
            loop.advance(std::chrono::seconds(1));
            settle();
        }
    }

    void tapAndSettle(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
        loop.advance(std::chrono::seconds(1));
        settle();
    }

    // Every widget is styled anew when the appearance switches, and fonts and widths that follow
    // the language must come out the same: the page is checked as it opened, in dark and again
    // in light. The pictures show `pictured` where given (the window an alert is over).
    void expectPageFits(QWidget* screen, const QString& name, QWidget* pictured = nullptr) {
        const char* const looks[] = {"_light", "_dark", "_light_again"};
        for (std::size_t pass = 0; pass < std::size(looks); ++pass) {
            if (pass > 0) {
                setDark(pass == 1);
                settle();
            }
            const auto problems = textFitProblems(screen);
            EXPECT_TRUE(problems.empty())
                << name.toStdString() << looks[pass] << ":" << describe(problems).toStdString();
            if (pass < 2) {
                snapshot(pictured != nullptr ? pictured : screen,
                         name + QString::fromLatin1(looks[pass]));
            }
        }
    }

    // Each shown page of every line's screen, once, in the language set now.
    void forEveryPage(const std::function<void(const QString& line, QWidget* page)>& look) {
        for (const auto& [line, screen] : screens()) {
            root->present(screen, false);
            settle();
            for (QPushButton* button : screen->container()->featureButtons()) {
                if (button->isVisibleTo(screen)) {
                    screen->container()->selectPage(button);
                    settle();
                    look(line, screen);
                }
            }
            root->dismiss(false);
            settle();
        }
    }
};

class DetailScreensLook : public TextFitTest {};
class AlertsOfTheWalk : public TextFitTest {};
class TextFitOfAlerts : public TextFitTest,
                        public ::testing::WithParamInterface<std::tuple<AppLanguage, AlertPart>> {};
class TextFitOfPages : public TextFitTest,
                       public ::testing::WithParamInterface<std::tuple<AppLanguage, std::string>> {
};

// A button's drop box shows its function alike on the headsets and the mice.
TEST_F(DetailScreensLook, ButtonFunctionBoxesCentreTheirTitleInOneSizeOnEveryLine) {
    std::map<QString, int> boxesOfLine;
    std::set<std::string> unlike;
    forEveryPage([&](const QString& line, QWidget* page) {
        std::vector<QLabel*> titles;
        for (const auto* box : page->findChildren<ButtonActionTargetView*>()) {
            titles.push_back(box->titleLabel());
        }
        for (const auto* box : page->findChildren<MouseBtnSettingsDropTargetView*>()) {
            titles.push_back(box->titleLabel());
        }
        for (QLabel* title : titles) {
            title->ensurePolished();
            const bool centred =
                (title->alignment() & Qt::AlignHorizontal_Mask) == Qt::AlignHCenter;
            if (!centred || title->font().pixelSize() != buttonFunctionTitlePixels) {
                unlike.insert(line.toStdString() + (centred ? " centred " : " not centred ") +
                              std::to_string(title->font().pixelSize()) + " px");
            }
        }
        boxesOfLine[line] += static_cast<int>(titles.size());
    });
    EXPECT_TRUE(unlike.empty()) << ::testing::PrintToString(unlike);
    for (const char* line : {"hpx", "htb", "hrd", "mtb", "mcv"}) {
        EXPECT_GT(boxesOfLine[QString::fromLatin1(line)], 0) << line;
    }
}

// A new alert, or one moved to another place, is in the walk above: each place in the sources
// that makes an alert is one that an alert of the walk names, and each place named is one of them.
TEST_F(AlertsOfTheWalk, AreEveryAlertTheSourcesMake) {
    const std::vector<AlertSite> sites = alertSitesInSources(sourceDirectory());
    ASSERT_FALSE(sites.empty());
    std::vector<std::pair<std::string, MadeAt>> named;
    for (const Asked& asked : everyAlert()) {
        named.emplace_back(asked.name.toStdString(), asked.madeAt);
    }
    for (const MadeAt& madeAt : questionsMadeAt()) {
        named.emplace_back("the reset question", madeAt);
    }
    const auto makes = [](const AlertSite& site, const MadeAt& madeAt) {
        return site.file == madeAt.file && site.code.find(madeAt.code) != std::string::npos;
    };
    for (const AlertSite& site : sites) {
        EXPECT_TRUE(std::any_of(named.begin(), named.end(),
                                [&](const auto& entry) { return makes(site, entry.second); }))
            << site.file << ":" << site.line << " makes an alert that the text-fit walk "
            << "(everyAlert) does not show: " << site.code;
    }
    for (const auto& [name, madeAt] : named) {
        EXPECT_EQ(std::count_if(sites.begin(), sites.end(),
                                [&](const AlertSite& site) { return makes(site, madeAt); }),
                  1)
            << name << " names " << madeAt.file << " at " << madeAt.code
            << ", which is not one place there that makes an alert";
    }
}

TEST_P(TextFitOfAlerts, EveryAlertAndQuestionOfThePart) {
    const auto& [language, part] = GetParam();
    expectEveryAlertAndQuestionFits(language, part);
}

TEST_P(TextFitOfPages, EveryPageOfTheLine) {
    const auto& [language, line] = GetParam();
    expectEveryTextFits(language, line);
}

INSTANTIATE_TEST_SUITE_P(
    EveryLanguageAndPart, TextFitOfAlerts,
    ::testing::Combine(::testing::ValuesIn(allAppLanguages), ::testing::ValuesIn(alertParts)),
    [](const ::testing::TestParamInfo<std::tuple<AppLanguage, AlertPart>>& walk) {
        return std::string(rawValue(std::get<0>(walk.param))) + "_" +
               alertPartNames.at(static_cast<std::size_t>(std::get<1>(walk.param)));
    });
INSTANTIATE_TEST_SUITE_P(
    EveryLanguageAndLine, TextFitOfPages,
    ::testing::Combine(::testing::ValuesIn(allAppLanguages),
                       ::testing::ValuesIn(detailScreenLines())),
    [](const ::testing::TestParamInfo<std::tuple<AppLanguage, std::string>>& walk) {
        return std::string(rawValue(std::get<0>(walk.param))) + "_" + std::get<1>(walk.param);
    });

}  // namespace
}  // namespace quorvel::testing
