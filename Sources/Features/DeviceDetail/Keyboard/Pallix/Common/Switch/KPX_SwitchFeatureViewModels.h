#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchValues.h"
#include "Features/Manager/Profiles/Keyboard/KPX_KeyFuncCatalogue.h"
#include "Features/Manager/Profiles/Keyboard/KPX_Profile.h"

namespace quorvel {

class KPX_SwitchPreviewViewModel;

// The actuation distance of the selected keys: one record per key, in selection order.
class KPX_SwitchDistanceViewModel {
  public:
    KPX_SwitchDistanceViewModel(std::weak_ptr<KPX_SwitchPreviewViewModel> vm,
                                std::vector<KPX_ActuationDistanceProfile> profiles);

    std::weak_ptr<KPX_SwitchPreviewViewModel> vm;
    std::vector<KPX_ActuationDistanceProfile> profiles;

    // The distance every record has; none when they differ or there is no record.
    std::optional<std::int64_t> distance();
    // "Mixed" for several keys, else the default distance.
    QString distancePlaceholder() const;
    // Clamps the value to 1.0 ... 3.0 mm and, when it changes the shown distance, writes it to
    // every record and stores them.
    void updateValue(std::int64_t value);

  private:
    bool distanceKnown_ = false;
    std::optional<std::int64_t> distance_;
};

// Rapid trigger of the selected keys: on or off, continuous or not, and the sensitivity.
class KPX_SwitchRapidTriggerViewModel {
  public:
    KPX_SwitchRapidTriggerViewModel(std::weak_ptr<KPX_SwitchPreviewViewModel> vm,
                                    std::vector<KPX_RapidTriggerProfile> profiles);

    std::weak_ptr<KPX_SwitchPreviewViewModel> vm;
    std::vector<KPX_RapidTriggerProfile> profiles;

    // on or off when every record agrees, mixed when they differ, none without records.
    std::optional<KPX_CheckBoxState> isEnabled();
    std::optional<KPX_CheckBoxState> isContinuous();
    std::optional<std::int64_t> sensitivity();
    QString sensitivityPlaceholder() const;

    // Each sets every record and stores them unless the value is what all records have already.
    void updateEnable(bool enabled);
    void updateContinuous(bool continuous);
    // Clamped to 0.0 ... 1.0 mm.
    void updateSensitivity(std::int64_t value);

  private:
    std::optional<std::optional<KPX_CheckBoxState>> isEnabled_;
    std::optional<std::optional<KPX_CheckBoxState>> isContinuous_;
    std::optional<std::optional<std::int64_t>> sensitivity_;
};

// The dynamic keystroke of the one selected key: the function of each of its four phases and
// the shallow and deep trigger distances (the shallow one never beyond the deep one).
class KPX_SwitchDKSViewModel {
  public:
    KPX_SwitchDKSViewModel(std::weak_ptr<KPX_SwitchPreviewViewModel> vm,
                           std::vector<KPX_DKSProfile> profiles);

    std::weak_ptr<KPX_SwitchPreviewViewModel> vm;
    std::vector<KPX_DKSProfile> profiles;

    std::optional<QString> shallowText() const;
    std::optional<QString> deepText() const;
    // The function bound to a phase of the first record (a macro by its id before a function by
    // its code); none when nothing resolves.
    KPX_KeyFuncPtr function(KPX_DKSPhase phase) const;
    std::optional<QString> title(KPX_DKSPhase phase) const;

    void bind(const KPX_KeyFunc& func, KPX_DKSPhase phase);
    void updateShallow(std::int64_t value);
    void updateDeep(std::int64_t value);

  private:
    void store() const;
};

// The snap tap and rapid tap switches of the selected pair of keys.
class KPX_SwitchMKIViewModel {
  public:
    KPX_SwitchMKIViewModel(std::weak_ptr<KPX_SwitchPreviewViewModel> vm,
                           KPX_MultiKeyInteractionsProfile profile);

    std::weak_ptr<KPX_SwitchPreviewViewModel> vm;
    KPX_MultiKeyInteractionsProfile profile;

    void updateSnapTap(bool on);
    void updateRapTap(bool on);
};

}  // namespace quorvel
