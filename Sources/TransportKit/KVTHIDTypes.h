#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace quorvel {

// The kinds of link a device is reached through; the low byte starts every frame and device record.
enum class KVTHIDDeviceType : int {
    wired = 0x80,
    hid1K = 0x81,
    hid8K = 0x82,
    hidD8K = 0x83,  // has a table and a cache but no transport
    bluetooth = 0x84,
};

constexpr std::uint8_t lowByte(KVTHIDDeviceType type) {
    return static_cast<std::uint8_t>(static_cast<int>(type) & 0xFF);
}

namespace KVTHIDCommand {
inline constexpr std::uint8_t firmwareVersion = 0x01;
inline constexpr std::uint8_t osd = 0x03;  // sent by the device only
inline constexpr std::uint8_t sensor = 0x04;
inline constexpr std::uint8_t light = 0x05;
inline constexpr std::uint8_t pollRate = 0x06;
inline constexpr std::uint8_t wireless = 0x07;
inline constexpr std::uint8_t keys = 0x08;
inline constexpr std::uint8_t macro = 0x09;
inline constexpr std::uint8_t profileID = 0x0C;
}  // namespace KVTHIDCommand

// The transports' results, in the form of the platform return codes the framework was built on.
using IOReturn = std::int32_t;
inline constexpr IOReturn kIOReturnSuccess = 0;
inline constexpr IOReturn kIOReturnError = static_cast<IOReturn>(0xE00002BCU);
inline constexpr IOReturn kIOReturnNoDevice = static_cast<IOReturn>(0xE00002C0U);
inline constexpr IOReturn kIOReturnBadArgument = static_cast<IOReturn>(0xE00002C2U);
inline constexpr IOReturn kIOReturnTimeout = static_cast<IOReturn>(0xE00002D6U);
inline constexpr IOReturn kIOReturnNotReady = static_cast<IOReturn>(0xE00002D8U);
inline constexpr IOReturn kIOReturnNotPermitted = static_cast<IOReturn>(0xE00002E2U);

// Codes of the framework's error objects (domain "KVTHIDFramework").
enum class KVTHIDErrorCode : int {
    deviceNotConnected = -1,
    invalidResponse = -2,
    superseded = -3,
    timedOut = -4,
    invalidFrame = -5,
    frameTooLong = -6,
    writeFailed = -7,
};

struct KVTHIDError {
    static constexpr const char* domain = "KVTHIDFramework";

    KVTHIDErrorCode code;
    std::string localizedDescription;
    // The transport's return code for a failed write, else kIOReturnSuccess.
    IOReturn ioReturn = kIOReturnSuccess;

    static KVTHIDError deviceNotConnected() {
        return {KVTHIDErrorCode::deviceNotConnected, "Device not connected"};
    }
};

// Called once when a frame has been written completely (no error) or has been given up.
using KVTHIDSendCompletion = std::function<void(std::optional<KVTHIDError>)>;

}  // namespace quorvel
