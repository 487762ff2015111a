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
#include "Features/DeviceDetail/Headset/Pallix/Common/Firmware/HPX_FirmwareUpdateContext.h"

// The Pallix headset's screens: the shared headset screens with the Pallix line's data, with a
// page of its own for spatial audio.

namespace quorvel {

const HeadsetScreenTraits& pallixScreenTraits();
// The Pallix pages, indexed by HPX_FeaturesGroup.
std::span<const HeadsetPageLayout> pallixPageLayouts();

enum class HPX_FeaturesGroup : std::uint8_t {
    audio = 0,
    spatialAudio = 1,
    mic = 2,
    touchs = 3,
    eq = 4,
    firmware = 5
};

// The Pallix page list over a features view model (one page per group, in group order).
std::vector<DeviceFeaturePageConfiguration> HPX_makePageConfigs(
    const HeadsetFeaturesViewModelPtr& model, QWidget* owner);

// Registers the Pallix detail screen ("HPX", "HPX_ViewController") and the line's colours.
void registerPallixScreens();

// The Pallix names of the shared headset screens.
using HPX_ViewController = HeadsetDetailViewController;
using HPX_FeaturesViewModel = HeadsetFeaturesViewModel;
using HPX_FeatureBaseViewController = HeadsetFeatureBaseViewController;
using HPX_SpatialAudioViewController = HeadsetFeatureBaseViewController;
using HPX_TouchesViewController = HeadsetTouchesViewController;
using HPX_EQViewController = HeadsetEQViewController;
using HPX_SafeHearingViewModel = HeadsetSafeHearingViewModel;
using HPX_VolumeViewModel = HeadsetVolumeViewModel;
using HPX_VoiceMicLevelViewModel = HeadsetMicLevelViewModel;
using HPX_VoiceHearYourselfViewModel = HeadsetHearYourselfViewModel;
using HPX_VoiceEQViewModel = HeadsetVoiceEQViewModel;
using HPX_SoundEQLevelsViewModel = HeadsetSoundEQLevelsViewModel;
using HPX_SoundEQsViewModel = HeadsetSoundEQsViewModel;
using HPX_VoiceTester = HeadsetVoiceTester;
using HPX_VoiceTestMicViewModel = HeadsetVoiceTestMicViewModel;
using HPX_TouchControlsViewModel = HeadsetTouchControlsViewModel;
using HPX_TouchControlsView = HeadsetTouchControlsView;
using HPX_Volume = HeadsetVolumeViewModel::Volume;
using HPX_AudioSafeHearingView = HeadsetSafeHearingView;
using HPX_AudioVolumeView = HeadsetVolumeView;
using HPX_VoiceMicLevelView = HeadsetMicLevelView;
using HPX_VoiceHearYourselfView = HeadsetHearYourselfView;
using HPX_VoiceEQView = HeadsetVoiceEQView;
using HPX_SoundEQLevelsView = HeadsetSoundEQLevelsView;
using HPX_SoundEQsView = HeadsetSoundEQsView;
using HPX_VoiceTesterDelegate = HeadsetVoiceTesterDelegate;
// The line's marker of its card models asks nothing of them: every card model is one.
using HPX_FeatureCardViewModel = FeatureCardViewModel;
using HPX_AudioViewController = HeadsetFeatureBaseViewController;
using HPX_MicrophoneViewController = HeadsetFeatureBaseViewController;
using HPX_VoiceTesterState = HeadsetVoiceTesterState;
using HPX_VoiceTestMicView = HeadsetVoiceTestMicView;
using HPX_TouchControlsCell = HeadsetTouchControlsCell;
using HPX_TouchControlsSceneCell = HeadsetTouchControlsSceneCell;
using HPX_TouchControlsResetAlertView = HeadsetTouchControlsResetAlertView;
using HPX_TouchActionDropTargetView = TwoButtonDropTargetView;
// The picture draws its lit buttons itself: it is the overlay the buttons glow in.
using HPX_BtnHighlightContentView = DevicePictureView;
// The shell's comments popover; no page of the line presents it.
using HPX_FeatureCommentsViewController = HCV_FeatureCommentsViewController;
// Made by no page of the line, as on the Corvane line.
using HPX_ANCViewModel = HeadsetANCViewModel;
using HPX_VoiceENCViewModel = HeadsetVoiceENCViewModel;
using HPX_ANC = HeadsetNoiseCancelingLevel;
using HPX_AudioANCView = HeadsetAudioANCView;
using HPX_VoiceENCView = HeadsetVoiceENCView;
// The firmware page: the dongle's card and the headset's over the line's firmware update context.
using HPX_FirmwareViewModel = LineFirmwareViewModel<HPX_FirmwareUpdateContext>;
using HPX_FirmwareUpdateView = FirmwareUpdateView;
using HPX_FirmwareViewController = FirmwareViewController;

template <>
const HeadsetLineEntry& headsetLineEntry<HeadsetSubtype::pallix>();

}  // namespace quorvel

template <>
struct quorvel::FeatureGroupTraits<quorvel::HPX_FeaturesGroup>
    : quorvel::HeadsetFeatureGroupTraits<quorvel::HPX_FeaturesGroup, &quorvel::pallixPageLayouts> {
    static constexpr std::array allCases{Group::audio,  Group::spatialAudio, Group::mic,
                                         Group::touchs, Group::eq,           Group::firmware};
};
