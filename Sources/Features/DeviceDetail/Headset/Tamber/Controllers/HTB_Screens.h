#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Common/UIKit/DevicePictureView.h"
#include "Features/DeviceDetail/Base/DeviceFeaturePageConfiguration.h"
#include "Features/DeviceDetail/Base/HCV_FeatureCommentsViewController.h"
#include "Features/DeviceDetail/Firmware/FirmwareUpdateView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/DeviceDetail/Firmware/LineFirmwareViewModel.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonDropTargetView.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonLines.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViewModels.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViews.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetDetailViewController.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturePages.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturesViewModel.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetLineEntry.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetLineScreens.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetNoiseCanceling.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetTouchControls.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetVoiceTestMic.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetVoiceTester.h"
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
using HTB_Volume = HeadsetVolumeViewModel::Volume;
using HTB_AudioSafeHearingView = HeadsetSafeHearingView;
using HTB_AudioVolumeView = HeadsetVolumeView;
using HTB_VoiceMicLevelView = HeadsetMicLevelView;
using HTB_VoiceHearYourselfView = HeadsetHearYourselfView;
using HTB_VoiceEQView = HeadsetVoiceEQView;
using HTB_SoundEQLevelsView = HeadsetSoundEQLevelsView;
using HTB_SoundEQsView = HeadsetSoundEQsView;
using HTB_VoiceTesterDelegate = HeadsetVoiceTesterDelegate;
// The line's marker of its card models asks nothing of them: every card model is one.
using HTB_FeatureCardViewModel = FeatureCardViewModel;
using HTB_AudioViewController = HeadsetFeatureBaseViewController;
using HTB_MicrophoneViewController = HeadsetFeatureBaseViewController;
using HTB_VoiceTesterState = HeadsetVoiceTesterState;
using HTB_VoiceTestMicView = HeadsetVoiceTestMicView;
using HTB_TouchControlsCell = HeadsetTouchControlsCell;
using HTB_TouchControlsSceneCell = HeadsetTouchControlsSceneCell;
using HTB_TouchControlsResetAlertView = HeadsetTouchControlsResetAlertView;
using HTB_TouchActionDropTargetView = TwoButtonDropTargetView;
// The picture draws its lit buttons itself: it is the overlay the buttons glow in.
using HTB_BtnHighlightContentView = DevicePictureView;
// The shell's comments popover; no page of the line presents it.
using HTB_FeatureCommentsViewController = HCV_FeatureCommentsViewController;
// Made by no page of the line, as on the Corvane line.
using HTB_ANCViewModel = HeadsetANCViewModel;
using HTB_VoiceENCViewModel = HeadsetVoiceENCViewModel;
using HTB_ANC = HeadsetNoiseCancelingLevel;
using HTB_AudioANCView = HeadsetAudioANCView;
using HTB_VoiceENCView = HeadsetVoiceENCView;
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
