/*
 * Holds the process's HID manager as an unowned atomic pointer.
 */
#include "Ports/HidManager.h"

#include <atomic>

namespace quorvel {
namespace {
std::atomic<HidManager*> installedHidManager{nullptr};
}

HidManager& hidManager() {
    HidManager* manager = installedHidManager.load();
    // A reference cannot express absence, so a missing manager becomes an exception with code -19.
    if (manager == nullptr) {
        throw HidError(HidResult::noDevice, "no HID manager installed");
    }
    return *manager;
}

void setHidManager(HidManager* manager) {
    installedHidManager.store(manager);
}

}  // namespace quorvel
