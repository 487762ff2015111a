/*
 * Builds the settings page in its constructor and keeps its buttons in step with the stored
 * settings. Each setting follows the same path: a click reaches an onTap method, which finds the
 * value by comparing the sender, hands it to viewModel_, and then calls an update method that
 * reads the setting back and marks the matching button. The view model is thus the one source of
 * what is marked. A language change goes further, through an alert, the question every quit asks,
 * and a relaunch that ends this process only when the new one has started.
 */
#include "Features/MainUI/Controllers/AppSettingsViewController.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/Images.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/TextLook.h"
#include "Features/MainUI/Controllers/SceneDelegate.h"
#include "Features/MainUI/Services/MainUIServices.h"
#include "Ports/SettingsStore.h"

namespace quorvel {
namespace {

std::function<void(int)>& exitHandler() {
    // Made on first use and kept for the life of the program. The default asks the event loop to
    // end and returns, so code after a call to it still runs.
    static std::function<void(int)> handler = [](int code) { QCoreApplication::exit(code); };
    return handler;
}

// The size (16 px) comes from the application style sheet; only the weight is the button's own.
void setSelected(QPushButton* button, bool selected) {
    // Sets the state outright instead of toggling it, so calling this twice with the same value
    // changes nothing.
    button->setChecked(selected);
    setTextLook(button, {.weight = selected ? QFont::Bold : QFont::Normal});
}

QPushButton* segment(QWidget* parent, const char* name, const QString& title) {
    auto* button = new QPushButton(title, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setProperty("role", QStringLiteral("segment"));
    button->setCheckable(true);
    button->setMinimumHeight(40);
    // Wide enough for its title in bold: choosing it moves nothing.
    QFont bold = button->font();
    // The 16 px are repeated here so that the bold title is measured at the size the style sheet
    // gives the button.
    bold.setPixelSize(16);
    bold.setBold(true);
    // The sides add 2 * 14 + 2 * 2 = 32 to the title's width. A bold title 60 wide needs 92 and
    // gets the minimum of 104, while one 90 wide gets 122.
    constexpr int padding = 2 * 14 + 2 * 2;
    button->setMinimumWidth(std::max(104, QFontMetrics(bold).horizontalAdvance(title) + padding));
    button->setCursor(Qt::PointingHandCursor);
    // The page decides the checked state from the stored setting, not from the click.
    button->setAutoExclusive(false);
    return button;
}

QWidget* rowTitle(QWidget* parent, const QString& title, const QString& detail) {
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    auto* titleLabel = new QLabel(title, box);
    titleLabel->setProperty("role", QStringLiteral("settingsRowTitle"));
    auto* detailLabel = new QLabel(detail, box);
    detailLabel->setProperty("role", QStringLiteral("settingsRowDetail"));
    detailLabel->setWordWrap(true);
    layout->addWidget(titleLabel);
    layout->addWidget(detailLabel);
    return box;
}

}  // namespace

void setApplicationExitHandler(std::function<void(int)> handler) {
    // Replaces the handler for the whole program. It must not be empty, because relaunch() calls
    // it without a test and an empty std::function throws.
    exitHandler() = std::move(handler);
}

AppSettingsViewController::AppSettingsViewController(QWidget* parent)
    : BaseViewController(parent),
      viewModel_(*mainUIServices().environment, standardUserDefaults()) {
    setObjectName(QStringLiteral("AppSettingsViewController"));

    sheet_ = new QWidget(this);
    sheet_->setObjectName(QStringLiteral("settingsSheet"));
    sheet_->setAttribute(Qt::WA_StyledBackground, true);
    sheet_->setFixedWidth(760);
    auto* shadow = new QGraphicsDropShadowEffect(sheet_);
    shadow->setBlurRadius(48);
    shadow->setOffset(0, 16);
    shadow->setColor(QColor(0, 0, 0, 60));
    sheet_->setGraphicsEffect(shadow);
    auto* outer = new QGridLayout(this);
    // Centring in the only cell keeps the sheet at its fixed width while the page around it takes
    // any size.
    outer->addWidget(sheet_, 0, 0, Qt::AlignCenter);

    auto* layout = new QVBoxLayout(sheet_);
    layout->setContentsMargins(36, 28, 28, 28);
    layout->setSpacing(0);
    auto* header = new QHBoxLayout;
    appSettingTitle = new QLabel(L("app_settings_title", "Settings"), sheet_);
    appSettingTitle->setObjectName(QStringLiteral("appSettingTitle"));
    header->addWidget(appSettingTitle, 1);
    closeBtn = new QPushButton(sheet_);
    closeBtn->setObjectName(QStringLiteral("closeBtn"));
    closeBtn->setProperty("role", QStringLiteral("icon"));
    closeBtn->setFixedSize(36, 36);
    closeBtn->setCursor(Qt::PointingHandCursor);
    header->addWidget(closeBtn, 0, Qt::AlignTop);
    layout->addLayout(header);
    layout->addSpacing(18);

    // The line goes above its row, so the first one also parts the rows from the header.
    auto addRow = [&](QWidget* row) {
        auto* separator = new QWidget(sheet_);
        separator->setProperty("role", QStringLiteral("separator"));
        separator->setAttribute(Qt::WA_StyledBackground, true);
        separator->setFixedHeight(1);
        layout->addWidget(separator);
        layout->addWidget(row);
    };
    // Builds a row with its texts on the left and its buttons in a grid on the right. The grid
    // fills line by line: with 3 columns, the button at index 4 lands in row 4 / 3 = 1, column 4 %
    // 3 = 1. Both the row and the button group are returned, as the appearance row needs the group
    // too.
    auto makeRow = [&](const char* name, const QString& title, const QString& detail,
                       const std::vector<QPushButton*>& buttons, int columns) {
        auto* row = new QWidget(sheet_);
        row->setObjectName(QString::fromLatin1(name));
        auto* rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 18, 0, 18);
        rowLayout->setSpacing(24);
        // The texts take the width the buttons leave. The sheet gives a row 760 - 36 - 28 = 696;
        // three columns of at least 104 with two gaps of 8 take 328 or more, and the spacing 24,
        // so at most 344 remain and the detail text has to wrap.
        rowLayout->addWidget(rowTitle(row, title, detail), 1, Qt::AlignVCenter);
        auto* group = new QWidget(row);
        auto* grid = new QGridLayout(group);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(8);
        grid->setVerticalSpacing(8);
        for (std::size_t index = 0; index < buttons.size(); ++index) {
            // segment() made the button as a child of the sheet; from here on the group owns it.
            buttons[index]->setParent(group);
            grid->addWidget(buttons[index], static_cast<int>(index) / columns,
                            static_cast<int>(index) % columns);
        }
        rowLayout->addWidget(group, 0, Qt::AlignRight | Qt::AlignVCenter);
        return std::pair{row, group};
    };

