#pragma once

#include <cstdint>

#include "Utils/ByteUtils.h"

namespace quorvel {

// What an answer tells of the request it may answer, by the echo its command's row gives.
enum class HeadsetAnswerEchoVerdict : std::uint8_t {
    // A successful answer that repeats what the request set.
    repeats,
    // A successful answer that carries another value: it answers an earlier request of its code,
    // or the headset kept another value than the one asked for.
    differs,
    // The row gives no echo, the answer did not succeed, or one of the frames is too short to
    // hold the echo.
    cannotTell,
};

// `requestFrame` and `answerFrame` are checked frames; the answer carries the request's answer
// code.
HeadsetAnswerEchoVerdict headsetAnswerEchoVerdict(ByteView requestFrame, ByteView answerFrame);

}  // namespace quorvel
