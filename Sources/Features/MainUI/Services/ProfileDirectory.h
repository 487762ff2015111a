#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Features/Manager/Profiles/Profile.h"
#include "Features/Manager/Profiles/ProfileManagerBase.h"
#include "Utils/DeviceType.h"

namespace quorvel {

// One stored profile as the device cards see it: its identity, its raw name (a preset's raw
// value or the user's text) and its device type.
struct CardProfile {
    std::string id;
    std::string nameVal;
    DeviceType type = DeviceType::headset(HeadsetSubtype::corvane);
};

// A copy made for a new profile, or why none was made.
struct CardProfileCopy {
    std::optional<CardProfile> profile;
    std::optional<ProfileError> error;
};

// A preset name of a line: its raw value and the key and English text of its title.
struct PresetName {
    std::string rawValue;
    std::string titleKey;
    std::string englishTitle;
};

// The profile manager of one device type, as the device cards use it.
class DeviceProfileManager {
  public:
    DeviceProfileManager() = default;
    DeviceProfileManager(const DeviceProfileManager&) = delete;
    DeviceProfileManager& operator=(const DeviceProfileManager&) = delete;
    virtual ~DeviceProfileManager() = default;

    virtual DeviceType type() const = 0;
    // The device's profiles: the line's presets first, then the user's own.
    virtual std::vector<CardProfile> profiles() const = 0;
    // The id of the current profile as stored; none when nothing is stored.
    virtual std::optional<std::string> lastProfileId() const = 0;
    virtual void setLastProfileId(const std::optional<std::string>& id) = 0;

    // A copy of `profile`'s settings under a new id and `name`, not yet stored; none when the
    // manager refuses the name, no longer has the profile, or the settings have no room to add
    // the copy (noRoom).
    virtual CardProfileCopy duplicate(const CardProfile& profile, const std::string& name) = 0;
    // Appends `profile`, makes it current, applies it to the device and stores the list.
    virtual void add(const CardProfile& profile) = 0;
    // Removes the profile of that id and stores the list; nothing when there is none.
    virtual void remove(const CardProfile& profile) = 0;
    // Puts `profile` in the place of the one of the same id and stores; nothing when there is none.
    // Why it was not stored, when the manager refused it (a preset's name, no room).
    virtual std::optional<ProfileError> replace(const CardProfile& profile) = 0;
    // Applies the profile's values to the device (headsets); nothing for mice and keyboards.
    virtual void syncProfileToDevice(const CardProfile& profile) = 0;
    virtual void profilesDidUpdate() = 0;

    // The line's preset names, in their order.
    virtual std::vector<PresetName> presetNames() const = 0;

    // The stored profile object behind `profile`, the one the detail screens change in place;
    // none when the manager no longer has it.
    virtual ProfilePtr profileObject(const CardProfile& profile) const = 0;
    // Stores the changes a detail screen made in place to a profile object of this manager: it
    // replaces the profile of the same id (or is appended) and the list is stored. False when
    // the manager refuses it (a record of another line).
    virtual bool save(const ProfilePtr& profile) = 0;
    // Keeps a profile's record as it is stored aside, under the list's keys for damaged stored
    // data, before a detail screen stores a repair of it; a record kept before is not kept again.
    virtual void keepRecordAside(const nlohmann::json& record) = 0;
};

// Finds the profile manager of a device type; every look-up answers (one manager per type).
class ProfileDirectory {
  public:
    ProfileDirectory() = default;
    ProfileDirectory(const ProfileDirectory&) = delete;
    ProfileDirectory& operator=(const ProfileDirectory&) = delete;
    virtual ~ProfileDirectory() = default;

    virtual DeviceProfileManager* managerFor(DeviceType type) = 0;
};

}  // namespace quorvel
