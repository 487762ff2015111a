/*
 * Holds what the two-button lines share: which actions belong to which button, how stored numbers
 * become enumeration values, and the texts and names built from a line's name. Numbers are checked
 * against the lists of known cases before they are used as enumeration values. Texts are found in
 * two steps: an action or button gives an index into parallel tables of key suffixes and English
 * titles, then the line's name is put before the suffix and the whole key is looked up.
 */
#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonActions.h"

#include <algorithm>
#include <iterator>

#include "Common/UIKit/Localization.h"

namespace quorvel {
namespace {

// `actionsOf` hands out views of these two arrays, which stay valid because the arrays live as
// long as the program.
constexpr std::array<TwoButtonAction, 4> kVolumeActions{
    TwoButtonAction::volBtnTap1x, TwoButtonAction::volBtnTap2x, TwoButtonAction::volBtnTap3x,
    TwoButtonAction::volBtnPressHold};
constexpr std::array<TwoButtonAction, 3> kMainActions{
    TwoButtonAction::mainBtnTap1x, TwoButtonAction::mainBtnTap2x, TwoButtonAction::mainBtnTap3x};

// The English titles of the actions in unit order; each line looks them up under its own keys.
constexpr std::array<const char*, 7> kActionTitles{"1x Tap", "2x Tap", "3x Tap", "Press Hold",
                                                   "1x Tap", "2x Tap", "3x Tap"};
// Entries must keep the order of `kAllTwoButtonActions`, since `unitIndex` finds the place there
// and the same index is used here and in the titles.
constexpr std::array<const char*, 7> kActionKeys{
    "_top_btn_action_1x_tap",  "_top_btn_action_2x_tap",   "_top_btn_action_3x_tap",
    "_vol_btn_action_hold",    "_power_btn_action_1x_tap", "_power_btn_action_2x_tap",
    "_power_btn_action_3x_tap"};
constexpr std::array<const char*, 2> kButtonCaptions{"Volume Button", "Multifunction Button"};
constexpr std::array<const char*, 2> kButtonCaptionKeys{"_touch_actions_volume_button",
                                                        "_touch_actions_multifunction_button"};

QString lineText(std::string_view line, const char* keySuffix, const char* english) {
    // The suffix brings its own leading underscore: line "hpx" with "_vol_btn_action_hold" gives
    // "hpx_vol_btn_action_hold".
    const std::string key = std::string(line) + keySuffix;
    return L(key.c_str(), english);
}

}  // namespace

// Comparing with the listed actions, rather than casting, turns a number that names no action into
// none.
std::optional<TwoButtonAction> twoButtonActionFromRaw(std::int64_t raw) {
    for (const TwoButtonAction action : kAllTwoButtonActions) {
        if (static_cast<std::int64_t>(action) == raw) {
            return action;
        }
    }
    return std::nullopt;
}

std::optional<TwoButtonPos> twoButtonPosFromRaw(std::int64_t raw) {
    for (const TwoButtonPos button : kAllTwoButtonPositions) {
        if (static_cast<std::int64_t>(button) == raw) {
            return button;
        }
    }
    return std::nullopt;
}

TwoButtonPos buttonOf(TwoButtonAction action) {
    // Relies on the numbering: every volume action must have a value below `mainBtnTap1x`. A
    // volume action numbered above it would be counted to the multifunction button.
    return static_cast<int>(action) < static_cast<int>(TwoButtonAction::mainBtnTap1x)
               ? TwoButtonPos::vol
               : TwoButtonPos::multifunction;
}

std::span<const TwoButtonAction> actionsOf(TwoButtonPos button) {
    if (button == TwoButtonPos::vol) {
        return kVolumeActions;
    }
    return kMainActions;
}

std::size_t unitIndex(TwoButtonAction action) {
    const auto* found = std::find(kAllTwoButtonActions.begin(), kAllTwoButtonActions.end(), action);
    // An action missing from the list would give the list's size, one past the last valid index.
    return static_cast<std::size_t>(std::distance(kAllTwoButtonActions.begin(), found));
}

std::string_view description(TwoButtonPos button) {
    // Plain English whatever the language; `buttonCaption` gives the translated text.
    return button == TwoButtonPos::vol ? "Volume Button" : "Multifunction Button";
}

bool isTwoButtonFunction(std::int64_t code) {
    for (const TwoButtonFunction function : allCasesOf(TwoButtonFunction{})) {
        if (static_cast<std::int64_t>(function) == code) {
            return true;
        }
    }
    return false;
}

TwoButtonFunction twoButtonFunctionFromStored(std::int64_t stored) {
    // The cast happens only after the code is known to be a case, so an unknown stored number
    // reads as a disabled button.
    return isTwoButtonFunction(stored) ? static_cast<TwoButtonFunction>(stored)
                                       : TwoButtonFunction::non;
}

QString twoButtonFunctionTitle(TwoButtonFunction function) {
    using F = TwoButtonFunction;
    // There is no default case, so compilers that check switches over enumerations can point out a
    // function added without a title.
    switch (function) {
        case F::non:
            return L("headset_button_controls_none", "Disable Button");
        case F::reusePlayPauseAnswerPhone:
        case F::reuseSiriHearYourself:
            // These two have no title of their own, so callers must be ready for an empty string.
            return {};
        case F::switchEQ:
            return L("headset_touch_controls_switch_EQ", "Switch EQ");
        case F::lastTrack:
            return L("headset_button_controls_last_track", "Previous Track");
        case F::nextTrack:
            return L("headset_touch_controls_next_track", "Next Track");
        case F::playPause:
            return L("headset_touch_controls_play_pause", "Play / Pause");
        case F::volumeUp:
            return L("headset_touch_controls_volume_up", "Volume Up");
        case F::volumeDown:
            return L("headset_touch_controls_volume_down", "Volume Down");
        case F::googleSiri:
            return L("headset_touch_controls_Google_Siri", "Google / Siri");
        case F::hearYourself:
            return L("headset_touch_controls_Hear_Yourself", "Hear Yourself");
    }
    return {};
}

std::string TwoButtonLineTraits::colorName(std::string_view role) const {
    // Line "hpx" and role "touch_actions_title_normal" give "c_hpx_touch_actions_title_normal".
    std::string name = "c_";
    name.append(line).append("_").append(role);
    return name;
}

std::string TwoButtonLineTraits::notificationName(std::string_view event) const {
    std::string name(line);
    // No separator goes before the event, so it should start with a capital: "Changed" on line
    // "hpx" would give "hpx_touchControlsChanged".
    name.append("_touchControls").append(event);
    return name;
}

QString actionTitle(const TwoButtonLineTraits& traits, TwoButtonAction action) {
    const std::size_t index = unitIndex(action);
    return lineText(traits.line, kActionKeys.at(index), kActionTitles.at(index));
}

QString buttonCaption(const TwoButtonLineTraits& traits, TwoButtonPos button) {
    // The index follows the order of the caption tables, volume first.
    const std::size_t index = button == TwoButtonPos::vol ? 0 : 1;
    return lineText(traits.line, kButtonCaptionKeys.at(index), kButtonCaptions.at(index));
}

std::string outlineId(TwoButtonPos button) {
    return button == TwoButtonPos::vol ? "vol" : "multifunction";
}

}  // namespace quorvel
