// The application's macro list in the user defaults: reading, ids, saving and bad stored data.

#include "Features/Manager/Profiles/Keyboard/KPX_MacroStore.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "Features/Common/Core/DurableSettingsStore.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "Ports/SettingsStore.h"
#include "Support/FillableSettingsStore.h"
#include "Support/ManualRunLoop.h"

namespace quorvel {
namespace {

using nlohmann::json;

// Drives the macro store through a settings value that holds the whole list as JSON text, and
// compares what the store reports with the text it leaves behind. The settings outlive the store
// in the fixture, so putting a new store over the same settings stands for a restart of the
// application. Data that cannot be taken over as it is gets copied to a separate key, and a save
// then writes only what was understood. The id checks run through most tests, because key mappings
// refer to macros by id and a reused id would point them at another macro. This helper builds one
// recorded key press or release.
ZentrikAppKitKeyInfo step(bool up, int code, std::optional<std::string> characters = {}) {
    ZentrikAppKitKeyInfo info;
    info.isKeyUp = up;
    info.keyCode = code;
    info.characters = characters;
    // The text was copied into the other member first; moving it any earlier would leave that
    // member without it.
    info.charactersIgnoringModifiers = std::move(characters);
    return info;
}

// Text can be stored after the fixture has built its store and is still seen, since the list is
// read at first use and not in the constructor. To read text that changes later, a test needs a
// fresh store.
class KPX_MacroStoreTest : public ::testing::Test {
  protected:
    void storeText(const std::string& text) { settings.setValue(KPX_MacroStore::storageKey, text); }
    // The setting is a JSON string whose content is itself JSON, hence the second parse. With
    // nothing stored the result is a null value, whose size is 0.
    json storedList() const {
        const auto stored = settings.value(KPX_MacroStore::storageKey);
        return stored ? json::parse(stored->get<std::string>()) : json();
    }
    // Replacing the store destroys the previous one, so references from an earlier call, to the
    // store or into its list, must not be used afterwards.
    KPX_MacroStore& freshStore() {
        store = std::make_unique<KPX_MacroStore>(settings, center);
        return *store;
    }

    InMemorySettingsStore settings;
    NotificationCenter center;
    // Declared last because its initialiser uses the two members above, and members are
    // initialised in declaration order.
    std::unique_ptr<KPX_MacroStore> store = std::make_unique<KPX_MacroStore>(settings, center);
};

TEST_F(KPX_MacroStoreTest, NothingStoredGivesOnlyTheAddEntryAndTheFirstId) {
    EXPECT_TRUE(store->macroList().empty());
    // The add entry is part of the cases but not of the macro list, which is empty here.
    ASSERT_EQ(store->allCases().size(), 1U);
    EXPECT_TRUE(store->allCases().front().isAddEntry());
    EXPECT_EQ(store->uniqueMacroID(), 0xFF0000);
    // Missing data is not damaged data, so no copy is made.
    EXPECT_FALSE(store->loadReport().setAsideKey);
}

TEST_F(KPX_MacroStoreTest, StoredMacrosRoundTripWithOptionalMembersAndBothKeyUpForms) {
    // 16711680 is 0xFF0000, the first macro id. The steps mix numbers and booleans for isKeyUp,
    // and both forms must read alike.
    storeText(R"([
        {"id": 16711680, "name": "Combo", "type": 1, "delay": 50,
         "keys": [{"isKeyUp": 0, "keyCode": 56},
                  {"isKeyUp": false, "keyCode": 0, "characters": "A",
                   "charactersIgnoringModifiers": "a"},
                  {"isKeyUp": true, "keyCode": 0}, {"isKeyUp": 1, "keyCode": 56}],
         "unknownMember": "ignored"},
        {"id": 16711681, "keys": []}
    ])");
    const std::vector<KPX_Macro>& macros = store->macroList();
    ASSERT_EQ(macros.size(), 2U);
    EXPECT_EQ(macros[0].name, "Combo");
    EXPECT_EQ(macros[0].type, 1);
    EXPECT_EQ(macros[0].delay, 50);
    ASSERT_EQ(macros[0].keys.size(), 4U);
    // The helper puts the same text in both members, so the one without modifiers has to be set
    // apart.
    ZentrikAppKitKeyInfo typedA = step(false, 0, "A");
    typedA.charactersIgnoringModifiers = "a";
    EXPECT_EQ(macros[0].keys[1], typedA);
    EXPECT_EQ(macros[0].keys[0], step(false, 56));
    EXPECT_EQ((std::vector<bool>{macros[0].keys[0].isKeyUp, macros[0].keys[1].isKeyUp,
                                 macros[0].keys[2].isKeyUp, macros[0].keys[3].isKeyUp}),
              (std::vector<bool>{false, false, true, true}));
    // Missing members keep their defaults.
    EXPECT_EQ(macros[1].name, "");
    EXPECT_EQ(macros[1].type, std::nullopt);
    EXPECT_EQ(macros[1].delay, std::nullopt);

