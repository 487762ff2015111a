#pragma once

#include <memory>
#include <vector>

#include "Features/Manager/Profiles/Headset/HeadsetCommandSender.h"
#include "Features/Manager/Profiles/ProfileManagerBase.h"
#include "Features/Manager/Profiles/ProfileStore.h"
#include "Ports/RunLoop.h"
#include "Ports/SettingsStore.h"
#include "Utils/DeviceType.h"

namespace quorvel {

// The registry of profile managers: one manager per device type, made on its first look-up and
// kept for the registry's life, so every screen shares one profile list per device type. Used from
// the main thread.
class ProfileManagersManager {
  public:
    // `runLoop` coalesces the profile writes (none: every write goes through at once); `senders`
    // gives each headset line's device manager.
    ProfileManagersManager(SettingsStore& settings, RunLoop* runLoop,
                           HeadsetCommandSenderProvider senders);
    ProfileManagersManager(const ProfileManagersManager&) = delete;
    ProfileManagersManager& operator=(const ProfileManagersManager&) = delete;
    ~ProfileManagersManager();

    // The process's registry: the one a SharedProfileManagers holds now. Asking while none is
    // installed is a programming error and throws std::logic_error, as the user defaults do.
    static ProfileManagersManager& shared();

    AnyHeadsetProfileManager& headsetManager(HeadsetSubtype line);
    AnyMouseProfileManager& mouseManager(MouseSubtype line);
    AnyKeyboardProfileManager& keyboardManager(KeyboardSubtype line);

    // The manager of a device type, chosen by its kind.
    ProfileManagerBase& manager(DeviceType type);
    // The manager of a profile's device type; none when its type text names no device type.
    ProfileManagerBase* manager(const Profile& profile);

    // The managers in the order they were made.
    const std::vector<std::unique_ptr<ProfileManagerBase>>& managers() const { return managers_; }

    // Writes every coalesced profile change now. The application calls it before it quits.
    void flushPendingWrites();

  private:
    template <typename Kind>
    Kind* find(DeviceType type) const;

    ProfileStore store_;
    HeadsetCommandSenderProvider senders_;
    std::vector<std::unique_ptr<ProfileManagerBase>> managers_;
};

// Makes a registry the process's (ProfileManagersManager::shared()) for as long as this object
// lives. The registry reads and writes the settings store it is made with and sets timers on the
// run loop, neither of which it owns: its owner (main, a test fixture) makes it after them and
// drops it before them, so the shared registry never outlives its store, and a registry over one
// store never serves the next. One at a time; main thread only.
class SharedProfileManagers {
  public:
    SharedProfileManagers(SettingsStore& settings, RunLoop* runLoop,
                          HeadsetCommandSenderProvider senders);
    SharedProfileManagers(const SharedProfileManagers&) = delete;
    SharedProfileManagers& operator=(const SharedProfileManagers&) = delete;
    ~SharedProfileManagers();

    ProfileManagersManager& registry() { return registry_; }

  private:
    ProfileManagersManager registry_;
};

}  // namespace quorvel
