/*
 * Explicitly instantiates the headset manager template for the `pallix` subtype.
 */
#include "Device/Managers/HeadsetPallixDeviceManager.h"

namespace quorvel {

template class HeadsetDeviceManager<HeadsetSubtype::pallix>;

}  // namespace quorvel
