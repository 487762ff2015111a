/*
 * Compiles the manager template's members for four headset lines, whether or not anything calls
 * them.
 */
#include "Device/Managers/HeadsetDeviceManager.h"

namespace quorvel {

template class HeadsetDeviceManager<HeadsetSubtype::corvane>;
// From here down isDeviceVersion1022 is left out, as its requires clause admits corvane alone.
template class HeadsetDeviceManager<HeadsetSubtype::pallix>;
template class HeadsetDeviceManager<HeadsetSubtype::tamber>;
template class HeadsetDeviceManager<HeadsetSubtype::rondel3>;

}  // namespace quorvel
