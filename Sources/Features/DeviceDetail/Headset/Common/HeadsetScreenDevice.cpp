/*
 * Picks a line's device manager from a runtime value by comparing it with each compile-time line
 * and wraps the match; with no match the result is null.
 */
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenDevice.h"

#include "Features/DeviceDetail/Headset/Common/HeadsetScreenDeviceOf.h"

namespace quorvel {
namespace {

template <HeadsetSubtype Line>
HeadsetScreenDevicePtr sharedDevice() {
    auto& manager = HeadsetDeviceManager<Line>::shared();
    // shared_from_this() is typed for a base class, so the cast restores the line's type while
    // sharing the same ownership.
    return std::make_shared<HeadsetScreenDeviceOf<Line>>(
        std::static_pointer_cast<HeadsetDeviceManager<Line>>(manager.shared_from_this()));
}

}  // namespace

HeadsetScreenDevicePtr sharedHeadsetScreenDevice(HeadsetSubtype line) {
    HeadsetScreenDevicePtr device;
    forEachHeadsetLine([&]<HeadsetSubtype Line>() {
        if (Line == line) {
            device = sharedDevice<Line>();
        }
    });
    return device;
}

}  // namespace quorvel
