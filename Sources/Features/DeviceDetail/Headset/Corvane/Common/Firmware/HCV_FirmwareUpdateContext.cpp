/*
 * Fetches the Corvane data model from the shared device manager and holds the single explicit
 * instantiation that the header's extern template declaration relies on.
 */
#include "Features/DeviceDetail/Headset/Corvane/Common/Firmware/HCV_FirmwareUpdateContext.h"

#include "Device/Managers/HeadsetCorvaneDeviceManager.h"
#include "Firmware/LineFirmwareUpdateContextImpl.h"

namespace quorvel {

std::shared_ptr<const HCV_DataModel>
FirmwareContextLine<HCV_FirmwareUpdateContext>::sharedDataModel() {
    return HeadsetCorvaneDeviceManager::shared().deviceDataModel();
}

template class LineFirmwareUpdateContext<HCV_FirmwareUpdateContext>;

}  // namespace quorvel
