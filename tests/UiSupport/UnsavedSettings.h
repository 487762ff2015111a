#pragma once

#include "Features/Common/Core/DurableSettingsStore.h"
#include "Support/FillableSettingsStore.h"
#include "Support/ManualRunLoop.h"
#include "Utils/UserDefaults.h"

namespace quorvel::testing {

// Settings the disk did not take as the user defaults of the screens, for one test.
class UnsavedSettings {
  public:
    UnsavedSettings(ManualRunLoop& loop, SettingsStore& previous)
        : settings(disk, &loop), previous_(previous) {
        setStandardUserDefaults(&settings);
    }
    ~UnsavedSettings() { setStandardUserDefaults(&previous_); }
    UnsavedSettings(const UnsavedSettings&) = delete;
    UnsavedSettings& operator=(const UnsavedSettings&) = delete;

    // A change the full disk refuses; its alert is left to the test.
    void failAWrite() {
        disk.full = true;
        DefaultsKeys::app_ui_mode.write(settings, 2);
        settings.synchronize();
    }

    FillableSettingsStore disk;
    DurableSettingsStore settings;

  private:
    SettingsStore& previous_;
};

}  // namespace quorvel::testing
