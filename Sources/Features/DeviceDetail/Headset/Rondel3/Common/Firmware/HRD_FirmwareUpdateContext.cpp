/*
 * Supplies the Rondel3 firmware update context with the data model held by the line's device
 * manager, and instantiates the shared context template for it.
 */
#include "Features/DeviceDetail/Headset/Rondel3/Common/Firmware/HRD_FirmwareUpdateContext.h"

#include "Device/Managers/HeadsetRondel3DeviceManager.h"
#include "Firmware/LineFirmwareUpdateContextImpl.h"

namespace quorvel {

std::shared_ptr<const HRD_DataModel>
FirmwareContextLine<HRD_FirmwareUpdateContext>::sharedDataModel() {
    return HeadsetRondel3DeviceManager::shared().deviceDataModel();
}

template class LineFirmwareUpdateContext<HRD_FirmwareUpdateContext>;

}  // namespace quorvel
