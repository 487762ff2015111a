#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Device/Common/EnumCases.h"
#include "Utils/ByteUtils.h"

namespace quorvel {

// The outcome of one command exchange with a device.
enum class SendCMDResponseStatus : std::uint8_t {
    invalid = 0,
    success = 1,
    disconnected = 2,
    writeTimeout = 3,
    readTimeout = 4,
};

constexpr auto allCasesOf(SendCMDResponseStatus) {
    using S = SendCMDResponseStatus;
    return std::array{S::invalid, S::success, S::disconnected, S::writeTimeout, S::readTimeout};
}

std::string_view caseName(SendCMDResponseStatus status);

// The connection state a headset manager keeps and reports to its listeners.
enum class DeviceConnectStatusEnum : int { disconnected = 0, connected = 1 };

constexpr auto allCasesOf(DeviceConnectStatusEnum) {
    return std::array{DeviceConnectStatusEnum::disconnected, DeviceConnectStatusEnum::connected};
}

std::string_view caseName(DeviceConnectStatusEnum status);

// The answer to one queued command.
struct DeviceResponseCMDItem {
    std::optional<Bytes> cmdRes;
    std::optional<SendCMDResponseStatus> status;

    // "CMDRes = 5a a5, Status = success" for log lines.
    std::string description() const;
};

// One command waiting in a device manager's queue. The retry and time-out numbers are honoured by
// the firmware-update exchange; the headset managers' HID writer sends once and reads once.
struct DeviceSendCMDItem {
    std::optional<Bytes> cmdData;
    int writeCMDRetryCount = 0;
    int writeCMDRetryDelayMillisecond = 0;
    int readResponseRetryDelayMillisecond = 0;
    int readResponseTimeoutMillisecond = 0;
    std::function<void(const DeviceResponseCMDItem&)> responseCallback;
};

}  // namespace quorvel
