/*
 * Names command outcomes and connection states for log lines, and joins an answer's bytes in hex
 * with its outcome into one line of text.
 */
#include "Device/Common/DeviceCMDRecords.h"

#include "Utils/StringUtils.h"

namespace quorvel {

std::string_view caseName(SendCMDResponseStatus status) {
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
    // The switch has no default, so a value cast from an unlisted number, such as 9, ends up here.
    return "unknown";
}

std::string_view caseName(DeviceConnectStatusEnum status) {
    switch (status) {
        case DeviceConnectStatusEnum::disconnected:
            return "disconnected";
        case DeviceConnectStatusEnum::connected:
            return "connected";
    }
    return "unknown";
}

std::string DeviceResponseCMDItem::description() const {
    std::string text = "CMDRes = ";
    // An absent field leaves its label standing with nothing behind it: with both absent the text
    // is "CMDRes = , Status = ".
    if (cmdRes) {
        text += StringUtils::hexString(*cmdRes);
    }
    text += ", Status = ";
    if (status) {
        text += caseName(*status);
    }
    return text;
}

}  // namespace quorvel
