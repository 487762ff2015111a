/*
 * Builds the firmware-update items that carry a value: each public dongle or headset call supplies
 * its own code to one of two private builders, which lay out the bytes for both devices.
 */
#include "Device/Headset/Common/HeadsetFirmwareUpdateItems.h"

#include <algorithm>

#include "Utils/ByteUtils.h"

namespace quorvel {

Bytes HeadsetFirmwareUpdateItems::sizedVersionCMD(std::uint8_t code, std::int32_t version) {
    // The cast below keeps the bit pattern, so a negative value goes out as its two's complement:
    // -1 becomes FF FF FF FF.
    Bytes item{code, 0x00, 0x00, 0, 0, 0, 0};
    ByteUtils::putUInt32LE(item, 3, static_cast<std::uint32_t>(version));
    return item;
}

Bytes HeadsetFirmwareUpdateItems::dongleSWVersionSizedCMD(std::int32_t version) {
    return sizedVersionCMD(DONGLE_SW_VERSION_CMD, version);
}

Bytes HeadsetFirmwareUpdateItems::headsetSWVersionSizedCMD(std::int32_t version) {
    return sizedVersionCMD(HEADSET_SW_VERSION_CMD, version);
}

std::optional<Bytes> HeadsetFirmwareUpdateItems::upgradeDataCMD(std::uint8_t code,
                                                                std::uint32_t address,
                                                                ByteView data) {
    // This check must come before the narrowing cast below: at 65528 data bytes the length field
    // is 65532, which still fits 16 bits.
    if (data.size() > MAX_UPGRADE_DATA_LENGTH) {
        return std::nullopt;
    }
    // Seven header bytes precede the data: 16 data bytes give a 23-byte item with length field 20,
    // and empty data gives a bare header with 4.
    Bytes item(data.size() + 7, 0);
    item[0] = code;
    ByteUtils::putUInt16LE(item, 1, static_cast<std::uint16_t>(data.size() + 4));
    ByteUtils::putUInt32LE(item, 3, address);
    std::copy(data.begin(), data.end(), item.begin() + 7);
    return item;
}

std::optional<Bytes> HeadsetFirmwareUpdateItems::dongleUpgradeDataCMD(std::uint32_t address,
                                                                      ByteView data) {
    return upgradeDataCMD(DONGLE_UPGRADE_DATA_CMD, address, data);
}

std::optional<Bytes> HeadsetFirmwareUpdateItems::headsetUpgradeDataCMD(std::uint32_t address,
                                                                       ByteView data) {
    return upgradeDataCMD(HEADSET_UPGRADE_DATA_CMD, address, data);
}

}  // namespace quorvel
