/*
 * Defines the value types for device settings, on-screen events and firmware versions, with their
 * defaults and wire sizes. A settings record can be encoded for sending or decoded from received
 * bytes; events and firmware versions are only decoded and described. The length constants size
 * the encoders' buffers and set the decoders' minimum, so a layout change has to update them too.
 * Decoders return an empty optional rather than a partial record, and the defaulted equality
 * compares records field by field.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Utils/ByteUtils.h"

namespace quorvel {

struct KVTHIDRGBColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const KVTHIDRGBColor&, const KVTHIDRGBColor&) = default;
};

constexpr KVTHIDRGBColor KVTHIDRGBColorMake(std::uint8_t red, std::uint8_t green,
                                            std::uint8_t blue) {
    return {red, green, blue};
}

inline constexpr KVTHIDRGBColor kKVTHIDWhite = KVTHIDRGBColorMake(255, 255, 255);

// The records a device and the framework exchange. Each settings record encodes to a block of
// fixed length; decoding refuses a block shorter than that length and ignores extra bytes.

struct KVTHIDProfileIDData {
    static constexpr std::size_t encodedLength = 2;

    std::uint8_t currentProfileID = 0;
    std::uint8_t maxProfileCount = 5;

    Bytes encode() const;
    static std::optional<KVTHIDProfileIDData> decodeFromData(ByteView data);
    friend bool operator==(const KVTHIDProfileIDData&, const KVTHIDProfileIDData&) = default;
};

struct KVTHIDPollRateData {
    static constexpr std::size_t encodedLength = 2;

    std::uint8_t profileID = 1;
    std::uint8_t pollRate = 1;

    Bytes encode() const;
    static std::optional<KVTHIDPollRateData> decodeFromData(ByteView data);
    friend bool operator==(const KVTHIDPollRateData&, const KVTHIDPollRateData&) = default;
};

struct KVTHIDLightData {
    // Eight bytes carry fields; the ninth is encoded as 0 and ignored on decoding.
    static constexpr std::size_t encodedLength = 9;

    std::uint8_t profileID = 1;
    std::uint8_t lightMode = 0;
    // Only the low four bits of the speed and of the brightness travel, so values above 15 come
    // back changed: 18 returns as 2.
    std::uint8_t breathingSpeed = 3;
    std::uint8_t brightness = 8;
    std::uint8_t sleepTime = 5;
    std::uint8_t deepSleepTime = 0;
    KVTHIDRGBColor fixedColor = kKVTHIDWhite;

    Bytes encode() const;
    static std::optional<KVTHIDLightData> decodeFromData(ByteView data);
    friend bool operator==(const KVTHIDLightData&, const KVTHIDLightData&) = default;
};

struct KVTHIDSensorData {
    // Bytes 0 to 3 hold single fields, 4 and 5 stay 0, 6 to 13 hold the DPI values, 14 to 21 the
    // high flags, 22 the current level, 23 to 46 the colours (8 x 3) and 47 the indication type.
    static constexpr std::size_t encodedLength = 48;
    static constexpr std::size_t levelCount = 8;

    std::uint8_t profileID = 1;
    bool straightLineCorrection = false;
    bool rippleControl = false;
    std::uint8_t dpiEnableFlags = 0xFF;
    std::uint8_t currentDPILevel = 1;
    std::uint8_t indicationType = 3;
    // Up to eight entries travel; missing entries encode as 0, later ones are ignored.
    std::vector<std::uint8_t> dpiValues = std::vector<std::uint8_t>(levelCount, 10);
    std::vector<std::uint8_t> dpiHighFlags = std::vector<std::uint8_t>(levelCount, 0);
    std::vector<KVTHIDRGBColor> dpiLevelColors =
        std::vector<KVTHIDRGBColor>(levelCount, kKVTHIDWhite);

    Bytes encode() const;
    static std::optional<KVTHIDSensorData> decodeFromData(ByteView data);
    // Lists are compared at full length, so a record with five DPI values differs from its decoded
    // copy, which has eight.
    friend bool operator==(const KVTHIDSensorData&, const KVTHIDSensorData&) = default;
};

struct KVTHIDButtonData {
    static constexpr std::size_t encodedLength = 49;
    static constexpr std::size_t settingsLength = 48;

    std::uint8_t profileID = 1;
    // Any length; the encoding pads or cuts it to 48 bytes.
    Bytes buttonSettings = Bytes(settingsLength, 0);

    Bytes encode() const;
    static std::optional<KVTHIDButtonData> decodeFromData(ByteView data);
    friend bool operator==(const KVTHIDButtonData&, const KVTHIDButtonData&) = default;
};

struct KVTHIDMacroData {
    // Six leading bytes, of which 2 to 4 stay 0, then the name, the key count and the key data: 6
    // + 20 + 1 + 100 = 127.
    static constexpr std::size_t encodedLength = 127;
    static constexpr std::size_t nameLength = 20;
    static constexpr std::size_t keyDataLength = 100;

    std::uint8_t macroIndex = 1;
    std::uint8_t macroCodeType = 0;
    std::uint8_t loopTimes = 1;
    // Encoded as given; it is neither derived from nor checked against the size of keyMacroData.
    std::uint8_t keyCount = 0;
    // At most 20 ASCII bytes travel, and a zero byte inside the name ends it on decoding.
    std::string macroName;
    Bytes keyMacroData = Bytes(keyDataLength, 0);

    Bytes encode() const;
    static std::optional<KVTHIDMacroData> decodeFromData(ByteView data);
    friend bool operator==(const KVTHIDMacroData&, const KVTHIDMacroData&) = default;
};

enum class KVTHIDOSDType : std::uint8_t {
    dpiSwitch = 0x10,
    pollRate = 0x20,
    customButton = 0x30,
    battery = 0x40,
};

// An on-screen-display event as the device reports it: 03, device number, type, two values.
struct KVTHIDOSDData {
    static constexpr std::size_t minimumLength = 5;
    static constexpr std::uint8_t command = 0x03;

    // Holds the raw byte rather than the enum, so an event with a type not listed above still
    // decodes.
    std::uint8_t osdType = 0;
    std::uint8_t deviceNumber = 0;
    std::uint8_t value1 = 0;
    std::uint8_t value2 = 0;

    static std::optional<KVTHIDOSDData> decodeFromData(ByteView data);
    std::string description() const;
    friend bool operator==(const KVTHIDOSDData&, const KVTHIDOSDData&) = default;
};

// A firmware-version answer: command byte, device id, major, minor.
struct KVTHIDFirmwareVersion {
    static constexpr std::size_t minimumLength = 4;

    std::uint8_t majorVersion = 0;
    std::uint8_t minorVersion = 0;

    static std::optional<KVTHIDFirmwareVersion> decodeFromData(ByteView data);
    std::string description() const;
    friend bool operator==(const KVTHIDFirmwareVersion&, const KVTHIDFirmwareVersion&) = default;
};

}  // namespace quorvel
