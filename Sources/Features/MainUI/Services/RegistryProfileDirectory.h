#pragma once

#include <map>
#include <memory>
#include <string>

#include "Features/MainUI/Services/ProfileDirectory.h"

namespace quorvel {

class ProfileManagersManager;
class ProfileManagerBase;

// The device cards' view of the profile manager registry: each card's manager wraps the
// registry's manager of its device type and finds the shared profile objects by id.
class RegistryProfileDirectory final : public ProfileDirectory {
  public:
    explicit RegistryProfileDirectory(ProfileManagersManager& registry) : registry_(registry) {}
    ~RegistryProfileDirectory() override;

    DeviceProfileManager* managerFor(DeviceType type) override;

  private:
    ProfileManagersManager& registry_;
    std::map<std::string, std::unique_ptr<DeviceProfileManager>> managers_;
};

}  // namespace quorvel
