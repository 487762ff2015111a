/*
 * Holds the records behind the switch settings being edited and passes changes on. A setter
 * changes the records here and then hands the whole view model to the preview, which is held by a
 * weak pointer; when the preview is gone, the change stays local. The distance and rapid-trigger
 * models write one value to all their records and skip a value already common to them, the DKS
 * model works on its first record alone, and the MKI model holds a single record. Common values
 * are cached once read, so the setters keep cache and records in step.
 */
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchFeatureViewModels.h"

#include <set>

#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Appearance.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Log.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchPreviewViewModel.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

using kpx_log::kTag;
constexpr KPX_Text kDistanceMixed{"kpx_switch_distance_mixed", "Mixed"};
constexpr KPX_Text kSensitivityMixed{"kpx_switch_sensitivity_mixed", "Mixed"};

std::int64_t clampLogged(std::int64_t value, const KPX_TenthsRange& range) {
    const KPX_Clamped clamped = clampTenths(value, range);
    if (clamped.changed) {
        logInfo("用户输入的值超出了取值范围", kTag);
    }
    return clamped.value;
}

// The set collapses equal flags, so its size tells the cases apart: {on, on} gives on, {on, off}
// gives mixed, and no records give nullopt, which is not the same as off.
template <typename Record, typename Read>
std::optional<KPX_CheckBoxState> summary(const std::vector<Record>& records, Read read) {
    std::set<bool> values;
    for (const Record& record : records) {
        values.insert(read(record));
    }
    if (values.empty()) {
        return std::nullopt;
    }
    if (values.size() > 1) {
        return KPX_CheckBoxState::mixed;
    }
    return *values.begin() ? KPX_CheckBoxState::on : KPX_CheckBoxState::off;
}

// Gives a value only when all records share it: {12, 12} gives 12 and {12, 15} gives nullopt. No
// records give nullopt too, so a caller that must tell the two apart has to look at the number of
// records.
template <typename Record, typename Read>
std::optional<std::int64_t> commonValue(const std::vector<Record>& records, Read read) {
    std::set<std::int64_t> values;
    for (const Record& record : records) {
        values.insert(read(record));
    }
    if (values.size() != 1) {
        return std::nullopt;
    }
    return *values.begin();
}

KPX_CheckBoxState stateOf(bool on) {
    return on ? KPX_CheckBoxState::on : KPX_CheckBoxState::off;
}

}  // namespace

KPX_SwitchDistanceViewModel::KPX_SwitchDistanceViewModel(
    std::weak_ptr<KPX_SwitchPreviewViewModel> preview,
    std::vector<KPX_ActuationDistanceProfile> records)
    : vm(std::move(preview)), profiles(std::move(records)) {}

std::optional<std::int64_t> KPX_SwitchDistanceViewModel::distance() {
    // A separate flag marks the cache as filled, because nullopt is itself a valid answer. A
    // change to `profiles` made outside updateValue does not reach a distance already read.
    if (!distanceKnown_) {
        distanceKnown_ = true;
        distance_ = commonValue(profiles, [](const auto& record) { return record.distance; });
    }
    return distance_;
}

QString KPX_SwitchDistanceViewModel::distancePlaceholder() const {
    // Goes by the number of records, not by whether they differ, so the text has meaning only
    // while distance() has no value. With one record or none it is the range's standard value.
    if (profiles.size() > 1) {
        return kpxText(kDistanceMixed);
    }
    return formatTenths(kActuationDistanceRange.standard);
}

void KPX_SwitchDistanceViewModel::updateValue(std::int64_t value) {
    const std::int64_t clamped = clampLogged(value, kActuationDistanceRange);
    // Compared after clamping, so a value beyond the range is dropped when the records already
    // stand at the limit. Mixed records give nullopt, which equals no number: 12 and 20 set to an
    // allowed 12 are both written.
    if (distance() == clamped) {
        return;
    }
    logInfo("更新Distance的值: " + std::to_string(clamped), kTag);
    distance_ = clamped;
    for (KPX_ActuationDistanceProfile& record : profiles) {
        record.distance = clamped;
    }
    // The lock keeps the preview alive during the call. It comes after the records are written,
    // since the preview is given this object and not the new value.
    if (const auto preview = vm.lock()) {
        preview->updateDistances(*this);
    }
}

