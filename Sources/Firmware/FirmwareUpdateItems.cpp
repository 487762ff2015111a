/*
 * Builds the byte items an upgrade sends and checks the answers to them. Each builder puts the
 * item code in byte 0 and leaves bytes 1 and 2 zero, except the data item, which stores a length
 * there. isUpgradeResponse then compares an answer's first byte with the same code.
 */
#include "Firmware/FirmwareUpdateItems.h"

#include <limits>

namespace quorvel::fwitems {

const char* name(SendCMDResponseStatus status) {
    switch (status) {
        case SendCMDResponseStatus::invalid:
            return "invalid";
        case SendCMDResponseStatus::success:
            return "success";
        case SendCMDResponseStatus::disconnected:
            return "disconnected";
        case SendCMDResponseStatus::writeTimeout:
            return "writeTimeout";
        case SendCMDResponseStatus::readTimeout:
            return "readTimeout";
    }
    return "";
}

Bytes entryUpgradeModeCMD(std::uint8_t code) {
    return {code, 0x00, 0x00, 0x01};
}

Bytes shortUpgradeCMD(std::uint8_t code) {
    return {code, 0x00, 0x00};
}

Bytes softwareVersionWithSizeCMD(std::uint8_t code, std::int32_t value) {
    Bytes item{code, 0x00, 0x00, 0, 0, 0, 0};
    ByteUtils::putUInt32LE(item, 3, static_cast<std::uint32_t>(value));
    return item;
}

std::optional<Bytes> upgradeDataCMD(std::uint8_t code, std::uint32_t address, ByteView data) {
    // The length field counts the four address bytes too, so 65531 data bytes still fit and 65532
    // give none; without this check the cast below would wrap.
    if (data.size() + 4 > std::numeric_limits<std::uint16_t>::max()) {
        return std::nullopt;
    }
    Bytes item(data.size() + 7, 0);
    item[0] = code;
    ByteUtils::putUInt16LE(item, 1, static_cast<std::uint16_t>(data.size() + 4));
    ByteUtils::putUInt32LE(item, 3, address);
    ByteUtils::copyBytes(data, 0, item, 7, static_cast<std::ptrdiff_t>(data.size()));
    return item;
}

bool isUpgradeResponse(std::uint8_t code, const std::optional<Bytes>& answer) {
    // The order matters: front() on an empty buffer is undefined.
    return answer && !answer->empty() && answer->front() == code;
}

}  // namespace quorvel::fwitems
