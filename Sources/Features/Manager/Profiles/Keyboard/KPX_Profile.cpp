/*
 * Binds key functions into keyboard profile records, where a macro id and a plain function code go
 * to different fields, and builds the order-independent name of a key pair.
 */
#include "Features/Manager/Profiles/Keyboard/KPX_Profile.h"

#include <algorithm>

#include "Utils/Log.h"

namespace quorvel {

void KPX_DKSProfile::setPhase(KPX_DKSPhase phase, const KPX_KeyFunc& func) {
    const std::int64_t phaseValue = enumRawValue(phase);
    auto found = std::find_if(phases.begin(), phases.end(), [&](const KPX_DKSPhaseProfile& record) {
        return enumFromRawValue<KPX_DKSPhase>(record.phaseValue) == phase;
    });
    if (found == phases.end()) {
        phases.emplace_back();
        // emplace_back invalidates the old end iterator and may move the storage, so the new
        // record is located afresh.
        found = std::prev(phases.end());
    }
    // A new record starts with phaseValue 0, so without this a later call could not find it under
    // its phase.
    found->phaseValue = phaseValue;
    if (func.isMacro()) {
        found->setMacroId(func.code());
    } else {
        found->setFn(func.code());
    }
}

std::string KPX_MultiKeyInteractionsProfile::uniqueId() const {
    const std::int64_t low = std::min(keyId, anotherKeyId);
    const std::int64_t high = std::max(keyId, anotherKeyId);
    return std::to_string(low) + "_" + std::to_string(high);
}

std::vector<KPX_KeyFuncProfile> KPX_Profile::makeMappings(
    const std::vector<KPX_MappingUnit>& units) {
    std::vector<KPX_KeyFuncProfile> mappings;
    mappings.reserve(units.size());
    for (const auto& [key, func] : units) {
        // Tested before func is dereferenced. A skipped unit makes the result shorter than units,
        // so indexes in the two need not match.
        if (!func) {
            logWarning("Key mapping without a function left out, key id " +
                       std::to_string(key.keyId()));
            continue;
        }
        KPX_KeyFuncProfile mapping;
        mapping.keyId = key.keyId();
        if (func->isMacro()) {
            mapping.macroId = func->code();
        } else {
            mapping.funct = func->code();
        }
        mappings.push_back(mapping);
    }
    return mappings;
}

}  // namespace quorvel
