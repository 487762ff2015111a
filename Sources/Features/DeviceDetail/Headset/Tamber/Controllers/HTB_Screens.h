#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Features/DeviceDetail/Base/DeviceFeaturePageConfiguration.h"
#include "Features/DeviceDetail/Firmware/FirmwareUpdateView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/DeviceDetail/Firmware/LineFirmwareViewModel.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonLines.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViewModels.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetDetailViewController.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturePages.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturesViewModel.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetLineEntry.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetLineScreens.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetNoiseCanceling.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetTouchControls.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetVoiceTestMic.h"
#include "Features/DeviceDetail/Headset/Tamber/Common/Firmware/HTB_FirmwareUpdateContext.h"

// The Tamber headset's screens: the Pallix screen without the spatial-audio page, on the Corvane
// microphone and EQ scales.

namespace quorvel {

const HeadsetScreenTraits& tamberScreenTraits();
// The Tamber pages, indexed by HTB_FeaturesGroup.
std::span<const HeadsetPageLayout> tamberPageLayouts();

enum class HTB_FeaturesGroup : std::uint8_t {
    audio = 0,
    mic = 1,
    touchs = 2,
    eq = 3,
    firmware = 4
};

// The Tamber page list over a features view model (one page per group, in group order).
std::vector<DeviceFeaturePageConfiguration> HTB_makePageConfigs(
    const HeadsetFeaturesViewModelPtr& model, QWidget* owner);

// Registers the Tamber detail screen ("HTB", "HTB_ViewController") and the line's colours.
void registerTamberScreens();

// The Tamber names of the shared headset screens.
using HTB_ViewController = HeadsetDetailViewController;
using HTB_FeaturesViewModel = HeadsetFeaturesViewModel;
using HTB_FeatureBaseViewController = HeadsetFeatureBaseViewController;
using HTB_TouchesViewController = HeadsetTouchesViewController;
using HTB_EQViewController = HeadsetEQViewController;
using HTB_SafeHearingViewModel = HeadsetSafeHearingViewModel;
using HTB_VolumeViewModel = HeadsetVolumeViewModel;
using HTB_VoiceMicLevelViewModel = HeadsetMicLevelViewModel;
using HTB_VoiceHearYourselfViewModel = HeadsetHearYourselfViewModel;
using HTB_VoiceEQViewModel = HeadsetVoiceEQViewModel;
using HTB_SoundEQLevelsViewModel = HeadsetSoundEQLevelsViewModel;
using HTB_SoundEQsViewModel = HeadsetSoundEQsViewModel;
using HTB_VoiceTester = HeadsetVoiceTester;
using HTB_VoiceTestMicViewModel = HeadsetVoiceTestMicViewModel;
using HTB_TouchControlsViewModel = HeadsetTouchControlsViewModel;
using HTB_TouchControlsView = HeadsetTouchControlsView;
// Made by no page of the line, as on the Corvane line.
using HTB_ANCViewModel = HeadsetANCViewModel;
using HTB_VoiceENCViewModel = HeadsetVoiceENCViewModel;
// The firmware page: the dongle's card and the headset's over the line's firmware update context.
using HTB_FirmwareViewModel = LineFirmwareViewModel<HTB_FirmwareUpdateContext>;
using HTB_FirmwareUpdateView = FirmwareUpdateView;
using HTB_FirmwareViewController = FirmwareViewController;

template <>
const HeadsetLineEntry& headsetLineEntry<HeadsetSubtype::tamber>();

}  // namespace quorvel

template <>
struct quorvel::FeatureGroupTraits<quorvel::HTB_FeaturesGroup>
    : quorvel::HeadsetFeatureGroupTraits<quorvel::HTB_FeaturesGroup, &quorvel::tamberPageLayouts> {
    static constexpr std::array allCases{Group::audio, Group::mic, Group::touchs, Group::eq,
                                         Group::firmware};
};