    // Written back: "type" and "delay" only when set, presses as 0 and 1, no characters for a
    // step that typed none (a modifier press).
    KPX_Macro second = macros[1];
    // The change is made on a copy; the list itself changes only through saveMacro.
    second.name = "Second";
    ASSERT_TRUE(store->saveMacro(second));
    const json stored = storedList();
    EXPECT_EQ(stored[0]["keys"][0], (json{{"isKeyUp", 0}, {"keyCode", 56}}));
    EXPECT_EQ(stored[0]["keys"][3], (json{{"isKeyUp", 1}, {"keyCode", 56}}));
    EXPECT_EQ(stored[0]["keys"][1]["characters"], "A");
    EXPECT_EQ(stored[1], (json{{"id", 16711681}, {"name", "Second"}, {"keys", json::array()}}));

    // And read again as they were.
    EXPECT_EQ(KPX_MacroStore::decode(stored[0])->keys, macros[0].keys);
    // The new store has nothing but the settings to read from, so this proves that the saved text
    // is complete.
    EXPECT_EQ(freshStore().macroList().size(), 2U);
    EXPECT_EQ(store->macroList()[1].name, "Second");
}

TEST_F(KPX_MacroStoreTest, NewIdsGoAboveTheLargestStoredIdAndGapsStay) {
    storeText(R"([{"id": 16711680, "name": "A", "keys": []},
                  {"id": 16711685, "name": "B", "keys": []},
                  {"id": 16711681, "name": "C", "keys": []}])");
    // The largest stored id is 16711685 = 0xFF0005, so the next is 0xFF0006. Neither the gap at
    // 0xFF0002 nor the position of the last element counts.
    EXPECT_EQ(store->uniqueMacroID(), 0xFF0006);

    // Ids from another numbering still lead into the macro range.
    storeText(R"([{"id": 12, "name": "Old", "keys": []}])");
    // One above 12 would be 13, which lies below the macro range, so the start of the range wins.
    EXPECT_EQ(freshStore().uniqueMacroID(), 0xFF0000);
}

TEST_F(KPX_MacroStoreTest, SavingReplacesInPlaceAppendsNewAndAnnounces) {
    int announcements = 0;
    const NotificationToken token =
        center.addObserver(std::string(KPX_MacroStore::didChangeNotification),
                           [&](const Notification&) { ++announcements; });
    KPX_Macro first(*store->uniqueMacroID());
    first.name = "  First\n";
    ASSERT_TRUE(store->saveMacro(first));
    // Saving trims the name in the caller's own object too, not just in the stored list.
    EXPECT_EQ(first.name, "First");
    // The id is asked for after the first save; asked for before, it would be 0xFF0000 again.
    KPX_Macro second(*store->uniqueMacroID());
    second.name = "Second";
    ASSERT_TRUE(store->saveMacro(second));
    EXPECT_EQ(second.id, 0xFF0001);

    // The copy keeps its id, and that is how the store knows to replace an element and not append
    // one.
    KPX_Macro edited = store->macroList()[0];
    edited.name = "\t Renamed ";
    edited.keys = {step(false, 3), step(true, 3)};
    ASSERT_TRUE(store->saveMacro(edited));
    ASSERT_EQ(store->macroList().size(), 2U);
    // The edited macro stays at index 0, so the order the user sees does not change.
    EXPECT_EQ(store->macroList()[0].name, "Renamed");
    EXPECT_EQ(store->macroList()[0].keys.size(), 2U);
    EXPECT_EQ(store->macroList()[1].name, "Second");
    EXPECT_EQ(storedList().size(), 2U);
    EXPECT_EQ(announcements, 3);
    // A lower bound, since only a flush per save is required and more do no harm.
    EXPECT_GE(settings.synchronizeCount(), 3);

    // An id that is neither stored nor handed out is refused, and nothing changes.
    KPX_Macro stray(41);
    stray.name = "Stray";
    EXPECT_EQ(store->saveMacro(stray).error, KPX_MacroStore::SaveError::invalidId);
    EXPECT_EQ(store->macroList().size(), 2U);
    // Still three, so a refused save announces nothing.
    EXPECT_EQ(announcements, 3);
}