KPX_SwitchRapidTriggerViewModel::KPX_SwitchRapidTriggerViewModel(
    std::weak_ptr<KPX_SwitchPreviewViewModel> preview, std::vector<KPX_RapidTriggerProfile> records)
    : vm(std::move(preview)), profiles(std::move(records)) {}

std::optional<KPX_CheckBoxState> KPX_SwitchRapidTriggerViewModel::isEnabled() {
    if (!isEnabled_) {
        isEnabled_ = summary(profiles, [](const auto& record) { return record.isEnabled; });
    }
    return *isEnabled_;
}

std::optional<KPX_CheckBoxState> KPX_SwitchRapidTriggerViewModel::isContinuous() {
    if (!isContinuous_) {
        isContinuous_ = summary(profiles, [](const auto& record) { return record.isContinuous; });
    }
    return *isContinuous_;
}

std::optional<std::int64_t> KPX_SwitchRapidTriggerViewModel::sensitivity() {
    if (!sensitivity_) {
        sensitivity_ = commonValue(profiles, [](const auto& record) { return record.sensitivity; });
    }
    return *sensitivity_;
}

QString KPX_SwitchRapidTriggerViewModel::sensitivityPlaceholder() const {
    if (profiles.size() > 1) {
        return kpxText(kSensitivityMixed);
    }
    return formatTenths(kRapidTriggerSensitivityRange.standard);
}

void KPX_SwitchRapidTriggerViewModel::updateEnable(bool enabled) {
    // A mixed state equals neither on nor off, so either choice goes through and evens out the
    // records.
    if (isEnabled() == stateOf(enabled)) {
        return;
    }
    logInfo(std::string("更新RT开关: ") + (enabled ? "true" : "false"), kTag);
    isEnabled_ = stateOf(enabled);
    for (KPX_RapidTriggerProfile& record : profiles) {
        record.isEnabled = enabled;
    }
    if (const auto preview = vm.lock()) {
        preview->updateRapidTriggers(*this);
    }
}

void KPX_SwitchRapidTriggerViewModel::updateContinuous(bool continuous) {
    if (isContinuous() == stateOf(continuous)) {
        return;
    }
    logInfo(std::string("更新RT Continuous开关: ") + (continuous ? "true" : "false"), kTag);
    isContinuous_ = stateOf(continuous);
    for (KPX_RapidTriggerProfile& record : profiles) {
        record.isContinuous = continuous;
    }
    if (const auto preview = vm.lock()) {
        preview->updateRapidTriggers(*this);
    }
}

void KPX_SwitchRapidTriggerViewModel::updateSensitivity(std::int64_t value) {
    const std::int64_t clamped = clampLogged(value, kRapidTriggerSensitivityRange);
    if (sensitivity() == clamped) {
        return;
    }
    logInfo("更新RT的值: " + std::to_string(clamped), kTag);
    sensitivity_ = std::optional<std::int64_t>(clamped);
    for (KPX_RapidTriggerProfile& record : profiles) {
        record.sensitivity = clamped;
    }
    if (const auto preview = vm.lock()) {
        preview->updateRapidTriggers(*this);
    }
}

KPX_SwitchDKSViewModel::KPX_SwitchDKSViewModel(std::weak_ptr<KPX_SwitchPreviewViewModel> preview,
                                               std::vector<KPX_DKSProfile> records)
    : vm(std::move(preview)), profiles(std::move(records)) {}

std::optional<QString> KPX_SwitchDKSViewModel::shallowText() const {
    if (profiles.empty()) {
        return std::nullopt;
    }
    return formatTenths(profiles.front().shallow);
}

