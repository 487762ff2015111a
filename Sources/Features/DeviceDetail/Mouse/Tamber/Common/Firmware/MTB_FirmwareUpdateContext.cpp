/*
 * Compiles the context template here, once, as the header's extern template declaration expects.
 */
#include "Features/DeviceDetail/Mouse/Tamber/Common/Firmware/MTB_FirmwareUpdateContext.h"

#include "Firmware/LineFirmwareUpdateContextImpl.h"

namespace quorvel {

template class LineFirmwareUpdateContext<MTB_FirmwareUpdateContext>;

}  // namespace quorvel
