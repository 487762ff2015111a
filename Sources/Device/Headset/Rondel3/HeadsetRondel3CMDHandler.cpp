/*
 * Compiles the shared command handler for the Rondel 3 line.
 */
#include "Device/Headset/Rondel3/HeadsetRondel3CMDHandler.h"

namespace quorvel {

template class HeadsetCMDHandler<HeadsetSubtype::rondel3>;

}  // namespace quorvel