TEST_F(KPX_MacroStoreTest, ACorruptElementIsLeftOutKeptAsideAndNeverLostBySaving) {
    // Elements 2 to 4 are the damaged ones: a key state of 2, a bare string and a numeric name.
    // The good ones on either side show that reading goes on after a failure.
    const std::string original = R"([
        {"id": 16711680, "name": "Good", "keys": [{"isKeyUp": 0, "keyCode": 1}]},
        {"id": 16711689, "name": "Bad", "keys": [{"isKeyUp": 2, "keyCode": 1}]},
        "not a macro",
        {"id": 16711681, "name": 7},
        {"id": 16711682, "name": "Also good", "keys": []}
    ])";
    storeText(original);
    ASSERT_EQ(store->macroList().size(), 2U);
    EXPECT_EQ(store->macroList()[1].name, "Also good");
    EXPECT_EQ(store->loadReport().skippedElements, 3);
    ASSERT_EQ(store->loadReport().setAsideKey, "macro_list_corvane_v0_corrupt");
    // The copy is the original text as one JSON string, unparsed, so even the parts that could not
    // be read survive.
    EXPECT_EQ(settings.value("macro_list_corvane_v0_corrupt"), json(original));
    // The unreadable macro's id is not handed out again.
    EXPECT_EQ(store->uniqueMacroID(), 0xFF000A);

    KPX_Macro added(*store->uniqueMacroID());
    added.name = "Added";
    ASSERT_TRUE(store->saveMacro(added));
    const json stored = storedList();
    // Two good macros plus the new one; the three damaged elements now exist only in the copy.
    ASSERT_EQ(stored.size(), 3U);
    EXPECT_EQ(stored[0]["name"], "Good");
    EXPECT_EQ(stored[1]["name"], "Also good");
    EXPECT_EQ(stored[2]["name"], "Added");
    EXPECT_EQ(settings.value("macro_list_corvane_v0_corrupt"), json(original));

    // Loaded again, a list that reads cleanly sets nothing more aside.
    EXPECT_FALSE(freshStore().loadReport().setAsideKey);
}

TEST_F(KPX_MacroStoreTest, UnreadableDataStartsAnEmptyListAndIsKeptAside) {
    // Occupies the first set-aside key with other content, so the copies have to move on to
    // numbered keys.
    settings.setValue("macro_list_corvane_v0_corrupt", "older");
    // The second text is valid JSON, but an object where a list is expected, and counts as
    // unreadable just the same.
    for (const std::string& text : {std::string("{not json"), std::string(R"({"id": 1})")}) {
        storeText(text);
        KPX_MacroStore& fresh = freshStore();
        EXPECT_TRUE(fresh.macroList().empty());
        EXPECT_TRUE(fresh.loadReport().unreadable);
        const std::string key = *fresh.loadReport().setAsideKey;
        EXPECT_EQ(settings.value(key), json(text));
    }
    // An older copy is not overwritten; the two texts went to the keys ending in _2 and _3.
    EXPECT_EQ(settings.value("macro_list_corvane_v0_corrupt"), json("older"));
    EXPECT_TRUE(settings.value("macro_list_corvane_v0_corrupt_3"));
}

// Each run of the application reads the settings file with a store of its own.
class KPX_MacroStoreAcrossRunsTest : public KPX_MacroStoreTest {
  protected:
    KPX_MacroStore& nextRun() { return freshStore(); }

