#include "Features/Manager/Profiles/Headset/HeadsetDeviceManagerSenders.h"

namespace quorvel {

HeadsetCommandSenderProvider headsetDeviceManagerSenders() {
    // The headset device managers are not part of this build yet: pushes are logged, not sent.
    return [](HeadsetSubtype) { return std::shared_ptr<HeadsetCommandSender>(); };
}

}  // namespace quorvel
