/*
 * Runs the profile managers against in-memory settings and compares the list a manager holds with
 * the JSON it stores. Constructing a manager already loads, repairs and rewrites the list, so most
 * tests put raw data under the storage key first, construct, then call one operation and look at
 * the list, the stored text, the set-aside copy, the delegate and the sent frames. Changes travel
 * from the manager through a ProfileStore to the settings. Without a run loop they arrive during
 * the call, and with one they wait for its timers, which the last two tests move forward by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Features/Common/Core/DurableSettingsStore.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "Features/Manager/Profiles/Headset/HeadsetLineProfiles.h"
#include "Features/Manager/Profiles/Keyboard/KPX_ProfileManager.h"
#include "Features/Manager/Profiles/Mouse/MouseProfileManagers.h"
#include "Features/Manager/Profiles/ProfileManagersManager.h"
#include "Ports/SettingsStore.h"
#include "Support/FillableSettingsStore.h"
#include "Support/ManualRunLoop.h"
#include "Support/RecordingHeadsetCommandSender.h"
#include "Support/ScratchFolder.h"
#include "Support/StoredProfiles.h"

namespace quorvel {
namespace {

using nlohmann::json;
using std::chrono::milliseconds;

const DeviceType corvaneHeadset = DeviceType::headset(HeadsetSubtype::corvane);
// The keys are spelled out here, not built by the manager, so a change of their format, which
// would leave stored lists behind, makes these tests fail.
const std::string corvaneKey = "profiles_type_headset_corvane_v0";
const std::string corvaneLastKey = "last_profile_id_type_headset_corvane_v0";

class CountingDelegate final : public HCV_ProfileManagerUpdateDelegate {
  public:
    void profileManagerDidUpdate(HCV_ProfileManager&) override { ++calls; }
    int calls = 0;
};

using testing::FillableSettingsStore;
using testing::storedProfiles;

std::vector<std::string> namesOf(const std::vector<ProfilePtr>& profiles) {
    std::vector<std::string> names;
    for (const ProfilePtr& profile : profiles) {
        names.push_back(profile->nameVal);
    }
    return names;
}

std::vector<std::string> idsOf(const std::vector<ProfilePtr>& profiles) {
    std::vector<std::string> ids;
    for (const ProfilePtr& profile : profiles) {
        ids.push_back(profile->id);
    }
    return ids;
}

// Reading with at() throws when a stored object has no id, so a malformed record fails the test
// instead of passing as an empty id.
std::vector<std::string> idsOf(const json& array) {
    std::vector<std::string> ids;
    for (const json& object : array) {
        ids.push_back(object.at("id").get<std::string>());
    }
    return ids;
}

// Gives only the fields that identify a record. Absent settings take their defaults and do not
// count as damage, so a list of such records is only set aside when something else is wrong with
// it.
json storedRecord(const std::string& id, const std::string& name,
                  const std::string& type = "type_headset_corvane") {
    return json{{"id", id}, {"nameVal", name}, {"typeVal", type}};
}

class ProfileManagerTest : public ::testing::Test {
  protected:
    // The constructor loads and may write, so data meant to be found has to be stored before this
    // call. The delegate is attached afterwards and therefore counts no update from loading.
    std::unique_ptr<HCV_ProfileManager> makeCorvane() {
        auto manager = std::make_unique<HCV_ProfileManager>(corvaneHeadset, store, sender);
        manager->delegate = delegate;
        return manager;
    }
    void storeRaw(const std::string& key, const json& value) { settings.setValue(key, value); }

    // Has to stay declared ahead of the store, which is constructed from it: members are built in
    // the order of their declaration.
    InMemorySettingsStore settings;
    // The null run loop makes a change reach the settings before the call returns, so the tests
    // can read them straight after an operation.
    ProfileStore store{settings, nullptr};
    std::shared_ptr<test::RecordingHeadsetCommandSender> sender =
        std::make_shared<test::RecordingHeadsetCommandSender>();
    std::shared_ptr<CountingDelegate> delegate = std::make_shared<CountingDelegate>();
};

TEST_F(ProfileManagerTest, FirstStartStoresThePresetsWithTheLineDefaults) {
    const auto manager = makeCorvane();
    ASSERT_EQ(namesOf(manager->profiles()),
              (std::vector<std::string>{"default", "gaming", "work"}));
    for (const ProfilePtr& profile : manager->profiles()) {
        // A cast to a reference throws when the profile is of another class, so this line also
        // checks the record class.
        const auto& hcv = dynamic_cast<const HCV_Profile&>(*profile);
        EXPECT_EQ(hcv.micVolume, 255);
        EXPECT_EQ(hcv.typeVal, "type_headset_corvane");
    }
    const json stored = storedProfiles(settings, corvaneKey);
    ASSERT_TRUE(stored.is_array());
    // The presets get their ids at the first start. Unless these same ids are stored at once, the
    // next start would make new ones and a remembered last profile id would match nothing.
    EXPECT_EQ(idsOf(stored), idsOf(manager->profiles()));
    EXPECT_GE(settings.synchronizeCount(), 1);
    EXPECT_FALSE(manager->loadReport().setAsideKey);
    EXPECT_EQ(manager->currentProfile()->nameVal, "default");
    // Loading chooses a current profile but sends nothing to the headset.
    EXPECT_TRUE(sender->frames.empty());
}

TEST_F(ProfileManagerTest, LoadingPutsThePresetsFirstAndKeepsTheUserProfilesInOrder) {
    // Stored as P, G, D, Q, E and loaded as D, G, a new "work", P, Q. The first record named
    // "default" becomes the preset, E is dropped as the second, and the missing "work" is created,
    // so the count is five again.
    const json original = json::array({storedRecord("P", "Commute"), storedRecord("G", "gaming"),
                                       storedRecord("D", "default"), storedRecord("Q", "Calls"),
                                       storedRecord("E", "default")});
    storeRaw(corvaneKey, original.dump());
    const auto manager = makeCorvane();

    const std::vector<ProfilePtr>& profiles = manager->profiles();
    ASSERT_EQ(profiles.size(), 5U);
    EXPECT_EQ(profiles[0]->id, "D");
    EXPECT_EQ(profiles[1]->id, "G");
    EXPECT_EQ(profiles[2]->nameVal, "work");
    EXPECT_NE(profiles[2]->id, "E");
    EXPECT_EQ(profiles[3]->id, "P");
    EXPECT_EQ(profiles[4]->id, "Q");
    EXPECT_EQ(idsOf(storedProfiles(settings, corvaneKey)), idsOf(profiles));

    // The second "default" was never the user's to see, but nothing is dropped without a copy.
    ASSERT_EQ(manager->loadReport().setAsideKey, corvaneKey + "_corrupt");
    EXPECT_EQ(settings.value(corvaneKey + "_corrupt"), json(original.dump()));
}

TEST_F(ProfileManagerTest, UnreadableStoredDataIsKeptAsideBeforeThePresetsAreStored) {
    // The cases are text that does not parse, text that parses to something other than a list, a
    // bare number, and a single record that is not inside a list.
    const std::vector<json> unreadable{json("[{\"id\": \"P\", "), json("{\"not\": \"a list\"}"),
                                       json(42), json{{"id", "P"}}};
    for (const json& stored : unreadable) {
        InMemorySettingsStore fresh;
        ProfileStore freshStore(fresh, nullptr);
        fresh.setValue(corvaneKey, stored);
        // Occupies the first set-aside key, so the new copy must go under the next free one,
        // ending in "_2", and leave the earlier copy as it was.
        fresh.setValue(corvaneKey + "_corrupt", "an earlier copy");
        const HCV_ProfileManager manager(corvaneHeadset, freshStore, nullptr);

        EXPECT_TRUE(manager.loadReport().unreadable) << stored.dump();
        EXPECT_EQ(namesOf(manager.profiles()),
                  (std::vector<std::string>{"default", "gaming", "work"}));
        EXPECT_EQ(fresh.value(corvaneKey + "_corrupt_2"), stored);
        EXPECT_EQ(fresh.value(corvaneKey + "_corrupt"), json("an earlier copy"));
        EXPECT_EQ(storedProfiles(fresh, corvaneKey).size(), 3U);
    }
}

TEST_F(ProfileManagerTest, StoredTextAfterANulIsKeptAsideOnceAndTheListBeforeItUsed) {
    const json list = json::array({storedRecord("D", "default"), storedRecord("P", "Commute")});
    // The NUL is added as a counted string of length one. Written as a plain literal it would end
    // the text there and nothing would be appended.
    const std::string stored = list.dump() + std::string(1, '\0') + "{\"lost\": 1}";
    storeRaw(corvaneKey, stored);
    {
        const auto manager = makeCorvane();
        EXPECT_TRUE(manager->loadReport().unreadTail);
        EXPECT_EQ(manager->profiles().back()->id, "P");
        // The copy holds the whole stored text, the readable list as well as the tail, so it can
        // be compared or restored without the rewritten value.
        EXPECT_EQ(settings.value(corvaneKey + "_corrupt"), json(stored));
    }
    // What was stored again reads whole: nothing more is kept aside at the next start.
    const auto nextStart = makeCorvane();
    EXPECT_FALSE(nextStart->loadReport().unreadTail);
    EXPECT_FALSE(nextStart->loadReport().setAsideKey);
    EXPECT_EQ(nextStart->profiles().back()->id, "P");

    // A tail of zeros alone is a cut-short write's padding, not data.
    InMemorySettingsStore padded;
    ProfileStore paddedStore(padded, nullptr);
    padded.setValue(corvaneKey, list.dump() + std::string(3, '\0'));
    const HCV_ProfileManager zeroTail(corvaneHeadset, paddedStore, nullptr);
    EXPECT_FALSE(zeroTail.loadReport().unreadTail);
    EXPECT_FALSE(zeroTail.loadReport().setAsideKey);
}

TEST_F(ProfileManagerTest, RecordsOfUnknownOrForeignTypesAreSkippedAndTheRestKept) {
    // Four of the six elements are skipped: the number 5, X with an unknown type, M with a type of
    // another device kind, and T with no type. D and P remain, and the created "gaming" and "work"
    // bring the list to four.
    const json original = json::array(
        {storedRecord("D", "default"), 5, storedRecord("X", "Lost", "type_headset_nowhere"),
         storedRecord("M", "Mouse", "type_mouse_corvane"),
         json{{"id", "T"}, {"nameVal", "No type"}}, storedRecord("P", "Commute")});
    // The list is stored here as a JSON array and not as text. Both forms are read, and the
    // set-aside copy keeps the form it was found in.
    storeRaw(corvaneKey, original);
    const auto manager = makeCorvane();
    EXPECT_EQ(idsOf(manager->profiles())[0], "D");
    EXPECT_EQ(manager->profiles().back()->id, "P");
    EXPECT_EQ(manager->profiles().size(), 4U);
    EXPECT_EQ(manager->loadReport().skippedRecords, 4);
    EXPECT_FALSE(manager->loadReport().unreadable);
    EXPECT_EQ(settings.value(corvaneKey + "_corrupt"), original);
}

TEST_F(ProfileManagerTest, ARecordWithUnreadableValuesIsKeptAsideBeforeItIsRewritten) {
    // The brace depth matters in these values: a list of pairs that start with a string becomes a
    // JSON object, and one more pair of braces around it makes an array holding that object.
    const std::vector<std::pair<std::string, json>> badValues{
        {"wrong type", json{{"micVolume", "loud"}}},
        {"whole number out of range", json{{"micVolume", 1e30}}},
        {"fraction for a whole number", json{{"bass", 1.5}}},
        {"nested value of the wrong type", json{{"controls", {{{"tap2x", true}}}}}},
        {"list element that is no record", json{{"controls", {7}}}},
        {"list element with a field of a newer version",
         json{{"controls", {{{"tap1x", 4}, {"tap4x", 9}}}}}},
    };
    for (const auto& [name, values] : badValues) {
        SCOPED_TRACE(name);
        InMemorySettingsStore fresh;
        ProfileStore freshStore(fresh, nullptr);
        json record = storedRecord("P", "Commute");
        record.update(values);
        const std::string original = json::array({record}).dump();
        fresh.setValue(corvaneKey, original);

        const HCV_ProfileManager manager(corvaneHeadset, freshStore, nullptr);
        // The record is still loaded under its own id. Only the unreadable value is lost from it,
        // which is why the original text has to be set aside before the list is written again.
        EXPECT_EQ(manager.loadReport().changedRecords, 1);
        EXPECT_EQ(manager.profiles().back()->id, "P");
        EXPECT_EQ(manager.loadReport().setAsideKey, corvaneKey + "_corrupt");
        EXPECT_EQ(fresh.value(corvaneKey + "_corrupt"), json(original));
        // The three presets are created in front of the one stored record.
        EXPECT_EQ(storedProfiles(fresh, corvaneKey).size(), 4U);
    }
}

TEST_F(ProfileManagerTest, FieldsOfANewerVersionAreCarriedThroughUnchanged) {
    json record = storedRecord("P", "Commute");
    record["micVolume"] = 100;
    // An unknown field of the record itself is carried along and is no reason for a copy. An
    // unknown field inside an element of "controls" is different: the test above counts that as a
    // changed record.
    record["spatialAudio"] = {{"mode", "room"}, {"levels", {1, 2, 3}}};
    storeRaw(corvaneKey, json::array({record}).dump());
    const auto manager = makeCorvane();
    EXPECT_EQ(manager->loadReport().changedRecords, 0);
    EXPECT_FALSE(manager->loadReport().setAsideKey);

    // An edit of a known field keeps what this version does not know.
    const ProfilePtr profile = manager->profile("P");
    ASSERT_TRUE(profile);
    // The manager shares its profile objects with the caller, so this assignment already changes
    // the profile in the list. The upsert is what gets it stored.
    dynamic_cast<HCV_Profile&>(*profile).micVolume = 40;
    ASSERT_FALSE(manager->upsert(profile));
    const json stored = storedProfiles(settings, corvaneKey).back();
    EXPECT_EQ(stored.at("micVolume"), 40);
    EXPECT_EQ(stored.at("spatialAudio"), record.at("spatialAudio"));
    EXPECT_EQ(settings.value(corvaneKey + "_corrupt"), std::nullopt);
}

TEST_F(ProfileManagerTest, ListOperations) {
    struct Case {
        std::string name;
        // Runs the operation on the list default, gaming, work, C1, C2.
        std::function<void(HCV_ProfileManager&, const ProfilePtr& outsider)> run;
        std::vector<std::string> expectedNames;
        // Decides three checks at once: whether the settings were synchronised, whether the
        // delegate was called exactly once or not at all, and whether the stored JSON had to stay
        // as it was.
        bool stores;
    };
    const std::vector<Case> cases{
        {"upsert a new id appends",
         [](HCV_ProfileManager& m, const ProfilePtr& outsider) {
             // The list operations return an error that tests as false on success. deleteProfile
             // is the exception and returns true when it removed something.
             EXPECT_FALSE(m.upsert(outsider));
         },
         {"default", "gaming", "work", "C1", "C2", "Outsider"},
         true},
        {"upsert a known id keeps its place",
         [](HCV_ProfileManager& m, const ProfilePtr&) {
             // This is the object already in the list, so the upsert finds its id and must not
             // append it a second time.
             auto changed = std::dynamic_pointer_cast<HCV_Profile>(m.profiles()[1]);
             changed->micVolume = 100;
             EXPECT_FALSE(m.upsert(changed));
         },
         {"default", "gaming", "work", "C1", "C2"},
         true},
        {"replace an unknown id does nothing",
         [](HCV_ProfileManager& m, const ProfilePtr& outsider) {
             EXPECT_EQ(m.replace(outsider), ProfileError::notInList);
         },
         {"default", "gaming", "work", "C1", "C2"},
         false},
        {"replace a known id takes its place",
         [](HCV_ProfileManager& m, const ProfilePtr&) {
             auto replacement =
                 std::make_shared<HCV_Profile>(corvaneHeadset, HCV_ProfileName("C3"));
             // Index 3 is the first user profile, C1, behind the three presets. Taking over its id
             // is what lets a separate object replace it and brings the name C3 into that place.
             replacement->id = m.profiles()[3]->id;
             EXPECT_FALSE(m.replace(replacement));
         },
         {"default", "gaming", "work", "C3", "C2"},
         true},
        {"delete an unknown id does nothing",
         [](HCV_ProfileManager& m, const ProfilePtr& outsider) {
             EXPECT_FALSE(m.deleteProfile(*outsider));
         },
         {"default", "gaming", "work", "C1", "C2"},
         false},
        {"delete a known id removes it",
         [](HCV_ProfileManager& m, const ProfilePtr&) {
             EXPECT_TRUE(m.deleteProfile(*m.profiles()[3]));
         },
         {"default", "gaming", "work", "C2"},
         true},
        {"add appends without looking",
         [](HCV_ProfileManager& m, const ProfilePtr& outsider) { EXPECT_FALSE(m.add(outsider)); },
         {"default", "gaming", "work", "C1", "C2", "Outsider"},
         true},
    };
    for (const Case& c : cases) {
        InMemorySettingsStore fresh;
        ProfileStore freshStore(fresh, nullptr);
        // Only the two user records are stored. Loading puts the three presets in front of them,
        // which gives the five names each case starts from.
        fresh.setValue(corvaneKey, json::array({storedRecord("1", "C1"), storedRecord("2", "C2")}));
        HCV_ProfileManager manager(corvaneHeadset, freshStore, sender);
        auto counting = std::make_shared<CountingDelegate>();
        manager.delegate = counting;
        const json before = storedProfiles(fresh, corvaneKey);
        // Taken after construction, because loading writes the presets and synchronises too.
        const int syncsBefore = fresh.synchronizeCount();
        const auto outsider =
            std::make_shared<HCV_Profile>(corvaneHeadset, HCV_ProfileName("Outsider"));

        c.run(manager, outsider);

        EXPECT_EQ(namesOf(manager.profiles()), c.expectedNames) << c.name;
        const json after = storedProfiles(fresh, corvaneKey);
        EXPECT_EQ(idsOf(after), idsOf(manager.profiles())) << c.name;
        EXPECT_EQ(fresh.synchronizeCount() > syncsBefore, c.stores) << c.name;
        EXPECT_EQ(counting->calls, c.stores ? 1 : 0) << c.name;
        if (!c.stores) {
            EXPECT_EQ(after, before) << c.name;
        }
    }
}

TEST_F(ProfileManagerTest, UpsertedSettingsAreStored) {
    const auto manager = makeCorvane();
    auto gaming = std::dynamic_pointer_cast<HCV_Profile>(manager->profiles()[1]);
    gaming->micVolume = 100;
    EXPECT_FALSE(manager->upsert(gaming));
    EXPECT_EQ(storedProfiles(settings, corvaneKey)[1].at("micVolume"), 100);
    // Saving a profile does not make it the current one. Only adding it does, as the next test
    // shows.
    EXPECT_EQ(manager->lastProfileId(), std::nullopt);
}

TEST_F(ProfileManagerTest, AddMakesTheProfileCurrentAndPushesIt) {
    const auto manager = makeCorvane();
    // Makes the copy without putting it into the list. It becomes current, and its id the stored
    // last id, with the add below.
    const ProfileResult copy = manager->duplicate(*manager->currentProfile(), "Evening");
    ASSERT_TRUE(copy);
    EXPECT_FALSE(manager->add(copy.profile));
    EXPECT_EQ(manager->lastProfileId(), copy.profile->id);
    EXPECT_EQ(settings.value(corvaneLastKey), json(copy.profile->id));
    EXPECT_EQ(manager->currentProfile(), copy.profile);
    // The count is exact, so an add that pushed the profile twice, or a load that pushed one,
    // would fail here.
    EXPECT_EQ(sender->frames.size(), 5U);

    manager->setLastProfileId(std::nullopt);
    // Clearing the last id removes the key from the settings and does not store a null under it.
    EXPECT_EQ(settings.value(corvaneLastKey), std::nullopt);
    EXPECT_EQ(manager->lastProfileId(), std::nullopt);
    EXPECT_EQ(manager->currentProfile()->nameVal, "default");
    // An id that matches no profile is no error: the current profile falls back to "default", as
    // it does with no id at all.
    manager->setLastProfileId("no such profile");
    EXPECT_EQ(manager->currentProfile()->nameVal, "default");
}

TEST_F(ProfileManagerTest, DuplicateCopiesTheSettingsUnderANewNameAndId) {
    const auto manager = makeCorvane();
    auto source = std::dynamic_pointer_cast<HCV_Profile>(manager->profiles()[0]);
    source->controls = {{.tap1x = 4, .tap2x = 5, .tap3x = 6}};
    // The source is edited in memory and not saved, so the copy must be taken from the object
    // itself and not from the stored record.
    source->micVolume = 80;

    const ProfileResult result = manager->duplicate(*source, "My Mix");
    ASSERT_TRUE(result);
    const auto copy = std::dynamic_pointer_cast<HCV_Profile>(result.profile);
    EXPECT_EQ(copy->nameVal, "My Mix");
    EXPECT_NE(copy->id, source->id);
    EXPECT_EQ(copy->micVolume, 80);
    EXPECT_EQ(copy->controls, source->controls);
    // Changes a list element in the copy to show that the two profiles do not share their
    // controls.
    copy->controls[0].tap1x = 9;
    EXPECT_EQ(source->controls[0].tap1x, 4);
    EXPECT_EQ(manager->profiles().size(), 3U);

    const MCV_Profile mouseProfile(DeviceType::mouse(MouseSubtype::corvane), MCV_ProfileName("x"));
    // A profile of another record class comes back as an error in the result, not as an exception.
    EXPECT_EQ(manager->duplicate(mouseProfile, "y").error, ProfileError::wrongRecordClass);
}

TEST_F(ProfileManagerTest, PresetNamesAreRefusedInAnyCase) {
    const auto manager = makeCorvane();
    const ProfilePtr current = manager->currentProfile();
    // Blanks around the name are ignored as well as its case, so " work " is refused. The whole
    // name has to match: "Workout", checked below, is accepted.
    for (const std::string name : {"default", "Default", "GAMING", " work ", "Work"}) {
        EXPECT_EQ(manager->duplicate(*current, name).error, ProfileError::presetName) << name;
        EXPECT_EQ(manager->checkNewName(name), ProfileError::presetName) << name;
    }
    EXPECT_FALSE(manager->checkNewName("Workout"));
    EXPECT_EQ(profileErrorText(ProfileError::presetName).key, "alert_profile_name_reserved");

    // "work" is no preset of the mice.
    ProfileStore mouseStore(settings, nullptr);
    const MTB_ProfileManager mice(DeviceType::mouse(MouseSubtype::tamber), mouseStore);
    EXPECT_FALSE(mice.checkNewName("Work"));
    EXPECT_EQ(mice.checkNewName("Gaming"), ProfileError::presetName);

    // Renaming, directly or by renaming the shared object before replacing it.
    const ProfilePtr mine = manager->duplicate(*current, "Mine").profile;
    ASSERT_FALSE(manager->add(mine));
    EXPECT_EQ(manager->rename(mine, "Gaming"), ProfileError::presetName);
    EXPECT_EQ(mine->nameVal, "Mine");
    // Setting the name on the shared object goes past the check in rename, so the list holds a
    // preset's name for a moment. Replace has to catch that, refuse it and put the last accepted
    // name, "Mine", back on the object.
    mine->setName(mine->name().withRawValue("default"));
    EXPECT_EQ(manager->replace(mine), ProfileError::presetName);
    EXPECT_EQ(mine->nameVal, "Mine");
    EXPECT_FALSE(manager->rename(mine, "Night"));
    EXPECT_EQ(storedProfiles(settings, corvaneKey).back().at("nameVal"), "Night");

    // A new profile cannot take a preset's name.
    const auto impostor = std::make_shared<HCV_Profile>(corvaneHeadset, HCV_ProfileName("gaming"));
    // The impostor has an id of its own, so the name alone is the reason for the refusal, in add
    // and in upsert alike.
    EXPECT_EQ(manager->add(impostor), ProfileError::presetName);
    EXPECT_EQ(manager->upsert(impostor), ProfileError::presetName);
    EXPECT_EQ(manager->profiles().size(), 4U);
}

TEST_F(ProfileManagerTest, AStoredCustomNameThatReadsAsAPresetCanStillBeSaved) {
    // "Default" differs from the preset "default" by its case, so the record is loaded as a user
    // profile and a new preset is created beside it.
    storeRaw(corvaneKey, json::array({storedRecord("L", "Default")}).dump());
    const auto manager = makeCorvane();
    auto legacy = std::dynamic_pointer_cast<HCV_Profile>(manager->profile("L"));
    ASSERT_TRUE(legacy);
    legacy->micVolume = 70;
    // A name that is not changed by the save passes, although the same name would be refused for a
    // new profile. Otherwise no setting of this profile could be saved any more.
    EXPECT_FALSE(manager->upsert(legacy));
    EXPECT_FALSE(manager->loadReport().setAsideKey);
}

TEST_F(ProfileManagerTest, ManagersAcceptOnlyTheirKindAndRecordClass) {
    // A wrong device kind is a programming error and throws from the constructor. A profile of the
    // wrong class, below, is answered with an error and leaves the list alone.
    EXPECT_THROW(MTB_ProfileManager(corvaneHeadset, store), std::invalid_argument);
    EXPECT_THROW(KPX_ProfileManager(DeviceType::mouse(MouseSubtype::tamber), store),
                 std::invalid_argument);
    EXPECT_THROW(HRD_ProfileManager(DeviceType::keyboard(KeyboardSubtype::pallix), store, nullptr),
                 std::invalid_argument);

    MCV_ProfileManager mice(DeviceType::mouse(MouseSubtype::corvane), store);
    const auto headsetProfile = std::make_shared<HCV_Profile>(corvaneHeadset, HCV_ProfileName("x"));
    EXPECT_EQ(mice.add(headsetProfile), ProfileError::wrongRecordClass);
    EXPECT_EQ(mice.upsert(headsetProfile), ProfileError::wrongRecordClass);
    // Two is the count of the mouse presets alone, so neither call added anything.
    EXPECT_EQ(mice.profiles().size(), 2U);
}

std::vector<DeviceType> everyDeviceType() {
    std::vector<DeviceType> types;
    for (const HeadsetSubtype line : allCases<HeadsetSubtype>()) {
        types.push_back(DeviceType::headset(line));
    }
    for (const MouseSubtype line : allCases<MouseSubtype>()) {
        types.push_back(DeviceType::mouse(line));
    }
    for (const KeyboardSubtype line : allCases<KeyboardSubtype>()) {
        types.push_back(DeviceType::keyboard(line));
    }
    return types;
}

// Finds a profile by its name, since the test below stores two records under one id. Returns null
// when no profile has the name.
ProfilePtr profileNamed(const ProfileManagerBase& manager, const std::string& name) {
    for (const ProfilePtr& profile : manager.profiles()) {
        if (profile->nameVal == name) {
            return profile;
        }
    }
    return nullptr;
}

// A second stored record with the id of another is a damaged record: were it loaded as it is, any
// look-up by id would find the first, so deleting or renaming the second would change the first.
TEST(ProfileManagerRepeatedIdTest, OnlyTheFirstRecordKeepsARepeatedIdOnEveryLine) {
    for (const DeviceType type : everyDeviceType()) {
        const std::string typeText = type.description();
        SCOPED_TRACE(typeText);
        const std::string key = ProfileManagerBase::profilesKey(type);
        json first = storedRecord("R", "First", typeText);
        // An extra field that differs between the two records shows later whether the remaining
        // one kept its own content or was mixed with the other.
        first["note"] = "first's";
        json second = storedRecord("R", "Second", typeText);
        second["note"] = "second's";
        const std::string original =
            json::array({first, second, storedRecord("S", "Third", typeText)}).dump();
        InMemorySettingsStore settings;
        settings.setValue(key, original);
        // The remembered id is the repeated one. It has to go on meaning the first record, or the
        // user's current profile would change with the repair.
        settings.setValue(ProfileManagerBase::lastProfileIdKey(type), "R");
        ProfileManagersManager registry(settings, nullptr, {});
        ProfileManagerBase& manager = registry.manager(type);

        const ProfilePtr firstLoaded = profileNamed(manager, "First");
        const ProfilePtr secondLoaded = profileNamed(manager, "Second");
        ASSERT_TRUE(firstLoaded && secondLoaded);
        EXPECT_EQ(firstLoaded->id, "R");
        EXPECT_NE(secondLoaded->id, "R");
        EXPECT_EQ(manager.currentProfile(), firstLoaded);
        const std::vector<std::string> ids = idsOf(manager.profiles());
        // A set drops repeats, so equal sizes mean that no two profiles share an id, the created
        // presets included.
        EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), ids.size());
        EXPECT_EQ(idsOf(storedProfiles(settings, key)), ids);
        // Only the second record is changed, by getting a new id. The first is left as stored.
        EXPECT_EQ(manager.loadReport().changedRecords, 1);
        EXPECT_EQ(manager.loadReport().setAsideKey, key + "_corrupt");
        EXPECT_EQ(settings.value(key + "_corrupt"), json(original));

        EXPECT_FALSE(manager.rename(secondLoaded, "Renamed"));
        // Deletes by id. If the second record still had the id "R", the first one would be removed
        // in its place.
        EXPECT_TRUE(manager.deleteProfile(*secondLoaded));
        const json stored = storedProfiles(settings, key);
        const auto kept = std::find_if(stored.begin(), stored.end(),
                                       [](const json& record) { return record["id"] == "R"; });
        ASSERT_NE(kept, stored.end());
        EXPECT_EQ(kept->at("nameVal"), "First");
        EXPECT_EQ(kept->at("note"), "first's");
        EXPECT_EQ(stored.size(), manager.profiles().size());
        EXPECT_EQ(manager.profile("R"), firstLoaded);

        // The list as stored now reads cleanly: nothing more is set aside at the next start.
        ProfileManagersManager nextStart(settings, nullptr, {});
        EXPECT_FALSE(nextStart.manager(type).loadReport().setAsideKey);
    }
}

// A settings file that would pass its size limit could not be written, and then neither could
// any later change: the one change that would pass it is refused instead.
TEST_F(ProfileManagerTest, AProfileTheSettingsHaveNoRoomForIsRefusedAndEditsStillStore) {
    const auto manager = makeCorvane();
    const ProfilePtr mine = manager->duplicate(*manager->currentProfile(), "Mine").profile;
    ASSERT_FALSE(manager->add(mine));
    const json before = storedProfiles(settings, corvaneKey);
    // The add above has already sent frames and called the delegate, so the refused add is
    // measured against these counts and not against zero.
    const std::size_t framesBefore = sender->frames.size();
    const int updatesBefore = delegate->calls;
    // Room for a few more bytes, not for another profile.
    settings.setCapacity(settings.usedBytes() + 40);

    const ProfilePtr night = manager->duplicate(*mine, "Night").profile;
    // Answers beforehand the same question that add decides for itself. Add must refuse without a
    // prior call to this.
    EXPECT_FALSE(manager->hasRoomToAdd(*night));
    EXPECT_EQ(manager->add(night), ProfileError::noRoom);
    EXPECT_EQ(manager->profiles().size(), 4U);
    // A successful add would also change the current profile, send frames and call the delegate. A
    // refused one must do none of this, so the room has to be checked before any of those steps.
    EXPECT_EQ(manager->lastProfileId(), mine->id);
    EXPECT_EQ(storedProfiles(settings, corvaneKey), before);
    EXPECT_EQ(sender->frames.size(), framesBefore);
    EXPECT_EQ(delegate->calls, updatesBefore);

    // A name longer than the room left is refused and taken back off the shared profile; a
    // shorter one is stored.
    EXPECT_EQ(manager->rename(mine, std::string(60, 'n')), ProfileError::noRoom);
    EXPECT_EQ(mine->nameVal, "Mine");
    EXPECT_EQ(storedProfiles(settings, corvaneKey), before);
    EXPECT_FALSE(manager->rename(mine, "Min"));
    EXPECT_EQ(storedProfiles(settings, corvaneKey).back().at("nameVal"), "Min");

    // Edits of the stored values are never refused.
    auto edited = std::dynamic_pointer_cast<HCV_Profile>(mine);
    edited->micVolume = 12;
    EXPECT_FALSE(manager->upsert(edited));
    EXPECT_EQ(storedProfiles(settings, corvaneKey).back().at("micVolume"), 12);
}

TEST(ProfileStoreTest, ABurstOfEditsBecomesOneWriteAndFlushLosesNothing) {
    ManualRunLoop loop;
    InMemorySettingsStore settings;
    ProfileStore store(settings, &loop);
    HCV_ProfileManager manager(corvaneHeadset, store, nullptr);
    // With a run loop the presets written during loading wait like any other change, so the first
    // 600 milliseconds bring exactly one more synchronisation.
    const int syncsAfterLoad = settings.synchronizeCount();
    loop.advance(milliseconds(600));
    EXPECT_EQ(settings.synchronizeCount(), syncsAfterLoad + 1);

    auto profile = std::dynamic_pointer_cast<HCV_Profile>(manager.profiles()[0]);
    for (int volume = 1; volume <= 50; ++volume) {
        profile->micVolume = volume;
        EXPECT_FALSE(manager.upsert(profile));
    }
    // The settings still hold the preset's own value, since no time has passed on the loop during
    // the fifty edits.
    EXPECT_EQ(storedProfiles(settings, corvaneKey)[0].at("micVolume"), 255);
    // The edit waits in the profile store, which reads it back as stored.
    const std::optional<json> waiting = store.value(corvaneKey);
    ASSERT_TRUE(waiting && waiting->is_string());
    EXPECT_EQ(json::parse(waiting->get<std::string>())[0].at("micVolume"), 50);
    // The write is due 500 milliseconds after the last edit. One millisecond earlier nothing has
    // happened, and then a single write carries the last value, 50.
    loop.advance(milliseconds(499));
    EXPECT_EQ(settings.synchronizeCount(), syncsAfterLoad + 1);
    loop.advance(milliseconds(1));
    EXPECT_EQ(settings.synchronizeCount(), syncsAfterLoad + 2);
    EXPECT_EQ(storedProfiles(settings, corvaneKey)[0].at("micVolume"), 50);

    // A slider that keeps moving is written at least every two seconds.
    for (int step = 0; step < 10; ++step) {
        profile->micVolume = 60 + step;
        EXPECT_FALSE(manager.upsert(profile));
        loop.advance(milliseconds(300));
    }
    EXPECT_EQ(settings.synchronizeCount(), syncsAfterLoad + 3);
    EXPECT_EQ(storedProfiles(settings, corvaneKey)[0].at("micVolume"), 66);

    profile->micVolume = 99;
    EXPECT_FALSE(manager.upsert(profile));
    // Writes at once what is waiting, including the last steps of the slider, and leaves no timer
    // behind that could write it a second time.
    store.flush();
    EXPECT_EQ(storedProfiles(settings, corvaneKey)[0].at("micVolume"), 99);
    EXPECT_EQ(settings.synchronizeCount(), syncsAfterLoad + 4);
    EXPECT_EQ(loop.activeTimerCount(), 0U);
    // Nothing is left to write: another flush does not synchronise again.
    store.flush();
    EXPECT_EQ(settings.synchronizeCount(), syncsAfterLoad + 4);
}

// A full disk loses no edit: the settings keep what the profile store handed over, and the first
// write that succeeds stores it, whichever it is. The user is told once when the writes start
// failing, not at each retry, and again when they fail anew after a success.
TEST(ProfileStoreTest, EditsTheSettingsCannotTakeStayPendingUntilAWriteSucceeds) {
    const std::vector<std::pair<
        std::string, std::function<void(ManualRunLoop&, ProfileStore&, HCV_ProfileManager&)>>>
        laterAttempts{
            {"the next change",
             [](ManualRunLoop& loop, ProfileStore&, HCV_ProfileManager& manager) {
                 // Saves a different profile from the one whose edit could not be written. The
                 // check afterwards still expects the earlier volume on disk.
                 EXPECT_FALSE(manager.upsert(manager.profiles()[1]));
                 loop.advance(milliseconds(500));
             }},
            {"a retry",
             [](ManualRunLoop& loop, ProfileStore&, HCV_ProfileManager&) {
                 // The delay before a retry may have grown since the first failure, so the longest
                 // one is waited for to be sure that a retry has come.
                 loop.advance(DurableSettingsStore::longestRetryDelay);
             }},
            {"the quit",
             [](ManualRunLoop&, ProfileStore& store, HCV_ProfileManager&) {
                 // No time passes on the loop here, so both steps are made by hand and in this
                 // order: the store hands its waiting edits to the settings, which then write to
                 // disk. The other way round, edits still in the store would miss the write.
                 store.flush();
                 store.settings().synchronize();
             }},
        };
    for (const auto& [attempt, writeLater] : laterAttempts) {
        SCOPED_TRACE(attempt);
        ManualRunLoop loop;
        FillableSettingsStore settings;
        DurableSettingsStore durable(settings, &loop);
        // The two stores share one loop, so advancing it drives both the delayed writes of this
        // store and the retries of the one below it.
        ProfileStore store(durable, &loop);
        HCV_ProfileManager manager(corvaneHeadset, store, nullptr);
        // Gets the presets onto the disk while there is still room, which is where the 255
        // expected after the failed writes comes from.
        loop.advance(milliseconds(600));
        int told = 0;
        const NotificationToken observer = NotificationCenter::defaultCenter().addObserver(
            std::string(DurableSettingsStore::notSavedNotification),
            [&](const Notification&) { ++told; });
        const auto micVolumeOnDisk = [&] {
            return storedProfiles(settings.disk, corvaneKey)[0].at("micVolume");
        };
        // Advances the loop by the full write delay, so on return the edit has left the profile
        // store and its first attempt to reach the disk has been made.
        const auto edit = [&](int volume) {
            auto profile = std::dynamic_pointer_cast<HCV_Profile>(manager.profiles()[0]);
            profile->micVolume = volume;
            EXPECT_FALSE(manager.upsert(profile));
            loop.advance(milliseconds(500));
        };

        settings.full = true;
        edit(7);
        EXPECT_EQ(told, 1);
        EXPECT_TRUE(durable.hasUnsavedChanges());
        edit(8);
        // Leaves time for retries that fail as well. They must not tell the user again.
        loop.advance(DurableSettingsStore::firstRetryDelay * 3);
        EXPECT_EQ(told, 1);
        EXPECT_EQ(micVolumeOnDisk(), 255);
        // The settings in memory are ahead of the disk: they already hold 8 while the disk still
        // has the preset's 255.
        EXPECT_EQ(storedProfiles(settings, corvaneKey)[0].at("micVolume"), 8);

        settings.full = false;
        writeLater(loop, store, manager);
        EXPECT_EQ(micVolumeOnDisk(), 8);
        EXPECT_FALSE(durable.hasUnsavedChanges());
        // After the success neither a delayed write nor a retry may remain scheduled.
        EXPECT_EQ(loop.activeTimerCount(), 0U);

        settings.full = true;
        edit(9);
        // The write in between succeeded, so this failure is a new one and is told again.
        EXPECT_EQ(told, 2);
        settings.full = false;
        store.flush();
        durable.synchronize();
        EXPECT_EQ(micVolumeOnDisk(), 9);
    }
}

}  // namespace
}  // namespace quorvel