    // The first copy has no suffix and numbering starts at 2. Reaching up to 5 leaves room to
    // notice copies that should not have been made.
    static std::vector<std::string> possibleSetAsideKeys() {
        std::vector<std::string> keys{"macro_list_corvane_v0_corrupt"};
        for (int n = 2; n <= 5; ++n) {
            keys.push_back("macro_list_corvane_v0_corrupt_" + std::to_string(n));
        }
        return keys;
    }
    std::vector<std::string> setAsideKeys() const {
        std::vector<std::string> keys;
        for (const std::string& key : possibleSetAsideKeys()) {
            if (settings.value(key)) {
                keys.push_back(key);
            }
        }
        return keys;
    }
    // Gives the next case a clean start; otherwise its copy would land under a numbered key.
    void forgetSetAsideCopies() {
        for (const std::string& key : possibleSetAsideKeys()) {
            settings.removeValue(key);
        }
    }
};

TEST_F(KPX_MacroStoreAcrossRunsTest, DamagedDataIsSetAsideOnceHoweverOftenItIsRead) {
    const std::string damaged = R"([{"id": 16711680, "name": "Good", "keys": []},
                                    {"id": 16711681, "name": 7}])";
    // A NUL ends what is read; the macro after it would be lost at the next save.
    const std::string unreadTail = R"([{"id": 16711680, "name": "Good", "keys": []}])" +
                                   std::string(1, '\0') +
                                   R"([{"id": 16711681, "name": "After", "keys": []}])";
    // The NUL in the third text is added as a string of its own, because inside a literal it would
    // end the conversion to std::string.
    for (const std::string& text : {damaged, std::string("{not json"), unreadTail}) {
        SCOPED_TRACE(text);
        forgetSetAsideCopies();
        storeText(text);
        for (int run = 0; run < 3; ++run) {
            // The later runs name the same key again: loading leaves the damaged text in place,
            // and the copy already there is recognised by its content.
            EXPECT_EQ(nextRun().loadReport().setAsideKey, "macro_list_corvane_v0_corrupt")
                << "run " << run;
        }
        EXPECT_EQ(setAsideKeys(), std::vector<std::string>{"macro_list_corvane_v0_corrupt"});
        // Compares the whole text, including what follows the NUL in the third case.
        EXPECT_EQ(settings.value("macro_list_corvane_v0_corrupt"), json(text));
    }
    storeText(unreadTail);
    // A list that reads well up to the NUL is not unreadable; the ignored rest is reported by a
    // flag of its own.
    EXPECT_TRUE(nextRun().loadReport().unreadTail);
    ASSERT_EQ(store->macroList().size(), 1U);
    EXPECT_EQ(store->macroList()[0].name, "Good");
}

TEST_F(KPX_MacroStoreAcrossRunsTest, TheIdOfASetAsideMacroIsNotHandedOutInALaterRun) {
    // A key mapping names the damaged macro 16711681.
    storeText(R"([{"id": 16711680, "name": "Good", "keys": []},
                  {"id": 16711681, "name": "Damaged", "keys": "not steps"}])");
    // This store is gone once the next run begins, so all its checks and its save come first.
    KPX_MacroStore& first = nextRun();
    ASSERT_EQ(first.macroList().size(), 1U);
    // The damaged element holds 0xFF0001, so the next id is 0xFF0002.
    EXPECT_EQ(first.uniqueMacroID(), 0xFF0002);
    // Saving writes the list without the damaged element.
    KPX_Macro renamed = first.macroList()[0];
    renamed.name = "Renamed";
    ASSERT_TRUE(first.saveMacro(renamed));

    KPX_MacroStore& second = nextRun();
    EXPECT_FALSE(second.loadReport().setAsideKey) << "the stored list reads cleanly now";
    // The stored list now holds only 0xFF0000, which by itself would lead to 0xFF0001. Handing
    // that out would make the old key mapping run an unrelated macro.
    EXPECT_EQ(second.uniqueMacroID(), 0xFF0002);
    KPX_Macro added(*second.uniqueMacroID());
    added.name = "Added";
    ASSERT_TRUE(second.saveMacro(added));
    EXPECT_EQ(nextRun().uniqueMacroID(), 0xFF0003);
}

