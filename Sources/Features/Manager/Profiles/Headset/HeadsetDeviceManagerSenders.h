#pragma once

#include "Features/Manager/Profiles/Headset/HeadsetCommandSender.h"

namespace quorvel {

// The send operations of each headset line's `shared` device manager.
HeadsetCommandSenderProvider headsetDeviceManagerSenders();

}  // namespace quorvel
