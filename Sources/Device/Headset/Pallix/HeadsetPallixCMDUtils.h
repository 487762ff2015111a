#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "Device/Headset/Common/HeadsetCMDDataConversions.h"
#include "Device/Headset/Common/HeadsetFirmwareUpdateItems.h"
#include "Device/Headset/Common/HeadsetFrameCodec.h"
#include "Device/Headset/Pallix/HeadsetPallixCMDEnums.h"
#include "Utils/ByteUtils.h"

namespace quorvel {

// The library form of the command table: the frame builder every line uses, its two generic forms,
// and a builder for every request the Corvane, Pallix and Tamber lines know, each named after the
// request it builds. Requests with caller-sized payloads give none when the payload cannot be
// framed.
class HeadsetPallixCMDBuilderUtil : public HeadsetLineFirmwareUpdateCMDs<false> {
  public:
    HeadsetPallixCMDBuilderUtil() = delete;

    static std::optional<Bytes> buildCMD(std::uint8_t type, ByteView data = {}) {
        return HeadsetFrameCodec::buildCMD(type, data);
    }
    // A request without payload.
    static Bytes buildEmptyCMD(std::uint8_t type);
    // A request with a one-byte payload.
    static Bytes buildByteCMD(std::uint8_t type, std::uint8_t value);

    static Bytes deviceProductGetCMDSend();
    static Bytes deviceVersionGetCMDSend();
    static Bytes dongleProductGetCMDSend();
    static Bytes dongleVersionGetCMDSend();
    static Bytes batteryInfoGetCMDSend();
    static Bytes playVolumeGetCMDSend();
    static Bytes playVolumeSetCMDSend(std::uint8_t volume);
    static Bytes safeHearingGetCMDSend();
    static Bytes safeHearingSetCMDSend(std::uint8_t level);
    static Bytes micVolumeGetCMDSend();
    static Bytes micVolumeSetCMDSend(std::uint8_t volume);
    static Bytes voiceEQGetCMDSend();
    // Screen values times 100.
    static Bytes voiceEQSetCMDSend(std::int16_t bass, std::int16_t mids, std::int16_t highs);
    static Bytes hearYourselfVolumeGetCMDSend();
    static Bytes hearYourselfVolumeSetCMDSend(std::uint8_t volume);
    static Bytes touchControlButtonMultiFunctionGetCMDSend();
    static Bytes touchControlButtonMultiFunctionSetCMDSend(std::uint8_t clickKey,
                                                           std::uint8_t doubleClickKey,
                                                           std::uint8_t tripleClickKey,
                                                           std::uint8_t pressHoldKey);
    static Bytes touchControlButtonVolumeKnobGetCMDSend();
    static Bytes touchControlButtonVolumeKnobSetCMDSend(std::uint8_t clickKey,
                                                        std::uint8_t doubleClickKey,
                                                        std::uint8_t tripleClickKey,
                                                        std::uint8_t pressHoldKey,
                                                        std::uint8_t pressTwistKey);
    static Bytes soundEQGetCMDSend();
    // Switch sound, EQ type, then the band bytes (given for the custom type only).
    static std::optional<Bytes> soundEQSetCMDSend(std::uint8_t switchSound, std::uint8_t type,
                                                  const std::optional<Bytes>& bands = std::nullopt);
    static Bytes soundEQCustomGetCMDSend();
    static std::optional<Bytes> soundEQCustomSetCMDSend(const std::optional<Bytes>& bands);
    static Bytes micStatusGetCMDSend();
    static Bytes hearYourselfStatusGetCMDSend();
    // Only bit 0 of `status` is sent, then `value` little-endian.
    static Bytes hearYourselfStatusSetCMDSend(std::uint8_t status, std::uint16_t value);
};

class HeadsetPallixCMDDataUtil : private HeadsetCMDDataConversions {
  public:
    HeadsetPallixCMDDataUtil() = delete;

    using HeadsetCMDDataConversions::int16ArrayToBytes;
    using HeadsetCMDDataConversions::productInfoString;
    using HeadsetCMDDataConversions::versionString;
};

class HeadsetPallixCMDEnumUtil {};
class HeadsetPallixCMDFieldUtil {};

}  // namespace quorvel