TEST_F(KPX_MacroStoreAcrossRunsTest, IdsThatLeaveNoRoomAboveThemAreSetAsideAndNeverReached) {
    // One above this value cannot be represented, so taking the largest id plus one would
    // overflow.
    constexpr std::int64_t top = std::numeric_limits<std::int64_t>::max();
    storeText(json::array({{{"id", 0xFF0000}, {"name", "Good"}, {"keys", json::array()}},
                           {{"id", top}, {"name", "Top"}, {"keys", json::array()}}})
                  .dump());
    KPX_MacroStore& first = nextRun();
    ASSERT_EQ(first.macroList().size(), 1U);
    EXPECT_EQ(first.loadReport().skippedElements, 1);
    EXPECT_EQ(first.loadReport().setAsideKey, "macro_list_corvane_v0_corrupt");
    // The top id is disregarded here, unlike other damaged ids, or no id could ever follow it.
    EXPECT_EQ(first.uniqueMacroID(), 0xFF0001);
    KPX_Macro added(*first.uniqueMacroID());
    added.name = "Added";
    ASSERT_TRUE(first.saveMacro(added));
    ASSERT_EQ(first.macroList().size(), 2U);
    EXPECT_EQ(first.macroList()[0].name, "Good") << "the new macro replaces none";
    EXPECT_EQ(nextRun().uniqueMacroID(), 0xFF0002) << "the set-aside id is never reached";

    // The last id a macro may have is stored: there is no id left for a new macro, and none
    // above the last is saved.
    forgetSetAsideCopies();
    // Here the stored id is within the permitted range, so the macro loads normally and only the
    // next id is lacking.
    storeText(
        json::array(
            {{{"id", KPX_MacroStore::lastMacroId}, {"name", "Last"}, {"keys", json::array()}}})
            .dump());
    KPX_MacroStore& full = nextRun();
    ASSERT_EQ(full.macroList().size(), 1U);
    // An empty optional tells callers that the ids are used up; it has to be checked before it is
    // dereferenced.
    EXPECT_EQ(full.uniqueMacroID(), std::nullopt);
    KPX_Macro beyond(top);
    beyond.name = "Beyond";
    // The top value is above the last permitted id and is refused, even though it is a valid
    // number.
    EXPECT_FALSE(full.saveMacro(beyond));
    EXPECT_EQ(full.macroList().size(), 1U);
}

// A second stored macro with the id of another is a damaged one: were it loaded as it is, every
// look-up by id would find the first, and saving the second would overwrite the first.
TEST_F(KPX_MacroStoreAcrossRunsTest, OnlyTheFirstMacroKeepsARepeatedIdAndNothingIsOverwritten) {
    // The extra member "note" shows later that the macro keeping its id is written back complete.
    const json first = json::parse(R"({"id": 16711680, "name": "First", "keys": [], "note": 1})");
    const json second = json::parse(R"({"id": 16711680, "name": "Second", "keys": []})");
    const json other = json::parse(R"({"id": 16711682, "name": "Other", "keys": []})");
    const std::string original = json::array({first, second, other}).dump();
    storeText(original);

    KPX_MacroStore& loaded = nextRun();
    ASSERT_EQ(loaded.macroList().size(), 3U);
    EXPECT_EQ(loaded.macroList()[0].id, 0xFF0000);
    // The largest id stored is 0xFF0002, so the repeat becomes 0xFF0003 and not 0xFF0001, which
    // only looks free.
    EXPECT_EQ(loaded.macroList()[1].id, 0xFF0003) << "above every id stored";
    EXPECT_EQ(loaded.macro(0xFF0000)->name, "First");
    EXPECT_EQ(loaded.loadReport().renumberedMacros, 1);
    EXPECT_EQ(loaded.loadReport().setAsideKey, "macro_list_corvane_v0_corrupt");
    EXPECT_EQ(settings.value("macro_list_corvane_v0_corrupt"), json(original));
    // Were the new id kept only in memory, the next start would find the repeat again.
    EXPECT_EQ(storedList()[1]["id"], 0xFF0003) << "the new id is stored at once";
    // The id given to the repeat counts as used.
    EXPECT_EQ(loaded.uniqueMacroID(), 0xFF0004);

    KPX_Macro edited = loaded.macroList()[1];
    edited.name = "Second edited";
    ASSERT_TRUE(loaded.saveMacro(edited));
    const json stored = storedList();
    ASSERT_EQ(stored.size(), 3U);
    // Saving the renumbered macro must touch neither the one whose id it had nor its neighbour.
    EXPECT_EQ(stored[0], first);
    EXPECT_EQ(stored[1]["name"], "Second edited");
    EXPECT_EQ(stored[2], other);

    // The list as stored now reads cleanly, under the same ids.
    KPX_MacroStore& again = nextRun();
    EXPECT_FALSE(again.loadReport().setAsideKey);
    EXPECT_EQ(again.macro(0xFF0003)->name, "Second edited");
    // Still a single copy after two runs, since the second found nothing to set aside.
    EXPECT_EQ(setAsideKeys(), std::vector<std::string>{"macro_list_corvane_v0_corrupt"});

    // With no id left above the last, the repeating macro is left out; the copy keeps it.
    forgetSetAsideCopies();
    const json last = {
        {"id", KPX_MacroStore::lastMacroId}, {"name", "Last"}, {"keys", json::array()}};
    // Same id as the macro before it, and already the last one allowed, so renumbering has nowhere
    // to go.
    json repeat = last;
    repeat["name"] = "Repeat";
    const std::string full = json::array({last, repeat}).dump();
    storeText(full);
    KPX_MacroStore& crowded = nextRun();
    ASSERT_EQ(crowded.macroList().size(), 1U);
    EXPECT_EQ(crowded.macroList()[0].name, "Last");
    EXPECT_EQ(crowded.loadReport().skippedElements, 1);
    EXPECT_EQ(settings.value("macro_list_corvane_v0_corrupt"), json(full));
    // The stored list is written again without the repeat while loading, with no save by the user.
    EXPECT_EQ(storedList(), json::array({last}));
}

