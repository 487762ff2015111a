#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Features/MainUI/Models/ProfileNames.h"
#include "Features/MainUI/Services/ProfileDirectory.h"
#include "Utils/DeviceType.h"

namespace quorvel {

// One entry of a device card's profile list.
class DeviceProfileViewModel {
  public:
    DeviceProfileViewModel(CardProfile record, bool current, bool createNew)
        : profile(std::move(record)), isCurrent(current), isCreateNew(createNew) {}

    CardProfile profile;
    bool isCurrent = false;
    bool isCreateNew = false;

    // Gives the profile a new raw name; stores nothing (the card stores the profile).
    void rename(const std::string& name) { profile.nameVal = name; }
};

using DeviceProfileEntry = std::shared_ptr<DeviceProfileViewModel>;

// Why a new or renamed profile was refused: its name, or (noRoom) the settings have no room left
// for it.
enum class ProfileNameProblem { none, empty, taken, preset, noRoom };

// What a name typed for a new profile comes to. `create`: the card closes its list and adds
// `copy` (the current profile under the new name, already stored) with appendProfile.
struct NewProfileOutcome {
    enum class Result { create, leaveNameEntry, refuse };
    Result result = Result::leaveNameEntry;
    ProfileNameProblem problem = ProfileNameProblem::none;  // why it was refused
    std::optional<CardProfile> copy;
};

// What a name typed in the rename dialog comes to; a renamed profile is stored already.
struct RenameOutcome {
    enum class Result { unchanged, renamed, refuse };
    Result result = Result::unchanged;
    ProfileNameProblem problem = ProfileNameProblem::none;  // why it was refused
};

// Whether a profile may be deleted (after the user confirms) or is refused outright.
enum class DeleteOutcome { confirm, refuseCurrent };

// The state of one device card: the device, whether its profile list is open or a new profile's
// name is being typed, and its profile entries with the current one marked.
class DeviceCardViewModel {
  public:
    DeviceCardViewModel(DeviceMetadataPtr device, ProfileDirectory* directory);

    const DeviceMetadataPtr& device() const { return device_; }
    DeviceType deviceType() const { return device_->type(); }
    bool isFocus = false;
    bool showProfiles = false;
    bool isCreateNewProfileMode = false;

    // Built on first read from the device type's profile manager: the stored last profile is
    // current, else the default preset; none when neither exists.
    const std::vector<DeviceProfileEntry>& profiles();
    // The first current entry; none when the device has no current profile.
    DeviceProfileEntry currentEntry();
    std::optional<CardProfile> currentProfile();

    // Whether some entry shows exactly `displayName`.
    bool hasProfile(const QString& displayName);
    // Checks a typed name (already trimmed by the caller) for a new or renamed profile.
    ProfileNameProblem checkName(const QString& name);

    // Checks the typed name (blanks around it never belong to it) and copies the current profile
    // under it; a name the profile manager refuses is refused as a preset's.
    NewProfileOutcome newProfile(const QString& typed);
    // Renames a custom profile to the typed name and stores it; keeping its name is no refusal,
    // and presets are never renamed. A name the manager does not store is refused and the entry
    // keeps its name.
    RenameOutcome rename(const DeviceProfileEntry& entry, const QString& typed);
    // The current profile cannot be deleted.
    DeleteOutcome deletion(const DeviceProfileEntry& entry);

    // Appends an entry for a just-made profile, ends name entry and makes it the only current one.
    DeviceProfileEntry appendProfile(const CardProfile& profile);
    // Removes the entry of the same profile id and deletes that profile from its manager.
    void deleteProfile(const DeviceProfileEntry& entry);
    // Makes exactly `entry` (by identity) current.
    void markCurrent(const DeviceProfileEntry& entry);

    QString displayName(const CardProfile& profile) const;
    bool isCustom(const CardProfile& profile) const;
    DeviceProfileManager* profileManager() const { return manager_; }

    // The localized default name and the card picture of a device type.
    static QString defaultName(DeviceType type);
    static std::string defaultImage(DeviceType type);
    // The device's custom name, else its type's default name.
    QString deviceName() const;

  private:
    void makeProfiles();

    DeviceMetadataPtr device_;
    DeviceProfileManager* manager_ = nullptr;
    ProfileNames names_;
    std::optional<std::vector<DeviceProfileEntry>> profiles_;
};

}  // namespace quorvel
