/*
 * Configures the shared HID transport for product 0xFA65, sending output reports instead of
 * feature reports and logging the device pointer on registration.
 */
#include "TransportKit/ZKUMacHid8K.h"

namespace quorvel {

ZKUMacHid8K::ZKUMacHid8K(HidManager& manager, RunLoop& loop)
    : ZKUHidTransport(Config{KVTHIDDeviceType::hid8K,
                             {vendorID, std::uint16_t{0xFA65}},
                             HidReportType::output,
                             "[HID] 8K",
                             true},
                      manager, loop) {}

}  // namespace quorvel