TEST_F(KPX_MacroStoreAcrossRunsTest, MembersOfANewerVersionAreCarriedThroughEverySave) {
    // Unknown members sit at both levels here: "pressure" in a step, "folder" and "sync" in the
    // macro.
    const json one = json::parse(R"({"id": 16711680, "name": "One", "type": 0, "delay": 10,
        "keys": [{"isKeyUp": 0, "keyCode": 3, "pressure": 0.5}, {"isKeyUp": 1, "keyCode": 3}],
        "folder": "Work", "sync": {"cloud": true}})");
    const json two = json::parse(R"({"id": 16711681, "name": "Two", "keys": [], "color": 3})");
    storeText(json::array({one, two}).dump());

    KPX_MacroStore& first = nextRun();
    KPX_Macro renamed = first.macroList()[1];
    renamed.name = "Two renamed";
    ASSERT_TRUE(first.saveMacro(renamed));
    // Built from the original JSON, so "color" is expected to survive a change of name.
    json expectedTwo = two;
    expectedTwo["name"] = "Two renamed";
    // Saving the second macro rewrites the whole list, so the first one's unknown members are at
    // risk too.
    EXPECT_EQ(storedList(), json::array({one, expectedTwo}));

    KPX_MacroStore& second = nextRun();
    KPX_Macro added(*second.uniqueMacroID());
    added.name = "Three";
    ASSERT_TRUE(second.saveMacro(added));
    const json stored = storedList();
    ASSERT_EQ(stored.size(), 3U);
    EXPECT_EQ(stored[0], one);
    EXPECT_EQ(stored[1], expectedTwo);
    // A new macro has no unknown members to carry, and no "type" or "delay" because neither was
    // set.
    EXPECT_EQ(stored[2], (json{{"id", 0xFF0002}, {"name", "Three"}, {"keys", json::array()}}));

    // A macro edited itself keeps its steps' members while they are the same steps; a step
    // recorded anew is a key press of its own and has none.
    KPX_Macro edited = second.macroList()[0];
    edited.name = "One renamed";
    ASSERT_TRUE(second.saveMacro(edited));
    // A new name leaves the steps equal, so "pressure" stays with its step.
    EXPECT_EQ(storedList()[0]["keys"], one["keys"]);
    // Changing the key code from 3 to 4 makes this another step, and the next check expects
    // "pressure" to be gone from it.
    edited.keys[0].keyCode = 4;
    ASSERT_TRUE(second.saveMacro(edited));
    EXPECT_EQ(storedList()[0]["keys"][0], (json{{"isKeyUp", 0}, {"keyCode", 4}}));
    EXPECT_EQ(storedList()[0]["keys"][1], one["keys"][1]);
    // Members of the macro itself do not depend on its steps and remain after both edits.
    EXPECT_EQ(storedList()[0]["folder"], "Work");
}

