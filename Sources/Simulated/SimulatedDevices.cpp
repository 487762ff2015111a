#include "Simulated/SimulatedDevices.h"

#include <cstdlib>
#include <string>

namespace quorvel {

bool simulatedDevicesRequested() {
    const std::string variable(SimulatedDevices::ENVIRONMENT_VARIABLE);
    const char* value = std::getenv(variable.c_str());
    return value != nullptr && std::string_view(value) == SimulatedDevices::ENVIRONMENT_VALUE;
}

std::unique_ptr<SimulatedDevices> makeSimulatedDevices() {
    auto devices = std::make_unique<SimulatedDevices>();
    devices->hidManager = std::make_shared<SimulatedHidManager>();
    devices->corvaneHeadset = std::make_shared<SimulatedHeadset>(HeadsetSubtype::corvane);
    devices->rondel3Headset = std::make_shared<SimulatedHeadset>(HeadsetSubtype::rondel3);
    devices->corvaneDongle = std::make_shared<SimulatedHeadsetHidPeer>(devices->corvaneHeadset);
    devices->rondel3Dongle = std::make_shared<SimulatedHeadsetHidPeer>(devices->rondel3Headset);
    devices->hidManager->plug(devices->corvaneDongle);
    devices->hidManager->plug(devices->rondel3Dongle);
    return devices;
}

std::unique_ptr<SimulatedDevices> makeSimulatedDevicesIfRequested() {
    return simulatedDevicesRequested() ? makeSimulatedDevices() : nullptr;
}

}  // namespace quorvel
