/*
 * Lets the device cards work with plain profile records while the real profile objects stay with
 * the registry's managers. Each device type gets one adapter, created on first request and reused.
 * A new profile takes two steps: duplicate makes a copy and parks it in the adapter, then add
 * hands that copy to the manager. Calls that take a record use its id to find the object again.
 */
#include "Features/MainUI/Services/RegistryProfileDirectory.h"

#include "Features/Manager/Profiles/ProfileManagerBase.h"
#include "Features/Manager/Profiles/ProfileManagersManager.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

// The fallback is used when a profile does not state its own type, so a record always carries one
// that managerFor can look up.
CardProfile recordOf(const Profile& profile, DeviceType fallback) {
    return {profile.id, profile.nameVal, profile.type().value_or(fallback)};
}

class RegistryProfileManager final : public DeviceProfileManager {
  public:
    explicit RegistryProfileManager(ProfileManagerBase& manager) : manager_(manager) {}

    DeviceType type() const override { return manager_.type(); }

    std::vector<CardProfile> profiles() const override {
        std::vector<CardProfile> records;
        for (const ProfilePtr& profile : manager_.profiles()) {
            records.push_back(recordOf(*profile, manager_.type()));
        }
        return records;
    }

    std::optional<std::string> lastProfileId() const override { return manager_.lastProfileId(); }
    void setLastProfileId(const std::optional<std::string>& id) override {
        manager_.setLastProfileId(id);
    }

    CardProfileCopy duplicate(const CardProfile& profile, const std::string& name) override {
        const ProfilePtr source = find(profile.id);
        if (!source) {
            return {std::nullopt, ProfileError::notInList};
        }
        ProfileResult copy = manager_.duplicate(*source, name);
        if (!copy) {
            return {std::nullopt, copy.error};
        }
        // Asked before the card shows the new profile, which it does before adding it.
        if (!manager_.hasRoomToAdd(*copy.profile)) {
            return {std::nullopt, ProfileError::noRoom};
        }
        // The record is built before the move on the next statement, which leaves copy.profile
        // empty.
        const CardProfile record = recordOf(*copy.profile, manager_.type());
        // Kept until the card adds it: the manager's list does not hold it yet.
        pending_[record.id] = std::move(copy.profile);
        return {record, std::nullopt};
    }

    void add(const CardProfile& profile) override {
        const auto pending = pending_.find(profile.id);
        if (pending == pending_.end()) {
            logWarning("A profile to add was not made by this card: " + profile.id);
            return;
        }
        // The copy leaves the pending map before the manager is asked, so each copy can be added
        // once. A second add with the same id ends at the warning above, and a refused copy is
        // dropped, not kept for another try.
        ProfilePtr made = std::move(pending->second);
        pending_.erase(pending);
        // The manager returns an error or nothing, so entering this branch means the profile was
        // refused.
        if (const auto error = manager_.add(made)) {
            logError("The profile manager refused a new profile named " + profile.nameVal + ": " +
                     std::string(profileErrorText(*error).fallback));
        }
    }

    void remove(const CardProfile& profile) override {
        if (const ProfilePtr stored = find(profile.id)) {
            manager_.deleteProfile(*stored);
        }
    }

    std::optional<ProfileError> replace(const CardProfile& profile) override {
        const ProfilePtr stored = find(profile.id);
        if (!stored) {
            // A missing profile gives no error, the same answer as a successful rename, so callers
            // cannot tell the two apart.
            return std::nullopt;
        }
        // Just the id and nameVal of the record are used: the stored object keeps its settings and
        // receives the new name.
        const std::optional<ProfileError> error = manager_.rename(stored, profile.nameVal);
        if (error) {
            logWarning("The profile manager refused the name " + profile.nameVal + ": " +
                       std::string(profileErrorText(*error).fallback));
        }
        return error;
    }

    void syncProfileToDevice(const CardProfile& profile) override {
        if (const ProfilePtr stored = find(profile.id)) {
            manager_.syncProfileToDevice(*stored);
        }
    }

    void profilesDidUpdate() override { manager_.profilesDidUpdate(); }

    std::vector<PresetName> presetNames() const override {
        std::vector<PresetName> names;
        for (const ProfileNamePreset& preset : manager_.profileClass().namePresets()) {
            names.push_back({std::string(preset.rawValue), std::string(preset.titleKey),
                             std::string(preset.fallbackTitle)});
        }
        return names;
    }

    ProfilePtr profileObject(const CardProfile& profile) const override {
        // Asks the manager alone, unlike find below, so a copy still waiting to be added yields no
        // object for a detail screen to edit.
        return manager_.profile(profile.id);
    }

    bool save(const ProfilePtr& profile) override {
        if (const auto error = manager_.upsert(profile)) {
            logError("The profile manager of " + manager_.type().description() +
                     " refused to store a changed profile");
            return false;
        }
        return true;
    }

    void keepRecordAside(const nlohmann::json& record) override {
        manager_.keepRecordAside(record);
    }

  private:
    // The manager's list comes first, then the pending copies. This lets a fresh copy be synced or
    // duplicated by id before it has been added.
    ProfilePtr find(const std::string& id) const {
        if (ProfilePtr stored = manager_.profile(id)) {
            return stored;
        }
        const auto pending = pending_.find(id);
        return pending != pending_.end() ? pending->second : nullptr;
    }

    ProfileManagerBase& manager_;
    std::map<std::string, ProfilePtr> pending_;
};

}  // namespace

RegistryProfileDirectory::~RegistryProfileDirectory() = default;

DeviceProfileManager* RegistryProfileDirectory::managerFor(DeviceType type) {
    // Indexing creates an empty slot for a type seen for the first time, which is then filled.
    // Reusing the adapter matters because it holds the pending copies: a new one per call would
    // lose the copy between duplicate and add.
    auto& slot = managers_[type.description()];
    if (!slot) {
        slot = std::make_unique<RegistryProfileManager>(registry_.manager(type));
    }
    return slot.get();
}

}  // namespace quorvel
