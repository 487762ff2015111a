/*
 * Turns a command type and payload into a checked frame, and cuts received bytes back to one
 * verified frame; both directions compute the same CRC, so sender and receiver agree on the bytes
 * it covers.
 */
#include "Device/Headset/Common/HeadsetFrameCodec.h"

#include <algorithm>

#include "Utils/ByteUtils.h"
#include "Utils/CRC16Utils.h"

namespace quorvel {

std::optional<Bytes> HeadsetFrameCodec::buildCMD(std::uint8_t type, ByteView data) {
    if (data.size() > MAX_PAYLOAD_LENGTH) {
        return std::nullopt;
    }
    const std::size_t n = data.size();
    Bytes frame(n + FRAME_OVERHEAD, 0);
    frame[0] = SYNC_1;
    frame[1] = SYNC_2;
    frame[2] = static_cast<std::uint8_t>(n + 3);
    frame[3] = type;
    std::copy(data.begin(), data.end(), frame.begin() + 4);
    // The CRC goes in last because it covers all n + 4 bytes before it: a 2-byte payload gives LEN
    // 5 and a CRC at offset 6 of 8.
    const auto crcAt = static_cast<std::ptrdiff_t>(n + 4);
    ByteUtils::putUInt16LE(frame, crcAt, CRC16Utils::crc16Modbus(frame, 0, crcAt));
    return frame;
}

std::optional<Bytes> HeadsetFrameCodec::checkFrame(ByteView bytes) {
    if (bytes.size() <= 5 || bytes[0] != SYNC_1 || bytes[1] != SYNC_2) {
        return std::nullopt;
    }
    const std::size_t length = bytes[2];
    if (length > MAX_PAYLOAD_LENGTH) {
        return std::nullopt;
    }
    const std::size_t frameSize = length + 3;
    // Must precede first(), which needs frameSize bytes to exist.
    if (bytes.size() < frameSize) {
        return std::nullopt;
    }
    const ByteView frame = bytes.first(frameSize);
    // Checked on the cut view, since padding would displace the last two bytes.
    if (!checkCRC(frame)) {
        return std::nullopt;
    }
    return Bytes(frame.begin(), frame.end());
}

bool HeadsetFrameCodec::checkCRC(ByteView bytes) {
    if (bytes.size() < 3) {
        return false;
    }
    const auto crcAt = static_cast<std::ptrdiff_t>(bytes.size() - 2);
    return ByteUtils::getUInt16LE(bytes, crcAt) == CRC16Utils::crc16Modbus(bytes, 0, crcAt);
}

}  // namespace quorvel
