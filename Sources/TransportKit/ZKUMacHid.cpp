/*
 * Configures the shared HID transport for product 0xFA60, sending feature reports and logging the
 * device pointer when an id is registered.
 */
#include "TransportKit/ZKUMacHid.h"

namespace quorvel {

ZKUMacHid::ZKUMacHid(HidManager& manager, RunLoop& loop)
    : ZKUHidTransport(Config{KVTHIDDeviceType::hid1K,
                             {vendorID, std::uint16_t{0xFA60}},
                             HidReportType::feature,
                             "[HID] 1K",
                             true},
                      manager, loop) {}

}  // namespace quorvel
