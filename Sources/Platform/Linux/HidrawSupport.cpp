/*
 * Builds and unpacks the buffers of hidraw transfers, reads report descriptors and picks among a
 * device's interfaces. Both descriptor questions go through one walk over the items, which looks
 * at prefixes and skips the data. The functions share no state, so they can be called in any
 * order.
 */
#include "Platform/Linux/HidrawSupport.h"

#include <algorithm>
#include <charconv>

namespace quorvel::hidraw {

namespace {

std::uint8_t reportNumber(std::uint8_t reportId, bool numberedReports) {
    return numberedReports ? reportId : std::uint8_t{0};
}

// Calls `visit(prefix)` for each short item of a descriptor, as far as it is sound, until `visit`
// returns true; whether it did.
template <typename Visit>
bool anyShortItem(ByteView descriptor, Visit visit) {
    constexpr std::uint8_t longItemPrefix = 0xFE;
    std::size_t at = 0;
    while (at < descriptor.size()) {
        const std::uint8_t prefix = descriptor[at];
        if (prefix == longItemPrefix) {
            // A long item is its prefix, a size byte, a tag byte and then the data, hence the step
            // of 3 plus the size. Both bytes after the prefix must exist before the size is read.
            if (at + 2 >= descriptor.size()) {
                return false;
            }
            at += 3 + std::size_t{descriptor[at + 1]};
            continue;
        }
        // The two low bits hold the data size, with 3 meaning four bytes: prefix 0x85 has size 1,
        // so the walk moves on by 2.
        const std::size_t dataSize = (prefix & 0x03U) == 3 ? 4 : (prefix & 0x03U);
        if (at + 1 + dataSize > descriptor.size()) {
            return false;
        }
        if (visit(prefix)) {
            return true;
        }
        at += 1 + dataSize;
    }
    return false;
}

bool isItem(std::uint8_t prefix, std::uint8_t type, std::uint8_t tag) {
    // 0xB1 splits into type 0 and tag 0xB, a Feature item; 0x85 into type 1 and tag 8, a Report
    // ID.
    return ((prefix >> 2U) & 0x03U) == type && (prefix >> 4U) == tag;
}

}  // namespace

Bytes outgoingReport(std::uint8_t reportId, ByteView data, bool numberedReports) {
    Bytes bytes;
    bytes.reserve(data.size() + 1);
    bytes.push_back(reportNumber(reportId, numberedReports));
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

Bytes featureReadBuffer(std::uint8_t reportId, std::size_t capacity, bool numberedReports) {
    Bytes bytes(capacity + 1, 0);
    bytes[0] = reportNumber(reportId, numberedReports);
    return bytes;
}

std::size_t copyFeatureData(ByteView raw, std::size_t transferred, std::span<std::uint8_t> out) {
    const std::size_t available = std::min(transferred, raw.size());
    // One byte is the report number alone, so it counts as no data; this also keeps the
    // subtraction below from wrapping.
    if (available <= 1) {
        return 0;
    }
    const std::size_t count = std::min(available - 1, out.size());
    std::copy_n(raw.begin() + 1, count, out.begin());
    return count;
}

bool reportDescriptorHasFeatureItems(ByteView descriptor) {
    constexpr std::uint8_t mainType = 0;
    constexpr std::uint8_t featureTag = 0xB;
    return anyShortItem(descriptor,
                        [](std::uint8_t prefix) { return isItem(prefix, mainType, featureTag); });
}

bool reportDescriptorUsesReportIds(ByteView descriptor) {
    constexpr std::uint8_t globalType = 1;
    constexpr std::uint8_t reportIdTag = 0x8;
    return anyShortItem(
        descriptor, [](std::uint8_t prefix) { return isItem(prefix, globalType, reportIdTag); });
}

std::size_t chooseInterface(std::span<const InterfaceCandidate> candidates) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < candidates.size(); ++i) {
        const auto& candidate = candidates[i];
        const auto& current = candidates[best];
        // Feature reports outrank the interface number. With 0 (none), 2 (feature) and 1
        // (feature), best moves from the first to the second and then to the third. Equal
        // candidates keep the earlier one.
        if (candidate.hasFeatureReports != current.hasFeatureReports) {
            if (candidate.hasFeatureReports) {
                best = i;
            }
        } else if (candidate.interfaceNumber < current.interfaceNumber) {
            best = i;
        }
    }
    return best;
}

std::optional<HidId> parseHidId(std::string_view text) {
    std::uint32_t fields[3] = {};
    std::size_t at = 0;
    for (std::size_t field = 0; field < 3; ++field) {
        // The last field runs to the end of the text, so a third colon falls inside it and stops
        // from_chars short of `last`, which refuses the text.
        const auto end = field < 2 ? text.find(':', at) : text.size();
        if (end == std::string_view::npos || end == at) {
            return std::nullopt;
        }
        const auto* first = text.data() + at;
        const auto* last = text.data() + end;
        const auto [ptr, error] = std::from_chars(first, last, fields[field], 16);
        // Fields may be written with eight digits but must fit 16 bits: 00001D57 passes, 00011D57
        // does not.
        if (error != std::errc{} || ptr != last || fields[field] > 0xFFFF) {
            return std::nullopt;
        }
        at = end + 1;
    }
    return HidId{static_cast<std::uint16_t>(fields[0]), static_cast<std::uint16_t>(fields[1]),
                 static_cast<std::uint16_t>(fields[2])};
}

}  // namespace quorvel::hidraw