std::optional<QString> KPX_SwitchDKSViewModel::deepText() const {
    if (profiles.empty()) {
        return std::nullopt;
    }
    return formatTenths(profiles.front().deep);
}

// The first entry for the phase decides, and the search does not go on past it. In that entry a
// macro id takes precedence over a plain function code; with neither, the phase has no function.
// When the preview is gone, the code is looked up with an empty macro list.
KPX_KeyFuncPtr KPX_SwitchDKSViewModel::function(KPX_DKSPhase phase) const {
    if (profiles.empty()) {
        return nullptr;
    }
    for (const KPX_DKSPhaseProfile& record : profiles.front().phases) {
        if (enumFromRawValue<KPX_DKSPhase>(record.phaseValue) != phase) {
            continue;
        }
        const std::optional<std::int64_t> code = record.macroId() ? record.macroId() : record.fn();
        if (!code) {
            return nullptr;
        }
        const auto preview = vm.lock();
        return keyFuncForCode(*code, preview ? preview->macros() : std::vector<KPX_Macro>{});
    }
    return nullptr;
}

std::optional<QString> KPX_SwitchDKSViewModel::title(KPX_DKSPhase phase) const {
    if (const KPX_KeyFuncPtr func = function(phase)) {
        return keyFuncTitle(*func);
    }
    return std::nullopt;
}

void KPX_SwitchDKSViewModel::store() const {
    if (const auto preview = vm.lock()) {
        preview->updateDKS(*this);
    }
}

// Only the first record is changed, the same one that function() and the texts read from; without
// records nothing is stored.
void KPX_SwitchDKSViewModel::bind(const KPX_KeyFunc& func, KPX_DKSPhase phase) {
    if (profiles.empty()) {
        return;
    }
    profiles.front().setPhase(phase, func);
    store();
}

void KPX_SwitchDKSViewModel::updateShallow(std::int64_t value) {
    if (profiles.empty()) {
        return;
    }
    KPX_DKSProfile& record = profiles.front();
    record.shallow = clampLogged(value, kDKSShallowRange);
    // Keeps shallow at or above no more than deep by moving the other value along: with deep at
    // 20, an allowed shallow of 25 takes deep to 25. Equal values are accepted.
    if (record.deep < record.shallow) {
        logInfo("用户输入的浅触发距离值超过了深触发距离", kTag);
        record.deep = record.shallow;
    }
    store();
}

void KPX_SwitchDKSViewModel::updateDeep(std::int64_t value) {
    if (profiles.empty()) {
        return;
    }
    KPX_DKSProfile& record = profiles.front();
    record.deep = clampLogged(value, kDKSDeepRange);
    // The same rule from the other side: with shallow at 15, an allowed deep of 10 takes shallow
    // down to 10. The value just entered wins in both setters.
    if (record.deep < record.shallow) {
        logInfo("用户输入的深触发距离值低于浅触发距离", kTag);
        record.shallow = record.deep;
    }
    store();
}

KPX_SwitchMKIViewModel::KPX_SwitchMKIViewModel(std::weak_ptr<KPX_SwitchPreviewViewModel> preview,
                                               KPX_MultiKeyInteractionsProfile record)
    : vm(std::move(preview)), profile(record) {}

// Unlike the distance and rapid-trigger setters, this one does not compare first, so setting the
// same value again still reaches the preview. The other flag in the record is left as it is.
void KPX_SwitchMKIViewModel::updateSnapTap(bool on) {
    profile.snapTap = on;
    if (const auto preview = vm.lock()) {
        preview->updateMultiKeyInteraction(*this);
    }
}

void KPX_SwitchMKIViewModel::updateRapTap(bool on) {
    profile.rapTap = on;
    if (const auto preview = vm.lock()) {
        preview->updateMultiKeyInteraction(*this);
    }
}

}  // namespace quorvel
