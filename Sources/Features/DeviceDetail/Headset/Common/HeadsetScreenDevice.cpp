#include "Features/DeviceDetail/Headset/Common/HeadsetScreenDevice.h"

#include "Features/DeviceDetail/Headset/Common/HeadsetScreenDeviceOf.h"

namespace quorvel {
namespace {

template <HeadsetSubtype Line>
HeadsetScreenDevicePtr sharedDevice() {
    auto& manager = HeadsetDeviceManager<Line>::shared();
    return std::make_shared<HeadsetScreenDeviceOf<Line>>(
        std::static_pointer_cast<HeadsetDeviceManager<Line>>(manager.shared_from_this()));
}

}  // namespace

HeadsetScreenDevicePtr sharedHeadsetScreenDevice(HeadsetSubtype line) {
    switch (line) {
        case HeadsetSubtype::corvane:
            return sharedDevice<HeadsetSubtype::corvane>();
        case HeadsetSubtype::pallix:
            return sharedDevice<HeadsetSubtype::pallix>();
        case HeadsetSubtype::tamber:
            return sharedDevice<HeadsetSubtype::tamber>();
        case HeadsetSubtype::rondel3:
            return sharedDevice<HeadsetSubtype::rondel3>();
    }
    return nullptr;
}

}  // namespace quorvel
