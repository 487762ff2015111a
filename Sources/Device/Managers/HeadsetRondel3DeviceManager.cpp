/*
 * Explicitly instantiates the headset manager template for the `rondel3` subtype.
 */
#include "Device/Managers/HeadsetRondel3DeviceManager.h"

namespace quorvel {

template class HeadsetDeviceManager<HeadsetSubtype::rondel3>;

}  // namespace quorvel
