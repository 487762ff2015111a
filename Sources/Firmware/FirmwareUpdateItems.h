#pragma once

// The command and answer records of an update-mode exchange and the unframed update items
// (no sync bytes, no length byte, no CRC) that the firmware upgrade sends. They stand in for the
// device protocol's own records and builders until the firmware code is switched over to them;
// the names and byte layouts are the same.

#include <cstdint>
#include <functional>
#include <optional>

#include "Utils/ByteUtils.h"

namespace quorvel::fwitems {

enum class SendCMDResponseStatus : std::uint8_t {
    invalid = 0,
    success = 1,
    disconnected = 2,
    writeTimeout = 3,
    readTimeout = 4
};

const char* name(SendCMDResponseStatus status);

// The outcome of one exchange.
struct DeviceResponseCMDItem {
    std::optional<Bytes> cmdRes;
    std::optional<SendCMDResponseStatus> status;
};

// One command with how it is to be written and how long its answer may take.
struct DeviceSendCMDItem {
    std::optional<Bytes> cmdData;
    int writeCMDRetryCount = 0;
    int writeCMDRetryDelayMillisecond = 0;
    int readResponseRetryDelayMillisecond = 0;
    int readResponseTimeoutMillisecond = 0;
    std::function<void(const DeviceResponseCMDItem&)> responseCallback;
};

// Item codes: dongle items 0x4_, headset items 0xC_.
struct UpgradeItemCodes {
    std::uint8_t entryUpgradeMode;
    std::uint8_t softwareVersion;
    std::uint8_t hardwareVersion;
    std::uint8_t upgradeData;
    std::uint8_t checksum;
    std::uint8_t reboot;
};
inline constexpr UpgradeItemCodes dongleItemCodes{0x4C, 0x48, 0x49, 0x40, 0x4A, 0x4B};
inline constexpr UpgradeItemCodes headsetItemCodes{0xCF, 0xC8, 0xC9, 0xC0, 0xCA, 0xCB};

// [code, 0x00, 0x00, 0x01]
Bytes entryUpgradeModeCMD(std::uint8_t code);
// [code, 0x00, 0x00]: the short form of the software-version item and the hardware-version,
// checksum and reboot items.
Bytes shortUpgradeCMD(std::uint8_t code);
// [code, 0x00, 0x00, value as UInt32 little-endian]: the software-version item with the image size.
Bytes softwareVersionWithSizeCMD(std::uint8_t code, std::int32_t value);
inline Bytes dongleSWVersionCMD(std::int32_t version) {
    return softwareVersionWithSizeCMD(dongleItemCodes.softwareVersion, version);
}
inline Bytes headsetSWVersionCMD(std::int32_t version) {
    return softwareVersionWithSizeCMD(headsetItemCodes.softwareVersion, version);
}
// [code, n + 4 as UInt16 LE, address as UInt32 LE, n data bytes]; none when n + 4 exceeds 65535.
std::optional<Bytes> upgradeDataCMD(std::uint8_t code, std::uint32_t address, ByteView data);
inline std::optional<Bytes> dongleUpgradeDataCMD(std::uint32_t address, ByteView data) {
    return upgradeDataCMD(dongleItemCodes.upgradeData, address, data);
}
inline std::optional<Bytes> headsetUpgradeDataCMD(std::uint32_t address, ByteView data) {
    return upgradeDataCMD(headsetItemCodes.upgradeData, address, data);
}
// An answer to an update item is accepted when its first byte is the item's code.
bool isUpgradeResponse(std::uint8_t code, const std::optional<Bytes>& answer);

}  // namespace quorvel::fwitems
