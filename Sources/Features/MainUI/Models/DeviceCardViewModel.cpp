/*
 * Keeps the profile list of one device card in step with the device type's profile manager. The
 * list is built from the manager on first use and then edited in place, so a stored change has to
 * be made in both. A new profile passes through newProfile, which checks the name and stores a
 * copy, and then appendProfile, which lists that copy and marks it current. The default names and
 * pictures at the end depend on the device type alone.
 */
#include "Features/MainUI/Models/DeviceCardViewModel.h"

#include <algorithm>

#include "Common/UIKit/Localization.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetLineEntry.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

// Without a manager the card simply has no preset names to recognise.
std::vector<PresetName> presetsOf(DeviceProfileManager* manager) {
    return manager != nullptr ? manager->presetNames() : std::vector<PresetName>{};
}

}  // namespace

// The initialisers build on each other in the order the members are declared: the manager is
// looked up through device_, since `device` has been moved from by then, and names_ reads the
// manager. The device must not be null; a null directory leaves the card without a manager.
DeviceCardViewModel::DeviceCardViewModel(DeviceMetadataPtr device, ProfileDirectory* directory)
    : device_(std::move(device)),
      manager_(directory != nullptr ? directory->managerFor(device_->type()) : nullptr),
      names_(presetsOf(manager_)) {}

const std::vector<DeviceProfileEntry>& DeviceCardViewModel::profiles() {
    if (!profiles_) {
        makeProfiles();
    }
    return *profiles_;
}

void DeviceCardViewModel::makeProfiles() {
    // The list is created before the manager is checked, so profiles() can dereference it even
    // without a manager, and an empty result is not built again.
    profiles_.emplace();
    if (manager_ == nullptr) {
        return;
    }
    const std::optional<std::string> lastId = manager_->lastProfileId();
    bool anyCurrent = false;
    for (const CardProfile& profile : manager_->profiles()) {
        const bool current = lastId && *lastId == profile.id;
        anyCurrent = anyCurrent || current;
        profiles_->push_back(std::make_shared<DeviceProfileViewModel>(profile, current, false));
    }
    // The default preset is only a fallback. With profiles A and B and a last id of B, B is
    // already marked and this returns; with a last id that matches neither, the loop below marks
    // the first entry bearing the default name.
    if (anyCurrent) {
        return;
    }
    for (const DeviceProfileEntry& entry : *profiles_) {
        if (names_.isDefault(entry->profile.nameVal)) {
            entry->isCurrent = true;
            return;
        }
    }
}

DeviceProfileEntry DeviceCardViewModel::currentEntry() {
    for (const DeviceProfileEntry& entry : profiles()) {
        if (entry->isCurrent) {
            return entry;
        }
    }
    return nullptr;
}

std::optional<CardProfile> DeviceCardViewModel::currentProfile() {
    if (DeviceProfileEntry entry = currentEntry()) {
        return entry->profile;
    }
    return std::nullopt;
}

// Compares the names as shown, not the raw stored ones, because the typed text is what the user
// sees in the list.
bool DeviceCardViewModel::hasProfile(const QString& displayName) {
    return std::any_of(profiles().begin(), profiles().end(), [&](const DeviceProfileEntry& entry) {
        return this->displayName(entry->profile) == displayName;
    });
}

ProfileNameProblem DeviceCardViewModel::checkName(const QString& name) {
    if (name.trimmed().isEmpty()) {
        return ProfileNameProblem::empty;
    }
    // Tested before the list, so a preset's name is reported as `preset` even when an entry also
    // shows it.
    if (names_.isPresetName(name)) {
        return ProfileNameProblem::preset;
    }
    if (hasProfile(name)) {
        return ProfileNameProblem::taken;
    }
    return ProfileNameProblem::none;
}

NewProfileOutcome DeviceCardViewModel::newProfile(const QString& typed) {
    const QString name = typed.trimmed();
    const ProfileNameProblem problem = checkName(name);
    if (problem == ProfileNameProblem::empty) {
        return {NewProfileOutcome::Result::leaveNameEntry, problem, std::nullopt};
    }
    if (problem != ProfileNameProblem::none) {
        return {NewProfileOutcome::Result::refuse, problem, std::nullopt};
    }
    // The copy needs a source, so a card with no current profile creates nothing and ends name
    // entry without reporting a problem.
    const std::optional<CardProfile> current = currentProfile();
    if (!current || manager_ == nullptr) {
        logWarning("No current profile to copy for a new profile");
        return {NewProfileOutcome::Result::leaveNameEntry, ProfileNameProblem::none, std::nullopt};
    }
    CardProfileCopy copy = manager_->duplicate(*current, name.toStdString());
    if (!copy.profile) {
        // Any failure other than noRoom is reported as a preset name.
        return {NewProfileOutcome::Result::refuse,
                copy.error == ProfileError::noRoom ? ProfileNameProblem::noRoom
                                                   : ProfileNameProblem::preset,
                std::nullopt};
    }
    return {NewProfileOutcome::Result::create, ProfileNameProblem::none, std::move(copy.profile)};
}

