/*
 * Declares what the shared headset screens need to show two more headset lines. For each line it
 * offers a traits object, a span of page layouts and an enum whose values index that span; the
 * FeatureGroupTraits specialisations at the end tie each enum to its layout function and list its
 * groups. The enum, the layouts and the allCases list therefore have to change together. The HPX_
 * and HTB_ aliases create no new types: a pair such as HPX_EQViewController and
 * HTB_EQViewController is one class, so code cannot overload or specialise on them to tell the
 * lines apart.
 */
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "Features/DeviceDetail/Base/DeviceFeaturePageConfiguration.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonLines.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViewModels.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetDetailViewController.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturePages.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturesViewModel.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetLineScreens.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetNoiseCanceling.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetTouchControls.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetVoiceTestMic.h"

// The Pallix and Tamber headsets' screens: the shared headset screens with each line's data. The
// Tamber screen is the Pallix one without the spatial-audio page, on the Corvane microphone and
// EQ scales.

namespace quorvel {

const HeadsetScreenTraits& pallixScreenTraits();
const HeadsetScreenTraits& tamberScreenTraits();
// The pages of each line, indexed by its page groups.
std::span<const HeadsetPageLayout> pallixPageLayouts();
// A span owns nothing, so the layouts behind it must outlive the pages built from them. Entry 1
// has to be the microphone page here, whereas entry 1 of the Pallix layouts is spatial audio.
std::span<const HeadsetPageLayout> tamberPageLayouts();

// The values are positions in the Pallix layouts, so inserting or reordering a group means moving
// its layout too.
enum class HPX_FeaturesGroup : std::uint8_t {
    audio = 0,
    spatialAudio = 1,
    mic = 2,
    touchs = 3,
    eq = 4,
    firmware = 5
};
// Without spatial audio, the groups after audio sit one lower than in HPX_FeaturesGroup: raw value
// 2 is touchs here but mic there, so a raw index must not be carried from one line to the other.
enum class HTB_FeaturesGroup : std::uint8_t {
    audio = 0,
    mic = 1,
    touchs = 2,
    eq = 3,
    firmware = 4
};

// The page lists over a features view model (one page per group, in group order).
std::vector<DeviceFeaturePageConfiguration> HPX_makePageConfigs(
    const HeadsetFeaturesViewModelPtr& model, QWidget* owner);
std::vector<DeviceFeaturePageConfiguration> HTB_makePageConfigs(
    const HeadsetFeaturesViewModelPtr& model, QWidget* owner);

// Registers both detail screens ("HPX", "HPX_ViewController"; "HTB", "HTB_ViewController").
void registerTwoButtonLineScreens();

// The lines' names of the shared headset screens.
using HPX_ViewController = HeadsetDetailViewController;
using HTB_ViewController = HeadsetDetailViewController;
using HPX_FeaturesViewModel = HeadsetFeaturesViewModel;
using HTB_FeaturesViewModel = HeadsetFeaturesViewModel;
using HPX_FeatureBaseViewController = HeadsetFeatureBaseViewController;
using HTB_FeatureBaseViewController = HeadsetFeatureBaseViewController;
using HPX_SpatialAudioViewController = HeadsetFeatureBaseViewController;
using HPX_TouchesViewController = HeadsetTouchesViewController;
using HTB_TouchesViewController = HeadsetTouchesViewController;
using HPX_EQViewController = HeadsetEQViewController;
using HTB_EQViewController = HeadsetEQViewController;
using HPX_SafeHearingViewModel = HeadsetSafeHearingViewModel;
using HTB_SafeHearingViewModel = HeadsetSafeHearingViewModel;
using HPX_VolumeViewModel = HeadsetVolumeViewModel;
using HTB_VolumeViewModel = HeadsetVolumeViewModel;
using HPX_VoiceMicLevelViewModel = HeadsetMicLevelViewModel;
using HTB_VoiceMicLevelViewModel = HeadsetMicLevelViewModel;
using HPX_VoiceHearYourselfViewModel = HeadsetHearYourselfViewModel;
using HTB_VoiceHearYourselfViewModel = HeadsetHearYourselfViewModel;
using HPX_VoiceEQViewModel = HeadsetVoiceEQViewModel;
using HTB_VoiceEQViewModel = HeadsetVoiceEQViewModel;
using HPX_SoundEQLevelsViewModel = HeadsetSoundEQLevelsViewModel;
using HTB_SoundEQLevelsViewModel = HeadsetSoundEQLevelsViewModel;
using HPX_SoundEQsViewModel = HeadsetSoundEQsViewModel;
using HTB_SoundEQsViewModel = HeadsetSoundEQsViewModel;
using HPX_VoiceTester = HeadsetVoiceTester;
using HTB_VoiceTester = HeadsetVoiceTester;
using HPX_VoiceTestMicViewModel = HeadsetVoiceTestMicViewModel;
using HTB_VoiceTestMicViewModel = HeadsetVoiceTestMicViewModel;
using HPX_TouchControlsViewModel = HeadsetTouchControlsViewModel;
using HTB_TouchControlsViewModel = HeadsetTouchControlsViewModel;
using HPX_TouchControlsView = HeadsetTouchControlsView;
using HTB_TouchControlsView = HeadsetTouchControlsView;
// Made by no page of these lines, as on the Corvane line.
using HPX_ANCViewModel = HeadsetANCViewModel;
using HTB_ANCViewModel = HeadsetANCViewModel;
using HPX_VoiceENCViewModel = HeadsetVoiceENCViewModel;
using HTB_VoiceENCViewModel = HeadsetVoiceENCViewModel;

}  // namespace quorvel

// A full specialisation has to be visible before anything uses the traits of this enum, so such
// code must include this header. The base receives the layout function's address, not the layouts
// themselves.
template <>
struct quorvel::FeatureGroupTraits<quorvel::HPX_FeaturesGroup>
    : quorvel::HeadsetFeatureGroupTraits<quorvel::HPX_FeaturesGroup, &quorvel::pallixPageLayouts> {
    // The array takes its length from this list, six here. A new enumerator left out of it still
    // compiles but is missing from allCases.
    static constexpr std::array allCases{Group::audio,  Group::spatialAudio, Group::mic,
                                         Group::touchs, Group::eq,           Group::firmware};
};

// The same binding for Tamber; pairing this enum with the Pallix layouts would compile, yet shift
// the pages after audio by one.
template <>
struct quorvel::FeatureGroupTraits<quorvel::HTB_FeaturesGroup>
    : quorvel::HeadsetFeatureGroupTraits<quorvel::HTB_FeaturesGroup, &quorvel::tamberPageLayouts> {
    // Five groups, in the order of their enum values 0 to 4.
    static constexpr std::array allCases{Group::audio, Group::mic, Group::touchs, Group::eq,
                                         Group::firmware};
};
