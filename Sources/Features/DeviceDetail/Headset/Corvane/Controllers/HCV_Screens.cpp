#include "Features/DeviceDetail/Headset/Corvane/Controllers/HCV_Screens.h"

#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/ScreenFactory.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetProfileFields.h"
#include "Features/Manager/Profiles/Headset/HeadsetProfiles.h"

namespace quorvel {
namespace {

constexpr std::array audioCards{HeadsetCard::safeHearing, HeadsetCard::volume};
constexpr std::array micCards{HeadsetCard::micLevel, HeadsetCard::hearYourself,
                              HeadsetCard::testMic};
constexpr std::array touchCards{HeadsetCard::touchActions, HeadsetCard::touchControls};
constexpr std::array eqCards{HeadsetCard::soundEQLevels, HeadsetCard::soundEQs};
constexpr std::array firmwareCards{HeadsetCard::dongleFirmware, HeadsetCard::headsetFirmware};

// Indexed by HCV_FeaturesGroup.
constexpr std::array corvanePages{
    HeadsetPageSpec{HeadsetPageKind::audio, "icon_hcv_page_audio_n", "icon_hcv_page_audio_h",
                    audioCards},
    HeadsetPageSpec{HeadsetPageKind::microphone, "icon_hcv_page_microphone_n",
                    "icon_hcv_page_microphone_h", micCards},
    HeadsetPageSpec{HeadsetPageKind::touches, "icon_hcv_page_touches_n", "icon_hcv_page_touches_h",
                    touchCards},
    HeadsetPageSpec{HeadsetPageKind::eq, "icon_hcv_page_eq_n", "icon_hcv_page_eq_h", eqCards},
    HeadsetPageSpec{HeadsetPageKind::firmware, "icon_firmware_update_n", "icon_firmware_update_h",
                    firmwareCards},
};

FeatureCardViewModelPtr makeCorvaneCard(HeadsetCard /*card*/, HeadsetFeaturesViewModel& /*model*/) {
    return nullptr;
}

void reloadCorvaneCards(HeadsetFeaturesViewModel& /*model*/) {}

constexpr HeadsetScreenTraits corvaneTraits{
    .line = HeadsetSubtype::corvane,
    .shortName = "HCV",
    .notificationPrefix = "hcv_",
    .storyboard = "HCV",
    .containerIdentifier = "HCV_ViewController",
    .micLevel = {50, 255, 50},
    .hearYourself = {5, 25, 25},
    .hearYourselfBase = 30,
    .voiceEQWidth = 408,
    .eqBandLower = -20,
    .eqBandUpper = 0,
    .eqBandDefault = -7,
    .customButtonFirstByte = 0,
    .eqModes = {0, 1, 2},
    .gamingTitle = "Gaming",
    .firmwareEQLock = true,
    .pages = corvanePages,
    .profileFields = &headsetProfileFieldsOf<HCV_Profile>,
    .makeLineCard = &makeCorvaneCard,
    .reloadLineCards = &reloadCorvaneCards,
};

constexpr QRgb rgb(unsigned value) {
    return 0xFF000000U | value;
}

// clang-format off
constexpr std::array corvaneColors{
    NamedColorEntry{"c_hcv_sound_eq_mode_title_normal",    rgb(0x676C75), rgb(0x9DA2AB)},
    NamedColorEntry{"c_hcv_sound_eq_mode_title_highlight", rgb(0x1B1C20), rgb(0xF1F2F4)},
};
// clang-format on

}  // namespace

const HeadsetScreenTraits& corvaneScreenTraits() {
    return corvaneTraits;
}

std::vector<DeviceFeaturePageConfiguration> HCV_makePageConfigs(
    const HeadsetFeaturesViewModelPtr& model, QWidget* owner) {
    // The cards draw in the line's colours; registering again does nothing.
    registerNamedColors(corvaneColors);
    return makeFeaturePageConfigs<HCV_FeaturesGroup>(
        model, owner, [model](HCV_FeaturesGroup group, const std::shared_ptr<FeaturesViewModel>&) {
            return makeHeadsetPage(corvanePages.at(static_cast<std::size_t>(group)), model);
        });
}

void registerCorvaneScreens() {
    registerNamedColors(corvaneColors);
    ScreenFactory::shared().registerScreen(
        QString::fromUtf8(corvaneTraits.storyboard.data(),
                          static_cast<int>(corvaneTraits.storyboard.size())),
        QString::fromUtf8(corvaneTraits.containerIdentifier.data(),
                          static_cast<int>(corvaneTraits.containerIdentifier.size())),
        [] { return new HeadsetDetailViewController(corvaneTraits, &HCV_makePageConfigs); });
}

}  // namespace quorvel

std::string_view quorvel::FeatureGroupTraits<quorvel::HCV_FeaturesGroup>::normalIcon(Group group) {
    return corvanePages.at(static_cast<std::size_t>(group)).normalIcon;
}

std::string_view quorvel::FeatureGroupTraits<quorvel::HCV_FeaturesGroup>::selectedIcon(
    Group group) {
    return corvanePages.at(static_cast<std::size_t>(group)).selectedIcon;
}
