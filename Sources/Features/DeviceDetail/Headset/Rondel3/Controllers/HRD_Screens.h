#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "Common/UIKit/DevicePictureView.h"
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
#include "Features/DeviceDetail/Headset/Common/HeadsetVoiceTestMic.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetVoiceTester.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/Firmware/HRD_FirmwareUpdateContext.h"

namespace quorvel {

// The Rondel 3 headset's screens: the shared headset screens with the Rondel 3 line's data and
// its button editor over the media and call scenes.
const HeadsetScreenTraits& rondel3ScreenTraits();
// The Rondel 3 page table, indexed by HRD_FeaturesGroup.
std::span<const HeadsetPageLayout> rondel3PageLayouts();

// The Rondel 3 pages, in page order.
enum class HRD_FeaturesGroup : std::uint8_t {
    audio = 0,
    mic = 1,
    touchs = 2,
    eq = 3,
    firmware = 4
};

// The Rondel 3 names of the shared headset screens.
using HRD_ViewController = HeadsetDetailViewController;
using HRD_FeaturesViewModel = HeadsetFeaturesViewModel;
using HRD_FeatureBaseViewController = HeadsetFeatureBaseViewController;
using HRD_AudioViewController = HeadsetFeatureBaseViewController;
using HRD_MicrophoneViewController = HeadsetFeatureBaseViewController;
using HRD_TouchesViewController = HeadsetTouchesViewController;
using HRD_EQViewController = HeadsetEQViewController;
using HRD_SafeHearingViewModel = HeadsetSafeHearingViewModel;
using HRD_VolumeViewModel = HeadsetVolumeViewModel;
using HRD_VoiceMicLevelViewModel = HeadsetMicLevelViewModel;
using HRD_VoiceENCViewModel = HeadsetVoiceENCViewModel;
using HRD_VoiceENCView = HeadsetVoiceENCView;
using HRD_VoiceHearYourselfViewModel = HeadsetHearYourselfViewModel;
using HRD_VoiceEQViewModel = HeadsetVoiceEQViewModel;
using HRD_SoundEQLevelsViewModel = HeadsetSoundEQLevelsViewModel;
using HRD_SoundEQsViewModel = HeadsetSoundEQsViewModel;
using HRD_VoiceTester = HeadsetVoiceTester;
using HRD_VoiceTesterState = HeadsetVoiceTesterState;
using HRD_VoiceTestMicViewModel = HeadsetVoiceTestMicViewModel;
using HRD_VoiceTestMicView = HeadsetVoiceTestMicView;
using HRD_Volume = HeadsetVolumeViewModel::Volume;
using HRD_AudioSafeHearingView = HeadsetSafeHearingView;
using HRD_AudioVolumeView = HeadsetVolumeView;
using HRD_VoiceMicLevelView = HeadsetMicLevelView;
using HRD_VoiceHearYourselfView = HeadsetHearYourselfView;
using HRD_VoiceEQView = HeadsetVoiceEQView;
using HRD_SoundEQLevelsView = HeadsetSoundEQLevelsView;
using HRD_SoundEQsView = HeadsetSoundEQsView;
using HRD_VoiceTesterDelegate = HeadsetVoiceTesterDelegate;
// The line's marker of its card models asks nothing of them: every card model is one.
using HRD_FeatureCardViewModel = FeatureCardViewModel;
// The picture draws its lit buttons itself: it is the overlay the buttons glow in.
using HRD_BtnHighlightContentView = DevicePictureView;
// Cards the line has as classes only: nothing creates them and no page shows them.
using HRD_SpatialAudio = HeadsetSpatialAudio;
using HRD_SpatialAudioViewModel = HeadsetSpatialAudioViewModel;
using HRD_ANC = HeadsetNoiseCancelingLevel;
using HRD_ANCViewModel = HeadsetANCViewModel;
// The firmware page: the dongle's card and the headset's over the line's firmware update context.
using HRD_FirmwareViewModel = LineFirmwareViewModel<HRD_FirmwareUpdateContext>;
using HRD_FirmwareUpdateView = FirmwareUpdateView;
using HRD_FirmwareViewController = FirmwareViewController;

// The Rondel 3 page list over a features view model (one page per group, in group order).
std::vector<DeviceFeaturePageConfiguration> HRD_makePageConfigs(
    const HeadsetFeaturesViewModelPtr& model, QWidget* owner);

// After the button editor stored an assignment: the profile manager of the profile's type sends
// the touch controls of both scenes, when it is the Rondel 3 one. Returns whether it was sent.
bool HRD_syncTouchControls(const HeadsetFeaturesViewModel& model);

// Registers the Rondel 3 detail screen ("HRD", "HRD_ViewController") and the line's colours.
void registerRondel3Screens();

template <>
const HeadsetLineEntry& headsetLineEntry<HeadsetSubtype::rondel3>();

}  // namespace quorvel

template <>
struct quorvel::FeatureGroupTraits<quorvel::HRD_FeaturesGroup>
    : quorvel::HeadsetFeatureGroupTraits<quorvel::HRD_FeaturesGroup, &quorvel::rondel3PageLayouts> {
    static constexpr std::array allCases{Group::audio, Group::mic, Group::touchs, Group::eq,
                                         Group::firmware};
};
