/*
 * Keeps the list of profiles for one device type in memory and in a ProfileStore. The constructor
 * loads the list: stored records are decoded, merged with the line's presets, given distinct ids
 * and written back, after a copy of the stored data is set aside if anything in it was skipped,
 * changed or unreadable. Later changes check the record class and the name before they touch the
 * list, then write it whole as one JSON text. storedNames_ remembers each profile's name as of the
 * last write, because callers edit the shared profile objects before they ask for a save.
 */
#include "Features/Manager/Profiles/ProfileManagerBase.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "Features/Manager/Profiles/RepeatedIds.h"
#include "Features/Manager/Profiles/SetAsideCopies.h"
#include "Utils/BoundedJson.h"
#include "Utils/Log.h"
#include "Utils/Uuid.h"

namespace quorvel {
namespace {

// Returns a view into the caller's text, so the result must not outlive it. Text made of spaces
// alone gives an empty view.
std::string_view trimmed(std::string_view text) {
    // isspace is undefined for negative values other than EOF, and bytes of UTF-8 text can be
    // negative as plain char, hence the cast.
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Compares byte by byte after tolower, so texts of different length are unequal. Letters that take
// several bytes in UTF-8 are not matched across case as whole characters.
bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

std::string jsonText(const nlohmann::json& json) {
    // The replace handler puts a substitute character in place of invalid UTF-8; with the default
    // handler dump would throw and the list could not be written.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Hands the type through so that the check can run inside a constructor's initializer list, before
// the base constructor loads and writes anything.
DeviceType requireKind(DeviceType type, DeviceKind kind) {
    if (type.kind() != kind) {
        throw std::invalid_argument("设备类型不匹配: " + type.description());
    }
    return type;
}

}  // namespace

ProfileErrorText profileErrorText(ProfileError error) {
    switch (error) {
        case ProfileError::presetName:
            return {"alert_profile_name_reserved",
                    "This name belongs to a built-in profile. Please choose another name."};
        case ProfileError::wrongRecordClass:
            return {"alert_profile_wrong_device", "This profile belongs to another device."};
        case ProfileError::notInList:
            return {"alert_profile_not_found", "This profile no longer exists."};
        case ProfileError::noRoom:
            return {"alert_profile_no_room",
                    "There is no room left in the settings. Please delete profiles you no longer "
                    "need."};
    }
    // Reached only by a value outside the cases above. Without a default label, a compiler that
    // warns about unhandled enumerators can point out a new error that has no text here.
    return {"alert_profile_not_found", "This profile no longer exists."};
}

// The key is built from the type's text form: a type described as ABC stores its list under
// profiles_ABC_v0. A change to that text or to the suffix would leave lists already stored under a
// key that is no longer read.
std::string ProfileManagerBase::profilesKey(DeviceType type) {
    return "profiles_" + type.description() + "_v0";
}

std::string ProfileManagerBase::lastProfileIdKey(DeviceType type) {
    return "last_profile_id_" + type.description() + "_v0";
}

ProfileManagerBase::ProfileManagerBase(DeviceType type, const ProfileClass& profileClass,
                                       ProfileStore& store)
    : type_(type), profileClass_(profileClass), store_(store) {
    // Loading needs the type, the record class and the store, so it runs once the members are set.
    // It writes to the store as well as reading from it.
    load();
}

std::optional<std::string> ProfileManagerBase::lastProfileId() const {
    const std::optional<nlohmann::json> stored = store_.value(lastProfileIdKey(type_));
    // A value of another JSON type counts as no id, which sends currentProfile() to its fallbacks.
    if (!stored || !stored->is_string()) {
        return std::nullopt;
    }
    return stored->get<std::string>();
}

void ProfileManagerBase::setLastProfileId(const std::optional<std::string>& id) {
    if (id) {
        store_.setValueNow(lastProfileIdKey(type_), *id);
    } else {
        store_.removeValueNow(lastProfileIdKey(type_));
    }
    // Follows both branches, so that a removed id is synchronized just as a new one is.
    store_.synchronizeNow();
}

// Tries the remembered id, then the first profile whose name is the default one, then the first in
// the list; an empty list gives nullptr. A fallback is not written back, so the remembered id
// stays as it was.
ProfilePtr ProfileManagerBase::currentProfile() const {
    if (const std::optional<std::string> id = lastProfileId()) {
        if (ProfilePtr found = profile(*id)) {
            return found;
        }
    }
    const auto preset = std::find_if(profiles_.begin(), profiles_.end(),
                                     [](const ProfilePtr& p) { return p->name().isDefault(); });
    if (preset != profiles_.end()) {
        return *preset;
    }
    return profiles_.empty() ? nullptr : profiles_.front();
}

std::vector<ProfilePtr>::const_iterator ProfileManagerBase::find(std::string_view id) const {
    return std::find_if(profiles_.begin(), profiles_.end(),
                        [&](const ProfilePtr& p) { return p->id == id; });
}

ProfilePtr ProfileManagerBase::profile(std::string_view id) const {
    const auto found = find(id);
    return found != profiles_.end() ? *found : nullptr;
}

// Refuses a name that matches a preset by its raw value or by its displayed name, ignoring case
// and outer spaces. If a preset is displayed as Game, then " game " is refused too. Names of other
// custom profiles are not compared, so two custom profiles may share a name.
std::optional<ProfileError> ProfileManagerBase::checkNewName(std::string_view name) const {
    const std::string_view wanted = trimmed(name);
    for (const ProfileName& preset : profileClass_.defaultNames()) {
        if (equalIgnoringCase(wanted, preset.rawValue()) ||
            equalIgnoringCase(wanted, trimmed(preset.displayName()))) {
            return ProfileError::presetName;
        }
    }
    return std::nullopt;
}

// Judges the name on a profile about to be saved, using the name last written under the same id.
// It may change the candidate: a refused rename is undone on the shared object. A profile with no
// remembered name keeps the refused one, as there is nothing to return to.
std::optional<ProfileError> ProfileManagerBase::nameProblem(const ProfilePtr& candidate) {
    const auto stored = storedNames_.find(candidate->id);
    // An unchanged name passes without the preset check. Otherwise a preset could not be saved
    // after a settings change, because its own name is reserved.
    if (stored != storedNames_.end() && stored->second == candidate->nameVal) {
        return std::nullopt;
    }
    std::optional<ProfileError> problem = checkNewName(candidate->nameVal);
    if (problem && stored != storedNames_.end()) {
        // The screens rename the shared profile object before they save it; a refused name must
        // not stay on it, or the next save of any change would store it after all.
        candidate->nameVal = stored->second;
    }
    return problem;
}

// The list is decoded with profileClass_ at the next load, so a record of another class would be
// read back with the wrong fields. The operation name serves only the log.
bool ProfileManagerBase::acceptsRecord(const Profile& profile, std::string_view operation) const {
    if (profileClass_.isClassOf(profile)) {
        return true;
    }
    logError("❌" + std::string(operation) + ": a profile that is not a " +
             std::string(profileClass_.className()) + " was given to the manager of " +
             type_.description() + "❌");
    return false;
}

// Replaces the profile with the same id or appends a new one, and leaves the remembered current id
// alone. The write is coalesced, so the store may receive it later; add() and replace() write at
// once.
std::optional<ProfileError> ProfileManagerBase::upsert(const ProfilePtr& profile) {
    if (!profile || !acceptsRecord(*profile, "upsert")) {
        return ProfileError::wrongRecordClass;
    }
    if (const std::optional<ProfileError> problem = nameProblem(profile)) {
        return problem;
    }
    const auto found = find(profile->id);
    if (found != profiles_.end()) {
        // find() returns a const iterator, which cannot be assigned through, so its position is
        // turned into an index.
        profiles_[static_cast<std::size_t>(found - profiles_.begin())] = profile;
    } else {
        profiles_.push_back(profile);
    }
    storeProfiles();
    return std::nullopt;
}

std::optional<ProfileError> ProfileManagerBase::add(const ProfilePtr& profile) {
    if (!profile || !acceptsRecord(*profile, "add")) {
        return ProfileError::wrongRecordClass;
    }
    if (const std::optional<ProfileError> problem = nameProblem(profile)) {
        return problem;
    }
    // An index equal to the list size means append. The text is built before the list changes, so
    // a refusal for lack of room leaves the list as it was, and the text that was measured is the
    // one written.
    const std::string text = listTextWith(*profile, profiles_.size());
    if (!hasRoomForList(text, *profile)) {
        return ProfileError::noRoom;
    }
    profiles_.push_back(profile);
    // The list with the new profile is on disk before the id that names it: a crash in between
    // leaves the old current profile, never an id without its profile.
    writeProfiles(Write::atOnce, text);
    // This makes the added profile the current one.
    setLastProfileId(profile->id);
    syncProfileToDevice(*profile);
    profilesDidUpdate();
    return std::nullopt;
}

// Asks the same question as add() without changing the list; a refusal is still logged as an
// error.
bool ProfileManagerBase::hasRoomToAdd(const Profile& profile) {
    return hasRoomForList(listTextWith(profile, profiles_.size()), profile);
}

// Matches by id, so the argument need not be the object in the list. The remembered current id is
// not cleared; if it named this profile, currentProfile() falls back. A deleted preset is made
// again, under a new id, by the next load.
bool ProfileManagerBase::deleteProfile(const Profile& profile) {
    const auto found = find(profile.id);
    if (found == profiles_.end()) {
        return false;
    }
    profiles_.erase(found);
    storeProfiles(Write::atOnce);
    return true;
}

std::optional<ProfileError> ProfileManagerBase::replace(const ProfilePtr& profile) {
    if (!profile) {
        return ProfileError::notInList;
    }
    // Looked up before the class check, so a foreign record whose id is not in the list is
    // reported as not found.
    const auto found = find(profile->id);
    if (found == profiles_.end()) {
        return ProfileError::notInList;
    }
    if (!acceptsRecord(*profile, "replace")) {
        return ProfileError::wrongRecordClass;
    }
    if (const std::optional<ProfileError> problem = nameProblem(profile)) {
        return problem;
    }
    // Nothing between find() and this line changes the list, so the iterator is still valid.
    const auto index = static_cast<std::size_t>(found - profiles_.begin());
    const std::string text = listTextWith(*profile, index);
    if (!hasRoomForList(text, *profile)) {
        // As with a refused name: the screens rename the shared object before they save it.
        if (const auto stored = storedNames_.find(profile->id); stored != storedNames_.end()) {
            profile->nameVal = stored->second;
        }
        return ProfileError::noRoom;
    }
    profiles_[index] = profile;
    writeProfiles(Write::atOnce, text);
    profilesDidUpdate();
    return std::nullopt;
}

std::optional<ProfileError> ProfileManagerBase::rename(const ProfilePtr& profile,
                                                       std::string_view name) {
    if (!profile || find(profile->id) == profiles_.end()) {
        return ProfileError::notInList;
    }
    if (const std::optional<ProfileError> problem = checkNewName(name)) {
        return problem;
    }
    // The new name goes onto the shared object first, because replace() encodes the object as it
    // stands. If there is no room, replace() puts the stored name back.
    profile->setName(profile->name().withRawValue(std::string(name)));
    return replace(profile);
}

// Only builds the copy; it is neither listed nor stored until the caller passes it on, for
// instance to add().
ProfileResult ProfileManagerBase::duplicate(const Profile& profile, std::string_view name) const {
    if (!acceptsRecord(profile, "duplicate")) {
        return {nullptr, ProfileError::wrongRecordClass};
    }
    if (const std::optional<ProfileError> problem = checkNewName(name)) {
        return {nullptr, problem};
    }
    // A copy through the JSON form shares no nested record with the source.
    ProfilePtr copy = profileClass_.decode(profile.toJson());
    copy->setName(profile.name().withRawValue(std::string(name)));
    // Decoding brought over the source's id. Without a new one, a lookup by id would find the
    // source, and upsert() would overwrite it.
    copy->id = makeUuidString();
    return {copy, std::nullopt};
}

void ProfileManagerBase::syncProfileToDevice(const Profile& profile) {
    // Only checks the class and logs a mismatch; the result is dropped and nothing is sent from
    // here.
    acceptsRecord(profile, "syncProfileToDevice");
}

nlohmann::json ProfileManagerBase::encodedProfiles() const {
    nlohmann::json array = nlohmann::json::array();
    for (const ProfilePtr& profile : profiles_) {
        array.push_back(profile->toJson());
    }
    return array;
}

void ProfileManagerBase::logStoredNames() const {
    std::string names;
    for (const ProfilePtr& profile : profiles_) {
        // The first name gets just an opening quote and later ones a comma before it, so the names
        // A and B are logged as ["A", "B"].
        names += names.empty() ? "\"" : ", \"";
        names += profile->name().displayName();
        names += "\"";
    }
    logInfo("保存Profiles: [" + names + "]");
}

void ProfileManagerBase::rememberStoredNames() {
    storedNames_.clear();
    for (const ProfilePtr& profile : profiles_) {
        // emplace keeps the first entry for an id, so the map relies on ids being distinct; load()
        // renumbers repeated ones before it gets here.
        storedNames_.emplace(profile->id, profile->nameVal);
    }
}

void ProfileManagerBase::storeProfiles() {
    storeProfiles(Write::coalesced);
}

void ProfileManagerBase::storeProfiles(Write when) {
    writeProfiles(when);
    profilesDidUpdate();
}

void ProfileManagerBase::writeProfiles(Write when) {
    writeProfiles(when, jsonText(encodedProfiles()));
}

// The text must be the encoding of profiles_ as it is now: the names are remembered and logged
// from the list, while the text is what gets stored. Callers therefore change the list first.
void ProfileManagerBase::writeProfiles(Write when, const std::string& text) {
    // Done for coalesced writes too, so the next name check compares with the name handed to the
    // store even if that write is still waiting.
    rememberStoredNames();
    logStoredNames();
    if (when == Write::coalesced) {
        store_.setValueLater(profilesKey(type_), text);
        return;
    }
    store_.setValueNow(profilesKey(type_), text);
    store_.synchronizeNow();
}

// Encodes the list as it would be with the profile at the given index, without changing it. With
// three profiles, index 1 puts it in place of the second, and index 3 gives a list of four.
std::string ProfileManagerBase::listTextWith(const Profile& profile, std::size_t index) const {
    nlohmann::json array = nlohmann::json::array();
    for (std::size_t i = 0; i < profiles_.size(); ++i) {
        array.push_back(i == index ? profile.toJson() : profiles_[i]->toJson());
    }
    if (index >= profiles_.size()) {
        array.push_back(profile.toJson());
    }
    return jsonText(array);
}

bool ProfileManagerBase::hasRoomForList(const std::string& text, const Profile& profile) {
    if (store_.hasRoomFor(profilesKey(type_), text)) {
        return true;
    }
    logError("❌Profile \"" + profile.nameVal + "\" of " + type_.description() +
             " not stored: the settings file has no room for it❌");
    return false;
}

// Turns the stored value into records paired with their JSON form, in stored order. Trouble with
// one record does not stop the others: it is counted in loadReport_, and load() uses the counts to
// decide whether to set the original data aside.
std::vector<ProfileManagerBase::DecodedRecord> ProfileManagerBase::decodeStored(
    const nlohmann::json& stored) {
    // The records take their elements over (each keeps the object it was read from), so the list
    // is a copy of its own.
    nlohmann::json array = stored;
    // Lists are written as JSON text, so a string is parsed first; a value that is already JSON is
    // taken as it is. Text that does not parse becomes null and ends in the branch for values that
    // are not lists.
    if (stored.is_string()) {
        const std::string& text = stored.get_ref<const std::string&>();
        array = parseBoundedJson(text).value_or(nullptr);
        // The records before the NUL are still loaded. The flag makes load() keep the whole text,
        // as the list written back no longer has the tail.
        if (const std::size_t unread = unreadBytesAfterNul(text); unread > 0 && array.is_array()) {
            loadReport_.unreadTail = true;
            logError("❌Stored profiles of " + type_.description() + " go on for " +
                     std::to_string(unread) + " bytes after a NUL that ends what can be read❌");
        }
    }
    if (!array.is_array()) {
        loadReport_.unreadable = true;
        logError("❌Stored profiles of " + type_.description() +
                 " cannot be read as a list of profiles❌");
        return {};
    }
    const std::string ownType = type_.description();
    std::vector<DecodedRecord> decoded;
    for (nlohmann::json& element : array) {
        ProfilePtr record = profileClass_.decode(std::move(element));
        if (!record) {
            ++loadReport_.skippedRecords;
            logWarning("A stored profile of " + ownType + " is not a record; left out");
            continue;
        }
        if (!record->type()) {
            ++loadReport_.skippedRecords;
            logWarning("Stored profile " + record->id + " names no known device type (\"" +
                       record->typeVal + "\"); left out");
            continue;
        }
        // The check above only showed that the text names some device type; this one keeps out
        // records of a different one.
        if (record->typeVal != ownType) {
            ++loadReport_.skippedRecords;
            logWarning("Stored profile " + record->id + " belongs to " + record->typeVal +
                       ", not " + ownType + "; left out");
            continue;
        }
        // The loaded list is written back in this same form, so that each record is encoded once.
        nlohmann::json encoded = record->toJson();
        // For example, a text stored where a whole number belongs leaves the field at its default,
        // so the encoded record differs and is counted.
        if (!profile_json::holdsEverything(record->storedObject(), encoded)) {
            ++loadReport_.changedRecords;
            logWarning("Stored profile " + record->id +
                       " holds values that cannot be written back as they are stored");
        }
        decoded.push_back({std::move(record), std::move(encoded)});
    }
    return decoded;
}

// Returns the key that holds the copy, whether it was written now or found already there, so
// loading the same data again does not pile up copies.
std::string ProfileManagerBase::keepAside(const nlohmann::json& data, std::string_view what) {
    const SetAsidePlace place = setAsidePlace(
        profilesKey(type_), data, [this](std::string_view key) { return store_.value(key); });
    if (place.alreadyKept) {
        logWarning(std::string(what) + " of " + type_.description() + " already kept under \"" +
                   place.key + "\"");
        return place.key;
    }
    // A copy kept aside is the application's, whoever's data it holds.
    store_.setApplicationValueNow(place.key, data);
    logError("❌" + std::string(what) + " of " + type_.description() + " kept under \"" + place.key +
             "\" before it is stored again❌");
    return place.key;
}

void ProfileManagerBase::setAside(const nlohmann::json& stored) {
    loadReport_.setAsideKey = keepAside(stored, "Stored profiles");
}

std::string ProfileManagerBase::keepRecordAside(const nlohmann::json& record) {
    // A list of one, so that every copy reads as stored profile data.
    return keepAside(jsonText(nlohmann::json::array({record})), "A stored profile");
}

// Builds the list as presets in their fixed order, then custom profiles in stored order. With
// presets A and B and stored X, B, B, A, where X is custom, the result is A, B, X; the second B is
// left out and counted, so the stored data is set aside.
void ProfileManagerBase::load() {
    const std::optional<nlohmann::json> stored = store_.value(profilesKey(type_));
    std::vector<DecodedRecord> decoded =
        stored ? decodeStored(*stored) : std::vector<DecodedRecord>{};

    // The merged list and its JSON form side by side, in the same order.
    std::vector<ProfilePtr> merged;
    nlohmann::json mergedJson = nlohmann::json::array();
    const auto keep = [&](ProfilePtr record, nlohmann::json encoded) {
        merged.push_back(std::move(record));
        mergedJson.push_back(std::move(encoded));
    };
    // Marks records already moved into the merged list. Their pointers are empty afterwards, so
    // both loops test the mark before they look at a record.
    std::vector<bool> taken(decoded.size(), false);
    for (const ProfileName& preset : profileClass_.defaultNames()) {
        bool found = false;
        for (std::size_t i = 0; i < decoded.size() && !found; ++i) {
            if (!taken[i] && decoded[i].record->nameVal == preset.rawValue()) {
                taken[i] = found = true;
                keep(std::move(decoded[i].record), std::move(decoded[i].encoded));
            }
        }
        if (!found) {
            // A preset the stored list lacks, as on a first start, is made with the line's
            // defaults and a new id.
            ProfilePtr made = profileClass_.make(type_, preset);
            nlohmann::json encoded = made->toJson();
            keep(std::move(made), std::move(encoded));
        }
    }
    for (std::size_t i = 0; i < decoded.size(); ++i) {
        if (taken[i]) {
            continue;
        }
        if (decoded[i].record->name().isCustom()) {
            keep(std::move(decoded[i].record), std::move(decoded[i].encoded));
        } else {
            ++loadReport_.skippedRecords;
            logWarning("Stored profile " + decoded[i].record->id + " repeats the preset \"" +
                       decoded[i].record->nameVal + "\"; left out");
        }
    }
    // Runs before the report is examined, because a renumbered id counts as a changed record and
    // must also cause the original to be set aside.
    renumberRepeatedIds(merged, mergedJson);
    profiles_ = std::move(merged);

    // With nothing stored there is nothing to keep. Otherwise the copy has to be made before the
    // write at the end replaces the original under the same key.
    if (stored && (loadReport_.unreadable || loadReport_.unreadTail ||
                   loadReport_.skippedRecords > 0 || loadReport_.changedRecords > 0)) {
        setAside(*stored);
    }
    rememberStoredNames();
    logStoredNames();
    // The presets a manager stores as it is made are never the user's change, whenever a line's
    // first headset brings its manager.
    store_.setApplicationValueNow(profilesKey(type_), jsonText(mergedJson));
}

void ProfileManagerBase::renumberRepeatedIds(std::vector<ProfilePtr>& list,
                                             nlohmann::json& listJson) {
    // The first holder of an id keeps it. As presets come first in the merged list, a custom
    // profile sharing a preset's id is the one that gets a new id.
    giveRepeatedIdsFreshOnes(
        list.size(), [&](std::size_t index) -> std::string& { return list[index]->id; },
        [] { return std::optional(makeUuidString()); },
        [&](std::size_t index, const std::string& repeated) {
            const Profile& record = *list[index];
            // The JSON was encoded before the id changed, so it is corrected at the same index.
            // Otherwise the store would hold the repeated id while memory holds the new one.
            listJson[index]["id"] = record.id;
            ++loadReport_.changedRecords;
            logWarning("Stored profile \"" + record.nameVal + "\" of " + type_.description() +
                       " repeats the id " + repeated + " of a profile before it; given the id " +
                       record.id);
        });
}

// requireKind runs while the base's arguments are evaluated, so a type of the wrong kind throws
// before any list is loaded or written. The mouse and keyboard managers below rely on the same
// order.
AnyHeadsetProfileManager::AnyHeadsetProfileManager(DeviceType type,
                                                   const ProfileClass& profileClass,
                                                   ProfileStore& store)
    : ProfileManagerBase(requireKind(type, DeviceKind::headset), profileClass, store) {}

AnyMouseProfileManager::AnyMouseProfileManager(DeviceType type, const ProfileClass& profileClass,
                                               ProfileStore& store)
    : ProfileManagerBase(requireKind(type, DeviceKind::mouse), profileClass, store) {}

AnyKeyboardProfileManager::AnyKeyboardProfileManager(DeviceType type,
                                                     const ProfileClass& profileClass,
                                                     ProfileStore& store)
    : ProfileManagerBase(requireKind(type, DeviceKind::keyboard), profileClass, store) {}

}  // namespace quorvel
