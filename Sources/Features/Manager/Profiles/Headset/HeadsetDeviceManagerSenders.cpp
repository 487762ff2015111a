#include "Features/Manager/Profiles/Headset/HeadsetDeviceManagerSenders.h"

namespace quorvel {

HeadsetCommandSenderProvider headsetDeviceManagerSenders() {
    return [](HeadsetSubtype line) -> std::shared_ptr<HeadsetCommandSender> {
        switch (line) {
            case HeadsetSubtype::corvane:
                return std::make_shared<
                    DeviceManagerHeadsetCommandSender<HeadsetSubtype::corvane>>();
            case HeadsetSubtype::pallix:
                return std::make_shared<
                    DeviceManagerHeadsetCommandSender<HeadsetSubtype::pallix>>();
            case HeadsetSubtype::rondel3:
                return std::make_shared<
                    DeviceManagerHeadsetCommandSender<HeadsetSubtype::rondel3>>();
            case HeadsetSubtype::tamber:
                return std::make_shared<
                    DeviceManagerHeadsetCommandSender<HeadsetSubtype::tamber>>();
        }
        return nullptr;
    };
}

}  // namespace quorvel
