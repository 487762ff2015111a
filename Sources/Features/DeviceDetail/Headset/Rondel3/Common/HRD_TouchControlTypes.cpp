/*
 * Translates the Rondel 3 button assignment between its stored form, one record of integers per
 * scene, and the editor's lists of units, and supplies the names, titles and groupings that go
 * with them. A single table ties an action to its button, its record field and its title, and both
 * directions of the translation walk it, so they cannot disagree about which field belongs to
 * which action. The functions keep no state of their own: the maps belong to the caller, and
 * replaceUnit edits the one it is given in place.
 */
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchControlTypes.h"

#include <algorithm>
#include <iterator>

#include "Common/UIKit/Localization.h"

namespace quorvel {
namespace {

using A = HRD_TouchAction;
using B = HRD_ButtonPos;
using K = HRD_CMDTouchControlKeyEnum;
using Field = std::int64_t HRD_ButtonControlsProfile::*;

// One action: its button, the field of the stored record that holds its function, and its
// title. In the stored record's field order, which is also the order of a scene's units.
struct ActionRow {
    // Unique within the table: lookups take the first row with a given action.
    A action;
    B button;
    // A pointer to a member of the stored record. It lets one loop read or write the ten fields
    // without naming them.
    Field field;
    const char* titleKey;
    const char* titleDefault;
};

// clang-format off
constexpr std::array kActionRows{
    ActionRow{A::topBtnTap1x,         B::topBtn,   &HRD_ButtonControlsProfile::topBtnTap1x,         "hrd_top_btn_action_1x_tap",       "1x Tap"},
    ActionRow{A::topBtnTap2x,         B::topBtn,   &HRD_ButtonControlsProfile::topBtnTap2x,         "hrd_top_btn_action_2x_tap",       "2x Tap"},
    ActionRow{A::topBtnHold,          B::topBtn,   &HRD_ButtonControlsProfile::topBtnHold,          "hrd_top_btn_action_hold",         "Hold"},
    ActionRow{A::volRockerPlusTap1x,  B::volPlus,  &HRD_ButtonControlsProfile::volRockerPlusTap1x,  "hrd_vol_plus_btn_action_1x_tap",  "Vol + 1x Tap"},
    ActionRow{A::volRockerPlusHold,   B::volPlus,  &HRD_ButtonControlsProfile::volRockerPlusHold,   "hrd_vol_plus_btn_action_hold",    "Vol + Hold"},
    ActionRow{A::volRockerMinusTap1x, B::volMinus, &HRD_ButtonControlsProfile::volRockerMinusTap1x, "hrd_vol_minus_btn_action_1x_tap", "Vol - 1x Tap"},
    ActionRow{A::volRockerMinusHold,  B::volMinus, &HRD_ButtonControlsProfile::volRockerMinusHold,  "hrd_vol_minus_btn_action_hold",   "Vol - Hold"},
    ActionRow{A::powerBtnTap1x,       B::power,    &HRD_ButtonControlsProfile::powerBtnTap1x,       "hrd_power_btn_action_1x_tap",     "1x Tap"},
    ActionRow{A::powerBtnTap2x,       B::power,    &HRD_ButtonControlsProfile::powerBtnTap2x,       "hrd_power_btn_action_2x_tap",     "2x Tap"},
    ActionRow{A::powerBtnHold,        B::power,    &HRD_ButtonControlsProfile::powerBtnHold,        "hrd_power_btn_action_hold",       "Hold"},
};
// clang-format on

const ActionRow& rowOf(A action) {
    // The result is dereferenced without comparing it to the end, so an action must have a row in
    // the table. A new enumerator needs its row before buttonOf or title is called with it.
    return *std::find_if(kActionRows.begin(), kActionRows.end(),
                         [action](const ActionRow& row) { return row.action == action; });
}

// These four lists repeat the table's grouping of actions by button, in the table's order. An
// action added to or moved in the table has to be changed here too. They have static storage, so
// the spans that actionsOf returns stay valid.
constexpr std::array kTopActions{A::topBtnTap1x, A::topBtnTap2x, A::topBtnHold};
constexpr std::array kVolPlusActions{A::volRockerPlusTap1x, A::volRockerPlusHold};
constexpr std::array kVolMinusActions{A::volRockerMinusTap1x, A::volRockerMinusHold};
constexpr std::array kPowerActions{A::powerBtnTap1x, A::powerBtnTap2x, A::powerBtnHold};

// Volume up, volume down and none stand in both scene lists. The lists limit only what
// sceneFunctions returns: a stored record may carry a function from outside its scene's list, and
// it is read without a check against them.
constexpr std::array kMediaFunctions{K::playPause, K::previousTrack, K::nextTrack,  K::switchEQ,
                                     K::volumeUp,  K::volumeDown,    K::googleSiri, K::none};
constexpr std::array kCallFunctions{K::answerHangUp, K::hearYourself, K::rejectCall, K::mute,
                                    K::volumeUp,     K::volumeDown,   K::none};

// Walks the table rather than the record, so the result always has ten units in table order,
// whatever values the record holds.
std::vector<HRD_TouchUnit> unitsOfRecord(HRD_UsageScene scene,
                                         const HRD_ButtonControlsProfile& record) {
    std::vector<HRD_TouchUnit> units;
    units.reserve(kActionRows.size());
    for (const ActionRow& row : kActionRows) {
        // For the third row this reads the record's topBtnHold and yields the unit {scene, topBtn,
        // topBtnHold, function}. A number that names no function becomes none here, and the next
        // store writes none's raw value in its place.
        units.push_back({scene, row.button, row.action, touchControlKey(record.*row.field)});
    }
    return units;
}

// The reverse of unitsOfRecord. Units are matched by action alone, which is enough because an
// action belongs to one button. The order of the units does not matter, and with duplicates the
// first one wins.
HRD_ButtonControlsProfile recordOfUnits(const std::vector<HRD_TouchUnit>& units) {
    HRD_ButtonControlsProfile record;
    for (const ActionRow& row : kActionRows) {
        const auto unit = std::find_if(units.begin(), units.end(), [&row](const HRD_TouchUnit& u) {
            return u.act == row.action;
        });
        // An action without a unit keeps the value that a default-constructed record gives its
        // field.
        if (unit != units.end()) {
            record.*row.field = enumRawValue(unit->ctrl);
        }
    }
    return record;
}

}  // namespace

std::string_view description(HRD_ButtonPos button) {
    switch (button) {
        case B::topBtn:
            return "Top Button";
        case B::volPlus:
            return "Volume Rocker +";
        case B::volMinus:
            return "Volume Rocker -";
        case B::power:
            return "Power Button";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer. The
    // switch has no default, so compilers that check enum switches can report a button added
    // later.
    return "Power Button";
}

std::span<const HRD_TouchAction> actionsOf(HRD_ButtonPos button) {
    switch (button) {
        case B::topBtn:
            return kTopActions;
        case B::volPlus:
            return kVolPlusActions;
        case B::volMinus:
            return kVolMinusActions;
        case B::power:
            return kPowerActions;
    }
    // Falls back to the power button, as description and outlineId do, so that an out-of-range
    // value is treated alike in the three.
    return kPowerActions;
}

std::string outlineId(HRD_ButtonPos button) {
    switch (button) {
        case B::topBtn:
            return "top";
        case B::volPlus:
            return "vol_plus";
        case B::volMinus:
            return "vol_minus";
        case B::power:
            return "power";
    }
    return "power";
}

// Works for any action that has a table row; see rowOf for the precondition.
HRD_ButtonPos buttonOf(HRD_TouchAction action) {
    return rowOf(action).button;
}

QString title(HRD_TouchAction action) {
    const ActionRow& row = rowOf(action);
    return L(row.titleKey, row.titleDefault);
}

// Any scene other than media gets the call title. sceneFunctions splits the scenes the same way,
// so a third scene would need a change in both.
QString title(HRD_UsageScene scene) {
    return scene == HRD_UsageScene::media ? L("hrd_usage_scene_media", "Media")
                                          : L("hrd_usage_scene_call", "Call Controls");
}

QString title(HRD_CMDTouchControlKeyEnum function) {
    switch (function) {
        case K::none:
            return L("headset_button_controls_none", "Disable Button");
        case K::playPause:
            return L("headset_touch_controls_play_pause", "Play / Pause");
        case K::previousTrack:
            return L("headset_button_controls_last_track", "Previous Track");
        case K::nextTrack:
            return L("headset_touch_controls_next_track", "Next Track");
        case K::volumeUp:
            return L("headset_touch_controls_volume_up", "Volume Up");
        case K::volumeDown:
            return L("headset_touch_controls_volume_down", "Volume Down");
        case K::mute:
            return L("headset_touch_controls_mute", "Mute");
        case K::googleSiri:
            return L("headset_touch_controls_Google_Siri", "Google / Siri");
        case K::answerHangUp:
            return L("hrd_touch_controls_answer_hang_up", "Answer / HangUp");
        case K::hearYourself:
            return L("headset_touch_controls_Hear_Yourself", "Hear Yourself");
        case K::rejectCall:
            return L("hrd_touch_controls_reject_call", "Reject Call");
        case K::switchEQ:
            return L("headset_touch_controls_switch_EQ", "Switch EQ");
    }
    // A value outside the enumerators gives an empty title. This differs from none, which has a
    // title of its own.
    return {};
}

std::span<const HRD_CMDTouchControlKeyEnum> sceneFunctions(HRD_UsageScene scene) {
    if (scene == HRD_UsageScene::media) {
        return kMediaFunctions;
    }
    return kCallFunctions;
}

HRD_CMDTouchControlKeyEnum touchControlKey(std::int64_t storedValue) {
    return enumFromRawValue<HRD_CMDTouchControlKeyEnum>(storedValue).value_or(K::none);
}

// An empty map is valid input: no scene is found in it, so each takes its defaults. The reset in
// HRD_TouchControlsViewModel relies on this.
HRD_TouchUnits unitsFromControls(const HRD_StoredControls& controls) {
    HRD_TouchUnits units;
    for (const HRD_UsageScene scene : allCasesOf(HRD_UsageScene{})) {
        // The map's key is the scene's raw value as a string. controlsFromUnits builds its keys
        // the same way, which is what lets a stored scene be found again.
        const auto stored = controls.find(std::string(rawValue(scene)));
        units[scene] = unitsOfRecord(
            scene, stored != controls.end() ? stored->second
                                            : HRD_ButtonControlsProfile::defaultControls(scene));
    }
    return units;
}

// Returns copies, so changing them leaves the map as it was; an edit has to go through
// replaceUnit.
std::vector<HRD_TouchUnit> unitsOf(const HRD_TouchUnits& units, HRD_ButtonPos button,
                                   HRD_UsageScene scene) {
    std::vector<HRD_TouchUnit> result;
    const auto list = units.find(scene);
    if (list == units.end()) {
        return result;
    }
    std::copy_if(list->second.begin(), list->second.end(), std::back_inserter(result),
                 [button](const HRD_TouchUnit& unit) { return unit.btn == button; });
    return result;
}

bool replaceUnit(HRD_TouchUnits& units, const HRD_TouchUnit& unit) {
    const auto list = units.find(unit.scene);
    if (list == units.end()) {
        return false;
    }
    // Button and action must both match. A unit {media, topBtn, topBtnHold, nextTrack} overwrites
    // the third media unit, while the same action paired with volPlus finds nothing. Overwriting
    // in place keeps the list's length and order.
    const auto found = std::find_if(
        list->second.begin(), list->second.end(),
        [&unit](const HRD_TouchUnit& u) { return u.btn == unit.btn && u.act == unit.act; });
    if (found == list->second.end()) {
        return false;
    }
    *found = unit;
    return true;
}

// Starts from an empty map and adds one record per scene in `units`, so an empty input gives an
// empty result, not the defaults.
HRD_StoredControls controlsFromUnits(const HRD_TouchUnits& units) {
    HRD_StoredControls controls;
    for (const auto& [scene, list] : units) {
        controls[std::string(rawValue(scene))] = recordOfUnits(list);
    }
    return controls;
}

}  // namespace quorvel
