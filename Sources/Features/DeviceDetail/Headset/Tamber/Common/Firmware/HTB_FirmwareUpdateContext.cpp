/*
 * Connects the Tamber firmware update context to the shared device manager's data model, and holds
 * the one explicit instantiation that the header's extern template relies on.
 */
#include "Features/DeviceDetail/Headset/Tamber/Common/Firmware/HTB_FirmwareUpdateContext.h"

#include "Device/Managers/HeadsetTamberDeviceManager.h"
#include "Firmware/LineFirmwareUpdateContextImpl.h"

namespace quorvel {

std::shared_ptr<const HTB_DataModel>
FirmwareContextLine<HTB_FirmwareUpdateContext>::sharedDataModel() {
    return HeadsetTamberDeviceManager::shared().deviceDataModel();
}

template class LineFirmwareUpdateContext<HTB_FirmwareUpdateContext>;

}  // namespace quorvel
