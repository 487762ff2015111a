/*
 * Builds a set of simulated headsets, with the HID manager and the update-mode USB provider they
 * plug into, when an environment variable asks for it. The line registry decides which headsets
 * exist and which of them also get an update-mode device. Dongles are plugged in at once, an
 * update-mode device only when its headset runs the entry hook.
 */
#include "Simulated/SimulatedDevices.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "Device/Headset/Common/HeadsetLineRegistry.h"
#include "Ports/Clock.h"

namespace quorvel {

bool simulatedDevicesRequested() {
    const std::string variable(SimulatedDevices::ENVIRONMENT_VARIABLE);
    const char* value = std::getenv(variable.c_str());
    // Null is tested first because a string_view must not be built from a null pointer. The whole
    // value has to match.
    return value != nullptr && std::string_view(value) == SimulatedDevices::ENVIRONMENT_VALUE;
}

std::unique_ptr<SimulatedDevices> makeSimulatedDevices() {
    auto devices = std::make_unique<SimulatedDevices>();
    devices->hidManager = std::make_shared<SimulatedHidManager>();
    devices->updateModeUsb = std::make_shared<SimulatedUSBDFUProvider>();
    for (const HeadsetLineRecord& record : headsetLineRegistry) {
        if (!record.pluggedInSimulatedMode) {
            continue;
        }
        auto headset = std::make_shared<SimulatedHeadset>(record.line);
        auto dongle = std::make_shared<SimulatedHeadsetHidPeer>(headset);
        std::shared_ptr<SimulatedUpdateModeDevice> updateMode;
        if (record.updateModeProductId != 0) {
            updateMode = std::make_shared<SimulatedUpdateModeDevice>(systemClock(), record.vendorId,
                                                                     record.updateModeProductId);
            // Its bootloader comes up as the dongle answers, so the upgrade finds it at its first
            // look; it goes again as the dongle restarts at the end.
            headset->setUpdateModeEntry([usb = std::weak_ptr(devices->updateModeUsb),
                                         weakDevice = std::weak_ptr(updateMode)] {
                // The hook holds weak pointers, so it does not keep the provider or device alive;
                // if either is gone, entering update mode plugs nothing.
                const auto provider = usb.lock();
                const auto device = weakDevice.lock();
                if (provider && device) {
                    provider->plug(device);
                }
            });
        }
        // The update-mode pointer is null for a line whose record has product id 0.
        devices->headsets.push_back(
            {record.line, std::move(headset), std::move(dongle), std::move(updateMode)});
    }
    for (const SimulatedHeadsetLine& simulated : devices->headsets) {
        devices->hidManager->plug(simulated.dongle);
    }
    return devices;
}

const SimulatedHeadsetLine* SimulatedDevices::headsetLine(HeadsetSubtype line) const {
    const auto found =
        std::find_if(headsets.begin(), headsets.end(),
                     [line](const auto& simulated) { return simulated.line == line; });
    // Points into the `headsets` vector, so it is valid only while that vector is unchanged; null
    // when the line has no simulated headset.
    return found != headsets.end() ? &*found : nullptr;
}

std::unique_ptr<SimulatedDevices> makeSimulatedDevicesIfRequested() {
    // Null tells the caller that simulation was not requested.
    return simulatedDevicesRequested() ? makeSimulatedDevices() : nullptr;
}

}  // namespace quorvel
