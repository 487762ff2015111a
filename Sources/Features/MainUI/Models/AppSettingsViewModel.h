#pragma once

#include "Features/MainUI/Services/AppEnvironment.h"
#include "Utils/AppLanguage.h"

namespace quorvel {

class SettingsStore;

// The rules of the settings page: what each choice stores and what it asks of the desktop.
class AppSettingsViewModel {
  public:
    AppSettingsViewModel(AppEnvironment& environment, SettingsStore& store)
        : environment_(environment), store_(store) {}

    bool launchAtLogin() const;
    bool autoUpdate() const;
    int uiMode() const;
    AppLanguage language() const;

    enum class LaunchAtLoginOutcome { changed, notInApplicationsFolder, failed };
    // Registers or unregisters the login item; the setting follows only a successful change,
    // after which a running launcher is told to quit.
    LaunchAtLoginOutcome setLaunchAtLogin(bool enabled);

    // Stored only; the self-updater reads it at its next start.
    void setAutoUpdate(bool enabled);
    // Stores the appearance (0 system, 1 light, 2 dark); the page applies it.
    void setUIMode(int mode);

    // notStored: the choice holds while the application runs, but the settings cannot be
    // written, so a restart would come back in the old language.
    enum class LanguageOutcome { unchanged, stored, notStored };
    // Stores another language at once (it takes effect at the next start).
    LanguageOutcome chooseLanguage(AppLanguage language);

    // Starts a new instance; true once it has started, and only then may this one end.
    bool relaunch();

  private:
    AppEnvironment& environment_;
    SettingsStore& store_;
};

}  // namespace quorvel
