// Every page of every line's detail screen, with every scene and group of a page open and every
// keyboard switch feature shown with every key chosen, in each of the six interface languages and
// in both appearances: no text is cut, shortened or drawn over another text. Each language builds
// each screen once and walks its pages; each language is a suite of its own, so that ctest runs
// them side by side. Every alert and question the application asks is checked the same way.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Common/UIKit/AlertController.h"
#include "Features/Common/AppUpdater/UI/StandardUpdaterDriver.h"
#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"
#include "Features/DeviceDetail/EveryDetailScreen.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/ButtonActionTargetView.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViewModels.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturesViewModel.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetTouchControls.h"
#include "Features/DeviceDetail/Headset/Common/TouchControlsResetAlertView.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchEditorLine.h"
#include "Features/DeviceDetail/Headset/Rondel3/Views/TouchControlViews/HRD_TouchControlsView.h"
#include "Features/DeviceDetail/Keyboard/KeyboardTestSupport.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Appearance.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchPreviewViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncListView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncsView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchFeaturesView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/KPX_SwitchPreviewView.h"
#include "Features/DeviceDetail/Mouse/Common/MouseLineTraits.h"
#include "Features/DeviceDetail/Mouse/Views/Funcs/MouseBtnSettingsView.h"
#include "Features/DeviceDetail/Mouse/Views/Funcs/MouseFuncsView.h"
#include "Features/DeviceDetail/Mouse/Views/MouseCardStyle.h"
#include "Features/MainUI/Controllers/AppLinks.h"
#include "UiSupport/TextFit.h"

namespace quorvel::testing {
namespace {

class TextFitTest : public EveryDetailScreenTest {
  protected:
    // Opens every screen in `language`, shows each page and collects what does not fit, in
    // both appearances and again after switching back. Saves a picture of each page in both
    // appearances when snapshots are asked for.
    void expectEveryTextFits(AppLanguage language) {
        ASSERT_NO_FATAL_FAILURE(useLanguage(language));
        const QString code = QString::fromUtf8(rawValue(language).data());
        for (const auto& [line, screen] : screens()) {
            root->present(screen, false);
            settle();
            // The EQ page in its custom mode, where the most is shown: the bands and the reset.
            if (auto* headsetScreen = qobject_cast<HeadsetDetailViewController*>(screen)) {
                headsetScreen->viewModel()->soundEQs()->selectType(2);
            }
            // Cards that fade in on showing are checked and pictured as they end up.
            forEachPage(screen, [&](std::size_t index, QPushButton* /*pageButton*/) {
                QString name = QStringLiteral("fit_%1_page%2_%3").arg(line).arg(index).arg(code);
                expectPageFits(screen, name);
                expectEverySceneFits(screen, name);
                expectEveryGroupFits(screen, name);
                expectEverySwitchFeatureFits(screen, name);
                return true;
            });
            root->dismiss(false);
            settle();
        }
    }

    // Every alert and question the application asks, as it asks it in `language`: each in both
    // appearances, over the window.
    void expectEveryAlertAndQuestionFits(AppLanguage language) {
        ASSERT_NO_FATAL_FAILURE(useLanguage(language));
        const QString code = QString::fromUtf8(rawValue(language).data());
        for (const auto& [name, ask] : everyAlert()) {
            ask();
            loop.advance(std::chrono::seconds(1));
            settle();
            if (topAlert(root) == nullptr) {
                ADD_FAILURE() << name.toStdString() << " asked nothing";
                continue;
            }
            expectPageFits(root, QStringLiteral("fit_alert_%1_%2").arg(name, code));
            while (root->presentedViewController() != nullptr) {
                root->dismiss(false);
                settle();
            }
        }
        registerHRDColors();
        for (const HeadsetScreenTraits* traits :
             {&corvaneScreenTraits(), &pallixScreenTraits(), &tamberScreenTraits()}) {
            if (traits->registerColors != nullptr) {
                traits->registerColors();
            }
        }
        const std::pair<QString, TouchResetQuestion> questions[] = {
            {QStringLiteral("hcv"), touchControlsResetQuestion(corvaneScreenTraits())},
            {QStringLiteral("hpx"), touchControlsResetQuestion(pallixScreenTraits())},
            {QStringLiteral("htb"), touchControlsResetQuestion(tamberScreenTraits())},
            {QStringLiteral("hrd"), hrdTouchControlsResetQuestion()},
        };
        for (const auto& [line, texts] : questions) {
            HeadsetTouchControlsResetAlertView panel(texts);
            panel.show();
            settle();
            expectPageFits(&panel, QStringLiteral("fit_question_%1_reset_%2").arg(line, code));
        }
    }