    autoLaunchBtn = segment(sheet_, "autoLaunchBtn", L("app_settings_on", "On"));
    notAutoLaunchBtn = segment(sheet_, "notAutoLaunchBtn", L("app_settings_off", "Off"));
    auto [launchRow, launchGroup] = makeRow(
        "autoLaunchView", L("app_settings_launch_at_login", "Open at login"),
        L("app_settings_launch_at_login_detail", "Start Quorvel when you log in to your desktop."),
        {autoLaunchBtn, notAutoLaunchBtn}, 2);
    autoLaunchView = launchRow;
    addRow(launchRow);

    autoUpdateEnableBtn = segment(sheet_, "autoUpdateEnableBtn", L("app_settings_on", "On"));
    autoUpdateDisableBtn = segment(sheet_, "autoUpdateDisableBtn", L("app_settings_off", "Off"));
    addRow(makeRow("autoUpdateView", L("app_settings_auto_update", "Automatic updates"),
                   L("app_settings_auto_update_detail",
                     "Install new versions of Quorvel in the background."),
                   {autoUpdateEnableBtn, autoUpdateDisableBtn}, 2)
               .first);

    systemUIStyleBtn =
        segment(sheet_, "systemUIStyleBtn", L("app_settings_appearance_system", "System"));
    darkUIStyleBtn = segment(sheet_, "darkUIStyleBtn", L("app_settings_appearance_dark", "Dark"));
    lightUIStyleBtn =
        segment(sheet_, "lightUIStyleBtn", L("app_settings_appearance_light", "Light"));
    auto [styleRow, styleGroup] =
        makeRow("appearanceView", L("app_settings_appearance", "Appearance"),
                L("app_settings_appearance_detail", "Choose how Quorvel looks."),
                {systemUIStyleBtn, darkUIStyleBtn, lightUIStyleBtn}, 3);
    // For this row the group, not the row, is the part that is kept and given its own name.
    uiModesStackView = styleGroup;
    uiModesStackView->setObjectName(QStringLiteral("uiModesStackView"));
    addRow(styleRow);

