/*
 * Keeps the device side of the screen tests in memory: a sound output, headsets, and profile
 * managers handed out by a directory. Tests change the state through these objects and read back
 * what the application did. Volume and connection changes update the state first and then call the
 * handler or listeners at once, so a callback already sees the new state. The directory makes a
 * manager on first request and lends it its own log, so calls on different device types end up in
 * one ordered list of text lines.
 */
#include "UiSupport/UiFakes.h"

#include <algorithm>
#include <stdexcept>

#include "Features/DeviceDetail/Base/DeviceDetailRoutes.h"

namespace quorvel::testing {

bool FakeSystemVolume::setVolume(double fraction) {
    // With no volume the server counts as away: the request is neither recorded nor reported, and
    // the caller gets false.
    if (!volume_) {
        return false;
    }
    // Stored as passed, without clamping, and before the handler runs, so a handler that reads the
    // list finds this entry.
    setByApplication.push_back(fraction);
    serverChanges(fraction);
    return true;
}

// Leaves `setByApplication` alone, which keeps changes made by the test apart from those the
// application asked for.
void FakeSystemVolume::serverChanges(std::optional<double> volume) {
    volume_ = volume;
    if (handler_) {
        handler_();
    }
}

std::vector<DeviceMetadataPtr> FakeHeadsetDevices::devices(HeadsetSubtype line) const {
    const auto found = devices_.find(line);
    return found == devices_.end() ? std::vector<DeviceMetadataPtr>{} : found->second;
}

// A second listener under the same line and tag replaces the first. The map holds weak pointers,
// so the caller must keep the listener alive.
void FakeHeadsetDevices::addConnectListener(
    HeadsetSubtype line, const std::string& tag,
    const std::shared_ptr<HeadsetConnectListener>& listener) {
    listeners_[line][tag] = listener;
}

void FakeHeadsetDevices::removeConnectListener(HeadsetSubtype line, const std::string& tag) {
    listeners_[line].erase(tag);
}

// Counts registrations, not living listeners: an entry whose listener is gone still counts until
// its tag is removed.
std::size_t FakeHeadsetDevices::listenerCount(HeadsetSubtype line) const {
    const auto found = listeners_.find(line);
    return found == listeners_.end() ? 0 : found->second.size();
}

std::shared_ptr<DataModel> FakeHeadsetDevices::dataModel(HeadsetSubtype line) const {
    const auto found = dataModels.find(line);
    return found == dataModels.end() ? nullptr : found->second;
}

// Read from `online` alone; connect() and disconnect() do not change it, so a test sets it
// separately.
bool FakeHeadsetDevices::isOnline(HeadsetSubtype line) const {
    const auto found = online.find(line);
    return found != online.end() && found->second;
}

DeviceMetadataPtr FakeHeadsetDevices::connect(HeadsetSubtype line) {
    auto device = std::make_shared<DeviceMetadata>(DeviceType::headset(line));
    devices_[line].push_back(device);
    notify(line, DeviceConnectStatus::connected);
    return device;
}

// Drops all devices of the line with a single notification, which is sent even when none was
// connected.
void FakeHeadsetDevices::disconnect(HeadsetSubtype line) {
    devices_[line].clear();
    notify(line, DeviceConnectStatus::disconnected);
}

// Goes through the tags in sorted order. Locking keeps a listener alive during its callback and
// skips those already destroyed.
void FakeHeadsetDevices::notify(HeadsetSubtype line, DeviceConnectStatus status) {
    for (const auto& [tag, weak] : listeners_[line]) {
        if (const auto listener = weak.lock()) {
            listener->headsetConnectStatusChanged(line, status);
        }
    }
}

namespace {
std::vector<PresetName> presetsFor(DeviceType type) {
    if (type.isHeadset()) {
        return {{"default", "headset_profile_name_default", "Default"},
                {"gaming", "headset_profile_name_gaming", "Gaming"},
                {"work", "headset_profile_name_work", "Work"}};
    }
    if (type.isMouse()) {
        return {{"default", "mcv_profile_name_default", "Default"},
                {"gaming", "mcv_profile_name_gaming", "Gaming"}};
    }
    // Reached by any type that is neither a headset nor a mouse.
    return {{"default", "kpx_profile_name_default", "Default"},
            {"gaming", "kpx_profile_name_gaming", "Gaming"}};
}
}  // namespace

// Starts with one profile per preset, named by the raw value and not the display name, and with no
// last profile. The log is held by reference and must outlive the manager.
FakeProfileManager::FakeProfileManager(DeviceType type, std::vector<PresetName> presets,
                                       std::vector<std::string>& log)
    : type_(type), presets_(std::move(presets)), log_(log) {
    for (const PresetName& preset : presets_) {
        profiles_.push_back({type_.description() + "-" + preset.rawValue, preset.rawValue, type_});
    }
}

std::string FakeProfileManager::nameOf(const std::string& id) const {
    for (const CardProfile& profile : profiles_) {
        if (profile.id == id) {
            return profile.nameVal;
        }
    }
    // An unknown id shows up in the log as "?" plus the id instead of stopping the test.
    return "?" + id;
}

void FakeProfileManager::setLastProfileId(const std::optional<std::string>& id) {
    lastId_ = id;
    log_.push_back(type_.description() + " last " + (id ? nameOf(*id) : "none"));
}

// Logged before the refusal is looked at, so refused attempts appear too. The copy is only
// returned: it joins the profiles when the caller passes it to add(). The counter is shared with
// addCustom(), so "-copy-1" may be followed by "-custom-2".
CardProfileCopy FakeProfileManager::duplicate(const CardProfile& profile, const std::string& name) {
    log_.push_back(type_.description() + " duplicate " + profile.nameVal + " as " + name);
    if (copyRefusal) {
        return {std::nullopt, copyRefusal};
    }
    return {CardProfile{type_.description() + "-copy-" + std::to_string(nextId_++), name, type_},
            std::nullopt};
}

// Also makes the profile the last one, without a "last" line in the log.
void FakeProfileManager::add(const CardProfile& profile) {
    profiles_.push_back(profile);
    lastId_ = profile.id;
    log_.push_back(type_.description() + " add " + profile.nameVal);
}

// Matches by id and logs only an actual removal. The last profile id stays as it was, even if it
// named the removed profile.
void FakeProfileManager::remove(const CardProfile& profile) {
    const auto found = std::find_if(profiles_.begin(), profiles_.end(),
                                    [&](const CardProfile& p) { return p.id == profile.id; });
    if (found != profiles_.end()) {
        profiles_.erase(found);
        log_.push_back(type_.description() + " remove " + profile.nameVal);
    }
}

// An id that is not stored returns no error and logs nothing, so only the log tells a replacement
// from a miss.
std::optional<ProfileError> FakeProfileManager::replace(const CardProfile& profile) {
    if (replaceRefusal) {
        log_.push_back(type_.description() + " refuse " + profile.nameVal);
        return replaceRefusal;
    }
    for (CardProfile& stored : profiles_) {
        if (stored.id == profile.id) {
            stored = profile;
            log_.push_back(type_.description() + " replace " + profile.nameVal);
        }
    }
    return std::nullopt;
}

void FakeProfileManager::syncProfileToDevice(const CardProfile& profile) {
    log_.push_back(type_.description() + " sync " + profile.nameVal);
}

void FakeProfileManager::profilesDidUpdate() {
    log_.push_back(type_.description() + " updated");
}

ProfilePtr FakeProfileManager::profileObject(const CardProfile& profile) const {
    // Inserts an empty pointer on first request and fills it below; later calls return the same
    // object, so edits to it persist. A replace() does not refresh it.
    ProfilePtr& object = profileObjects[profile.id];
    if (!object) {
        const ProfileClass* recordClass = deviceDetailRoute(type_).profileClass;
        object = recordClass->make(type_, recordClass->makeName(profile.nameVal));
        // save() files objects by their id, so it must equal the key used here.
        object->id = profile.id;
    }
    return object;
}

bool FakeProfileManager::save(const ProfilePtr& profile) {
    if (!profile) {
        return false;
    }
    profileObjects[profile->id] = profile;
    log_.push_back(type_.description() + " save " + profile->nameVal);
    return true;
}

void FakeProfileManager::keepRecordAside(const nlohmann::json& record) {
    keptRecords.push_back(record);
    // A missing name is logged as empty text; the record itself must be a JSON object, or value()
    // throws.
    log_.push_back(type_.description() + " keep aside " + record.value("nameVal", ""));
}

// Prepares a test's starting state: unlike add(), it logs nothing and leaves the last profile
// alone.
CardProfile FakeProfileManager::addCustom(const std::string& name) {
    CardProfile record{type_.description() + "-custom-" + std::to_string(nextId_++), name, type_};
    profiles_.push_back(record);
    return record;
}

// Gives the first match. The reference points into the profile vector, so adding or removing
// profiles can invalidate it.
const CardProfile& FakeProfileManager::byName(const std::string& name) const {
    for (const CardProfile& profile : profiles_) {
        if (profile.nameVal == name) {
            return profile;
        }
    }
    throw std::out_of_range("no profile named " + name);
}

DeviceProfileManager* FakeProfileDirectory::managerFor(DeviceType type) {
    // Keyed by the type's text, so repeated requests give the same manager, which the directory
    // owns.
    auto& slot = managers_[type.description()];
    if (!slot) {
        slot = std::make_unique<FakeProfileManager>(type, presetsFor(type), log);
    }
    return slot.get();
}

}  // namespace quorvel::testing
