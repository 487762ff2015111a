#pragma once

// The vocabulary of the Rondel 3 button editor: the headset's four buttons, the ten actions they
// offer, the usage scenes and the functions an action can carry, and the assignment of one scene
// as a list of units.

#include <QString>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Device/Common/EnumCases.h"
#include "Device/Headset/Rondel3/HeadsetRondel3CMDEnums.h"
#include "Features/Manager/Profiles/Headset/Rondel3/HRD_Profile.h"

namespace quorvel {

// The physical buttons; raw values start at 1.
enum class HRD_ButtonPos : int { topBtn = 1, volPlus = 2, volMinus = 3, power = 4 };

constexpr auto allCasesOf(HRD_ButtonPos) {
    using B = HRD_ButtonPos;
    return std::array{B::topBtn, B::volPlus, B::volMinus, B::power};
}

// One action of one button; raw values are grouped by button, with gaps.
enum class HRD_TouchAction : int {
    topBtnTap1x = 0,
    topBtnTap2x = 1,
    topBtnHold = 2,
    volRockerPlusTap1x = 10,
    volRockerPlusHold = 11,
    volRockerMinusTap1x = 12,
    volRockerMinusHold = 13,
    powerBtnTap1x = 20,
    powerBtnTap2x = 21,
    powerBtnHold = 22,
};

constexpr auto allCasesOf(HRD_TouchAction) {
    using A = HRD_TouchAction;
    return std::array{A::topBtnTap1x,        A::topBtnTap2x,       A::topBtnHold,
                      A::volRockerPlusTap1x, A::volRockerPlusHold, A::volRockerMinusTap1x,
                      A::volRockerMinusHold, A::powerBtnTap1x,     A::powerBtnTap2x,
                      A::powerBtnHold};
}

// The fixed English name of a button, for log lines.
std::string_view description(HRD_ButtonPos button);
// The button's actions, in the order its drop targets stand.
std::span<const HRD_TouchAction> actionsOf(HRD_ButtonPos button);
// The id of the button's outline in the headset picture's outline file.
std::string outlineId(HRD_ButtonPos button);
HRD_ButtonPos buttonOf(HRD_TouchAction action);

// Localised titles.
QString title(HRD_TouchAction action);
QString title(HRD_UsageScene scene);
QString title(HRD_CMDTouchControlKeyEnum function);

// The functions the palette offers in a scene, in palette order.
std::span<const HRD_CMDTouchControlKeyEnum> sceneFunctions(HRD_UsageScene scene);
// The function of a stored value; a value that names none reads as `none`.
HRD_CMDTouchControlKeyEnum touchControlKey(std::int64_t storedValue);

// One action of one scene with the function it carries.
struct HRD_TouchUnit {
    HRD_UsageScene scene = HRD_UsageScene::media;
    HRD_ButtonPos btn = HRD_ButtonPos::topBtn;
    HRD_TouchAction act = HRD_TouchAction::topBtnTap1x;
    HRD_CMDTouchControlKeyEnum ctrl = HRD_CMDTouchControlKeyEnum::none;

    friend bool operator==(const HRD_TouchUnit&, const HRD_TouchUnit&) = default;
};

// The assignment of every scene: ten units per scene, in the stored record's field order.
using HRD_TouchUnits = std::map<HRD_UsageScene, std::vector<HRD_TouchUnit>>;
using HRD_StoredControls = std::map<std::string, HRD_ButtonControlsProfile>;

// Both scenes from the stored controls; a scene missing there takes its defaults.
HRD_TouchUnits unitsFromControls(const HRD_StoredControls& controls);
// The units of one button in a scene, in its action order; empty when the scene has no list.
std::vector<HRD_TouchUnit> unitsOf(const HRD_TouchUnits& units, HRD_ButtonPos button,
                                   HRD_UsageScene scene);
// Puts `unit` in the place of the unit of its scene with the same button and action; false when
// there is none.
bool replaceUnit(HRD_TouchUnits& units, const HRD_TouchUnit& unit);
// The stored form of every scene in `units`; nothing else.
HRD_StoredControls controlsFromUnits(const HRD_TouchUnits& units);

}  // namespace quorvel
