/*
 * Connects the shared firmware context template to the Pallix device manager's data model, and
 * emits the instantiation that the header declares extern.
 */
#include "Features/DeviceDetail/Headset/Pallix/Common/Firmware/HPX_FirmwareUpdateContext.h"

#include "Device/Managers/HeadsetPallixDeviceManager.h"
#include "Firmware/LineFirmwareUpdateContextImpl.h"

namespace quorvel {

std::shared_ptr<const HPX_DataModel>
FirmwareContextLine<HPX_FirmwareUpdateContext>::sharedDataModel() {
    return HeadsetPallixDeviceManager::shared().deviceDataModel();
}

template class LineFirmwareUpdateContext<HPX_FirmwareUpdateContext>;

}  // namespace quorvel
