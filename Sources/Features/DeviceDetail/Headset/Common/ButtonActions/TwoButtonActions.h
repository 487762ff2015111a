#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Device/Headset/Common/HeadsetCMDEnums.h"

namespace quorvel {

// The programmable actions of a headset with a volume button and a multifunction button (the
// Pallix and Tamber lines). The raw values are the lines' own: the volume button's actions count
// from 0, the multifunction button's from 10.
enum class TwoButtonAction : int {
    volBtnTap1x = 0,
    volBtnTap2x = 1,
    volBtnTap3x = 2,
    volBtnPressHold = 3,
    mainBtnTap1x = 10,
    mainBtnTap2x = 11,
    mainBtnTap3x = 12,
};

// Every action in unit order: the order of the stored fields and of the card's targets.
inline constexpr std::array<TwoButtonAction, 7> kAllTwoButtonActions{
    TwoButtonAction::volBtnTap1x,     TwoButtonAction::volBtnTap2x,  TwoButtonAction::volBtnTap3x,
    TwoButtonAction::volBtnPressHold, TwoButtonAction::mainBtnTap1x, TwoButtonAction::mainBtnTap2x,
    TwoButtonAction::mainBtnTap3x};

// The two buttons; the raw values are the lines' own.
enum class TwoButtonPos : int { vol = 1, multifunction = 2 };

inline constexpr std::array<TwoButtonPos, 2> kAllTwoButtonPositions{TwoButtonPos::vol,
                                                                    TwoButtonPos::multifunction};

// None for a raw value that names no action (4 to 9, anything below 0 or above 12).
std::optional<TwoButtonAction> twoButtonActionFromRaw(std::int64_t raw);
// None for anything but 1 and 2.
std::optional<TwoButtonPos> twoButtonPosFromRaw(std::int64_t raw);

TwoButtonPos buttonOf(TwoButtonAction action);
// The actions of a button, in target order.
std::span<const TwoButtonAction> actionsOf(TwoButtonPos button);
// The place of an action in unit order (0 to 6).
std::size_t unitIndex(TwoButtonAction action);
// "Volume Button" or "Multifunction Button", for log lines.
std::string_view description(TwoButtonPos button);

// The functions a button action can have.
using TwoButtonFunction = HeadsetCMDTouchControlKeyEnum;

// The function a stored value names; `non` for a value outside the catalogue, so a damaged or
// foreign profile never becomes a key the headset does not know.
TwoButtonFunction twoButtonFunctionFromStored(std::int64_t stored);
bool isTwoButtonFunction(std::int64_t code);
// The title of a function on palette tiles and targets; the two reuse functions have none (an
// empty text), as the headset names them itself.
QString twoButtonFunctionTitle(TwoButtonFunction function);

// What tells one line's two-button editor from another's: names and texts only.
struct TwoButtonLineTraits {
    // The line's short name: the prefix of its notification and colour names ("hpx").
    std::string_view line;
    // The tag of the drop log lines ("HPX").
    std::string_view logTag;
    // The line's texts are found under "<line>_<text>" keys: the action titles under
    // "<line>_top_btn_action_1x_tap" ... "<line>_power_btn_action_3x_tap", the button captions
    // under "<line>_touch_actions_volume_button" and "..._multifunction_button".
    // The device picture (an image name) and its outline file (both on the 900 by 600 canvas).
    std::string_view pictureName;
    std::string_view outlineFile;

    // The line's colour `role` ("touch_actions_title_normal"), as "c_<line>_<role>".
    std::string colorName(std::string_view role) const;
    // Notification names "<line>_touchControls<event>" ("DragWillBegin", "ShowResetDialog").
    std::string notificationName(std::string_view event) const;
};

QString actionTitle(const TwoButtonLineTraits& traits, TwoButtonAction action);
QString buttonCaption(const TwoButtonLineTraits& traits, TwoButtonPos button);
// The outline id of a button in the line's outline file.
std::string outlineId(TwoButtonPos button);

}  // namespace quorvel
