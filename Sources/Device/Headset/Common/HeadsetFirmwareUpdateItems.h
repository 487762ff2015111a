#pragma once

#include <cstdint>
#include <optional>

#include "Utils/ByteUtils.h"

namespace quorvel {

// The short unframed commands of the firmware update: no sync bytes, no length, no check value.
// Dongle commands use codes 0x4_, headset commands 0xC_. An answer is accepted when its first byte
// is the command's code. Each line's builder offers the forms it uses.
class HeadsetFirmwareUpdateItems {
  public:
    HeadsetFirmwareUpdateItems() = delete;

    static constexpr std::uint8_t DONGLE_ENTRY_MODE_CMD = 0x4C;
    static constexpr std::uint8_t DONGLE_SW_VERSION_CMD = 0x48;
    static constexpr std::uint8_t DONGLE_HW_VERSION_CMD = 0x49;
    static constexpr std::uint8_t DONGLE_UPGRADE_DATA_CMD = 0x40;
    static constexpr std::uint8_t DONGLE_CHECKSUM_CMD = 0x4A;
    static constexpr std::uint8_t DONGLE_REBOOT_CMD = 0x4B;
    // Not 0xCC.
    static constexpr std::uint8_t HEADSET_ENTRY_MODE_CMD = 0xCF;
    static constexpr std::uint8_t HEADSET_SW_VERSION_CMD = 0xC8;
    static constexpr std::uint8_t HEADSET_HW_VERSION_CMD = 0xC9;
    static constexpr std::uint8_t HEADSET_UPGRADE_DATA_CMD = 0xC0;
    static constexpr std::uint8_t HEADSET_CHECKSUM_CMD = 0xCA;
    static constexpr std::uint8_t HEADSET_REBOOT_CMD = 0xCB;

    // Data bytes one block can carry: its length field (data + 4 address bytes) is 16 bits and the
    // whole item must stay within 65535 bytes.
    static constexpr std::size_t MAX_UPGRADE_DATA_LENGTH = 65528;

    // [code, 0, 0, 1]; sent through the line's HID device manager like any queued command.
    static Bytes dongleEntryModeCMD() { return {DONGLE_ENTRY_MODE_CMD, 0x00, 0x00, 0x01}; }
    static Bytes headsetEntryModeCMD() { return {HEADSET_ENTRY_MODE_CMD, 0x00, 0x00, 0x01}; }

    // [code, 0, 0]
    static Bytes dongleSWVersionShortCMD() { return {DONGLE_SW_VERSION_CMD, 0x00, 0x00}; }
    static Bytes headsetSWVersionShortCMD() { return {HEADSET_SW_VERSION_CMD, 0x00, 0x00}; }
    // [code, 0, 0, value as unsigned 32-bit little-endian]; the value is the firmware file's size.
    static Bytes dongleSWVersionSizedCMD(std::int32_t version);
    static Bytes headsetSWVersionSizedCMD(std::int32_t version);

    static Bytes dongleHWVersionCMD() { return {DONGLE_HW_VERSION_CMD, 0x00, 0x00}; }
    static Bytes headsetHWVersionCMD() { return {HEADSET_HW_VERSION_CMD, 0x00, 0x00}; }

    // [code, n + 4 as 16-bit LE, address as 32-bit LE, data]; none for more than
    // MAX_UPGRADE_DATA_LENGTH data bytes.
    static std::optional<Bytes> dongleUpgradeDataCMD(std::uint32_t address, ByteView data);
    static std::optional<Bytes> headsetUpgradeDataCMD(std::uint32_t address, ByteView data);

    static Bytes dongleChecksumCMD() { return {DONGLE_CHECKSUM_CMD, 0x00, 0x00}; }
    static Bytes headsetChecksumCMD() { return {HEADSET_CHECKSUM_CMD, 0x00, 0x00}; }
    static Bytes dongleRebootCMD() { return {DONGLE_REBOOT_CMD, 0x00, 0x00}; }
    static Bytes headsetRebootCMD() { return {HEADSET_REBOOT_CMD, 0x00, 0x00}; }

    // True when the answer's first byte is `code`.
    static bool isResponseOf(std::uint8_t code, ByteView answer) {
        return !answer.empty() && answer[0] == code;
    }
    static bool isDongleEntryModeResponse(ByteView a) {
        return isResponseOf(DONGLE_ENTRY_MODE_CMD, a);
    }
    static bool isDongleSWVersionResponse(ByteView a) {
        return isResponseOf(DONGLE_SW_VERSION_CMD, a);
    }
    static bool isDongleHWVersionResponse(ByteView a) {
        return isResponseOf(DONGLE_HW_VERSION_CMD, a);
    }
    static bool isDongleUpgradeDataResponse(ByteView a) {
        return isResponseOf(DONGLE_UPGRADE_DATA_CMD, a);
    }
    static bool isDongleChecksumResponse(ByteView a) {
        return isResponseOf(DONGLE_CHECKSUM_CMD, a);
    }
    static bool isDongleRebootResponse(ByteView a) { return isResponseOf(DONGLE_REBOOT_CMD, a); }
    static bool isHeadsetEntryModeResponse(ByteView a) {
        return isResponseOf(HEADSET_ENTRY_MODE_CMD, a);
    }
    static bool isHeadsetSWVersionResponse(ByteView a) {
        return isResponseOf(HEADSET_SW_VERSION_CMD, a);
    }
    static bool isHeadsetHWVersionResponse(ByteView a) {
        return isResponseOf(HEADSET_HW_VERSION_CMD, a);
    }
    static bool isHeadsetUpgradeDataResponse(ByteView a) {
        return isResponseOf(HEADSET_UPGRADE_DATA_CMD, a);
    }
    static bool isHeadsetChecksumResponse(ByteView a) {
        return isResponseOf(HEADSET_CHECKSUM_CMD, a);
    }
    static bool isHeadsetRebootResponse(ByteView a) { return isResponseOf(HEADSET_REBOOT_CMD, a); }

  private:
    static Bytes sizedVersionCMD(std::uint8_t code, std::int32_t version);
    static std::optional<Bytes> upgradeDataCMD(std::uint8_t code, std::uint32_t address,
                                               ByteView data);
};

// The firmware-update commands and answer tests as a line's builder offers them, under the
// builder's own name: every shared form, with the software-version query in the line's form
// (short, or carrying the firmware file's size).
template <bool VersionCarriesSize>
class HeadsetLineFirmwareUpdateCMDs : public HeadsetFirmwareUpdateItems {
  public:
    static Bytes dongleSWVersionCMD() requires(!VersionCarriesSize) {
        return dongleSWVersionShortCMD();
    }
    static Bytes headsetSWVersionCMD() requires(!VersionCarriesSize) {
        return headsetSWVersionShortCMD();
    }
    // The software-version query with the byte size of the firmware file.
    static Bytes dongleSWVersionCMD(std::int32_t version) requires VersionCarriesSize {
        return dongleSWVersionSizedCMD(version);
    }
    static Bytes headsetSWVersionCMD(std::int32_t version) requires VersionCarriesSize {
        return headsetSWVersionSizedCMD(version);
    }
};

}  // namespace quorvel
