#pragma once

#include <cstddef>

#include "Utils/DeviceType.h"

namespace quorvel {

// One headset line's own command enumerations and what its headset takes beyond the shared
// commands. Each line specialises it beside its enumerations, in its own folder, with:
//   SafeHearing, MicLevelRange, SoundEQRange, YourVoiceEQRange, SoundEQType, TouchControlKey:
//     the line's enumerations of those names;
//   hearYourselfMin, hearYourselfMax: the hear-yourself levels it takes;
//   multiFunctionSetKeys: the keys its multi-function set carries;
//   volumeKnob, topAndVolumeButtons, encLevel, spatialAudio: the controls and settings it has.
template <HeadsetSubtype Line>
struct HeadsetLineEnums;

}  // namespace quorvel
