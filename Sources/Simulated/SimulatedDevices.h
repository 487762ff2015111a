#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Simulated/SimulatedHeadset.h"
#include "Simulated/SimulatedHeadsetHidPeer.h"
#include "Simulated/SimulatedHidManager.h"
#include "Simulated/SimulatedUpdateModeDevice.h"
#include "Utils/DeviceType.h"

namespace quorvel {

// One simulated headset line: the headset, the dongle that carries its reports, and that dongle in
// its update mode (none for a line without one).
struct SimulatedHeadsetLine {
    HeadsetSubtype line;
    std::shared_ptr<SimulatedHeadset> headset;
    std::shared_ptr<SimulatedHeadsetHidPeer> dongle;
    std::shared_ptr<SimulatedUpdateModeDevice> updateMode;
};

// The hardware the application runs on when started with QUORVEL_DEVICES=simulated: a HID manager
// with the dongles of the headset lines the line registry marks for the simulated mode (a Corvane
// and a Rondel 3 headset) attached, each answering like the real one, and the raw USB on which a
// dongle told to enter its update mode appears as its line's update-mode device, until it restarts
// at the end of the update. Install `hidManager` with setHidManager() and `updateModeUsb` with
// setUsbDfuProvider() in place of the Linux ones; keep the object for the whole run.
struct SimulatedDevices {
    static constexpr std::string_view ENVIRONMENT_VARIABLE = "QUORVEL_DEVICES";
    static constexpr std::string_view ENVIRONMENT_VALUE = "simulated";

    std::shared_ptr<SimulatedHidManager> hidManager;
    std::shared_ptr<SimulatedUSBDFUProvider> updateModeUsb;
    // In the registry's order.
    std::vector<SimulatedHeadsetLine> headsets;

    // The simulated headset of a line and its dongle; none when the line is not simulated.
    const SimulatedHeadsetLine* headsetLine(HeadsetSubtype line) const;
};

// Whether the environment asks for simulated devices.
bool simulatedDevicesRequested();

// A simulated HID manager with the simulated mode's headsets plugged in.
std::unique_ptr<SimulatedDevices> makeSimulatedDevices();

// makeSimulatedDevices() when the environment asks for it, else nothing.
std::unique_ptr<SimulatedDevices> makeSimulatedDevicesIfRequested();

}  // namespace quorvel
