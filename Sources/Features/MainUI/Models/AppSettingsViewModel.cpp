/*
 * Reads every setting straight from the store and keeps no copy, so a getter returns what the
 * store holds at that moment. The automatic update switch and the appearance are written and
 * synchronized without further checks. The login item and a relaunch depend on the environment,
 * whose answer decides what is stored or returned.
 */
#include "Features/MainUI/Models/AppSettingsViewModel.h"

#include "Utils/Log.h"
#include "Utils/UserDefaults.h"

namespace quorvel {

bool AppSettingsViewModel::launchAtLogin() const {
    return DefaultsKeys::app_launch_on_restart.read(store_);
}

bool AppSettingsViewModel::autoUpdate() const {
    return DefaultsKeys::app_auto_update.read(store_);
}

int AppSettingsViewModel::uiMode() const {
    return DefaultsKeys::app_ui_mode.read(store_);
}

AppLanguage AppSettingsViewModel::language() const {
    return currentLanguage(store_);
}

AppSettingsViewModel::LaunchAtLoginOutcome AppSettingsViewModel::setLaunchAtLogin(bool enabled) {
    // Only switching on needs the applications folder; switching off goes ahead from anywhere.
    if (enabled && !environment_.isInApplicationsFolder()) {
        logError("App没有在 ~/Applications 文件夹");
        return LaunchAtLoginOutcome::notInApplicationsFolder;
    }
    const LoginItemOutcome outcome = environment_.setLoginItemEnabled(enabled);
    if (!outcome.succeeded) {
        logError("设置启动项失败！" + (outcome.error.empty() ? "" : " " + outcome.error));
        return LaunchAtLoginOutcome::failed;
    }
    // Reached only after the login item has changed, so both early returns leave the stored value
    // as it was.
    DefaultsKeys::app_launch_on_restart.write(store_, enabled);
    store_.synchronize();
    logError(std::string("设置启动项成功。开机启动状态：") + (enabled ? "On" : "Off"));
    environment_.postTerminateAppLauncher();
    return LaunchAtLoginOutcome::changed;
}

void AppSettingsViewModel::setAutoUpdate(bool enabled) {
    DefaultsKeys::app_auto_update.write(store_, enabled);
    store_.synchronize();
}

void AppSettingsViewModel::setUIMode(int mode) {
    DefaultsKeys::app_ui_mode.write(store_, mode);
    store_.synchronize();
}

AppSettingsViewModel::LanguageOutcome AppSettingsViewModel::chooseLanguage(AppLanguage language) {
    // Choosing the language already in use returns here and writes nothing.
    if (language == currentLanguage(store_)) {
        return LanguageOutcome::unchanged;
    }
    return setLanguage(store_, language) ? LanguageOutcome::stored : LanguageOutcome::notStored;
}

bool AppSettingsViewModel::relaunch() {
    if (environment_.launchMainApp()) {
        return true;
    }
    logError("Could not start a new instance of the application; it keeps running");
    return false;
}

}  // namespace quorvel
