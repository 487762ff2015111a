/*
 * Describes the Tamber headset's screens as constant tables and hands them to the shared headset
 * code, which builds the pages. The card lists feed the page table, and the page table, the colour
 * hook and the card functions come together in one traits object. Registration, the page layouts
 * and the line entry draw on these same constants, so a change in a table reaches them all. The
 * order of the page table has to match the group enum in the header.
 */
#include "Features/DeviceDetail/Headset/Tamber/Controllers/HTB_Screens.h"

#include "Common/UIKit/NamedColors.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetLineEntryOf.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetProfileFields.h"
#include "Features/DeviceDetail/Headset/Common/TwoButtonHeadsetScreens.h"
#include "Features/Manager/Profiles/Headset/HeadsetProfileManagers.h"
#include "Features/Manager/Profiles/Headset/Tamber/HTB_ProfileManager.h"

namespace quorvel {
namespace {

using Card = HeadsetCard;
using Kind = HeadsetPageKind;

// These lists hold two or four cards and so differ in type; HeadsetPageLayout accepts them all,
// which lets the page table below be a single array.
constexpr std::array audioCards{Card::safeHearing, Card::volume};
constexpr std::array micCards{Card::micLevel, Card::voiceEQ, Card::hearYourself, Card::testMic};
constexpr std::array touchCards{Card::touchActions, Card::touchControls};
constexpr std::array eqCards{Card::soundEQLevels, Card::soundEQs};
constexpr std::array firmwareCards{Card::dongleFirmware, Card::headsetFirmware};

// Indexed by HTB_FeaturesGroup.
constexpr std::array tamberPages{
    HeadsetPageLayout{Kind::audio, "icon_htb_page_audio_n", "icon_htb_page_audio_h", audioCards},
    HeadsetPageLayout{Kind::microphone, "icon_htb_page_microphone_n", "icon_htb_page_microphone_h",
                      micCards},
    HeadsetPageLayout{Kind::touches, "icon_htb_page_touches_n", "icon_htb_page_touches_h",
                      touchCards},
    HeadsetPageLayout{Kind::eq, "icon_htb_page_eq_n", "icon_htb_page_eq_h", eqCards},
    HeadsetPageLayout{Kind::firmware, "icon_firmware_update_n", "icon_firmware_update_h",
                      firmwareCards},
};

// clang-format off
constexpr std::array lineColors{
    NamedColorEntry{"c_htb_sound_eq_mode_title_normal",      rgb(0x676C75), rgb(0x9DA2AB)},
    NamedColorEntry{"c_htb_sound_eq_mode_title_highlight",   rgb(0x1B1C20), rgb(0xF1F2F4)},
    NamedColorEntry{"c_htb_touch_controls_title",            rgb(0x1B1C20), rgb(0xF1F2F4)},
    NamedColorEntry{"c_htb_touch_controls_title_gray",       rgb(0x868B94), rgb(0x767B84)},
    NamedColorEntry{"c_htb_touch_controls_shadow",           rgb(0x1B1C20), rgb(0x000000)},
    NamedColorEntry{"c_htb_touch_controls_alert_btn_border", rgb(0xC9CDD4), rgb(0x4A4F58)},
};
// clang-format on

// Where the line's texts stand: the mode buttons on the card, a dragged tile's greyed title on
// its tile.
constexpr std::array linePairings{
    NamedColorPairing{"c_htb_sound_eq_mode_title_normal", "c_card_background", textContrast},
    NamedColorPairing{"c_htb_touch_controls_title_gray", "c_card_background", dimmedContrast},
};

// The colours go in before the pairings, which refer to them by name. The function is passed on as
// the registerColors hook of the traits.
void registerLineColors() {
    registerNamedColors(lineColors);
    registerNamedColorPairings(linePairings);
    registerTwoButtonLineColors();
}

// The Pallix screen's cards on the shared (Corvane) microphone and EQ scales.
constexpr HeadsetScreenTraits tamberTraits{
    .line = HeadsetSubtype::tamber,
    .shortName = "HTB",
    .notificationPrefix = "htb_",
    .storyboard = "HTB",
    .containerIdentifier = "HTB_ViewController",
    .customButtonFirstByte = 1,
    .eqModes = {1, 0, 2},
    .gamingTitleKey = "htb_preset_eq_gaming",
    .gamingTitle = "Voice",
    .firmwareEQLock = false,
    .pages = tamberPages,
    .profileFields = &headsetProfileFieldsOf<HTB_Profile>,
    .makeLineCard = &makeTwoButtonLineCard<TamberButtonLine, HTB_FirmwareViewModel>,
    .reloadLineCards = &reloadTwoButtonLineCards<TamberButtonLine>,
    .registerColors = &registerLineColors,
    .controlsDidChange = &handTwoButtonControlsOn<HTB_ProfileManager>,
};

}  // namespace

// Refers to a constant with static storage, so callers may keep the reference.
const HeadsetScreenTraits& tamberScreenTraits() {
    return tamberTraits;
}

// A group's value is its index here: eq is 3 and finds the fourth entry, the equaliser page.
// Moving an entry without changing the enum would give a group another group's icons and cards.
// The header's FeatureGroupTraits takes this function as a template argument.
std::span<const HeadsetPageLayout> tamberPageLayouts() {
    return tamberPages;
}

// Fixes the group enum for the shared template, which gives registerTamberScreens() a plain
// function to pass on.
std::vector<DeviceFeaturePageConfiguration> HTB_makePageConfigs(
    const HeadsetFeaturesViewModelPtr& model, QWidget* owner) {
    return makeHeadsetPageConfigs<HTB_FeaturesGroup>(model, owner);
}

// The line entry below carries this function's address, so the screens can be registered through
// the entry without naming the line.
void registerTamberScreens() {
    registerHeadsetScreen(tamberTraits, &HTB_makePageConfigs);
}

// The entry is built at compile time and has static storage, so the returned reference remains
// valid. It ties the firmware context, the traits and the registration function to the tamber
// subtype.
template <>
const HeadsetLineEntry& headsetLineEntry<HeadsetSubtype::tamber>() {
    // Neither started nor followed by the main window.
    static constexpr HeadsetLineEntry entry = makeHeadsetLineEntry<HTB_FirmwareUpdateContext>(
        tamberTraits, &registerTamberScreens, false,
        {"default_name_headset_tamber", "Tamber", "img_device_card_headset_tamber"});
    return entry;
}

}  // namespace quorvel