    // Each alert of the application, asked over the root as its screen asks it; the name tells
    // it in a failure and names its pictures.
    std::vector<std::pair<QString, std::function<void()>>> everyAlert() {
        using Style = AlertAction::Style;
        struct Answer {
            QString title;
            Style style;
        };
        // `more` adds what shows between the message and the answers.
        const auto ask = [this](const QString& title, const QString& message,
                                const std::vector<Answer>& answers,
                                const std::function<void(AlertController*)>& more = {}) {
            auto* alert = new AlertController(title, message);
            if (more) {
                more(alert);
            }
            for (const Answer& answer : answers) {
                alert->addAction({answer.title, answer.style, {}});
            }
            presentAlert(alert, root);
        };
        const auto cancel = [] { return L("alert_button_cancel", "Cancel"); };
        std::vector<std::pair<QString, std::function<void()>>> alerts = {
            {QStringLiteral("quit_unsaved"),
             [=] {
                 ask(L("alert_quit_unsaved_title", "Quit without saving?"),
                     L("alert_quit_unsaved_message",
                       "Some of your settings could not be written to the settings file yet. If "
                       "you quit now, they are lost."),
                     {{L("alert_quit_unsaved_quit", "Quit and Lose Them"), Style::destructive},
                      {L("alert_quit_unsaved_stay", "Stay Open"), Style::cancel}});
             }},
            {QStringLiteral("profile_delete"),
             [=] {
                 ask(L("alert_profile_delete_title", "Delete Profile"),
                     L("alert_profile_delete_message",
                       "Are you sure you want to delete this Profile? It cannot be restored after "
                       "being deleted."),
                     {{cancel(), Style::cancel}, {QStringLiteral("Delete"), Style::destructive}});
             }},
            {QStringLiteral("profile_rename"),
             [=] {
                 ask({}, L("alert_profile_edit", "Please specify a new name for the Profile."),
                     {{L("alert_button_done", "Done"), Style::destructive},
                      {cancel(), Style::cancel}},
                     [](AlertController* alert) {
                         alert->addLengthCounter(alert->addTextField([](QLineEdit* edit) {
                             edit->setPlaceholderText(
                                 L("alert_profile_edit_placeholder", "Enter the new name here."));
                             edit->setMaxLength(20);
                         }));
                     });
             }},
            {QStringLiteral("language_restart"),
             [=] {
                 ask({},
                     L("alert_before_change_language",
                       "The language will be updated after application restarts! Do you want to "
                       "restart immediately?"),
                     {{L("alert_change_language_btn_yes", "Yes"), Style::defaultStyle},
                      {L("alert_change_language_btn_no", "No"), Style::cancel}});
             }},
            {QStringLiteral("microphone_denied"),
             [=] {
                 ask(L("alert_microphone_permission_denied_title", "Permission denied"),
                     L("alert_microphone_permission_denied_content",
                       "Quorvel may not record from the microphone."),
                     {{L("alert_button_open_system_settings", "Open"), Style::destructive},
                      {cancel(), Style::cancel}});
             }},
            {QStringLiteral("macro_exit"),
             [=] {
                 ask({},
                     kpxText({"kpx_macro_exit_editor_alert_1",
                              "This macro has been modified but not saved. Exiting will "
                              "discard all the modified contents."}),
                     {{cancel(), Style::cancel},
                      {QStringLiteral("Exit Editor"), Style::destructive}});
             }},
            {QStringLiteral("settings_not_saved"),
             [this] {
                 showOKAlert(L("alert_settings_not_written_title", "Settings not saved"),
                             L("alert_settings_not_written_message",
                               "Your changes could not be written to the settings file."),
                             root);
             }},
            {QStringLiteral("profile_not_deleted"),
             [this] {
                 showOKAlert(
                     L("alert_profile_cannot_be_deleted", "The current Profile cannot be deleted."),
                     root);
             }},
            {QStringLiteral("link_not_opened"),
             [this] {
                 // No browser takes the link.
                 environment.bridgeAvailable = false;
                 openAppLinkOrSayWhy(AppLinkKind::helpSite, root);
                 environment.bridgeAvailable = true;
             }},
            {QStringLiteral("eq_not_supported"),
             [this] { MessageBoxUtils::showEQNotSupportTips(root); }},
            {QStringLiteral("mic_open"), [this] { MessageBoxUtils::showMicOpenTips(root); }},
        };
        for (const MouseLineTraits* line : {&tamberMouseTraits(), &corvaneMouseTraits()}) {
            alerts.emplace_back(
                QStringLiteral("%1_reset").arg(QString::fromLatin1(line->prefix.data())), [=] {
                    ask(line->text("reset_btn_alert",
                                   "The functions of all the buttons will be reset."),
                        {},
                        {{cancel(), Style::cancel},
                         {line->text("reset_btn_confirm", "Reset"), Style::destructive}});
                });
        }
        // The updater's, as its driver asks them.
        const auto offer = [this](bool installable) {
            AppcastItem item;
            item.version = item.displayVersion = "1.0.1.0";
            item.infoURL = "https://example.invalid/release";
            UpdateFoundState state;
            state.installable = installable;
            updater->showUpdateFound(item, state, [](UpdateChoice) {});
        };
        alerts.insert(
            alerts.end(),
            {{QStringLiteral("update_offer"), [=] { offer(true); }},
             {QStringLiteral("update_offer_only"), [=] { offer(false); }},
             {QStringLiteral("update_progress"), [this] { updater->showDownloadInitiated({}); }},
             {QStringLiteral("update_ready"),
              [this] { updater->showReadyToInstallAndRelaunch([](UpdateChoice) {}); }},
             {QStringLiteral("update_error"),
              [this] { updater->showUpdaterError(UpdaterError{}, [] {}); }}});
        return alerts;
    }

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
    // in light.
    void expectPageFits(QWidget* screen, const QString& name) {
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
                snapshot(screen, name + QString::fromLatin1(looks[pass]));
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
class TextFitEnglish : public TextFitTest {};
class TextFitGerman : public TextFitTest {};
class TextFitDutch : public TextFitTest {};
class TextFitPolish : public TextFitTest {};
class TextFitCzech : public TextFitTest {};
class TextFitFrench : public TextFitTest {};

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

TEST_F(TextFitEnglish, EveryAlertAndQuestion) {
    expectEveryAlertAndQuestionFits(AppLanguage::English);
}
TEST_F(TextFitGerman, EveryAlertAndQuestion) {
    expectEveryAlertAndQuestionFits(AppLanguage::German);
}
TEST_F(TextFitDutch, EveryAlertAndQuestion) {
    expectEveryAlertAndQuestionFits(AppLanguage::Dutch);
}
TEST_F(TextFitPolish, EveryAlertAndQuestion) {
    expectEveryAlertAndQuestionFits(AppLanguage::Polish);
}
TEST_F(TextFitCzech, EveryAlertAndQuestion) {
    expectEveryAlertAndQuestionFits(AppLanguage::Czech);
}
TEST_F(TextFitFrench, EveryAlertAndQuestion) {
    expectEveryAlertAndQuestionFits(AppLanguage::French);
}

TEST_F(TextFitEnglish, EveryPageOfEveryLine) {
    expectEveryTextFits(AppLanguage::English);
}
TEST_F(TextFitGerman, EveryPageOfEveryLine) {
    expectEveryTextFits(AppLanguage::German);
}
TEST_F(TextFitDutch, EveryPageOfEveryLine) {
    expectEveryTextFits(AppLanguage::Dutch);
}
TEST_F(TextFitPolish, EveryPageOfEveryLine) {
    expectEveryTextFits(AppLanguage::Polish);
}
TEST_F(TextFitCzech, EveryPageOfEveryLine) {
    expectEveryTextFits(AppLanguage::Czech);
}
TEST_F(TextFitFrench, EveryPageOfEveryLine) {
    expectEveryTextFits(AppLanguage::French);
}

}  // namespace
}  // namespace quorvel::testing
