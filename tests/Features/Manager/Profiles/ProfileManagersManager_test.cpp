/*
 * Checks that the registry makes a manager at the first look-up of its device type, returns that
 * same object afterwards and reads its profile list from the settings once. The fixture hands the
 * registry a store that counts reads and a factory that remembers each headset sender, so a test
 * looks managers up and then inspects counts, stored lists and recorded frames. The last test
 * works without the fixture and ties the shared registry to the lifetime of the object that
 * installs it.
 */
#include "Features/Manager/Profiles/ProfileManagersManager.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "Features/Manager/Profiles/Headset/HeadsetLineProfiles.h"
#include "Features/Manager/Profiles/Keyboard/KPX_ProfileManager.h"
#include "Features/Manager/Profiles/Mouse/MouseProfileManagers.h"
#include "Support/RecordingHeadsetCommandSender.h"

namespace quorvel {
namespace {

using nlohmann::json;

// Counts the reads of each key, to tell whether a look-up loaded a list again.
class CountingSettingsStore final : public SettingsStore {
  public:
    std::optional<json> value(std::string_view key) const override {
        // Counted before the look-up, so a read that finds nothing counts as well. A key not seen
        // before starts at 0.
        ++reads[std::string(key)];
        return inner.value(key);
    }
    void setValue(std::string_view key, json value) override {
        inner.setValue(key, std::move(value));
    }
    void removeValue(std::string_view key) override { inner.removeValue(key); }
    bool synchronize() override { return inner.synchronize(); }

