#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "Utils/ByteUtils.h"

namespace quorvel {

// The one frame every headset line speaks, in both directions:
//   5A A5 | LEN | TYPE | payload (n bytes) | CRC-16/MODBUS over everything before it, low byte
//   first
// with LEN = n + 3, the number of bytes after the LEN byte.
class HeadsetFrameCodec {
  public:
    HeadsetFrameCodec() = delete;

    static constexpr std::uint8_t SYNC_1 = 0x5A;
    static constexpr std::uint8_t SYNC_2 = 0xA5;
    // LEN must fit one byte.
    static constexpr std::size_t MAX_PAYLOAD_LENGTH = 252;
    // Sync bytes, LEN, TYPE and the two CRC bytes.
    static constexpr std::size_t FRAME_OVERHEAD = 6;
    static constexpr std::size_t TYPE_OFFSET = 3;
    static constexpr std::size_t PAYLOAD_OFFSET = 4;

    // The frame of one command; none when the payload is too long to be framed.
    static std::optional<Bytes> buildCMD(std::uint8_t type, ByteView data = {});

    // The received bytes cut to the frame they start with, when that frame is whole and its check
    // value matches; none otherwise. Bytes after the frame (report padding) are ignored, and
    // nothing past the end of `bytes` is ever read, whatever LEN claims.
    static std::optional<Bytes> checkFrame(ByteView bytes);

    // True when the last two bytes, read little-endian, are the CRC of all the bytes before them.
    static bool checkCRC(ByteView bytes);
};

}  // namespace quorvel
