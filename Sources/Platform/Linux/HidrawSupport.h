#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "Utils/ByteUtils.h"

namespace quorvel::hidraw {

// Report ids, in one place. hidraw (and hidapi over it) takes the report number as the first byte
// of every feature and output transfer. A device with numbered reports receives that byte as the
// first byte of the report and sends it back first in a feature read; for a device without report
// ids the number is 0, which the kernel does not send, so the device receives exactly the report's
// bytes and a read gives 0 and then the report. The HID port keeps the id apart from the report's
// data; a device without report ids has one report of each kind, whatever id the caller names.
// Input reports are not touched: they reach the port as the device sent them.

// The bytes of a feature or output write: the report number, then the data.
Bytes outgoingReport(std::uint8_t reportId, ByteView data, bool numberedReports);
// A buffer for a feature read of up to `capacity` data bytes, the report number first.
Bytes featureReadBuffer(std::uint8_t reportId, std::size_t capacity, bool numberedReports);
// Copies the data of a feature read that transferred `transferred` bytes (report number included)
// from `raw` into `out`; returns the number of data bytes copied.
std::size_t copyFeatureData(ByteView raw, std::size_t transferred, std::span<std::uint8_t> out);

// Whether a HID report descriptor declares at least one Feature main item. Malformed or truncated
// descriptors are read as far as they are sound.
bool reportDescriptorHasFeatureItems(ByteView descriptor);
// Whether a HID report descriptor declares report ids (a Report ID global item), read the same way.
bool reportDescriptorUsesReportIds(ByteView descriptor);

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
