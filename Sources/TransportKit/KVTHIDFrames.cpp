/*
 * Turns typed records into device frames and cuts those frames into the writes a link takes.
 * KVTHIDFrameBuilder puts the type and device id in front; workingBuffer later strips these two
 * bytes again, and package stores the check value at a fixed position before a cable, 8K or
 * Bluetooth function splits the buffer. Those functions read the command at index 0 and L at index
 * 1 and rely on package having checked the buffer's size.
 */
#include "TransportKit/KVTHIDFrames.h"

#include <algorithm>

#include "TransportKit/KVTHIDChecksum.h"
#include "TransportKit/TransportLog.h"

namespace quorvel {
namespace {

// Positions are counted in body, which starts at the command byte, so the record begins at index
// 3. The type and device id are put in front last and stay out of the sum. Without checkedCount no
// check value is added.
Bytes buildFrame(KVTHIDDeviceType type, std::uint8_t deviceID, std::uint8_t command,
                 std::uint8_t length, std::uint8_t firstByte, ByteView record,
                 std::optional<std::size_t> checkedCount) {
    Bytes body{command, length, firstByte};
    body.insert(body.end(), record.begin(), record.end());
    if (checkedCount) {
        // Positions past the record are not filled yet when the builder sums: they count as 0.
        const auto end = std::min(body.size(), 3 + *checkedCount);
        const auto check = KVTHIDChecksum::calculateChecksum(ByteView(body).subspan(3, end - 3));
        body.push_back(static_cast<std::uint8_t>(check >> 8U));
        body.push_back(static_cast<std::uint8_t>(check & 0xFFU));
    }
    Bytes frame(2 + body.size());
    frame[0] = lowByte(type);
    frame[1] = deviceID;
    std::copy(body.begin(), body.end(), frame.begin() + 2);
    return frame;
}

ByteView range(const Bytes& bytes, std::size_t from, std::size_t count) {
    return ByteView(bytes).subspan(from, count);
}

// Both check bytes and the summed range must lie inside the buffer, or nothing is written.
void putCheck(Bytes& buffer, std::size_t from, std::size_t count, std::size_t at) {
    KVTHIDChecksum::appendChecksum(buffer, from, from + count, at);
}

// Zero-fills up to totalLength; content that is longer already is kept whole, not cut.
Bytes concat(std::initializer_list<std::uint8_t> head, ByteView tail, std::size_t totalLength) {
    Bytes bytes(head);
    bytes.insert(bytes.end(), tail.begin(), tail.end());
    bytes.resize(std::max(bytes.size(), totalLength), 0);
    return bytes;
}

const char* what(std::uint8_t command) {
    switch (command) {
        case KVTHIDCommand::sensor:
            return "dpi";
        case KVTHIDCommand::light:
            return "lighting";
        case KVTHIDCommand::pollRate:
            return "param";
        case KVTHIDCommand::wireless:
            return "Wireless Seting";
        case KVTHIDCommand::keys:
            return "button";
        case KVTHIDCommand::macro:
            return "macro";
        case KVTHIDCommand::profileID:
            return "Profile ID Setting";
        default:
            return "";
    }
}

std::string doneLog(const char* prefix, std::uint8_t command) {
    return kvtFormat("%s send %s data to firmware", prefix, what(command));
}

// 1K and wired: one report per frame, macros as 64-byte reports of 60 payload bytes each.
KVTHIDPackage packageForCable(const Bytes& f, KVTHIDDeviceType type) {
    const bool wired = type == KVTHIDDeviceType::wired;
    const char* prefix = wired ? "wire" : "1K";
    const std::uint8_t command = f[0];
    const std::size_t length = f[1];
    KVTHIDPackage package;
    package.doneLog = doneLog(prefix, command);
    // Other commands fit one write of exactly L bytes, check value included; package has made sure
    // that f holds that many.
    if (command != KVTHIDCommand::macro) {
        auto pause = std::chrono::milliseconds{0};
        if (command == KVTHIDCommand::sensor) {
            pause = KVTHIDFramePackager::sensorPause;
        } else if (command == KVTHIDCommand::keys && !wired) {
            pause = KVTHIDFramePackager::buttonPause;
        }
        if (command == KVTHIDCommand::pollRate && wired) {
            package.doneLog.clear();
        }
        package.writes.push_back({Bytes(f.begin(), f.begin() + static_cast<long>(length)), pause});
        return package;
    }
    // 0x6F is 111, the index just after the check value that package stored at 109 and 110.
    const bool shortForm = length == 0x6F;
    // The slices below reach index 180 at most, so whatever lies past the copied bytes goes out as
    // zeros.
    Bytes staging(300, 0);
    if (shortForm) {
        std::copy_n(f.begin() + 3, 128, staging.begin());
    } else {
        // Index 3 plus 131 is 134, exactly minimumWorkingLength, so the copy stays within the
        // smallest buffer package accepts.
        std::copy_n(f.begin() + 3, 131, staging.begin());
    }
    const std::size_t count = wired && shortForm ? 2 : 3;
    for (std::size_t k = 0; k < count; ++k) {
        // The count includes the four header bytes: 0x40 is 4 + 60 and 0x0C is 4 + 8. Three
        // reports thus announce 60 + 60 + 8 = 128 payload bytes, which is what L 0x83 (131) leaves
        // after its first three bytes.
        const std::uint8_t meaningful = k < 2 ? 0x40 : 0x0C;
        auto report = concat({0x09, meaningful, f[2], static_cast<std::uint8_t>(k)},
                             range(staging, 60 * k, 60), KVTHIDFramePackager::reportLength);
        package.writes.push_back({std::move(report), KVTHIDFramePackager::macroPause});
    }
    return package;
}

KVTHIDPackaging packageFor8K(const Bytes& f) {
    const std::uint8_t command = f[0];
    const std::size_t length = f[1];
    KVTHIDPackage package;
    package.doneLog = doneLog("8K", command);
    if (command == KVTHIDCommand::macro) {
        // Two reports carry the first 111 bytes of the frame, 59 and 52. Here 3 header bytes and
        // 59 frame bytes make 62, so the check value fills the last two of 64.
        Bytes a = concat({0x04, 0x40, 0x00}, range(f, 0, 59), 64);
        putCheck(a, 0, 62, 62);
        // 3 + 52 is 55, where this report's own check value goes; the count 0x39 is 57, the bytes
        // up to its end.
        Bytes b = concat({0x04, 0x39, 0x01}, range(f, 59, 52), 64);
        putCheck(b, 0, 55, 55);
        // These six bytes land at 57 to 62, behind the counted part and outside the sum.
        std::copy_n(f.begin() + 113, 6, b.begin() + 57);
        b[63] = 0;
        package.writes.push_back({std::move(a), KVTHIDFramePackager::macroPause});
        package.writes.push_back({std::move(b), std::chrono::milliseconds{0}});
        return {std::move(package), std::nullopt};
    }
    // 250 + 5 is 255, the most that the one-byte count below can hold.
    if (length > KVTHIDFramePackager::maximum8KFrameLength) {
        return {std::nullopt,
                KVTHIDError{KVTHIDErrorCode::frameTooLong,
                            kvtFormat("Frame of %zu bytes is too long for the 8K link", length)}};
    }
    Bytes wrapper(300, 0);
    wrapper[0] = 0x04;
    // The five extra bytes are three of header and two of check value. A sensor frame with L 52
    // gives a count of 57 and has the wrapper's check value at 55 and 56.
    wrapper[1] = static_cast<std::uint8_t>(length + 5);
    wrapper[2] = 0x00;
    std::copy_n(f.begin(), length, wrapper.begin() + 3);
    putCheck(wrapper, 0, length + 3, length + 3);
    // The wrapper goes out whole: 64 bytes, or more when the frame needs more.
    std::size_t written = std::max<std::size_t>(KVTHIDFramePackager::reportLength, length + 5);
    auto pause = std::chrono::milliseconds{0};
    // These two go out without padding: L 52 makes 57 bytes and L 59 makes 64. A light frame with
    // L 13 needs 18 bytes but is sent as 64.
    if (command == KVTHIDCommand::sensor || command == KVTHIDCommand::keys) {
        written = length + 5;
        pause = command == KVTHIDCommand::sensor ? KVTHIDFramePackager::sensorPause
                                                 : KVTHIDFramePackager::buttonPause;
    }
    wrapper.resize(written);
    package.writes.push_back({std::move(wrapper), pause});
    return {std::move(package), std::nullopt};
}

KVTHIDPackage packageForBluetooth(const Bytes& f) {
    const std::uint8_t command = f[0];
    const std::size_t length = f[1];
    KVTHIDPackage package;
    package.doneLog = doneLog("bluetooth", command);
    Bytes bytes(f.begin(), f.begin() + static_cast<long>(length));
    // Sensor settings are written twice, with the pause between the two writes. This one copies
    // the bytes because the write below moves them away.
    if (command == KVTHIDCommand::sensor) {
        package.writes.push_back({bytes, KVTHIDFramePackager::sensorPause});
    }
    package.writes.push_back({std::move(bytes), std::chrono::milliseconds{0}});
    return package;
}

}  // namespace

Bytes KVTHIDFrameBuilder::profileIDFrame(const KVTHIDProfileIDData& record, KVTHIDDeviceType type,
                                         std::uint8_t deviceID) {
    return buildFrame(type, deviceID, KVTHIDCommand::profileID, 0x05, record.currentProfileID,
                      record.encode(), std::nullopt);
}

Bytes KVTHIDFrameBuilder::sensorFrame(const KVTHIDSensorData& record, KVTHIDDeviceType type,
                                      std::uint8_t deviceID) {
    // 0x34 is 52: three leading bytes, 47 summed bytes and two of check value.
    return buildFrame(type, deviceID, KVTHIDCommand::sensor, 0x34, record.profileID,
                      record.encode(), 47);
}

Bytes KVTHIDFrameBuilder::lightFrame(const KVTHIDLightData& record, KVTHIDDeviceType type,
                                     std::uint8_t deviceID) {
    // 0x0D is 13: 3 + 8 + 2.
    return buildFrame(type, deviceID, KVTHIDCommand::light, 0x0D, record.profileID, record.encode(),
                      8);
}

Bytes KVTHIDFrameBuilder::pollRateFrame(const KVTHIDPollRateData& record, KVTHIDDeviceType type,
                                        std::uint8_t deviceID) {
    return buildFrame(type, deviceID, KVTHIDCommand::pollRate, 0x05, record.profileID,
                      record.encode(), std::nullopt);
}

Bytes KVTHIDFrameBuilder::keysFrame(const KVTHIDButtonData& record, KVTHIDDeviceType type,
                                    std::uint8_t deviceID) {
    // 0x3B is 59: 3 + 54 + 2.
    return buildFrame(type, deviceID, KVTHIDCommand::keys, 0x3B, record.profileID,
                      record.buttonSettings, 54);
}

Bytes KVTHIDFrameBuilder::macroFrame(const KVTHIDMacroData& record, KVTHIDDeviceType type,
                                     std::uint8_t deviceID) {
    // 0x83 is 131, the end of the check value that package stores at 129 for the long macro form.
    return buildFrame(type, deviceID, KVTHIDCommand::macro, 0x83, record.macroIndex,
                      record.encode(), 125);
}

// frame still starts with type and device id, so L is at index 3 here and at index 1 of the
// result. A frame shorter than its L is filled up with zeros, which lets later code read L bytes
// without a further check.
Bytes KVTHIDFramePackager::workingBuffer(ByteView frame) {
    const std::size_t length = frame.size() > 3 ? frame[3] : 0;
    Bytes buffer(std::max(minimumWorkingLength, length), 0);
    if (frame.size() > 2) {
        const auto count = std::min(buffer.size(), frame.size() - 2);
        std::copy_n(frame.begin() + 2, count, buffer.begin());
    }
    return buffer;
}

bool KVTHIDFramePackager::sendsCommand(std::uint8_t command) {
    return (command >= KVTHIDCommand::sensor && command <= KVTHIDCommand::macro) ||
           command == KVTHIDCommand::profileID;
}

KVTHIDPackaging KVTHIDFramePackager::package(Bytes& f, KVTHIDDeviceType type) {
    // The size is tested first so that f[1] can be read. 134 bytes also cover the highest check
    // position used below, 129 and 130.
    if (f.size() < minimumWorkingLength || f.size() < f[1]) {
        return {std::nullopt, KVTHIDError{KVTHIDErrorCode::invalidFrame, "Invalid working buffer"}};
    }
    const std::uint8_t command = f[0];
    if (!sendsCommand(command)) {
        return {std::nullopt,
                KVTHIDError{KVTHIDErrorCode::invalidFrame,
                            kvtFormat("Command 0x%02X is not sent to devices", command)}};
    }
    // The check value is stored in f itself before the split, so the link functions copy it along
    // with the data. Profile id and poll rate frames have none and take the default.
    switch (command) {
        case KVTHIDCommand::sensor:
            putCheck(f, 3, 47, 50);
            break;
        case KVTHIDCommand::light:
            putCheck(f, 3, 8, 11);
            break;
        case KVTHIDCommand::keys:
            putCheck(f, 3, 54, 57);
            break;
        case KVTHIDCommand::macro: {
            const bool cable = type == KVTHIDDeviceType::hid1K || type == KVTHIDDeviceType::wired;
            // The short form sums 106 bytes and ends at 111; 8K takes it whatever L says, because
            // its two reports carry 111 bytes. Bluetooth macros use the long form.
            if (type == KVTHIDDeviceType::hid8K || (cable && f[1] == 0x6F)) {
                putCheck(f, 3, 106, 109);
            } else {
                putCheck(f, 3, 126, 129);
            }
            break;
        }
        default:
            break;
    }
    switch (type) {
        case KVTHIDDeviceType::hid1K:
        case KVTHIDDeviceType::wired:
            return {packageForCable(f, type), std::nullopt};
        case KVTHIDDeviceType::hid8K:
            return packageFor8K(f);
        case KVTHIDDeviceType::bluetooth:
            kvtLog("Prepare to send data to a Bluetooth device！");
            return {packageForBluetooth(f), std::nullopt};
        // Reached by hidD8K among others, which has no packaging here; f may have received its
        // check value by then.
        default:
            return {std::nullopt,
                    KVTHIDError{KVTHIDErrorCode::deviceNotConnected,
                                kvtFormat("No link for device type:%d", static_cast<int>(type))}};
    }
}

}  // namespace quorvel
