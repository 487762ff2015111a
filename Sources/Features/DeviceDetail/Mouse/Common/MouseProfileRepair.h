#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "Features/DeviceDetail/Mouse/Common/MouseDPISliderModel.h"
#include "Features/Manager/Profiles/Mouse/MouseProfiles.h"

namespace quorvel {

// The scroll speeds of the wheel page, in the order of its buttons.
inline constexpr std::array<std::int64_t, 6> kMouseWheelSpeeds{100, 250, 500, 750, 1000, 1250};

// The entry of `list` nearest to `value`, the first of two as near; `value` for an empty list.
std::int64_t nearestOf(const std::vector<std::int64_t>& list, std::int64_t value);

// The DPI fields of a stored mouse profile, whichever line's record holds them.
struct MouseDPIFields {
    std::vector<std::int64_t>& dpis;
    std::optional<std::int64_t>& curDPI;
    std::vector<std::int64_t>& rates;
    std::optional<std::int64_t>& curRate;
};

template <typename Line>
MouseDPIFields dpiFieldsOf(MouseDPIProfile<Line>& record) {
    return {record.dpis, record.curDPI, record.rates, record.curRate};
}

// What a repair of the stored stages did: whether it changed anything, and for each stage after
// the repair the stored position it came from (none for a stage it put in).
struct MouseDPIRepair {
    bool changed = false;
    std::vector<std::optional<std::size_t>> origins;
};

// Makes stored DPI fields safe to show and edit, as the editor would have left them: an empty
// stage list takes the default stages; stages outside the track are brought to its nearer end;
// a stage of a DPI already seen and every stage after the track's maximum are dropped; a current
// DPI that is no stage becomes the nearest stage. An empty rate list takes the default rates and
// a current rate that is none of them becomes the nearest. An absent current value stays absent
// (it reads as the first entry). Both mouse lines have the same default stages and rates.
MouseDPIRepair repairDPIFields(const MouseDPIFields& fields,
                               const DPISliderViewModel& track = DPISliderViewModel::mouseTrack());

// Makes every stored function code one a function has: others become 0 ("Disable Button").
bool repairButtonCodes(std::vector<std::int64_t>& codes);

// Makes a stored scroll speed one of the wheel page's, the nearest.
bool repairWheelSpeed(std::int64_t& speed);

}  // namespace quorvel
