/*
 * Converts the settings records to and from the byte layouts a device uses, and decodes and
 * describes its events and firmware versions. The larger encoders start from a zero-filled block
 * and write fields at fixed offsets; their decoders read the same offsets, so both sides must
 * change together. Every decoder checks the length before it takes a record's fields. Nothing here
 * keeps state between calls.
 */
#include "TransportKit/KVTHIDProtocol.h"

#include <algorithm>

#include "TransportKit/TransportLog.h"

namespace quorvel {
namespace {

// Copies `source` into `destination` at `at`, at most `count` bytes; the rest stays as it is.
void putBytes(Bytes& destination, std::size_t at, ByteView source, std::size_t count) {
    // The smallest of the three limits wins, so a short source leaves the fill bytes after it and
    // a long one is cut. `at` must not exceed the destination's size, or the unsigned subtraction
    // wraps and the bound is lost.
    const auto n = std::min({count, source.size(), destination.size() - at});
    std::copy_n(source.begin(), n, destination.begin() + static_cast<std::ptrdiff_t>(at));
}

// The cast matters where char is signed: byte 0xC3 would be negative there and pass the
// comparison. Empty text counts as ASCII.
bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

Bytes KVTHIDProfileIDData::encode() const {
    return {currentProfileID, maxProfileCount};
}

std::optional<KVTHIDProfileIDData> KVTHIDProfileIDData::decodeFromData(ByteView data) {
    if (data.size() < encodedLength) {
        return std::nullopt;
    }
    // The braces fill fields in declaration order, so reordering the struct's members would swap
    // the decoded values.
    return KVTHIDProfileIDData{data[0], data[1]};
}

Bytes KVTHIDPollRateData::encode() const {
    return {profileID, pollRate};
}

std::optional<KVTHIDPollRateData> KVTHIDPollRateData::decodeFromData(ByteView data) {
    if (data.size() < encodedLength) {
        return std::nullopt;
    }
    return KVTHIDPollRateData{data[0], data[1]};
}

Bytes KVTHIDLightData::encode() const {
    Bytes bytes(encodedLength, 0);
    bytes[0] = profileID;
    bytes[1] = lightMode;
    // The deep-sleep time is split over the high nibbles of bytes 2 and 3.
    bytes[2] = static_cast<std::uint8_t>((deepSleepTime & 0xF0U) | (breathingSpeed & 0x0FU));
    // With deepSleepTime 0xA5, breathingSpeed 3 and brightness 8, byte 2 becomes 0xA3 and this one
    // 0x58. The masks keep a speed or brightness above 15 from spilling into the time's nibbles.
    bytes[3] = static_cast<std::uint8_t>(((deepSleepTime & 0x0FU) << 4U) | (brightness & 0x0FU));
    bytes[4] = fixedColor.red;
    bytes[5] = fixedColor.green;
    bytes[6] = fixedColor.blue;
    bytes[7] = sleepTime;
    return bytes;
}

std::optional<KVTHIDLightData> KVTHIDLightData::decodeFromData(ByteView data) {
    if (data.size() < encodedLength) {
        return std::nullopt;
    }
    KVTHIDLightData light;
    light.profileID = data[0];
    light.lightMode = data[1];
    light.breathingSpeed = data[2] & 0x0FU;
    light.brightness = data[3] & 0x0FU;
    // Reverses the split: 0xA3 and 0x58 give 0xA0 | 0x05 = 0xA5.
    light.deepSleepTime = static_cast<std::uint8_t>((data[2] & 0xF0U) | (data[3] >> 4U));
    light.fixedColor = KVTHIDRGBColorMake(data[4], data[5], data[6]);
    light.sleepTime = data[7];
    return light;
}

Bytes KVTHIDSensorData::encode() const {
    Bytes bytes(encodedLength, 0);
    bytes[0] = profileID;
    bytes[1] = straightLineCorrection ? 1 : 0;
    bytes[2] = rippleControl ? 1 : 0;
    bytes[3] = dpiEnableFlags;
    putBytes(bytes, 6, dpiValues, levelCount);
    putBytes(bytes, 14, dpiHighFlags, levelCount);
    bytes[22] = currentDPILevel;
    // The bound covers a colour list shorter than eight; levels without a colour stay 0, 0, 0. The
    // last level (i = 7) takes bytes 44 to 46, just before the indication type.
    for (std::size_t i = 0; i < std::min(levelCount, dpiLevelColors.size()); ++i) {
        bytes[23 + 3 * i] = dpiLevelColors[i].red;
        bytes[24 + 3 * i] = dpiLevelColors[i].green;
        bytes[25 + 3 * i] = dpiLevelColors[i].blue;
    }
    bytes[47] = indicationType;
    return bytes;
}

std::optional<KVTHIDSensorData> KVTHIDSensorData::decodeFromData(ByteView data) {
    if (data.size() < encodedLength) {
        return std::nullopt;
    }
    KVTHIDSensorData sensor;
    sensor.profileID = data[0];
    sensor.straightLineCorrection = data[1] != 0;
    sensor.rippleControl = data[2] != 0;
    sensor.dpiEnableFlags = data[3];
    sensor.dpiValues.assign(data.begin() + 6, data.begin() + 14);
    sensor.dpiHighFlags.assign(data.begin() + 14, data.begin() + 22);
    sensor.currentDPILevel = data[22];
    // Indexing without a resize relies on the vector starting with levelCount entries from its
    // default initialiser.
    for (std::size_t i = 0; i < levelCount; ++i) {
        sensor.dpiLevelColors[i] =
            KVTHIDRGBColorMake(data[23 + 3 * i], data[24 + 3 * i], data[25 + 3 * i]);
    }
    sensor.indicationType = data[47];
    return sensor;
}

Bytes KVTHIDButtonData::encode() const {
    Bytes bytes(encodedLength, 0);
    bytes[0] = profileID;
    putBytes(bytes, 1, buttonSettings, settingsLength);
    return bytes;
}

std::optional<KVTHIDButtonData> KVTHIDButtonData::decodeFromData(ByteView data) {
    if (data.size() < encodedLength) {
        return std::nullopt;
    }
    return KVTHIDButtonData{data[0], Bytes(data.begin() + 1, data.begin() + encodedLength)};
}

Bytes KVTHIDMacroData::encode() const {
    Bytes bytes(encodedLength, 0);
    bytes[0] = macroIndex;
    bytes[1] = macroCodeType;
    bytes[5] = loopTimes;
    // A name with any non-ASCII byte is dropped whole, leaving 20 zero bytes that decode as an
    // empty name. This also means the cut at 20 bytes cannot split a multi-byte character.
    if (isAscii(macroName)) {
        const auto name =
            ByteView(reinterpret_cast<const std::uint8_t*>(macroName.data()), macroName.size());
        putBytes(bytes, 6, name, nameLength);
    }
    bytes[26] = keyCount;
    putBytes(bytes, 27, keyMacroData, keyDataLength);
    return bytes;
}

std::optional<KVTHIDMacroData> KVTHIDMacroData::decodeFromData(ByteView data) {
    if (data.size() < encodedLength) {
        return std::nullopt;
    }
    KVTHIDMacroData macro;
    macro.macroIndex = data[0];
    macro.macroCodeType = data[1];
    macro.loopTimes = data[5];
    const auto nameBytes = data.subspan(6, nameLength);
    // A name that fills all 20 bytes has no terminator; find then returns the end and the whole
    // field is taken.
    const auto end = std::find(nameBytes.begin(), nameBytes.end(), std::uint8_t{0});
    std::string name(nameBytes.begin(), end);
    macro.macroName = isAscii(name) ? std::move(name) : std::string{};
    macro.keyCount = data[26];
    macro.keyMacroData.assign(data.begin() + 27, data.begin() + encodedLength);
    return macro;
}

std::optional<KVTHIDOSDData> KVTHIDOSDData::decodeFromData(ByteView data) {
    if (data.size() < minimumLength || data[0] != command) {
        return std::nullopt;
    }
    KVTHIDOSDData osd;
    osd.deviceNumber = data[1];
    osd.osdType = data[2];
    osd.value1 = data[3];
    osd.value2 = data[4];
    return osd;
}

std::string KVTHIDOSDData::description() const {
    std::string typeName = "Unknown";
    std::string valueText;
    // The enum's fixed underlying type makes this cast valid for any byte. A value without a case
    // keeps the type name Unknown and an empty value text.
    switch (static_cast<KVTHIDOSDType>(osdType)) {
        case KVTHIDOSDType::dpiSwitch:
            typeName = "DPI Switch";
            valueText = kvtFormat("Level %d", value1);
            break;
        case KVTHIDOSDType::pollRate:
            typeName = "Poll Rate";
            // The codes match a report interval in milliseconds, so the rate is 1000 / value1:
            // code 4 gives 250 Hz.
            switch (value1) {
                case 1:
                    valueText = "1000Hz";
                    break;
                case 2:
                    valueText = "500Hz";
                    break;
                case 4:
                    valueText = "250Hz";
                    break;
                case 8:
                    valueText = "125Hz";
                    break;
                default:
                    valueText = "Unknown";
                    break;
            }
            break;
        case KVTHIDOSDType::customButton:
            typeName = "Custom Button";
            valueText = kvtFormat("Button %d: %s", value1, value2 != 0 ? "Pressed" : "Released");
            break;
        case KVTHIDOSDType::battery:
            typeName = "Battery";
            valueText = kvtFormat("%d%%", value1);
            break;
    }
    return kvtFormat("OSD[%s] Device:0x%02X %s", typeName.c_str(), deviceNumber, valueText.c_str());
}

std::optional<KVTHIDFirmwareVersion> KVTHIDFirmwareVersion::decodeFromData(ByteView data) {
    if (data.size() < minimumLength) {
        return std::nullopt;
    }
    // Bytes 0 and 1 are skipped without a check, so the caller must already have matched the
    // report's command and device.
    return KVTHIDFirmwareVersion{data[2], data[3]};
}

std::string KVTHIDFirmwareVersion::description() const {
    return kvtFormat("Firmware v%d.%d", majorVersion, minorVersion);
}

}  // namespace quorvel
