#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "Features/DeviceDetail/Base/DeviceFeaturePageConfiguration.h"
#include "Features/DeviceDetail/Firmware/FirmwareUpdateView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/DeviceDetail/Firmware/LineFirmwareViewModel.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViewModels.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViews.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetDetailViewController.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturePages.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturesViewModel.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetLineEntry.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetLineScreens.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetNoiseCanceling.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenTraits.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetSpatialAudio.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetTouchControls.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetVoiceTestMic.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetVoiceTester.h"
#include "Features/DeviceDetail/Headset/Corvane/Common/Firmware/HCV_FirmwareUpdateContext.h"

namespace quorvel {

// The Corvane headset's screens: the shared headset screens with the Corvane line's data.
const HeadsetScreenTraits& corvaneScreenTraits();
// The Corvane pages, indexed by HCV_FeaturesGroup.
std::span<const HeadsetPageLayout> corvanePageLayouts();

// The Corvane pages, in page order.
enum class HCV_FeaturesGroup : std::uint8_t {
    audio = 0,
    mic = 1,
    touchs = 2,
    eq = 3,
    firmware = 4
};

// The Corvane names of the shared headset screens.
using HCV_ViewController = HeadsetDetailViewController;
using HCV_FeaturesViewModel = HeadsetFeaturesViewModel;
using HCV_FeatureBaseViewController = HeadsetFeatureBaseViewController;
using HCV_AudioViewController = HeadsetFeatureBaseViewController;
using HCV_MicrophoneViewController = HeadsetFeatureBaseViewController;
using HCV_TouchesViewController = HeadsetTouchesViewController;
using HCV_EQViewController = HeadsetEQViewController;
using HCV_SafeHearingViewModel = HeadsetSafeHearingViewModel;
using HCV_VolumeViewModel = HeadsetVolumeViewModel;
using HCV_VoiceMicLevelViewModel = HeadsetMicLevelViewModel;
using HCV_VoiceHearYourselfViewModel = HeadsetHearYourselfViewModel;
using HCV_VoiceEQViewModel = HeadsetVoiceEQViewModel;
using HCV_SoundEQLevelsViewModel = HeadsetSoundEQLevelsViewModel;
using HCV_SoundEQsViewModel = HeadsetSoundEQsViewModel;
using HCV_VoiceTester = HeadsetVoiceTester;
using HCV_VoiceTesterState = HeadsetVoiceTesterState;
using HCV_VoiceTestMicViewModel = HeadsetVoiceTestMicViewModel;
using HCV_VoiceTestMicView = HeadsetVoiceTestMicView;
using HCV_TouchControlsViewModel = HeadsetTouchControlsViewModel;
using HCV_TouchControlsView = HeadsetTouchControlsView;
using HCV_TouchControlsCell = HeadsetTouchControlsCell;
using HCV_TouchControlsResetAlertView = HeadsetTouchControlsResetAlertView;
using HCV_Volume = HeadsetVolumeViewModel::Volume;
using HCV_AudioSafeHearingView = HeadsetSafeHearingView;
using HCV_AudioVolumeView = HeadsetVolumeView;
using HCV_VoiceMicLevelView = HeadsetMicLevelView;
using HCV_VoiceHearYourselfView = HeadsetHearYourselfView;
using HCV_VoiceEQView = HeadsetVoiceEQView;
using HCV_SoundEQLevelsView = HeadsetSoundEQLevelsView;
using HCV_SoundEQsView = HeadsetSoundEQsView;
using HCV_VoiceTesterDelegate = HeadsetVoiceTesterDelegate;
// The line's marker of its card models asks nothing of them: every card model is one.
using HCV_FeatureCardViewModel = FeatureCardViewModel;
// Cards the line has as classes only: nothing creates them and no page shows them.
using HCV_SpatialAudio = HeadsetSpatialAudio;
using HCV_SpatialAudioViewModel = HeadsetSpatialAudioViewModel;
using HCV_SpatialAudioView = HeadsetSpatialAudioView;
using HCV_SpatialAudioOptionsView = HeadsetSpatialAudioOptionsView;
using HCV_ANC = HeadsetNoiseCancelingLevel;
using HCV_ENC = HeadsetNoiseCancelingLevel;
using HCV_ANCViewModel = HeadsetANCViewModel;
using HCV_VoiceENCViewModel = HeadsetVoiceENCViewModel;
using HCV_AudioANCView = HeadsetAudioANCView;
using HCV_VoiceENCView = HeadsetVoiceENCView;
// The firmware page: the dongle's card and the headset's over the line's firmware update context.
using HCV_FirmwareViewModel = LineFirmwareViewModel<HCV_FirmwareUpdateContext>;
using HCV_FirmwareUpdateView = FirmwareUpdateView;
using HCV_FirmwareViewController = FirmwareViewController;

// The Corvane page list over a features view model (one page per group, in group order).
std::vector<DeviceFeaturePageConfiguration> HCV_makePageConfigs(
    const HeadsetFeaturesViewModelPtr& model, QWidget* owner);

// Registers the Corvane detail screen ("HCV", "HCV_ViewController") and the line's colours.
void registerCorvaneScreens();

template <>
const HeadsetLineEntry& headsetLineEntry<HeadsetSubtype::corvane>();

}  // namespace quorvel

template <>
struct quorvel::FeatureGroupTraits<quorvel::HCV_FeaturesGroup>
    : quorvel::HeadsetFeatureGroupTraits<quorvel::HCV_FeaturesGroup, &quorvel::corvanePageLayouts> {
    static constexpr std::array allCases{Group::audio, Group::mic, Group::touchs, Group::eq,
                                         Group::firmware};
};