    // Public so that a test can look into the store without raising the counts it is about to
    // check.
    InMemorySettingsStore inner;
    // Mutable because value() is const and still has to count.
    mutable std::map<std::string, int> reads;
};

class ProfileManagersManagerTest : public ::testing::Test {
  protected:
    CountingSettingsStore settings;
    std::map<HeadsetSubtype, std::shared_ptr<test::RecordingHeadsetCommandSender>> senders;
    // Must stay declared after settings and senders: members are built in order and destroyed in
    // reverse, and the registry works over the first while its factory writes to the second. The
    // factory keeps a shared pointer to each sender, so its frames stay readable while the
    // registry uses it.
    ProfileManagersManager registry{settings, nullptr, [this](HeadsetSubtype line) {
                                        auto sender =
                                            std::make_shared<test::RecordingHeadsetCommandSender>();
                                        senders[line] = sender;
                                        return sender;
                                    }};
};

TEST_F(ProfileManagersManagerTest, EachDeviceTypeHasOneManagerUnderItsOwnKeys) {
    struct Case {
        DeviceType type;
        std::string key;
        std::uint8_t byte;
        // The lambdas below capture nothing and so convert to this plain function pointer. They
        // cast a pointer, since a failed cast then gives null instead of throwing.
        bool (*isLineManager)(const ProfileManagerBase&);
    };
    const std::vector<Case> cases{
        {DeviceType::headset(HeadsetSubtype::corvane), "profiles_type_headset_corvane_v0", 0x00,
         [](const ProfileManagerBase& m) {
             return dynamic_cast<const HCV_ProfileManager*>(&m) != nullptr;
         }},
        {DeviceType::headset(HeadsetSubtype::pallix), "profiles_type_headset_pallix_v0", 0x01,
         [](const ProfileManagerBase& m) {
             return dynamic_cast<const HPX_ProfileManager*>(&m) != nullptr;
         }},
        {DeviceType::headset(HeadsetSubtype::rondel3), "profiles_type_headset_rondel3_v0", 0x02,
         [](const ProfileManagerBase& m) {
             return dynamic_cast<const HRD_ProfileManager*>(&m) != nullptr;
         }},
        {DeviceType::headset(HeadsetSubtype::tamber), "profiles_type_headset_tamber_v0", 0x03,
         [](const ProfileManagerBase& m) {
             return dynamic_cast<const HTB_ProfileManager*>(&m) != nullptr;
         }},
        {DeviceType::mouse(MouseSubtype::corvane), "profiles_type_mouse_corvane_v0", 0x80,
         [](const ProfileManagerBase& m) {
             return dynamic_cast<const MCV_ProfileManager*>(&m) != nullptr;
         }},
        {DeviceType::mouse(MouseSubtype::tamber), "profiles_type_mouse_tamber_v0", 0x81,
         [](const ProfileManagerBase& m) {
             return dynamic_cast<const MTB_ProfileManager*>(&m) != nullptr;
         }},
        {DeviceType::keyboard(KeyboardSubtype::pallix), "profiles_type_keyboard_pallix_v0", 0x40,
         [](const ProfileManagerBase& m) {
             // The three keyboard lines share one manager class, so this check cannot tell them
             // apart; the byte and the key do.
             return dynamic_cast<const KPX_ProfileManager*>(&m) != nullptr;
         }},
        {DeviceType::keyboard(KeyboardSubtype::corvane), "profiles_type_keyboard_corvane_v0", 0x41,
         [](const ProfileManagerBase& m) {
             return dynamic_cast<const KPX_ProfileManager*>(&m) != nullptr;
         }},
        {DeviceType::keyboard(KeyboardSubtype::tamber), "profiles_type_keyboard_tamber_v0", 0x42,
         [](const ProfileManagerBase& m) {
             return dynamic_cast<const KPX_ProfileManager*>(&m) != nullptr;
         }},
    };
    for (const Case& c : cases) {
        ProfileManagerBase& first = registry.manager(c.type);
        EXPECT_TRUE(c.isLineManager(first)) << c.key;
        EXPECT_EQ(first.type().rawValue(), c.byte) << c.key;
        EXPECT_EQ(ProfileManagerBase::profilesKey(first.type()), c.key) << c.key;
        // Looks in the inner store to leave the count alone. The first look-up has already written
        // the list back.
        EXPECT_TRUE(settings.inner.value(c.key)) << c.key;
        EXPECT_EQ(settings.reads[c.key], 1) << c.key;

        // The same address together with an unchanged count shows that the second look-up neither
        // made a manager nor loaded the list again.
        EXPECT_EQ(&registry.manager(c.type), &first) << c.key;
        EXPECT_EQ(settings.reads[c.key], 1) << c.key;
    }
    EXPECT_EQ(registry.managers().size(), cases.size());
    // The byte a caller holds picks the same manager.
    EXPECT_EQ(&registry.manager(DeviceType::fromByte(0x41)),
              &registry.keyboardManager(KeyboardSubtype::corvane));
}

TEST_F(ProfileManagersManagerTest, LookUpsSkipManagersOfOtherKinds) {
    ProfileManagerBase& headset = registry.headsetManager(HeadsetSubtype::corvane);
    ProfileManagerBase& corvaneMouse = registry.mouseManager(MouseSubtype::corvane);
    EXPECT_NE(&headset, &corvaneMouse);
    EXPECT_EQ(corvaneMouse.type().description(), "type_mouse_corvane");

    ProfileManagerBase& tamberMouse = registry.mouseManager(MouseSubtype::tamber);
    // Managers are listed in the order of their first look-up. The size is asserted first because
    // index 2 is read next.
    ASSERT_EQ(registry.managers().size(), 3U);
    EXPECT_EQ(registry.managers()[2].get(), &tamberMouse);
    EXPECT_EQ(registry.managers()[0].get(), &headset);

    EXPECT_EQ(settings.reads["profiles_type_mouse_corvane_v0"], 1);
    EXPECT_EQ(settings.reads["profiles_type_headset_corvane_v0"], 1);
}

TEST_F(ProfileManagersManagerTest, AProfileFindsTheManagerOfItsDeviceType) {
    auto& rondel = registry.headsetManager(HeadsetSubtype::rondel3);
    const ProfilePtr profile = rondel.profiles().front();
    EXPECT_EQ(registry.manager(*profile), &rondel);
    EXPECT_EQ(profile->type()->rawValue(), 0x02);

    // A type name that matches no device gives null, not an exception or some other line's
    // manager.
    HRD_Profile stray;
    stray.typeVal = "type_headset_unknown";
    EXPECT_EQ(registry.manager(stray), nullptr);

    // Each headset manager pushes through its own line's device manager.
    rondel.syncProfileToDevice(*profile);
    // at() fails the test if the factory was never called for this line, where [] would add a null
    // sender and then dereference it.
    EXPECT_EQ(senders.at(HeadsetSubtype::rondel3)->frames.size(), 8U);
}

// The shared registry is the one installed now, and none once its installation goes with the
// settings it was made over: no screen can reach those settings after them.
TEST(SharedProfileManagersTest, TheSharedRegistryIsTheInstalledOneAndGoesWithIt) {
    // Declared outside the inner block so that the settings outlive the registry made over them.
    InMemorySettingsStore settings;
    {
        SharedProfileManagers installed(settings, nullptr, {});
        EXPECT_EQ(&ProfileManagersManager::shared(), &installed.registry());
    }
    EXPECT_THROW(ProfileManagersManager::shared(), std::logic_error);
}

}  // namespace
}  // namespace quorvel
