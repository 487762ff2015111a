/*
 * Supplies a sender per headset line, turning the run-time line into the template argument that
 * selects its device manager.
 */
#include "Features/Manager/Profiles/Headset/HeadsetDeviceManagerSenders.h"

#include "Device/Headset/Common/HeadsetLineRegistry.h"

namespace quorvel {

HeadsetCommandSenderProvider headsetDeviceManagerSenders() {
    return [](HeadsetSubtype line) {
        // Stays null unless withHeadsetLine calls the lambda.
        std::shared_ptr<HeadsetCommandSender> sender;
        withHeadsetLine(line, [&sender]<HeadsetSubtype Line>() {
            sender = std::make_shared<DeviceManagerHeadsetCommandSender<Line>>();
        });
        return sender;
    };
}

}  // namespace quorvel
