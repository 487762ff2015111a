#pragma once

#include <cstddef>
#include <string_view>

#include "Utils/DeviceType.h"

namespace quorvel {

// What sets the headset lines apart in decoding and handling. Everything else is shared.
template <HeadsetSubtype Line>
struct HeadsetLineTraits;

template <>
struct HeadsetLineTraits<HeadsetSubtype::corvane> {
    static constexpr std::string_view handlerTag = "HeadsetCorvaneCMDHandler";
    // Keys read from a multi-function touch answer (0x61, 0x63); 0 when the line has no such
    // answer.
    static constexpr std::size_t multiFunctionTouchKeys = 3;
    // Whether the line decodes the volume-knob touch answers (0x65, 0x67).
    static constexpr bool volumeKnobTouch = false;
    // Whether the line decodes the hear-yourself status answers (0x91, 0x93).
    static constexpr bool hearYourselfStatus = true;
};

template <>
struct HeadsetLineTraits<HeadsetSubtype::pallix> {
    static constexpr std::string_view handlerTag = "HeadsetPallixCMDHandler";
    static constexpr std::size_t multiFunctionTouchKeys = 4;
    static constexpr bool volumeKnobTouch = true;
    static constexpr bool hearYourselfStatus = false;
};

template <>
struct HeadsetLineTraits<HeadsetSubtype::tamber> {
    static constexpr std::string_view handlerTag = "HeadsetTamberCMDHandler";
    static constexpr std::size_t multiFunctionTouchKeys = 4;
    static constexpr bool volumeKnobTouch = true;
    static constexpr bool hearYourselfStatus = false;
};

template <>
struct HeadsetLineTraits<HeadsetSubtype::rondel3> {
    static constexpr std::string_view handlerTag = "HeadsetRondel3CMDHandler";
    static constexpr std::size_t multiFunctionTouchKeys = 0;
    static constexpr bool volumeKnobTouch = false;
    static constexpr bool hearYourselfStatus = false;
};

}  // namespace quorvel
