/*
 * Holds the single explicit instantiation of the command handler for Corvane.
 */
#include "Device/Headset/Corvane/HeadsetCorvaneCMDHandler.h"

namespace quorvel {

template class HeadsetCMDHandler<HeadsetSubtype::corvane>;

}  // namespace quorvel
