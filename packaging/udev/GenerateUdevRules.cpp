// Writes Quorvel's udev rules from the line registry: the build installs what this writes, and a
// test holds the copies shipped in packaging/udev to it.
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Device/Headset/Common/HeadsetLineRegistry.h"
#include "TransportKit/ZKUHidTransport.h"

namespace {

using quorvel::HeadsetLineRecord;
using quorvel::headsetLineRegistry;

// Four hexadecimal digits, as udev compares them (lower case) or as people write them.
std::string hex4(unsigned value, bool upperCase = false) {
    std::array<char, 5> text{};
    // The mask keeps the text to four digits plus the terminating null that the five chars hold:
    // 0x3F gives "003f", and a value above 16 bits loses its upper bits rather than its last
    // digits.
    std::snprintf(text.data(), text.size(), upperCase ? "%04X" : "%04x", value & 0xFFFFU);
    return text.data();
}

// Joins the names in registry order: three give "A, B and C", two "A and B", and one stands
// without a separator.
std::string lineNames() {
    std::string names;
    for (std::size_t i = 0; i < headsetLineRegistry.size(); ++i) {
        if (i > 0) {
            names += i + 1 == headsetLineRegistry.size() ? " and " : ", ";
        }
        names += headsetLineRegistry[i].displayName;
    }
    return names;
}

// (vendor, product) pairs in ascending order, so that the rules read like a table.
std::vector<std::pair<unsigned, unsigned>> sortedIds(std::int32_t HeadsetLineRecord::*product) {
    std::vector<std::pair<unsigned, unsigned>> ids;
    for (const HeadsetLineRecord& record : headsetLineRegistry) {
        // A product ID of 0 means the line has none for this mode; without the check, a rule for
        // product 0000 would be written.
        if (record.*product != 0) {
            ids.emplace_back(record.vendorId, record.*product);
        }
    }
    // Pairs compare by vendor first, then by product.
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::string hidRules() {
    std::ostringstream out;
    out << "# Quorvel: give the user at the seat access to the maker's HID devices.\n"
        << "# The transport framework's receivers and wired devices (vendor "
        << hex4(quorvel::ZKUHidTransport::vendorID, true) << ").\n";
    // This rule names no product, so it covers every hidraw device of the vendor. ATTRS also
    // searches the parent devices, since the USB IDs belong to a parent of the hidraw node.
    out << "SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"" << hex4(quorvel::ZKUHidTransport::vendorID)
        << "\", TAG+=\"uaccess\"\n";
    out << "# The headset dongles in normal operation: " << lineNames() << ".\n";
    for (const auto& [vendor, product] : sortedIds(&HeadsetLineRecord::hidProductId)) {
        out << "SUBSYSTEM==\"hidraw\", ATTRS{idVendor}==\"" << hex4(vendor)
            << "\", ATTRS{idProduct}==\"" << hex4(product) << "\", TAG+=\"uaccess\"\n";
    }
    return out.str();
}

std::string updateModeRules() {
    std::ostringstream out;
    out << "# Quorvel: the headset dongles in their firmware update mode are opened as raw USB "
           "devices.\n"
        << "# Give the user at the seat access to their device nodes (the number sorts before "
           "73-seat-late).\n";
    for (const auto& [vendor, product] : sortedIds(&HeadsetLineRecord::updateModeProductId)) {
        // Here the USB device itself is matched, so ATTR reads its own IDs, and DEVTYPE leaves out
        // its interfaces.
        out << "SUBSYSTEM==\"usb\", ENV{DEVTYPE}==\"usb_device\", ATTR{idVendor}==\""
            << hex4(vendor) << "\", ATTR{idProduct}==\"" << hex4(product)
            << "\", TAG+=\"uaccess\"\n";
    }
    return out.str();
}

bool write(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    // Closing flushes the buffer, so a late failure such as a full disk shows in the check below;
    // left to the destructor, it would go unnoticed.
    file.close();
    if (!file) {
        std::cerr << "cannot write " << path << '\n';
        return false;
    }
    return true;
}

}  // namespace

// Usage: quorvel_udev_rules <HID rules file> <update-mode rules file>
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " <HID rules file> <update-mode rules file>\n";
        return 2;
    }
    // The second file is written only if the first succeeded. A failed write exits with 1, wrong
    // usage with 2.
    return write(argv[1], hidRules()) && write(argv[2], updateModeRules()) ? 0 : 1;
}