TEST_F(KPX_MacroStoreTest, AMacroTheSettingsHaveNoRoomForIsRefusedAndNothingChanges) {
    KPX_Macro first(*store->uniqueMacroID());
    first.name = "First";
    first.keys = {step(false, 3), step(true, 3)};
    ASSERT_TRUE(store->saveMacro(first));
    int announcements = 0;
    const NotificationToken token =
        center.addObserver(std::string(KPX_MacroStore::didChangeNotification),
                           [&](const Notification&) { ++announcements; });
    // Taken before the refused saves, to compare the stored list as a whole afterwards.
    const json before = storedList();
    // Leaves 20 bytes free. A single step such as {"isKeyUp":0,"keyCode":4} already takes 25
    // characters, so neither a new macro nor two more steps can fit.
    settings.setCapacity(settings.usedBytes() + 20);

    KPX_Macro added(*store->uniqueMacroID());
    added.name = "Added";
    added.keys = first.keys;
    EXPECT_EQ(store->saveMacro(added).error, KPX_MacroStore::SaveError::noRoom);
    KPX_Macro longer = store->macroList()[0];
    // Shows that the limit also applies to replacing a macro, not only to appending one.
    longer.keys.insert(longer.keys.end(), {step(false, 4), step(true, 4)});
    EXPECT_EQ(store->saveMacro(longer).error, KPX_MacroStore::SaveError::noRoom);
    EXPECT_EQ(store->macroList().size(), 1U);
    // The refused steps must not stay in memory either, or the list shown would differ from the
    // one stored.
    EXPECT_EQ(store->macroList()[0].keys.size(), 2U);
    EXPECT_EQ(storedList(), before);
    EXPECT_EQ(announcements, 0);

    // A change that needs no more room than there is still saves.
    KPX_Macro renamed = store->macroList()[0];
    // Two characters shorter than "First", so the text shrinks and fits.
    renamed.name = "1st";
    EXPECT_TRUE(store->saveMacro(renamed));
    EXPECT_EQ(storedList()[0]["name"], "1st");
    // The only announcement since the observer was added: the two refused saves made none.
    EXPECT_EQ(announcements, 1);
}

