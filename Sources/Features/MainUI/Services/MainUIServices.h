#pragma once

namespace quorvel {

class HeadsetDevices;
class ProfileDirectory;
class AppEnvironment;

// The services the shell's screens use, chosen once by main (or by a test). Every pointer is
// set: what main does not provide is a stand-in that lists nothing and does nothing.
struct MainUIServices {
    HeadsetDevices* devices = nullptr;
    ProfileDirectory* profiles = nullptr;  // none until profiles exist: cards then list nothing
    AppEnvironment* environment = nullptr;
};

// The installed services; the stand-ins fill whatever was left empty.
const MainUIServices& mainUIServices();
void installMainUIServices(const MainUIServices& services);

}  // namespace quorvel
