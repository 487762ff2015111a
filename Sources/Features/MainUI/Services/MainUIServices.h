#pragma once

#include <functional>
#include <optional>

namespace quorvel {

class HeadsetDevices;
class NotificationObject;
class ProfileDirectory;
class AppEnvironment;

// The services the shell's screens use, chosen once by main (or by a test). Every pointer is
// set: what main does not provide is a stand-in that lists nothing and does nothing.
struct MainUIServices {
    HeadsetDevices* devices = nullptr;
    ProfileDirectory* profiles = nullptr;  // none until profiles exist: cards then list nothing
    AppEnvironment* environment = nullptr;
    // Whether the object of a firmware-upgrade notification is a firmware update context that is
    // upgrading; none when it is no such context (the notification then changes nothing).
    std::function<std::optional<bool>(const NotificationObject&)> firmwareUpgradeState;
};

// The installed services; the stand-ins fill whatever was left empty.
const MainUIServices& mainUIServices();
void installMainUIServices(const MainUIServices& services);

}  // namespace quorvel
