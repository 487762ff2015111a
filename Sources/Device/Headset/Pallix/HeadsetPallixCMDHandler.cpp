/*
 * Holds the single explicit instantiation of the command handler for Pallix.
 */
#include "Device/Headset/Pallix/HeadsetPallixCMDHandler.h"

namespace quorvel {

template class HeadsetCMDHandler<HeadsetSubtype::pallix>;

}  // namespace quorvel
