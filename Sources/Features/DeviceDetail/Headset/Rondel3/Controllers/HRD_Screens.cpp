/*
 * Describes the Rondel 3 headset to the shared headset screens: its pages and their cards, the
 * cards it builds itself, and the settings particular to this line. The traits table gathers this
 * together with pointers to the functions here, through which shared code can call back to make
 * cards, reload them from the profile, register colours and react to changed controls. Screen
 * registration and the line entry both use that one table, so a change to it reaches both.
 */
#include "Features/DeviceDetail/Headset/Rondel3/Controllers/HRD_Screens.h"

#include "Device/Headset/Rondel3/HRD_DataModel.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/TouchControlsHandOn.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetLineEntryOf.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetLineScreens.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetProfileFields.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchActionsViewModel.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchControlsViewModel.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchEditorLine.h"
#include "Features/Manager/Profiles/Headset/Rondel3/HRD_Profile.h"
#include "Features/Manager/Profiles/Headset/Rondel3/HRD_ProfileManager.h"
#include "Features/Manager/Profiles/ProfileManagersManager.h"

namespace quorvel {
namespace {

// Of the cards in these lists, makeRondel3Card builds the touch and firmware ones; for the audio,
// microphone and EQ cards it returns null.
constexpr std::array audioCards{HeadsetCard::safeHearing, HeadsetCard::volume};
constexpr std::array micCards{HeadsetCard::envNoiseCanceling, HeadsetCard::micLevel,
                              HeadsetCard::hearYourself, HeadsetCard::testMic};
constexpr std::array touchCards{HeadsetCard::touchActions, HeadsetCard::touchControls};
constexpr std::array eqCards{HeadsetCard::soundEQLevels, HeadsetCard::soundEQs};
constexpr std::array firmwareCards{HeadsetCard::dongleFirmware, HeadsetCard::headsetFirmware};

// Indexed by HRD_FeaturesGroup.
constexpr std::array rondel3Pages{
    HeadsetPageLayout{HeadsetPageKind::audio, "icon_hrd_page_audio_n", "icon_hrd_page_audio_h",
                      audioCards},
    HeadsetPageLayout{HeadsetPageKind::microphone, "icon_hrd_page_microphone_n",
                      "icon_hrd_page_microphone_h", micCards},
    HeadsetPageLayout{HeadsetPageKind::touches, "icon_hrd_page_touches_n",
                      "icon_hrd_page_touches_h", touchCards},
    HeadsetPageLayout{HeadsetPageKind::eq, "icon_hrd_page_eq_n", "icon_hrd_page_eq_h", eqCards},
    HeadsetPageLayout{HeadsetPageKind::firmware, "icon_firmware_update_n", "icon_firmware_update_h",
                      firmwareCards},
};

// Returns null for a card that this line does not build itself. The model must already be owned by
// a shared pointer when a touch card is asked for, because shared_from_this throws otherwise; its
// constructor is therefore too early.
FeatureCardViewModelPtr makeRondel3Card(HeadsetCard card, HeadsetFeaturesViewModel& model) {
    switch (card) {
        case HeadsetCard::touchActions: {
            auto picture = std::make_shared<HRD_TouchActionsViewModel>(model.shared_from_this());
            picture->saveProfile = [features = model.weak_from_this()](const ProfilePtr&) {
                if (const auto owner = features.lock()) {
                    owner->saveProfile();
                }
            };
            return picture;
        }
        case HeadsetCard::touchControls: {
            auto palette = std::make_shared<HRD_TouchControlsViewModel>(model.shared_from_this());
            palette->findTouchActions = [features = model.weak_from_this()] {
                const auto owner = features.lock();
                return owner ? std::dynamic_pointer_cast<HRD_TouchActionsViewModel>(
                                   owner->card(HeadsetCard::touchActions))
                             : nullptr;
            };
            return palette;
        }
        // Dongle and headset share one view model type; the card value passed on is what tells
        // them apart.
        case HeadsetCard::dongleFirmware:
        case HeadsetCard::headsetFirmware:
            return makeHeadsetFirmwareCard<HRD_FirmwareViewModel>(card, model);
        default:
            return nullptr;
    }
}

void reloadRondel3Cards(HeadsetFeaturesViewModel& model) {
    // The cast gives null both for a missing profile and for one of another type. The picture then
    // keeps the units it had.
    const auto profile = std::dynamic_pointer_cast<HRD_Profile>(model.profile());
    if (!profile) {
        return;
    }
    // Only the picture card is refreshed, because it holds the units; the palette keeps no copy of
    // the assignment.
    if (const auto picture = std::dynamic_pointer_cast<HRD_TouchActionsViewModel>(
            model.card(HeadsetCard::touchActions))) {
        picture->reloadUnits(profile->controls);
    }
}

// Adapts the sync to the traits' callback and drops its bool result. Code that needs the outcome
// calls HRD_syncTouchControls directly.
void touchControlsDidChange(HeadsetFeaturesViewModel& model) {
    HRD_syncTouchControls(model);
}

// Designated initialisers must follow the order in which the struct declares its members, so a new
// entry goes at its member's place and not simply at the end.
constexpr HeadsetScreenTraits rondel3Traits{
    .line = HeadsetSubtype::rondel3,
    .shortName = "HRD",
    .notificationPrefix = "hrd_",
    .storyboard = "HRD",
    .containerIdentifier = "HRD_ViewController",
    // The reset sits under the bands, its border fainter than the other lines'.
    .eqResetPlace = HeadsetEQResetPlace::underBands,
    .eqResetBorderColor = "c_hrd_eq_reset_border",
    // The Custom button sends its curve as a mode choice.
    .customButtonFirstByte = 1,
    // Music, Voice, Custom from the top.
    .eqModes = {1, 0, 2},
    .gamingTitleKey = "hrd_preset_eq_gaming",
    .gamingTitle = "Voice",
    .firmwareEQLock = false,
    .encCard = HeadsetENCCardAction::storeAndSend,
    .pages = rondel3Pages,
    .profileFields = &headsetProfileFieldsOf<HRD_Profile>,
    .makeLineCard = &makeRondel3Card,
    .reloadLineCards = &reloadRondel3Cards,
    .registerColors = &registerHRDColors,
    .controlsDidChange = &touchControlsDidChange,
};

}  // namespace

// The span refers to a constant with static storage, so it stays valid for the whole run and may
// be kept.
std::span<const HeadsetPageLayout> rondel3PageLayouts() {
    return rondel3Pages;
}

const HeadsetScreenTraits& rondel3ScreenTraits() {
    return rondel3Traits;
}

// The template argument names the kind of profile manager that receives the controls. The model is
// only read, and the helper's result is returned unchanged.
bool HRD_syncTouchControls(const HeadsetFeaturesViewModel& model) {
    return handTouchControlsToProfileManager<HRD_ProfileManager>(model.profileManagers(),
                                                                 model.profile());
}

// HRD_FeaturesGroup is also the index of rondel3Pages, so its enumerators and the rows of that
// table must be changed together and stay in the same order.
std::vector<DeviceFeaturePageConfiguration> HRD_makePageConfigs(
    const HeadsetFeaturesViewModelPtr& model, QWidget* owner) {
    return makeHeadsetPageConfigs<HRD_FeaturesGroup>(model, owner);
}

// Passes the same traits object that rondel3ScreenTraits returns, along with the function that
// makes the page configurations.
void registerRondel3Screens() {
    registerHeadsetScreen(rondel3Traits, &HRD_makePageConfigs);
}

// An explicit specialisation has to be declared before any use that would instantiate the primary
// template for rondel3; otherwise the program is ill-formed.
template <>
const HeadsetLineEntry& headsetLineEntry<HeadsetSubtype::rondel3>() {
    // Built at compile time and kept in static storage, so the returned reference stays valid and
    // needs no set-up order. It carries the registration function as a pointer; making the entry
    // registers nothing.
    static constexpr HeadsetLineEntry entry = makeHeadsetLineEntry<HRD_FirmwareUpdateContext>(
        rondel3Traits, &registerRondel3Screens, true,
        {"default_name_headset_rondel3", "Rondel 3", "img_device_card_headset_rondel3"});
    return entry;
}

}  // namespace quorvel
