#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Features/Manager/Profiles/Profile.h"
#include "Features/Manager/Profiles/ProfileStore.h"
#include "Utils/DeviceType.h"

namespace quorvel {

// Why a profile operation was refused; the device card shows profileErrorText().
enum class ProfileError {
    // The name is a preset's raw name or title (in any case): a profile under it would be taken
    // for the preset and dropped at the next start.
    presetName,
    // The profile is not a record of the manager's line.
    wrongRecordClass,
    // No profile of the list has the profile's id.
    notInList,
    // The settings have no room for the list with the profile: storing it would pass the settings
    // file's size limit, after which no change at all could be stored.
    noRoom,
};

struct ProfileErrorText {
    std::string_view key;
    std::string_view fallback;
};
ProfileErrorText profileErrorText(ProfileError error);

// A new profile, or why none was made.
struct ProfileResult {
    ProfilePtr profile;
    std::optional<ProfileError> error;
    explicit operator bool() const { return profile != nullptr; }
};

// What a manager found in its stored data when it loaded.
struct ProfileLoadReport {
    // The stored data could not be read as a list of profiles at all.
    bool unreadable = false;
    // The stored text goes on after a NUL that ended what was read; the list read before it is
    // used, and the whole text kept aside.
    bool unreadTail = false;
    // Stored records left out: not a record, an unknown or foreign device type, a second record
    // of a preset.
    int skippedRecords = 0;
    // Stored records kept that would not be written back as they were stored: a value that
    // cannot be read (of the wrong type, out of range) stands replaced by its default, an
    // element of a list holds fields this version does not know (only those of objects are
    // carried through), or the record repeats the id of a record before it in the list and is
    // given a new one (else it could not be told from that record: deleting or renaming it would
    // change the other).
    int changedRecords = 0;
    // Where the stored data was copied before the list was stored again, if it was.
    std::optional<std::string> setAsideKey;
};

// The profiles of one device type: the ordered list (the line's presets first, then the user's
// own profiles), kept as JSON in the user defaults under "profiles_<type text>_v0", and the id of
// the current profile under "last_profile_id_<type text>_v0". The line managers add their record
// class, their device-kind check and what applying a profile to the device does. Used from the
// main thread only.
class ProfileManagerBase {
  public:
    ProfileManagerBase(const ProfileManagerBase&) = delete;
    ProfileManagerBase& operator=(const ProfileManagerBase&) = delete;
    virtual ~ProfileManagerBase() = default;

    static std::string profilesKey(DeviceType type);
    static std::string lastProfileIdKey(DeviceType type);

    const ProfileClass& profileClass() const { return profileClass_; }
    DeviceType type() const { return type_; }
    const std::vector<ProfilePtr>& profiles() const { return profiles_; }
    const ProfileLoadReport& loadReport() const { return loadReport_; }

    // The id of the current profile as stored; nothing checks that it is in the list.
    std::optional<std::string> lastProfileId() const;
    // Stores the id (none removes the entry).
    void setLastProfileId(const std::optional<std::string>& id);
    // The profile whose id is lastProfileId, else the default preset (there always is one).
    ProfilePtr currentProfile() const;
    // The profile of the list with that id, or none.
    ProfilePtr profile(std::string_view id) const;

    // Saves a change to a profile: replaces the profile with the same id, or appends it.
    std::optional<ProfileError> upsert(const ProfilePtr& profile);
    // Appends a new profile, makes it current, applies it to the device and stores the list.
    // Refused (noRoom, nothing changes) when the settings have no room for it.
    [[nodiscard]] std::optional<ProfileError> add(const ProfilePtr& profile);
    // Whether the settings have room for the list with `profile` appended, as add() will ask: a
    // screen asks before it shows a new profile.
    bool hasRoomToAdd(const Profile& profile);
    // Removes the profile with the same id; false when there is none (nothing is stored then).
    bool deleteProfile(const Profile& profile);
    // Puts the profile in the place of the one with the same id (renaming); nothing is stored
    // when none has it. Refused (noRoom) when the settings have no room for the list with it; the
    // profile then keeps the name it was stored under.
    [[nodiscard]] std::optional<ProfileError> replace(const ProfilePtr& profile);
    // Renames a profile of the list and stores the list.
    [[nodiscard]] std::optional<ProfileError> rename(const ProfilePtr& profile,
                                                     std::string_view name);
    // A copy of the profile's settings under a new name and a new id; not added to the list.
    [[nodiscard]] ProfileResult duplicate(const Profile& profile, std::string_view name) const;
    // Whether a user may give a profile this name (none when they may).
    std::optional<ProfileError> checkNewName(std::string_view name) const;

