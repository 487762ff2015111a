#pragma once

#include <memory>
#include <vector>

#include "Common/Base/BaseViewController.h"
#include "Features/MainUI/Models/AppSettingsViewModel.h"

class QLabel;
class QPushButton;

namespace quorvel {

// The settings page: launch at login, automatic updates, appearance and interface language,
// each a group of buttons whose selected one shows the current state, and the version.
class AppSettingsViewController final : public BaseViewController {
    Q_OBJECT
  public:
    explicit AppSettingsViewController(QWidget* parent = nullptr);

    void onTapCloseBtn();
    void onTapAutoLaunchBtn(QPushButton* sender);
    void onTapAutoUpdateBtn(QPushButton* sender);
    void onTapUIStyleBtn(QPushButton* sender);
    void onTapLangBtn(QPushButton* sender);

    void updateAutoLaunchBtns();
    void updateAutoUpdateBtns();
    void updateUIStyleBtns();
    void updateLangBtns();

    // Outlets.
    QLabel* appSettingTitle = nullptr;
    QWidget* autoLaunchView = nullptr;
    QPushButton* autoLaunchBtn = nullptr;
    QPushButton* notAutoLaunchBtn = nullptr;
    QPushButton* autoUpdateEnableBtn = nullptr;
    QPushButton* autoUpdateDisableBtn = nullptr;
    QPushButton* langEnBtn = nullptr;
    QPushButton* langDeBtn = nullptr;
    QPushButton* langNlBtn = nullptr;
    QPushButton* langPlBtn = nullptr;
    QPushButton* langCsBtn = nullptr;
    QPushButton* langFrBtn = nullptr;
    QWidget* uiModesStackView = nullptr;
    QPushButton* systemUIStyleBtn = nullptr;
    QPushButton* darkUIStyleBtn = nullptr;
    QPushButton* lightUIStyleBtn = nullptr;
    QLabel* versionInfoView = nullptr;
    QPushButton* closeBtn = nullptr;

    AppSettingsViewModel& viewModel() { return viewModel_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void setupAppLauncher(bool autoLaunch);
    void confirmLanguageChange(AppLanguage language);
    void restartApp();
    void relaunch();
    void applyTheme();
    std::vector<std::pair<QPushButton*, AppLanguage>> languageButtons() const;

    AppSettingsViewModel viewModel_;
    QWidget* sheet_ = nullptr;
};

// Ends the application after a successful relaunch; tests replace it.
void setApplicationExitHandler(std::function<void(int)> handler);

}  // namespace quorvel
