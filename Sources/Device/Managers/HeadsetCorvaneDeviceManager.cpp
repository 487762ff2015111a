/*
 * Instantiates the corvane manager, giving its header's extern template declaration the definition
 * it needs.
 */
#include "Device/Managers/HeadsetCorvaneDeviceManager.h"

namespace quorvel {

template class HeadsetDeviceManager<HeadsetSubtype::corvane>;

}  // namespace quorvel