    // Keeps a record as it is stored beside the list, under the list's "_corrupt" keys where
    // unreadable stored data is kept, before a screen stores it repaired (values it cannot show
    // brought into range): the repair must not take the user's values away unseen. A record
    // already kept there is not kept again. Gives the key that holds it.
    std::string keepRecordAside(const nlohmann::json& record);

    // Stores the list (coalesced with other writes, see ProfileStore) and calls profilesDidUpdate.
    // Value edits (upsert) are coalesced; adding, renaming and deleting a profile and choosing the
    // current one are on disk when the call returns.
    void storeProfiles();

    // Called after the stored list changed. Not after the loaded list is written back at creation:
    // that happens in the base's constructor, before the line manager or any delegate of it
    // exists, so there is no one to tell yet.
    virtual void profilesDidUpdate() {}
    // Applies a profile's values to the device; the headset managers send them to the headset.
    virtual void syncProfileToDevice(const Profile& profile);

  protected:
    // `type` must already be of the line's kind. Loads the list at once.
    ProfileManagerBase(DeviceType type, const ProfileClass& profileClass, ProfileStore& store);

    // Refuses (with a log line) a profile that is not of the manager's record class.
    bool acceptsRecord(const Profile& profile, std::string_view operation) const;

  private:
    enum class Write { coalesced, atOnce };
    void storeProfiles(Write when);
    void writeProfiles(Write when);
    void writeProfiles(Write when, const std::string& text);
    // The stored text of the list with `profile` at `index` (appended at the list's size).
    std::string listTextWith(const Profile& profile, std::size_t index) const;
    // Whether the settings have room for the list text; logs a refusal of `profile`.
    bool hasRoomForList(const std::string& text, const Profile& profile);
    void load();
    // Gives every record that repeats the id of a record before it a new id, in the list and in
    // its JSON form.
    void renumberRepeatedIds(std::vector<ProfilePtr>& list, nlohmann::json& listJson);
    // A stored record as read, with the JSON form it is written back as.
    struct DecodedRecord {
        ProfilePtr record;
        nlohmann::json encoded;
    };
    std::vector<DecodedRecord> decodeStored(const nlohmann::json& stored);
    std::string keepAside(const nlohmann::json& data, std::string_view what);
    void setAside(const nlohmann::json& stored);
    nlohmann::json encodedProfiles() const;
    void logStoredNames() const;
    std::vector<ProfilePtr>::const_iterator find(std::string_view id) const;
    // Why the profile may not be stored under its name: a name it was not stored under before that
    // is a preset's raw name or title in any case. A refused name is taken back off the profile.
    std::optional<ProfileError> nameProblem(const ProfilePtr& candidate);
    void rememberStoredNames();

    const DeviceType type_;
    const ProfileClass& profileClass_;
    ProfileStore& store_;
    std::vector<ProfilePtr> profiles_;
    // The name each profile was last stored under, by id.
    std::map<std::string, std::string, std::less<>> storedNames_;
    ProfileLoadReport loadReport_;
};

// The kind bases, by which the registry and the pages tell a manager's kind. Each checks the kind
// of the device type it is made for; another kind is a programming error (std::invalid_argument).
class AnyHeadsetProfileManager : public ProfileManagerBase {
  protected:
    AnyHeadsetProfileManager(DeviceType type, const ProfileClass& profileClass,
                             ProfileStore& store);
};

class AnyMouseProfileManager : public ProfileManagerBase {
  protected:
    AnyMouseProfileManager(DeviceType type, const ProfileClass& profileClass, ProfileStore& store);
};

class AnyKeyboardProfileManager : public ProfileManagerBase {
  protected:
    AnyKeyboardProfileManager(DeviceType type, const ProfileClass& profileClass,
                              ProfileStore& store);
};

}  // namespace quorvel
