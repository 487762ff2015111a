#include "FirmwareUpdatesAtExit.h"

#include <string>
#include <utility>

#include "Device/Headset/Common/HeadsetLineRegistry.h"
#include "Firmware/FWUpgradeEngine.h"
#include "Firmware/FWUpgradeStatus.h"
#include "QuitReport.h"

namespace quorvel {
namespace {

// "the Corvane headset", "the Corvane dongle".
std::string deviceOf(const FWRunningUpgrade& upgrade) {
    return "the " + std::string(headsetLineRecord(upgrade.line).displayName) +
           (upgrade.kind == FirmwareImageKind::dongle ? " dongle" : " headset");
}

}  // namespace

void letFirmwareUpdatesEnd(const std::function<void()>& beforeWaiting) {
    // The wait may come from exit(), with the event loop gone for good (a lost display): it
    // needs none. A run goes on on its own thread, each of its steps bounded by its own time-outs
    // and try counts, and only hands its reports and its outcome to the main run loop, never
    // waiting for it. So the wait ends, and what the run's end would have logged on the main
    // thread is logged here.
    bool waited = false;
    FWUpgradeEngine::waitForRunningUpgrades(
        [&](const FWRunningUpgrade& upgrade) {
            if (!std::exchange(waited, true) && beforeWaiting) {
                beforeWaiting();
            }
            tellOfQuit("Quitting once the firmware update of " + deviceOf(upgrade) + " has ended");
        },
        [](const FWRunningUpgrade& upgrade, const FWUpgradeOutcome& outcome) {
            const std::string how = outcome.succeeded
                                        ? std::string("succeeded")
                                        : "failed: " + std::string(name(outcome.status));
            tellOfQuit("The firmware update of " + deviceOf(upgrade) + " has ended (" + how +
                       "): quitting");
        });
}

}  // namespace quorvel
