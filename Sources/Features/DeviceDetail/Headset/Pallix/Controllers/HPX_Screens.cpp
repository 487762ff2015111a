/*
 * Describes the Pallix headset's detail screen as constant data and hands it to the shared headset
 * screens. The card lists feed the page table, and the page table and the card functions feed one
 * traits object, which goes both to the screen registration and to the line's entry. Most cards
 * come from the shared two-button factory. The two spatial-audio cards are made here, one linked
 * to the other, and a reload fills them from the profile after the shared cards.
 */
#include "Features/DeviceDetail/Headset/Pallix/Controllers/HPX_Screens.h"

#include "Common/UIKit/NamedColors.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetLineEntryOf.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetProfileFields.h"
#include "Features/DeviceDetail/Headset/Common/TwoButtonHeadsetScreens.h"
#include "Features/DeviceDetail/Headset/Pallix/Common/HPX_SpatialAudioViewModels.h"
#include "Features/Manager/Profiles/Headset/Pallix/HPX_Profile.h"
#include "Features/Manager/Profiles/Headset/Pallix/HPX_ProfileManager.h"

namespace quorvel {
namespace {

using Card = HeadsetCard;
using Kind = HeadsetPageKind;

constexpr std::array audioCards{Card::safeHearing, Card::volume};
// The page of these cards has Kind::audio, just like the page before it, so the kind alone doesn't
// tell the two apart. Their place in the table does: index 0 is audio, index 1 is spatial audio.
constexpr std::array spatialCards{Card::spatialAudioLevels, Card::spatialAudio};
constexpr std::array micCards{Card::micLevel, Card::voiceEQ, Card::hearYourself, Card::testMic};
constexpr std::array touchCards{Card::touchActions, Card::touchControls};
constexpr std::array eqCards{Card::soundEQLevels, Card::soundEQs};
constexpr std::array firmwareCards{Card::dongleFirmware, Card::headsetFirmware};

// Indexed by HPX_FeaturesGroup.
constexpr std::array pallixPages{
    HeadsetPageLayout{Kind::audio, "icon_hpx_page_audio_n", "icon_hpx_page_audio_h", audioCards},
    HeadsetPageLayout{Kind::audio, "icon_hpx_page_spatial_audio_n", "icon_hpx_page_spatial_audio_h",
                      spatialCards},
    HeadsetPageLayout{Kind::microphone, "icon_hpx_page_microphone_n", "icon_hpx_page_microphone_h",
                      micCards},
    HeadsetPageLayout{Kind::touches, "icon_hpx_page_touches_n", "icon_hpx_page_touches_h",
                      touchCards},
    HeadsetPageLayout{Kind::eq, "icon_hpx_page_eq_n", "icon_hpx_page_eq_h", eqCards},
    HeadsetPageLayout{Kind::firmware, "icon_firmware_update_n", "icon_firmware_update_h",
                      firmwareCards},
};

// Handles only the two spatial-audio cards itself; the default branch passes every other card to
// the shared factory, with this line's button traits and firmware model as template arguments.
FeatureCardViewModelPtr makePallixCard(Card card, HeadsetFeaturesViewModel& features) {
    switch (card) {
        case Card::spatialAudio: {
            auto spatial = std::make_shared<HPX_SpatialAudioViewModel>(features.shared_from_this());
            spatial->saveProfile = featuresProfileSaver(features);
            // The link is weak: the switch's view has to lock it before use. If the levels card is
            // absent or of another type, the cast gives null, the link stays empty and a flip of
            // the switch stays within its own card.
            spatial->levelsCard = std::dynamic_pointer_cast<HPX_SpatialAudioLevelsViewModel>(
                features.card(Card::spatialAudioLevels));
            return spatial;
        }
        case Card::spatialAudioLevels: {
            auto levels =
                std::make_shared<HPX_SpatialAudioLevelsViewModel>(features.shared_from_this());
            levels->saveProfile = featuresProfileSaver(features);
            return levels;
        }
        default:
            return makeTwoButtonLineCard<PallixButtonLine, HPX_FirmwareViewModel>(card, features);
    }
}

void reloadPallixCards(HeadsetFeaturesViewModel& features) {
    reloadTwoButtonLineCards<PallixButtonLine>(features);
    const auto profile = std::dynamic_pointer_cast<HPX_Profile>(features.profile());
    const auto spatial =
        std::dynamic_pointer_cast<HPX_SpatialAudioViewModel>(features.card(Card::spatialAudio));
    const auto levels = std::dynamic_pointer_cast<HPX_SpatialAudioLevelsViewModel>(
        features.card(Card::spatialAudioLevels));
    // The spatial part needs the Pallix profile and both cards. If one is missing, both cards keep
    // their values, while the shared cards above are already reloaded.
    if (profile && spatial && levels) {
        reloadSpatialAudio(profile->dts, *spatial, *levels);
    }
}

// clang-format off
constexpr std::array lineColors{
    NamedColorEntry{"c_hpx_sound_eq_mode_title_normal",      rgb(0x676C75), rgb(0x9DA2AB)},
    NamedColorEntry{"c_hpx_sound_eq_mode_title_highlight",   rgb(0x1B1C20), rgb(0xF1F2F4)},
    NamedColorEntry{"c_hpx_touch_controls_title",            rgb(0x1B1C20), rgb(0xF1F2F4)},
    NamedColorEntry{"c_hpx_touch_controls_title_gray",       rgb(0x868B94), rgb(0x767B84)},
    NamedColorEntry{"c_hpx_touch_controls_shadow",           rgb(0x1B1C20), rgb(0x000000)},
    NamedColorEntry{"c_hpx_touch_controls_alert_btn_border", rgb(0xC9CDD4), rgb(0x4A4F58)},
};
// clang-format on

// Where the line's texts stand: the mode buttons on the card, a dragged tile's greyed title on
// its tile.
constexpr std::array linePairings{
    NamedColorPairing{"c_hpx_sound_eq_mode_title_normal", "c_card_background", textContrast},
    NamedColorPairing{"c_hpx_touch_controls_title_gray", "c_card_background", dimmedContrast},
};

void registerLineColors() {
    registerNamedColors(lineColors);
    // The pairings refer to colours by name, so the line's colours go in first. The card
    // background they name is not in this line's table.
    registerNamedColorPairings(linePairings);
    registerTwoButtonLineColors();
}

// The initialisers must stay in the order in which HeadsetScreenTraits declares its members, or
// the code won't compile. The object has static storage, so references to it stay valid for the
// whole run.
constexpr HeadsetScreenTraits pallixTraits{
    .line = HeadsetSubtype::pallix,
    .shortName = "HPX",
    .notificationPrefix = "hpx_",
    .storyboard = "HPX",
    .containerIdentifier = "HPX_ViewController",
    .micLevel = {0, 15, 0},
    .hearYourself = {0, 15, 15},
    .hearYourselfBase = 15,
    .eqBandLower = -12,
    .eqBandUpper = 12,
    .eqBandDefault = 0,
    .customButtonFirstByte = 1,
    .eqModes = {1, 0, 2},
    .gamingTitleKey = "hpx_preset_eq_gaming",
    .gamingTitle = "Voice",
    .firmwareEQLock = false,
    .pages = pallixPages,
    .profileFields = &headsetProfileFieldsOf<HPX_Profile>,
    .makeLineCard = &makePallixCard,
    .reloadLineCards = &reloadPallixCards,
    .registerColors = &registerLineColors,
    .controlsDidChange = &handTwoButtonControlsOn<HPX_ProfileManager>,
};

}  // namespace

const HeadsetScreenTraits& pallixScreenTraits() {
    return pallixTraits;
}

// Gives other files a way to the page table, which is local to this one. The header passes this
// function's address to the group traits, and the returned span stays valid because the table is
// static.
std::span<const HeadsetPageLayout> pallixPageLayouts() {
    return pallixPages;
}

std::vector<DeviceFeaturePageConfiguration> HPX_makePageConfigs(
    const HeadsetFeaturesViewModelPtr& model, QWidget* owner) {
    return makeHeadsetPageConfigs<HPX_FeaturesGroup>(model, owner);
}

void registerPallixScreens() {
    registerHeadsetScreen(pallixTraits, &HPX_makePageConfigs);
}

// The header declares this specialisation, as the language requires before its first use;
// otherwise a caller could pick the general template instead. The entry is built at compile time,
// and each call returns the same object.
template <>
const HeadsetLineEntry& headsetLineEntry<HeadsetSubtype::pallix>() {
    // Neither started nor followed by the main window.
    static constexpr HeadsetLineEntry entry = makeHeadsetLineEntry<HPX_FirmwareUpdateContext>(
        pallixTraits, &registerPallixScreens, false,
        {"default_name_headset_pallix", "Pallix Wireless", "img_device_card_headset_pallix"});
    return entry;
}

}  // namespace quorvel
