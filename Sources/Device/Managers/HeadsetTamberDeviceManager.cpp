/*
 * Explicitly instantiates the headset manager template for the `tamber` subtype.
 */
#include "Device/Managers/HeadsetTamberDeviceManager.h"

namespace quorvel {

template class HeadsetDeviceManager<HeadsetSubtype::tamber>;

}  // namespace quorvel
