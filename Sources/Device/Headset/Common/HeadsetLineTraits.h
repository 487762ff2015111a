#pragma once

#include <cstddef>
#include <string_view>

#include "Device/Headset/Common/HeadsetCommandTable.h"
#include "Device/Headset/Common/HeadsetLineRegistry.h"
#include "Utils/DeviceType.h"

namespace quorvel {

// What sets the headset lines apart in decoding and handling, read from the line registry and the
// command table's line column as compile-time constants. Everything else is shared.
template <HeadsetSubtype Line>
struct HeadsetLineTraits {
    static constexpr std::string_view handlerTag = headsetLineRecord(Line).handlerTag;
    static constexpr std::size_t multiFunctionTouchKeys =
        headsetLineRecord(Line).multiFunctionTouchKeys;
    static constexpr bool volumeKnobTouch =
        headsetLineDecodes(Line, HeadsetCMDTypeEnum::touchControlButtonVolumeKnobGetCMDResponse);
    static constexpr bool hearYourselfStatus =
        headsetLineDecodes(Line, HeadsetCMDTypeEnum::HearYourselfStatusGetCMDResponse);
};

}  // namespace quorvel
