/*
 * Brings stored mouse settings back to values the screens can show, changing them in place and
 * reporting whether anything changed. The DPI and rate lists are settled before the current values
 * that must be among them, and replacements for a current value or a scroll speed come from
 * nearestOf.
 */
#include "Features/DeviceDetail/Mouse/Common/MouseProfileRepair.h"

#include <algorithm>
#include <cstdlib>

#include "Features/DeviceDetail/Mouse/Common/MouseButtonFunctions.h"

namespace quorvel {
namespace {

// The distance of two values without overflow, for any two 64-bit values.
std::uint64_t distance(std::int64_t a, std::int64_t b) {
    // Unsigned subtraction gives the true gap even between the lowest and highest 64-bit values,
    // where a signed one would overflow.
    return a > b ? static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b)
                 : static_cast<std::uint64_t>(b) - static_cast<std::uint64_t>(a);
}

bool repairCurrent(std::optional<std::int64_t>& current, const std::vector<std::int64_t>& list) {
    if (!current || list.empty() || std::find(list.begin(), list.end(), *current) != list.end()) {
        return false;
    }
    current = nearestOf(list, *current);
    return true;
}

}  // namespace

std::int64_t nearestOf(const std::vector<std::int64_t>& list, std::int64_t value) {
    std::optional<std::int64_t> nearest;
    for (const std::int64_t entry : list) {
        // The strict comparison keeps the earlier entry on a tie: 600 between 400 and 800 gives
        // 400.
        if (!nearest || distance(entry, value) < distance(*nearest, value)) {
            nearest = entry;
        }
    }
    return nearest.value_or(value);
}

MouseDPIRepair repairDPIFields(const MouseDPIFields& fields, const DPISliderViewModel& track) {
    const MTB_DPIProfile defaults = MTB_DPIProfile::defaultProfile();
    MouseDPIRepair repair;
    std::vector<std::int64_t> stages;
    if (fields.dpis.empty()) {
        stages = defaults.dpis;
        repair.origins.assign(stages.size(), std::nullopt);
    } else {
        for (std::size_t i = 0; i < fields.dpis.size(); ++i) {
            // Clamping comes before the duplicate test, since two stored values can meet at one
            // end. On the 400 to 16000 track, 300, 400, 800, 20000 become 400, 800, 16000 with
            // origins 0, 2, 3.
            const std::int64_t value = track.clampedValue(fields.dpis[i]);
            const bool seen = std::find(stages.begin(), stages.end(), value) != stages.end();
            if (seen || stages.size() >= track.maximumNumberOfDPIs()) {
                continue;
            }
            stages.push_back(value);
            repair.origins.emplace_back(i);
        }
    }
    if (stages != fields.dpis) {
        fields.dpis = stages;
        repair.changed = true;
    }
    // This runs after the stages are replaced, so the current DPI is matched against the repaired
    // list.
    repair.changed = repairCurrent(fields.curDPI, fields.dpis) || repair.changed;

    if (fields.rates.empty()) {
        fields.rates = defaults.rates;
        repair.changed = true;
    }
    repair.changed = repairCurrent(fields.curRate, fields.rates) || repair.changed;
    return repair;
}

bool repairButtonCodes(std::vector<std::int64_t>& codes) {
    bool changed = false;
    for (std::int64_t& code : codes) {
        if (!MouseButtonFunctions::isKnown(code)) {
            // Codes are replaced and not removed, so each keeps its button's position.
            code = MouseButtonFunctions::disabled().value;
            changed = true;
        }
    }
    return changed;
}

bool repairWheelSpeed(std::int64_t& speed) {
    const std::vector<std::int64_t> speeds(kMouseWheelSpeeds.begin(), kMouseWheelSpeeds.end());
    // A listed speed is its own nearest and stays; 300 becomes 250.
    const std::int64_t nearest = nearestOf(speeds, speed);
    if (nearest == speed) {
        return false;
    }
    speed = nearest;
    return true;
}

}  // namespace quorvel