    // Each language is named in its own language, so that anyone can find theirs.
    langEnBtn = segment(sheet_, "langEnBtn", QStringLiteral("English"));
    langDeBtn = segment(sheet_, "langDeBtn", QStringLiteral("Deutsch"));
    langNlBtn = segment(sheet_, "langNlBtn", QStringLiteral("Nederlands"));
    langPlBtn = segment(sheet_, "langPlBtn", QStringLiteral("Polski"));
    langCsBtn = segment(sheet_, "langCsBtn", QStringLiteral("Čeština"));
    langFrBtn = segment(sheet_, "langFrBtn", QStringLiteral("Français"));
    addRow(makeRow("languageView", L("app_settings_language", "Language"),
                   L("app_settings_language_detail", "Takes effect when Quorvel restarts."),
                   {langEnBtn, langDeBtn, langNlBtn, langPlBtn, langCsBtn, langFrBtn}, 3)
               .first);

    // A closing line under the last row, made by hand because addRow() would want a row to go with
    // it.
    auto* footer = new QWidget(sheet_);
    footer->setProperty("role", QStringLiteral("separator"));
    footer->setAttribute(Qt::WA_StyledBackground, true);
    footer->setFixedHeight(1);
    layout->addWidget(footer);
    layout->addSpacing(16);
    versionInfoView = new QLabel(sheet_);
    versionInfoView->setObjectName(QStringLiteral("versionInfoView"));
    // QUORVEL_VERSION has to be a string literal, since QStringLiteral takes nothing else.
    versionInfoView->setText(QStringLiteral("V") + QStringLiteral(QUORVEL_VERSION));
    layout->addWidget(versionInfoView, 0, Qt::AlignLeft);

    connect(closeBtn, &QPushButton::clicked, this, [this] { onTapCloseBtn(); });
    for (QPushButton* button : {autoLaunchBtn, notAutoLaunchBtn}) {
        connect(button, &QPushButton::clicked, this,
                [this, button] { onTapAutoLaunchBtn(button); });
    }
    for (QPushButton* button : {autoUpdateEnableBtn, autoUpdateDisableBtn}) {
        connect(button, &QPushButton::clicked, this,
                [this, button] { onTapAutoUpdateBtn(button); });
    }
    for (QPushButton* button : {systemUIStyleBtn, darkUIStyleBtn, lightUIStyleBtn}) {
        connect(button, &QPushButton::clicked, this, [this, button] { onTapUIStyleBtn(button); });
    }
    for (const auto& [button, language] : languageButtons()) {
        // A plain pointer for the lambda, because not every compiler lets a lambda capture a
        // structured binding.
        QPushButton* tapped = button;
        connect(button, &QPushButton::clicked, this, [this, tapped] { onTapLangBtn(tapped); });
    }

