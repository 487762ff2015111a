/*
 * Finds a profile's headset line through its device type, testing for a missing type before using
 * it.
 */
#include "Features/Manager/Profiles/Headset/Corvane/HCV_Profile.h"

namespace quorvel {

std::optional<HeadsetSubtype> HCV_Profile::headsetSubtype() const {
    const std::optional<DeviceType> deviceType = type();
    if (!deviceType || !deviceType->isHeadset()) {
        return std::nullopt;
    }
    return deviceType->headsetSubtype();
}

}  // namespace quorvel
