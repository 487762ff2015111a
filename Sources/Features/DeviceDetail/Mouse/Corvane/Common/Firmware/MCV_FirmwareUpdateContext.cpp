/*
 * Emits the context template's code once, matching the header's extern template declaration.
 */
#include "Features/DeviceDetail/Mouse/Corvane/Common/Firmware/MCV_FirmwareUpdateContext.h"

#include "Firmware/LineFirmwareUpdateContextImpl.h"

namespace quorvel {

template class LineFirmwareUpdateContext<MCV_FirmwareUpdateContext>;

}  // namespace quorvel