    // New segments start unchecked, so each group is marked once from the stored settings before
    // the page is shown.
    updateAutoLaunchBtns();
    updateAutoUpdateBtns();
    updateLangBtns();
    updateUIStyleBtns();
    // The page is the context object, so the connection ends with it and a later change of
    // appearance does not reach a deleted page.
    connect(&Appearance::shared(), &Appearance::changed, this, [this] { applyTheme(); });
    applyTheme();
}

std::vector<std::pair<QPushButton*, AppLanguage>> AppSettingsViewController::languageButtons()
    const {
    // The one table that pairs buttons with languages: the click connections, the marks and the
    // lookup in onTapLangBtn() all walk it. A further language needs its button made in the
    // constructor before the first call and an entry here, or its clicks go unheard.
    return {{langEnBtn, AppLanguage::English}, {langDeBtn, AppLanguage::German},
            {langNlBtn, AppLanguage::Dutch},   {langPlBtn, AppLanguage::Polish},
            {langCsBtn, AppLanguage::Czech},   {langFrBtn, AppLanguage::French}};
}

void AppSettingsViewController::applyTheme() {
    // The icon is drawn in the colour of the appearance it was made in; the texts follow the
    // appearance by themselves.
    closeBtn->setIcon(tintedIconNamed("icon_close", namedColor("c_text_secondary"), QSize(16, 16)));
    // The dimming colour is looked up in paintEvent(), so a repaint is enough to renew it.
    update();
}

void AppSettingsViewController::paintEvent(QPaintEvent* /*event*/) {
    // Covers the whole page; the sheet is a child widget and is therefore drawn on top of the
    // dimming.
    QPainter painter(this);
    painter.fillRect(rect(), namedColor("c_dim_overlay"));
}

void AppSettingsViewController::updateAutoLaunchBtns() {
    const bool on = viewModel_.launchAtLogin();
    setSelected(autoLaunchBtn, on);
    setSelected(notAutoLaunchBtn, !on);
}

void AppSettingsViewController::updateAutoUpdateBtns() {
    const bool on = viewModel_.autoUpdate();
    setSelected(autoUpdateEnableBtn, on);
    setSelected(autoUpdateDisableBtn, !on);
}

void AppSettingsViewController::updateUIStyleBtns() {
    const int mode = viewModel_.uiMode();
    // The stored numbers do not follow the button order: 0 is system, 1 light and 2 dark, while
    // dark stands before light in the row. Other values leave all three unmarked.
    // onTapUIStyleBtn() has to use the same numbers.
    setSelected(systemUIStyleBtn, mode == 0);
    setSelected(darkUIStyleBtn, mode == 2);
    setSelected(lightUIStyleBtn, mode == 1);
}

void AppSettingsViewController::updateLangBtns() {
    const AppLanguage stored = viewModel_.language();
    for (const auto& [button, language] : languageButtons()) {
        setSelected(button, language == stored);
    }
}

void AppSettingsViewController::onTapCloseBtn() {
    // A page that no other screen presented has nothing to go back to, so the button does nothing
    // there.
    if (presentingViewController() != nullptr) {
        dismiss(true);
    }
}

void AppSettingsViewController::onTapAutoLaunchBtn(QPushButton* sender) {
    if (sender == autoLaunchBtn) {
        setupAppLauncher(true);
    } else if (sender == notAutoLaunchBtn) {
        setupAppLauncher(false);
    }
    // A click never decides the selection by itself; the stored setting does.
    updateAutoLaunchBtns();
}

void AppSettingsViewController::setupAppLauncher(bool autoLaunch) {
    // The two outcomes that change nothing are explained in an alert. The marks need no handling
    // in those cases, because onTapAutoLaunchBtn() reads the setting again after this call,
    // whatever the outcome.
    switch (viewModel_.setLaunchAtLogin(autoLaunch)) {
        case AppSettingsViewModel::LaunchAtLoginOutcome::changed:
            updateAutoLaunchBtns();
            break;
        case AppSettingsViewModel::LaunchAtLoginOutcome::notInApplicationsFolder:
            showOKAlert(L("alert_app_no_in_applications_folder",
                          "In order to open App after device restart,the App needs to be placed "
                          "in ~/Applications."),
                        this);
            break;
        case AppSettingsViewModel::LaunchAtLoginOutcome::failed:
            showOKAlert(L("alert_set_open_app_on_restart_failed", "Operation failed"), this);
            break;
    }
}

void AppSettingsViewController::onTapAutoUpdateBtn(QPushButton* sender) {
    if (sender == autoUpdateEnableBtn) {
        viewModel_.setAutoUpdate(true);
    } else if (sender == autoUpdateDisableBtn) {
        viewModel_.setAutoUpdate(false);
    }
    // Needed even when the setting stays the same. The segments are checkable and not exclusive,
    // so clicking On while it is on has already unchecked it by the time this runs; reading the
    // setting back checks it again.
    updateAutoUpdateBtns();
}

void AppSettingsViewController::onTapUIStyleBtn(QPushButton* sender) {
    // Stays -1 for a sender that is none of the three buttons; then nothing is stored and the
    // marks are just renewed.
    int mode = -1;
    if (sender == systemUIStyleBtn) {
        mode = 0;
    } else if (sender == darkUIStyleBtn) {
        mode = 2;
    } else if (sender == lightUIStyleBtn) {
        mode = 1;
    }
    if (mode < 0) {
        updateUIStyleBtns();
        return;
    }
    // The mode is stored before the scene is told, because applyAppearance() is not given it.
    // Without a scene the choice is still stored.
    viewModel_.setUIMode(mode);
    updateUIStyleBtns();
    if (SceneDelegate* scene = SceneDelegate::shared()) {
        scene->applyAppearance();
    }
}

void AppSettingsViewController::onTapLangBtn(QPushButton* sender) {
    for (const auto& [button, language] : languageButtons()) {
        if (button == sender) {
            // Tapping the stored language asks nothing: with German stored, a click on Deutsch
            // only has its mark put back.
            if (viewModel_.language() != language) {
                confirmLanguageChange(language);
            }
            // The marks show the stored language, which the next start takes, whatever the
            // answer to the restart offer; a click never decides them by itself.
            updateLangBtns();
            return;
        }
    }
}

void AppSettingsViewController::confirmLanguageChange(AppLanguage language) {
    // The language is stored before the question is asked, so No puts off the restart but does not
    // undo the choice.
    if (viewModel_.chooseLanguage(language) == AppSettingsViewModel::LanguageOutcome::notStored) {
        // A restart now would come back in the old language.
        showOKAlert(L("alert_language_not_saved_title", "Language not saved"),
                    L("alert_language_not_saved_message",
                      "The new language could not be written to the settings file, so Quorvel "
                      "does not restart now. The disk may be full. Quorvel saves the choice as "
                      "soon as the file can be written again; it takes effect at the next start."),
                    this);
        return;
    }
    auto* alert = new AlertController(
        QString(), L("alert_before_change_language",
                     "The language will be updated after application restarts! Do you want to "
                     "restart immediately?"));
    // The answer comes later, when the page may be gone; the guard is null then and Yes does
    // nothing.
    QPointer<AppSettingsViewController> guard(this);
    alert->addAction(
        {L("alert_change_language_btn_yes", "Yes"), AlertAction::Style::defaultStyle, [guard] {
             if (guard != nullptr) {
                 guard->restartApp();
             }
         }});
    alert->addAction({L("alert_change_language_btn_no", "No"), AlertAction::Style::cancel, {}});
    present(alert, true);
}

void AppSettingsViewController::restartApp() {
    // A restart is a quit: what it would lose is asked about first, as every quit asks.
    QPointer<AppSettingsViewController> guard(this);
    // The answer arrives through a callback, which again may outlive the page. The cast gives null
    // when the page is not inside a MainWindow.
    askBeforeQuittingIn(qobject_cast<MainWindow*>(window()), [guard](bool quit) {
        if (quit && guard != nullptr) {
            guard->relaunch();
        }
    });
}

void AppSettingsViewController::relaunch() {
    QWidget* host = window();
    if (host != nullptr) {
        // Disabled while the new instance is being started, so that no click changes anything in
        // between. It is enabled again only if this instance stays.
        host->setEnabled(false);
    }
    if (viewModel_.relaunch()) {
        // This process ends only after the new one has started; the other way round, a failed
        // start would leave the user with no Quorvel at all. The return keeps the failure path
        // from running, since the handler may come back.
        exitHandler()(0);
        return;
    }
    // The new instance did not start: this one stays, and says so.
    if (host != nullptr) {
        host->setEnabled(true);
    }
    // The language is already stored by this point, so opening the application by hand is enough
    // to complete the change.
    showOKAlert(L("alert_relaunch_failed",
                  "Quorvel could not restart itself. Please quit and open it again to see the "
                  "new language."),
                this);
}

}  // namespace quorvel
