/*
 * Compiles the shared command handler for the Tamber line.
 */
#include "Device/Headset/Tamber/HeadsetTamberCMDHandler.h"

namespace quorvel {

template class HeadsetCMDHandler<HeadsetSubtype::tamber>;

}  // namespace quorvel
