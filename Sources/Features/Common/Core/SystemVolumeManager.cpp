/*
 * Translates between the fraction a sound output's control works in and the whole percentage the
 * application shows. A change reported by the control reaches onSystemVolumeChanged, which reads
 * the volume anew and passes it to the one stored handler. Successful reads and sets also refresh
 * lastKnownVolume_, which knownVolume falls back on while the output is gone.
 */
#include "Features/Common/Core/SystemVolumeManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Features/Common/Core/NotificationCenter.h"
#include "Ports/SystemVolume.h"
#include "Utils/Log.h"

namespace quorvel {

SystemVolumeManager::~SystemVolumeManager() {
    // The control's change handler captures `this`, so it is taken off here; a control still
    // attached must therefore outlive the manager.
    attach(nullptr);
}

SystemVolumeManager& SystemVolumeManager::shared() {
    static SystemVolumeManager manager;
    return manager;
}

int SystemVolumeManager::volumePercent(double fraction) {
    // Positive infinity ends here too and gives 0, not 100. A NaN must not reach the cast below,
    // which is undefined for it.
    if (!std::isfinite(fraction) || fraction <= 0.0) {
        return 0;
    }
    // The small allowance keeps a fraction that is a whole percentage in decimal (0.29) from
    // landing just below it in binary (28.999...) and losing a point to the truncation.
    const double percent = std::floor(fraction * 100.0 + 1e-9);
    return static_cast<int>(std::clamp(percent, 0.0, 100.0));
}

void SystemVolumeManager::attach(SystemVolumeControl* control) {
    if (control_ != nullptr) {
        control_->setChangeHandler(nullptr);
    }
    control_ = control;
    // What was known of another output says nothing of this one.
    lastKnownVolume_.reset();
    if (control_ != nullptr) {
        control_->setChangeHandler([this] { onSystemVolumeChanged(); });
        // Called for its side effect: it fills lastKnownVolume_, so knownVolume has an answer even
        // if the output vanishes before anybody reads it.
        systemVolume();
    }
}

bool SystemVolumeManager::isAvailable() const {
    return control_ != nullptr && control_->volume().has_value();
}

int SystemVolumeManager::systemVolume() const {
    if (control_ == nullptr) {
        return 0;
    }
    const std::optional<double> fraction = control_->volume();
    if (!fraction) {
        return 0;
    }
    lastKnownVolume_ = volumePercent(*fraction);
    return *lastKnownVolume_;
}

std::optional<int> SystemVolumeManager::knownVolume() const {
    if (isAvailable()) {
        return systemVolume();
    }
    return lastKnownVolume_;
}

void SystemVolumeManager::setSystemVolume(int volume) {
    if (control_ == nullptr) {
        return;
    }
    const int kept = std::clamp(volume, 0, 100);
    // A volume of 130 is sent as 1.0 and remembered as 100; a set the control turns down leaves
    // the remembered value alone.
    if (control_->setVolume(static_cast<double>(kept) / 100.0)) {
        lastKnownVolume_ = kept;
    }
}

void SystemVolumeManager::setVolumeDidChange(VolumeDidChange handler) {
    volumeDidChange_ = std::move(handler);
}

void SystemVolumeManager::attachPostingChanges(SystemVolumeControl* control,
                                               NotificationCenter& center) {
    attach(control);
    // This takes the place of any handler set before, as there is room for one.
    setVolumeDidChange([&center](int volume) {
        center.post(std::string(systemVolumeDidChangedNotification),
                    NotificationObject::value(volume));
    });
}

void SystemVolumeManager::onSystemVolumeChanged() {
    const int volume = systemVolume();
    if (isAvailable()) {
        logDebug("System volume changed: " + std::to_string(volume));
    } else {
        logDebug("System volume unknown: no sound output");
    }
    // The handler also runs when the output has gone, then with 0; knownVolume tells that apart
    // from a real 0.
    if (volumeDidChange_) {
        volumeDidChange_(volume);
    }
}

}  // namespace quorvel
