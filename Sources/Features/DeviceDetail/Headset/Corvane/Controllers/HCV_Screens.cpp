/*
 * Describes the Corvane line to the shared headset screens through constant tables and a few
 * callbacks, gathered in corvaneTraits. Card lists feed the page layouts, and the layouts and
 * callbacks feed the traits, which are then handed to the screen registration and the line entry.
 * makeCorvaneCard builds the cards that are particular to this line, and reloadCorvaneCards fills
 * the button-action card from the current profile. The palette and the button-action card hold no
 * pointer to each other; a reset finds its target through the features view model.
 */
#include "Features/DeviceDetail/Headset/Corvane/Controllers/HCV_Screens.h"

#include "Common/UIKit/NamedColors.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetLineEntryOf.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetLineScreens.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetProfileFields.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetTouchControls.h"
#include "Features/DeviceDetail/Headset/Corvane/Controllers/HCV_TouchActions.h"
#include "Features/Manager/Profiles/Headset/Corvane/HCV_Profile.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

constexpr std::array audioCards{HeadsetCard::safeHearing, HeadsetCard::volume};
constexpr std::array micCards{HeadsetCard::micLevel, HeadsetCard::hearYourself,
                              HeadsetCard::testMic};
// The two cards work as a pair: a reset asked for in the palette is carried out by the
// touchActions card, and does nothing if the model has no such card.
constexpr std::array touchCards{HeadsetCard::touchActions, HeadsetCard::touchControls};
constexpr std::array eqCards{HeadsetCard::soundEQLevels, HeadsetCard::soundEQs};
constexpr std::array firmwareCards{HeadsetCard::dongleFirmware, HeadsetCard::headsetFirmware};

// Indexed by HCV_FeaturesGroup.
constexpr std::array corvanePages{
    HeadsetPageLayout{HeadsetPageKind::audio, "icon_hcv_page_audio_n", "icon_hcv_page_audio_h",
                      audioCards},
    HeadsetPageLayout{HeadsetPageKind::microphone, "icon_hcv_page_microphone_n",
                      "icon_hcv_page_microphone_h", micCards},
    HeadsetPageLayout{HeadsetPageKind::touches, "icon_hcv_page_touches_n",
                      "icon_hcv_page_touches_h", touchCards},
    HeadsetPageLayout{HeadsetPageKind::eq, "icon_hcv_page_eq_n", "icon_hcv_page_eq_h", eqCards},
    HeadsetPageLayout{HeadsetPageKind::firmware, "icon_firmware_update_n", "icon_firmware_update_h",
                      firmwareCards},
};

// Returns null for a card that has no Corvane version. HeadsetCard::volume, for example, is on the
// audio page but falls to the default branch here.
FeatureCardViewModelPtr makeCorvaneCard(HeadsetCard card, HeadsetFeaturesViewModel& model) {
    switch (card) {
        case HeadsetCard::touchActions:
            return std::make_shared<HCV_TouchActionsViewModel>(model.shared_from_this(),
                                                               model.device());
        case HeadsetCard::touchControls: {
            auto palette = std::make_shared<HeadsetTouchControlsViewModel>(model.shared_from_this(),
                                                                           corvaneScreenTraits());
            // Not in numeric order: 0 leads and 3 stands between 8 and 9, so sorting the list
            // would change the palette.
            palette->availableControls = {0, 4, 5, 6, 7, 8, 3, 9, 10};
            // The callback holds the model weakly, so a palette kept by the model does not keep
            // that model alive in turn. The actions card is looked up at the moment of the reset,
            // which also covers a card that is created later or is already gone.
            palette->performReset = [features = model.weak_from_this()] {
                if (const auto owner = features.lock()) {
                    if (const auto actions = std::dynamic_pointer_cast<HCV_TouchActionsViewModel>(
                            owner->card(HeadsetCard::touchActions))) {
                        actions->performReset();
                    }
                }
            };
            return palette;
        }
        case HeadsetCard::dongleFirmware:
        case HeadsetCard::headsetFirmware:
            return makeHeadsetFirmwareCard<HCV_FirmwareViewModel>(card, model);
        default:
            return nullptr;
    }
}

// Brings the button-action card in line with the profile that is current now.
void reloadCorvaneCards(HeadsetFeaturesViewModel& model) {
    const auto profile = std::dynamic_pointer_cast<HCV_Profile>(model.profile());
    const auto actions =
        std::dynamic_pointer_cast<HCV_TouchActionsViewModel>(model.card(HeadsetCard::touchActions));
    // The cast gives null for a profile of another type as well as for no profile; the card then
    // keeps what it shows.
    if (!profile || !actions) {
        return;
    }
    // True means at least one stored value was replaced by its default, so the mended set is
    // written back to keep profile and card equal. A profile with no control records also loads
    // the defaults but returns false, and nothing is stored. Nothing is sent to the headset from
    // here.
    if (actions->loadControls(profile->controls)) {
        logInfo("A damaged stored touch control was brought back to its default");
        actions->storeControls();
    }
}

