/*
 * Finds or makes the one manager of each device type and gives every caller the same object. The
 * look-ups by line search managers_ through find() first, and only on a miss construct a manager
 * over the shared store_ and append it; both manager() overloads just route to them. The
 * process-wide pointer that shared() reads is set and cleared by SharedProfileManagers.
 */
#include "Features/Manager/Profiles/ProfileManagersManager.h"

#include <cassert>
#include <stdexcept>

#include "Device/Headset/Common/HeadsetLineRegistry.h"
#include "Features/Manager/Profiles/Headset/HeadsetLineProfiles.h"
#include "Features/Manager/Profiles/Keyboard/KPX_ProfileManager.h"
#include "Features/Manager/Profiles/Mouse/MouseProfileManagers.h"
#include "Utils/Log.h"

namespace quorvel {

ProfileManagersManager::ProfileManagersManager(SettingsStore& settings, RunLoop* runLoop,
                                               HeadsetCommandSenderProvider senders)
    : store_(settings, runLoop), senders_(std::move(senders)) {}

// Members are destroyed in reverse order of declaration, so the managers go before store_, which
// they hold by reference.
ProfileManagersManager::~ProfileManagersManager() = default;

namespace {
ProfileManagersManager* installedRegistry = nullptr;
}

ProfileManagersManager& ProfileManagersManager::shared() {
    if (installedRegistry == nullptr) {
        throw std::logic_error("no profile managers installed");
    }
    return *installedRegistry;
}

SharedProfileManagers::SharedProfileManagers(SettingsStore& settings, RunLoop* runLoop,
                                             HeadsetCommandSenderProvider senders)
    : registry_(settings, runLoop, std::move(senders)) {
    assert(installedRegistry == nullptr && "a shared profile registry is installed already");
    installedRegistry = &registry_;
}

SharedProfileManagers::~SharedProfileManagers() {
    if (installedRegistry == &registry_) {
        // Cleared so that a later shared() throws instead of giving a reference to a destroyed
        // registry.
        installedRegistry = nullptr;
    }
}

// Matches both the class of the kind and the type's text, so the caller needs no further cast;
// null means none has been made yet.
template <typename Kind>
Kind* ProfileManagersManager::find(DeviceType type) const {
    const std::string wanted = type.description();
    for (const auto& manager : managers_) {
        auto* ofKind = dynamic_cast<Kind*>(manager.get());
        if (ofKind != nullptr && ofKind->type().description() == wanted) {
            return ofKind;
        }
    }
    return nullptr;
}

AnyHeadsetProfileManager& ProfileManagersManager::headsetManager(HeadsetSubtype line) {
    const DeviceType type = DeviceType::headset(line);
    if (auto* found = find<AnyHeadsetProfileManager>(type)) {
        return *found;
    }
    // The provider may be empty; the manager then gets a null sender.
    std::shared_ptr<HeadsetCommandSender> sender = senders_ ? senders_(line) : nullptr;
    std::unique_ptr<AnyHeadsetProfileManager> made;
    // The line is a run-time value, but the manager class takes it as a template argument. The
    // lambda must have run before made is dereferenced below.
    withHeadsetLine(line, [&]<HeadsetSubtype Line>() {
        made = std::make_unique<HeadsetProfileManagerOf<Line>>(type, store_, std::move(sender));
    });
    // Taken before the move, which leaves made null. It stays valid as managers_ grows, because
    // the vector moves the pointers and not the managers.
    AnyHeadsetProfileManager& manager = *made;
    managers_.push_back(std::move(made));
    return manager;
}

AnyMouseProfileManager& ProfileManagersManager::mouseManager(MouseSubtype line) {
    const DeviceType type = DeviceType::mouse(line);
    if (auto* found = find<AnyMouseProfileManager>(type)) {
        return *found;
    }
    std::unique_ptr<AnyMouseProfileManager> made;
    if (line == MouseSubtype::tamber) {
        made = std::make_unique<MTB_ProfileManager>(type, store_);
    } else {
        made = std::make_unique<MCV_ProfileManager>(type, store_);
    }
    AnyMouseProfileManager& manager = *made;
    managers_.push_back(std::move(made));
    return manager;
}

AnyKeyboardProfileManager& ProfileManagersManager::keyboardManager(KeyboardSubtype line) {
    const DeviceType type = DeviceType::keyboard(line);
    if (auto* found = find<AnyKeyboardProfileManager>(type)) {
        return *found;
    }
    auto made = std::make_unique<KPX_ProfileManager>(type, store_);
    AnyKeyboardProfileManager& manager = *made;
    managers_.push_back(std::move(made));
    return manager;
}

ProfileManagerBase& ProfileManagersManager::manager(DeviceType type) {
    switch (type.kind()) {
        case DeviceKind::headset:
            return headsetManager(type.headsetSubtype());
        case DeviceKind::keyboard:
            return keyboardManager(type.keyboardSubtype());
        case DeviceKind::mouse:
            return mouseManager(type.mouseSubtype());
    }
    return headsetManager(type.headsetSubtype());
}

// Makes the manager if needed, like the look-up it goes through; null comes only from a type text
// that cannot be read.
ProfileManagerBase* ProfileManagersManager::manager(const Profile& profile) {
    const std::optional<DeviceType> type = profile.type();
    if (!type) {
        logError("❌typeVal中存储了错误的数据: \"" + profile.typeVal + "\" (profile " + profile.id +
                 ")❌");
        return nullptr;
    }
    return &manager(*type);
}

void ProfileManagersManager::flushPendingWrites() {
    // One flush is enough, as the managers are all made over this store.
    store_.flush();
}

}  // namespace quorvel