// What the store writes of its own accord as it loads damaged data (a copy kept aside, the list
// written again under new ids) is the application's, as the preset profiles are: on a full disk
// the user is told that the settings cannot be saved, not that changes of theirs were lost.
TEST(KPX_MacroStoreFullDiskTest, WritesOfItsOwnAtLoadingAreNoChangesOfTheUser) {
    // Both macros carry the same id, so loading has to renumber the second.
    const json first = {{"id", 0xFF0000}, {"name", "First"}, {"keys", json::array()}};
    const json second = {{"id", 0xFF0000}, {"name", "Second"}, {"keys", json::array()}};
    const std::string repeatedId = json::array({first, second}).dump();
    // The second element has a number for its name and cannot be read, so loading makes a copy but
    // gives no new id.
    const std::string notAMacro = json::array({first, json::parse(R"({"name": 7})")}).dump();
    struct Case {
        const char* stored;
        std::string text;
        // A copy of the same data kept aside by an earlier start, whose other writes were lost.
        bool keptBefore;
        int renumbered;
    };
    // The three cases differ in what loading writes: a copy and a renumbered list, the list alone
    // because the copy exists already, and the copy alone.
    for (const Case& loading : {Case{"a repeated id", repeatedId, false, 1},
                                Case{"a repeated id kept aside before", repeatedId, true, 1},
                                Case{"an element that is no macro", notAMacro, false, 0}}) {
        SCOPED_TRACE(loading.stored);
        ManualRunLoop loop;
        testing::FillableSettingsStore disk;
        // Sets the problem the disk reports once it is full; until then writes go through.
        disk.problem = {SettingsWriteProblem::Kind::diskFull, "No space left on device"};
        disk.setValue(KPX_MacroStore::storageKey, loading.text);
        if (loading.keptBefore) {
            disk.setValue("macro_list_corvane_v0_corrupt", loading.text);
        }
        // The damaged data has to be on the disk before it fills up, or there would be nothing to
        // load.
        ASSERT_TRUE(disk.synchronize());
        DurableSettingsStore settings(disk, &loop);
        std::vector<SettingsNotSaved> told;
        // The notice goes through the default centre, not the one given to the macro store, and
        // the observer must be in place before loading starts the writes.
        const NotificationToken observer = NotificationCenter::defaultCenter().addObserver(
            std::string(DurableSettingsStore::notSavedNotification),
            [&](const Notification& notification) {
                if (const auto* notSaved = notification.object.valueAs<SettingsNotSaved>()) {
                    told.push_back(*notSaved);
                }
            });

        // Switched on only after the settings were opened, so the failing writes are those made by
        // loading.
        disk.full = true;
        NotificationCenter center;
        KPX_MacroStore store(settings, center);
        // Asking for the report is what makes the store load, so the notice checked next is caused
        // by this line.
        ASSERT_EQ(store.loadReport().renumberedMacros, loading.renumbered);
        // One notice even where loading writes both a copy and a list; the fatal check also keeps
        // told[0] within bounds.
        ASSERT_EQ(told.size(), 1U);
        EXPECT_FALSE(told[0].userChanges);
        EXPECT_TRUE(told[0].reason);
        // The failed writes are still pending and have not been dropped.
        EXPECT_TRUE(settings.hasUnsavedChanges());
    }
}

TEST(KPX_MacroTest, ChangesAndCompletenessGoByNameTypeDelayAndSteps) {
    KPX_Macro original(0xFF0000);
    original.name = "Combo";
    original.type = 0;
    original.delay = 10;
    // A press and a release of the same key, which together with a name, type and delay make the
    // macro complete.
    original.keys = {step(false, 0, "a"), step(true, 0, "a")};
    EXPECT_FALSE(original.isIncomplete());

    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*change)(KPX_Macro&);
        bool changed;
        bool incomplete;
    };
    // "Changed" compares the copy with the original, while "incomplete" looks at the copy alone:
    // another name is a change but complete, an empty one is both. Typed text does not count as a
    // change. Two presses without a release still count as complete, as the press state case
    // shows.
    const Case cases[] = {
        {"nothing", [](KPX_Macro&) {}, false, false},
        {"typed text only", [](KPX_Macro& m) { m.keys[0].characters = "A"; }, false, false},
        {"name", [](KPX_Macro& m) { m.name = "Other"; }, true, false},
        {"empty name", [](KPX_Macro& m) { m.name.clear(); }, true, true},
        {"no type", [](KPX_Macro& m) { m.type.reset(); }, true, true},
        {"type", [](KPX_Macro& m) { m.type = 2; }, true, false},
        {"no delay", [](KPX_Macro& m) { m.delay.reset(); }, true, true},
        {"delay", [](KPX_Macro& m) { m.delay = 11; }, true, false},
        {"no steps", [](KPX_Macro& m) { m.keys.clear(); }, true, true},
        {"press state", [](KPX_Macro& m) { m.keys[1].isKeyUp = false; }, true, false},
        {"key code", [](KPX_Macro& m) { m.keys[1].keyCode = 1; }, true, false},
    };
    for (const Case& c : cases) {
        // A new copy for each case keeps one change from carrying over into the next.
        KPX_Macro copy = original;
        c.change(copy);
        EXPECT_EQ(copy.hasChanges(original), c.changed) << c.what;
        EXPECT_EQ(copy.isIncomplete(), c.incomplete) << c.what;
    }
    // Two absent types are equal.
    KPX_Macro untyped = original;
    // Cleared before the second copy is made, so both sides lack a type and differ in nothing
    // else.
    untyped.type.reset();
    KPX_Macro alsoUntyped = untyped;
    EXPECT_FALSE(alsoUntyped.hasChanges(untyped));
}

}  // namespace
}  // namespace quorvel
