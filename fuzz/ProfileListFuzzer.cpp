// Feeds arbitrary text to a profile manager as its stored profile list. Whatever the text, the
// manager must load, keep every record it cannot write back unchanged under the list's "_corrupt"
// key, and store a list that a second manager reads back as it is, with nothing left to repair.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Features/Manager/Profiles/ProfileManagersManager.h"
#include "Ports/SettingsStore.h"

namespace {

using namespace quorvel;

// Every device type that has a profile manager.
constexpr std::array<DeviceType, 7> profileDeviceTypes{
    DeviceType::headset(HeadsetSubtype::corvane), DeviceType::headset(HeadsetSubtype::pallix),
    DeviceType::headset(HeadsetSubtype::rondel3), DeviceType::headset(HeadsetSubtype::tamber),
    DeviceType::mouse(MouseSubtype::corvane),     DeviceType::mouse(MouseSubtype::tamber),
    DeviceType::keyboard(KeyboardSubtype::pallix)};

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

nlohmann::json storedListOf(const ProfileManagerBase& manager) {
    nlohmann::json list = nlohmann::json::array();
    for (const ProfilePtr& profile : manager.profiles()) {
        list.push_back(profile->toJson());
    }
    return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const DeviceType type = profileDeviceTypes[data[0] % profileDeviceTypes.size()];
    const std::string key = ProfileManagerBase::profilesKey(type);
    const std::string stored(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto noSender = [](HeadsetSubtype) { return std::shared_ptr<HeadsetCommandSender>(); };

    InMemorySettingsStore settings;
    settings.setValue(key, stored);
    ProfileManagersManager first(settings, nullptr, noSender);
    const ProfileManagerBase& loaded = first.manager(type);
    require(!loaded.profiles().empty());
    const ProfileLoadReport& report = loaded.loadReport();
    if (report.unreadable || report.skippedRecords > 0 || report.changedRecords > 0) {
        require(report.setAsideKey.has_value());
        require(settings.value(*report.setAsideKey) == nlohmann::json(stored));
    }

    // What was stored again is read back whole: the same list, nothing set aside.
    const std::optional<nlohmann::json> rewritten = settings.value(key);
    require(rewritten && rewritten->is_string());
    InMemorySettingsStore again;
    again.setValue(key, *rewritten);
    ProfileManagersManager second(again, nullptr, noSender);
    const ProfileManagerBase& reloaded = second.manager(type);
    require(!reloaded.loadReport().setAsideKey);
    require(storedListOf(reloaded) == storedListOf(loaded));
    return 0;
}