// clang-format off
constexpr std::array corvaneColors{
    NamedColorEntry{"c_hcv_sound_eq_mode_title_normal",    rgb(0x676C75), rgb(0x9DA2AB)},
    NamedColorEntry{"c_hcv_sound_eq_mode_title_highlight", rgb(0x1B1C20), rgb(0xF1F2F4)},
    NamedColorEntry{"c_hcv_touch_controls_title",          rgb(0x1B1C20), rgb(0xF1F2F4)},
    NamedColorEntry{"c_hcv_touch_controls_title_gray",     rgb(0x868B94), rgb(0x767B84)},
    NamedColorEntry{"c_hcv_touch_controls_shadow",         rgb(0x1B1C20), rgb(0x000000)},
    NamedColorEntry{"c_hcv_touch_controls_alert_btn_border", rgb(0xC9CDD4), rgb(0x4A4F58)},
    NamedColorEntry{"c_hcv_touch_actions_title_normal",    rgb(0x1B1C20), rgb(0xF1F2F4)},
    NamedColorEntry{"c_hcv_touch_actions_target_border",   rgb(0xDCDFE4), rgb(0x3B3F47)},
    NamedColorEntry{"c_hcv_touch_actions_target_border_highlight", rgb(0x9DB8EE), rgb(0x4C6AA6)},
    NamedColorEntry{"c_hcv_touch_actions_target_border_selected",  rgb(0x2D6BE4), rgb(0x5C8FF6)},
};
// clang-format on

// Where the line's texts stand: the mode buttons on the card, a dragged tile's greyed title on
// its tile.
constexpr std::array corvanePairings{
    NamedColorPairing{"c_hcv_sound_eq_mode_title_normal", "c_card_background", textContrast},
    NamedColorPairing{"c_hcv_touch_controls_title_gray", "c_card_background", dimmedContrast},
};

void registerCorvaneColors() {
    registerNamedColors(corvaneColors);
    registerNamedColorPairings(corvanePairings);
}

// Designated initialisers have to follow the member order of HeadsetScreenTraits, so a new entry
// goes where that struct declares it.
constexpr HeadsetScreenTraits corvaneTraits{
    .line = HeadsetSubtype::corvane,
    .shortName = "HCV",
    .notificationPrefix = "hcv_",
    .storyboard = "HCV",
    .containerIdentifier = "HCV_ViewController",
    .customButtonFirstByte = 0,
    .eqModes = {0, 1, 2},
    .gamingTitleKey = "headset_preset_eq_gaming",
    .gamingTitle = "Gaming",
    .firmwareEQLock = true,
    .encCard = HeadsetENCCardAction::keepLevel,
    .pages = corvanePages,
    .profileFields = &headsetProfileFieldsOf<HCV_Profile>,
    .makeLineCard = &makeCorvaneCard,
    .reloadLineCards = &reloadCorvaneCards,
    .registerColors = &registerCorvaneColors,
};

}  // namespace

// The span stays valid for the whole run because corvanePages is a namespace-scope constant.
std::span<const HeadsetPageLayout> corvanePageLayouts() {
    return corvanePages;
}

const HeadsetScreenTraits& corvaneScreenTraits() {
    return corvaneTraits;
}

std::vector<DeviceFeaturePageConfiguration> HCV_makePageConfigs(
    const HeadsetFeaturesViewModelPtr& model, QWidget* owner) {
    return makeHeadsetPageConfigs<HCV_FeaturesGroup>(model, owner);
}

void registerCorvaneScreens() {
    registerHeadsetScreen(corvaneTraits, &HCV_makePageConfigs);
}

// Lets generic code reach the line by its HeadsetSubtype value. The header declares this
// specialisation, so other sources link to this one instead of using the primary template.
template <>
const HeadsetLineEntry& headsetLineEntry<HeadsetSubtype::corvane>() {
    // Static, since the function returns a reference to it.
    static constexpr HeadsetLineEntry entry = makeHeadsetLineEntry<HCV_FirmwareUpdateContext>(
        corvaneTraits, &registerCorvaneScreens, true,
        {"default_name_headset_corvane", "Corvane Wireless", "img_device_card_headset_corvane"});
    return entry;
}

}  // namespace quorvel
