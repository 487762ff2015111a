#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "TransportKit/KVTHIDProtocol.h"
#include "TransportKit/KVTHIDTypes.h"
#include "Utils/ByteUtils.h"

namespace quorvel {

// The frames of the typed send operations. A frame is: device type, device id, then the device
// frame: command, length L (bytes the device receives from the command on), first byte (profile id
// or macro index), the record's bytes and, for commands 04, 05, 08 and 09, a check value.
class KVTHIDFrameBuilder {
  public:
    KVTHIDFrameBuilder() = delete;

    static Bytes profileIDFrame(const KVTHIDProfileIDData& record, KVTHIDDeviceType type,
                                std::uint8_t deviceID);
    static Bytes sensorFrame(const KVTHIDSensorData& record, KVTHIDDeviceType type,
                             std::uint8_t deviceID);
    static Bytes lightFrame(const KVTHIDLightData& record, KVTHIDDeviceType type,
                            std::uint8_t deviceID);
    static Bytes pollRateFrame(const KVTHIDPollRateData& record, KVTHIDDeviceType type,
                               std::uint8_t deviceID);
    // Carries the record's settings bytes as stored, whatever their number.
    static Bytes keysFrame(const KVTHIDButtonData& record, KVTHIDDeviceType type,
                           std::uint8_t deviceID);
    static Bytes macroFrame(const KVTHIDMacroData& record, KVTHIDDeviceType type,
                            std::uint8_t deviceID);
};

// One report (or Bluetooth write) of a packaged frame and the pause that paces the device after it.
struct KVTHIDWrite {
    Bytes bytes;
    std::chrono::milliseconds pauseAfter{0};
};

struct KVTHIDPackage {
    std::vector<KVTHIDWrite> writes;
    std::string doneLog;  // logged once every write went out; empty for none
};

struct KVTHIDPackaging {
    std::optional<KVTHIDPackage> package;
    std::optional<KVTHIDError> error;
};

// The send path's packaging of a device frame for the link it travels on.
class KVTHIDFramePackager {
  public:
    KVTHIDFramePackager() = delete;

    static constexpr std::size_t minimumWorkingLength = 134;
    static constexpr std::size_t reportLength = 64;
    // The 8K wrapper's length byte counts the frame plus five bytes.
    static constexpr std::size_t maximum8KFrameLength = 250;
    static constexpr std::chrono::milliseconds sensorPause{300};
    static constexpr std::chrono::milliseconds buttonPause{500};
    static constexpr std::chrono::milliseconds macroPause{500};

    // The zero-filled device frame the send path works in: the frame from its command byte on,
    // at least 134 bytes and at least L bytes long. `frame` must hold at least 4 bytes.
    static Bytes workingBuffer(ByteView frame);

    // Whether the link of `type` carries `command` at all.
    static bool sendsCommand(std::uint8_t command);

    // Writes the command's check value into `deviceFrame` (a working buffer) and splits it into the
    // writes of the link of `type`. Refuses a frame the link cannot carry.
    static KVTHIDPackaging package(Bytes& deviceFrame, KVTHIDDeviceType type);
};

}  // namespace quorvel
