#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Utils/ByteUtils.h"

namespace quorvel::hidraw {

// Report ids, in one place. hidraw (and hidapi over it) carries the report id as the first byte of
// every feature and output transfer, 0 for a device without numbered reports, and returns it as
// the first byte of a feature read; the HID port keeps the id apart from the report's data. Input
// reports are not touched: they reach the port as the device sent them.

// The bytes of a feature or output write: the id, then the data.
Bytes outgoingReport(std::uint8_t reportId, ByteView data);
// A buffer for a feature read of up to `capacity` data bytes, the id in its first byte.
Bytes featureReadBuffer(std::uint8_t reportId, std::size_t capacity);
// Copies the data of a feature read that transferred `transferred` bytes (id included) from `raw`
// into `out`; returns the number of data bytes copied.
std::size_t copyFeatureData(ByteView raw, std::size_t transferred, std::span<std::uint8_t> out);

// Whether a HID report descriptor declares at least one Feature main item. Malformed or truncated
// descriptors are read as far as they are sound.
bool reportDescriptorHasFeatureItems(ByteView descriptor);

// One hidraw node of a physical device that shows several HID interfaces.
struct InterfaceCandidate {
    std::string syspath;
    int interfaceNumber = -1;
    bool hasFeatureReports = false;
};

// The interface a device is matched by: the lowest-numbered one that carries feature reports, else
// the lowest-numbered one. `candidates` must not be empty.
std::size_t chooseInterface(std::span<const InterfaceCandidate> candidates);

// The kernel's HID_ID property, "0003:00001D57:0000FA60" (bus, vendor, product in hex).
struct HidId {
    std::uint16_t bus = 0;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
};
std::optional<HidId> parseHidId(std::string_view text);

}  // namespace quorvel::hidraw