RenameOutcome DeviceCardViewModel::rename(const DeviceProfileEntry& entry, const QString& typed) {
    if (!entry || !isCustom(entry->profile)) {
        return {};
    }
    const QString name = typed.trimmed();
    // Has to come before checkName, which would find this very entry in the list and report its
    // own name as taken.
    if (name == displayName(entry->profile)) {
        return {};
    }
    if (const ProfileNameProblem problem = checkName(name); problem != ProfileNameProblem::none) {
        return {RenameOutcome::Result::refuse, problem};
    }
    // The entry takes the new name first because replace is handed the entry's own profile; the
    // old raw name is kept so a refusal can put it back.
    const std::string previous = entry->profile.nameVal;
    entry->rename(name.toStdString());
    if (manager_ == nullptr) {
        return {RenameOutcome::Result::renamed, ProfileNameProblem::none};
    }
    const std::optional<ProfileError> error = manager_->replace(entry->profile);
    if (error == ProfileError::noRoom || error == ProfileError::presetName) {
        entry->rename(previous);
        return {RenameOutcome::Result::refuse, error == ProfileError::noRoom
                                                   ? ProfileNameProblem::noRoom
                                                   : ProfileNameProblem::preset};
    }
    return {RenameOutcome::Result::renamed, ProfileNameProblem::none};
}

DeleteOutcome DeviceCardViewModel::deletion(const DeviceProfileEntry& entry) {
    // Compares ids rather than entries, so another entry object for the current profile is refused
    // too. A null entry yields `confirm`, and deleteProfile then ignores it.
    const std::optional<CardProfile> current = currentProfile();
    return entry && current && current->id == entry->profile.id ? DeleteOutcome::refuseCurrent
                                                                : DeleteOutcome::confirm;
}

DeviceProfileEntry DeviceCardViewModel::appendProfile(const CardProfile& profile) {
    auto entry = std::make_shared<DeviceProfileViewModel>(profile, false, false);
    // Makes sure the list exists before the push. After newProfile it already does, built by
    // checkName before the copy was stored, so the copy is not in it yet and has to be added here.
    profiles();
    profiles_->push_back(entry);
    isCreateNewProfileMode = false;
    markCurrent(entry);
    return entry;
}

void DeviceCardViewModel::deleteProfile(const DeviceProfileEntry& entry) {
    if (!entry) {
        return;
    }
    profiles();
    const auto found = std::find_if(
        profiles_->begin(), profiles_->end(),
        [&](const DeviceProfileEntry& other) { return other->profile.id == entry->profile.id; });
    // An id that is not in the list ends here, before the manager is asked to remove anything.
    if (found == profiles_->end()) {
        return;
    }
    profiles_->erase(found);
    if (manager_ != nullptr) {
        manager_->remove(entry->profile);
    }
}

// Changes only the marks in this list and does not tell the manager. A null entry matches none, so
// it clears every mark.
void DeviceCardViewModel::markCurrent(const DeviceProfileEntry& entry) {
    for (const DeviceProfileEntry& other : profiles()) {
        other->isCurrent = other == entry;
    }
}

QString DeviceCardViewModel::displayName(const CardProfile& profile) const {
    return names_.displayName(profile.nameVal);
}

bool DeviceCardViewModel::isCustom(const CardProfile& profile) const {
    return names_.isCustom(profile.nameVal);
}

QString DeviceCardViewModel::deviceName() const {
    if (device_->customName()) {
        return QString::fromStdString(*device_->customName());
    }
    return defaultName(device_->type());
}

// The type's raw byte picks the name. For a mouse only the lowest bit counts: 0x03 is odd and
// gives Tamber. For a keyboard the low six bits count: 0x41 masked with 0x3F is 1, giving Corvane,
// while 2 and above fall to Tamber.
QString DeviceCardViewModel::defaultName(DeviceType type) {
    const std::uint8_t byte = type.rawValue();
    switch (type.kind()) {
        case DeviceKind::headset: {
            const HeadsetLineCard& card = headsetLineCard(type);
            return L(card.nameKey, card.name);
        }
        case DeviceKind::mouse:
            return (byte & 0x01U) != 0 ? L("default_name_mouse_tamber", "Tamber Mice")
                                       : L("default_name_mouse_corvane", "Corvane Mice");
        case DeviceKind::keyboard:
            switch (byte & 0x3FU) {
                case 0:
                    return L("default_name_keyboard_pallix", "Pallix Keyboard");
                case 1:
                    return L("default_name_keyboard_corvane", "Corvane Keyboard");
                default:
                    return L("default_name_keyboard_tamber", "Tamber Keyboard");
            }
    }
    return {};
}

// Uses the same masks and cases as defaultName; change both together, or a card's picture and
// default name will disagree.
std::string DeviceCardViewModel::defaultImage(DeviceType type) {
    const std::uint8_t byte = type.rawValue();
    switch (type.kind()) {
        case DeviceKind::headset:
            return std::string(headsetLineCard(type).image);
        case DeviceKind::mouse:
            return (byte & 0x01U) != 0 ? "img_device_card_mouse_tamber"
                                       : "img_device_card_mouse_corvane";
        case DeviceKind::keyboard:
            switch (byte & 0x3FU) {
                case 0:
                    return "img_device_card_keyboard_pallix";
                case 1:
                    return "img_device_card_keyboard_corvane";
                default:
                    return "img_device_card_keyboard_tamber";
            }
    }
    return {};
}

}  // namespace quorvel
