/*
 * Configures the shared HID transport without a product id, so only the ignore list excludes
 * products; registration logs omit the device pointer.
 */
#include "TransportKit/ZKUMacHidWire.h"

namespace quorvel {

ZKUMacHidWire::ZKUMacHidWire(HidManager& manager, RunLoop& loop)
    : ZKUHidTransport(Config{KVTHIDDeviceType::wired,
                             {vendorID, std::nullopt},
                             HidReportType::feature,
                             "[Wire]",
                             false},
                      manager, loop) {}

}  // namespace quorvel
