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
class HeadsetPallixCMDBuilderUtil : private HeadsetFirmwareUpdateItems {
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

    using HeadsetFirmwareUpdateItems::DONGLE_CHECKSUM_CMD;
    using HeadsetFirmwareUpdateItems::DONGLE_ENTRY_MODE_CMD;
    using HeadsetFirmwareUpdateItems::DONGLE_HW_VERSION_CMD;
    using HeadsetFirmwareUpdateItems::DONGLE_REBOOT_CMD;
    using HeadsetFirmwareUpdateItems::DONGLE_SW_VERSION_CMD;
    using HeadsetFirmwareUpdateItems::DONGLE_UPGRADE_DATA_CMD;
    using HeadsetFirmwareUpdateItems::HEADSET_CHECKSUM_CMD;
    using HeadsetFirmwareUpdateItems::HEADSET_ENTRY_MODE_CMD;
    using HeadsetFirmwareUpdateItems::HEADSET_HW_VERSION_CMD;
    using HeadsetFirmwareUpdateItems::HEADSET_REBOOT_CMD;
    using HeadsetFirmwareUpdateItems::HEADSET_SW_VERSION_CMD;
    using HeadsetFirmwareUpdateItems::HEADSET_UPGRADE_DATA_CMD;

    using HeadsetFirmwareUpdateItems::dongleChecksumCMD;
    using HeadsetFirmwareUpdateItems::dongleEntryModeCMD;
    using HeadsetFirmwareUpdateItems::dongleHWVersionCMD;
    using HeadsetFirmwareUpdateItems::dongleRebootCMD;
    using HeadsetFirmwareUpdateItems::dongleUpgradeDataCMD;
    using HeadsetFirmwareUpdateItems::headsetChecksumCMD;
    using HeadsetFirmwareUpdateItems::headsetEntryModeCMD;
    using HeadsetFirmwareUpdateItems::headsetHWVersionCMD;
    using HeadsetFirmwareUpdateItems::headsetRebootCMD;
    using HeadsetFirmwareUpdateItems::headsetUpgradeDataCMD;
    static Bytes dongleSWVersionCMD() { return dongleSWVersionShortCMD(); }
    static Bytes headsetSWVersionCMD() { return headsetSWVersionShortCMD(); }

    using HeadsetFirmwareUpdateItems::isDongleChecksumResponse;
    using HeadsetFirmwareUpdateItems::isDongleEntryModeResponse;
    using HeadsetFirmwareUpdateItems::isDongleHWVersionResponse;
    using HeadsetFirmwareUpdateItems::isDongleRebootResponse;
    using HeadsetFirmwareUpdateItems::isDongleSWVersionResponse;
    using HeadsetFirmwareUpdateItems::isDongleUpgradeDataResponse;
    using HeadsetFirmwareUpdateItems::isHeadsetChecksumResponse;
    using HeadsetFirmwareUpdateItems::isHeadsetEntryModeResponse;
    using HeadsetFirmwareUpdateItems::isHeadsetHWVersionResponse;
    using HeadsetFirmwareUpdateItems::isHeadsetRebootResponse;
    using HeadsetFirmwareUpdateItems::isHeadsetSWVersionResponse;
    using HeadsetFirmwareUpdateItems::isHeadsetUpgradeDataResponse;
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
