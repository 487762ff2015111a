#pragma once

#include <memory>
#include <string_view>

#include "Simulated/SimulatedHeadset.h"
#include "Simulated/SimulatedHeadsetHidPeer.h"
#include "Simulated/SimulatedHidManager.h"

namespace quorvel {

// The hardware the application runs on when started with QUORVEL_DEVICES=simulated: a HID manager
// with the dongles of a Corvane and a Rondel 3 headset attached, each answering like the real one.
// Install `hidManager` with setHidManager() in place of the Linux one; keep the object for the
// whole run.
struct SimulatedDevices {
    static constexpr std::string_view ENVIRONMENT_VARIABLE = "QUORVEL_DEVICES";
    static constexpr std::string_view ENVIRONMENT_VALUE = "simulated";

    std::shared_ptr<SimulatedHidManager> hidManager;
    std::shared_ptr<SimulatedHeadset> corvaneHeadset;
    std::shared_ptr<SimulatedHeadset> rondel3Headset;
    std::shared_ptr<SimulatedHeadsetHidPeer> corvaneDongle;
    std::shared_ptr<SimulatedHeadsetHidPeer> rondel3Dongle;
};

// Whether the environment asks for simulated devices.
bool simulatedDevicesRequested();

// A simulated HID manager with both headsets plugged in.
std::unique_ptr<SimulatedDevices> makeSimulatedDevices();

// makeSimulatedDevices() when the environment asks for it, else nothing.
std::unique_ptr<SimulatedDevices> makeSimulatedDevicesIfRequested();

}  // namespace quorvel
