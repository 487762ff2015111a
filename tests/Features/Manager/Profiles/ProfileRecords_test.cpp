/*
 * Checks the profile records of the headset, mouse and keyboard lines: their defaults, their
 * stored JSON, how they read incomplete or ill-typed input, and their names. Tables with one case
 * per profile class pair the expected default JSON with a function that alters a record, and the
 * table-driven tests take each case through make, toJson and decode. The remaining tests pin down
 * single classes with hand-written JSON. The title localizer is shared by the whole process, so
 * the test that installs one has to remove it again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Features/Manager/Profiles/Headset/HeadsetLineProfiles.h"
#include "Features/Manager/Profiles/Keyboard/KPX_Profile.h"
#include "Features/Manager/Profiles/Mouse/MouseProfiles.h"
#include "Features/Manager/Profiles/ProfileName.h"

namespace quorvel {
namespace {

using nlohmann::json;

const DeviceType corvaneHeadsetType = DeviceType::headset(HeadsetSubtype::corvane);

// The stored form of a record without the identity fields.
json settingsOf(const Profile& profile) {
    // toJson() returns a separate object, so erasing keys leaves the profile as it was. The id
    // differs from record to record, and name and type depend on the caller; what remains can be
    // compared with a fixed table.
    json object = profile.toJson();
    object.erase("id");
    object.erase("nameVal");
    object.erase("typeVal");
    return object;
}

// One profile class: its defaults as stored, and a record with every field changed.
struct ProfileCase {
    std::string name;
    // Being a reference, this lets a case be copied but not assigned. Appending to a vector works,
    // while sorting a vector of cases would not compile.
    const ProfileClass& profileClass;
    DeviceType type;
    json defaults;
    // Takes the base type so that one signature serves each class. The functions cast a reference
    // down, so a case paired with the wrong class throws std::bad_cast instead of changing
    // nothing.
    std::function<void(Profile&)> changeEveryField;
};

json nine(int value) {
    // The parentheses pick the count-and-value constructor: nine(-7) is nine times -7, whereas
    // braces would make a list of the two numbers 9 and -7.
    return json(std::vector<int>(9, value));
}

// The lines differ in their starting values: HCV and HRD have hearYourselfVolume 9 and micVolume
// 255, HPX and HTB have 15 for both, and eqCustomData is nine times -7 except in HPX, where it is
// zeros. HCV stores controls as an array, the others as an object keyed by scene name.
std::vector<ProfileCase> headsetCases() {
    return {
        {"HCV_Profile", HCV_Profile::recordClass(), corvaneHeadsetType,
         json{{"hearYourselfVolume", 9},
              {"micVolume", 255},
              {"systemVolume", 0},
              {"safeHearingLevel", 0},
              {"eqCustomData", nine(-7)},
              {"bass", 0},
              {"mids", 0},
              {"highs", 0},
              {"controls", json::array()}},
         [](Profile& p) {
             auto& r = dynamic_cast<HCV_Profile&>(p);
             r.hearYourselfVolume = 20;
             r.micVolume = 60;
             r.systemVolume = 3;
             r.safeHearingLevel = 2;
             r.eqCustomData = {-1, -2, -3, -4, -5, -6, -7, -8, -9};
             r.bass = -10;
             r.mids = -20;
             r.highs = -30;
             // The empty braces add a second entry holding the defaults 1, 2 and 3, so the array
             // is stored with one changed and one untouched element.
             r.controls = {{.tap1x = 6, .tap2x = 9, .tap3x = 10}, {}};
         }},
        {"HPX_Profile", HPX_Profile::recordClass(), DeviceType::headset(HeadsetSubtype::pallix),
         json{{"hearYourselfVolume", 15},
              {"micVolume", 15},
              {"systemVolume", 0},
              {"safeHearingLevel", 0},
              {"eqCustomData", nine(0)},
              {"bass", 0},
              {"mids", 0},
              {"highs", 0},
              {"controls", json::object()},
              {"dts", {{"isOn", false}, {"sound", 0}, {"stereo", 0}, {"levels", nine(0)}}}},
         [](Profile& p) {
             auto& r = dynamic_cast<HPX_Profile&>(p);
             r.hearYourselfVolume = 3;
             r.micVolume = 12;
             r.eqCustomData = {12, -12, 0, 1, 2, 3, 4, 5, 6};
             r.controls["gaming"] = HPX_ButtonControlsProfile::defaultControls();
             HPX_ButtonControlsProfile other;
             other.volBtnTap1x = 7;
             r.controls["other"] = other;
             r.dts = {.isOn = true, .sound = 5, .stereo = 3, .levels = {1, 2, 3}};
         }},
        {"HTB_Profile", HTB_Profile::recordClass(), DeviceType::headset(HeadsetSubtype::tamber),
         json{{"hearYourselfVolume", 15},
              {"micVolume", 15},
              {"systemVolume", 0},
              {"safeHearingLevel", 0},
              {"eqCustomData", nine(-7)},
              {"bass", 0},
              {"mids", 0},
              {"highs", 0},
              {"controls", json::object()}},
         [](Profile& p) {
             auto& r = dynamic_cast<HTB_Profile&>(p);
             r.hearYourselfVolume = 25;
             r.safeHearingLevel = 1;
             HTB_ButtonControlsProfile gaming;
             gaming.volBtnTap1x = 8;
             gaming.mainBtnTap3x = 10;
             r.controls["gaming"] = gaming;
         }},
        {"HRD_Profile", HRD_Profile::recordClass(), DeviceType::headset(HeadsetSubtype::rondel3),
         json{{"hearYourselfVolume", 9},
              {"micVolume", 255},
              {"systemVolume", 0},
              {"safeHearingLevel", 0},
              {"eqCustomData", nine(-7)},
              {"bass", 0},
              {"mids", 0},
              {"highs", 0},
              {"enc", 1},
              {"controls", json::object()}},
         [](Profile& p) {
             auto& r = dynamic_cast<HRD_Profile&>(p);
             r.enc = 0;
             r.systemVolume = 77;
             r.controls["media"] =
                 HRD_ButtonControlsProfile::defaultControls(HRD_UsageScene::media);
             // Starts from the plain record, not from defaultControls, so the buttons left unset
             // here are stored with the record's own initial values.
             HRD_ButtonControlsProfile call;
             call.topBtnTap1x = 11;
             call.powerBtnHold = 10;
             r.controls["call"] = call;
         }},
    };
}

std::vector<ProfileCase> mouseCases() {
    return {
        {"MTB_Profile", MTB_Profile::recordClass(), DeviceType::mouse(MouseSubtype::tamber),
         json{{"btns", json::object()},
              {"dpi",
               {{"dpis", {800, 1600, 2400, 3200, 6400}},
                {"curDPI", 1600},
                {"rates", {125, 250, 500, 1000}},
                {"curRate", 125}}},
              {"lightMode", 6},
              {"lights", json::object()},
              {"dpiColors", json::array()},
              {"wheelSpeed", 500}},
         [](Profile& p) {
             auto& r = dynamic_cast<MTB_Profile&>(p);
             r.wheelSpeed = 1250;
             r.btns["default"] = MTB_ButtonFuncProfile::defaultFuncs();
             // The unset curDPI is stored as null. The round trip therefore also shows that a
             // stored null is read back as unset and does not fall back to the default 1600.
             r.dpi = {.dpis = {400}, .curDPI = std::nullopt, .rates = {8000}, .curRate = 8000};
             r.lightMode = 5;
             // The spellings colo_breathe and brigthness are the ones in the stored JSON.
             // Correcting either would leave the values in existing profiles unread.
             r.lights["colo_breathe"] = {
                 .speed = 3, .brigthness = 0.25, .color = MTB_LightColorData{1, 2, 3}};
             // Leaves the colour unset, so the round trip covers a null colour beside the set one
             // above.
             MTB_LightProfile off;
             off.speed = 1;
             r.lights["off"] = off;
             r.dpiColors = {{255, 0, 0}, {0, 0, 255}};
         }},
        {"MCV_Profile", MCV_Profile::recordClass(), DeviceType::mouse(MouseSubtype::corvane),
         json{{"btns", json::object()},
              {"dpi",
               {{"dpis", {800, 1600, 2400, 3200, 6400}},
                {"curDPI", 1600},
                {"rates", {125, 250, 500, 1000}},
                {"curRate", 125}}},
              {"wheelSpeed", 500}},
         [](Profile& p) {
             auto& r = dynamic_cast<MCV_Profile&>(p);
             r.wheelSpeed = 100;
             r.btns["default"] = {.left = 2, .right = 1, .wheel = 103, .dpi = 0, .lf = 9, .lr = 7};
             r.dpi.curRate = 1000;
         }},
    };
}

std::vector<ProfileCase> keyboardCases() {
    return {
        {"KPX_Profile", KPX_Profile::recordClass(), DeviceType::keyboard(KeyboardSubtype::pallix),
         json{{"mappings", json::array()},
              {"distances", json::array()},
              {"rt", json::array()},
              {"dks", json::array()},
              {"mki", json::array()}},
         [](Profile& p) {
             auto& r = dynamic_cast<KPX_Profile&>(p);
             // One mapping sets funct and the other macroId, so a record with either of them left
             // at its initial value goes through the round trip.
             KPX_KeyFuncProfile mapping;
             mapping.keyId = 0;
             mapping.funct = 0xF001;
             KPX_KeyFuncProfile macro;
             macro.keyId = 15794312;
             macro.macroId = 0xFF0003;
             r.mappings = {mapping, macro};
             KPX_ActuationDistanceProfile distance;
             distance.keyId = 12;
             distance.distance = 38;
             r.distances = {distance};
             KPX_RapidTriggerProfile trigger;
             trigger.keyId = 13;
             trigger.isEnabled = true;
             trigger.sensitivity = 1;
             trigger.isContinuous = true;
             r.rt = {trigger};
             KPX_DKSProfile dks;
             dks.keyId = 14;
             dks.shallow = 10;
             dks.deep = 33;
             // Gives a macro to a single phase, so phases with and without one are stored
             // together.
             dks.setPhase(KPX_DKSPhase::fullRelease, KPX_Macro(0xFF0001));
             r.dks = {dks};
             KPX_MultiKeyInteractionsProfile pair;
             pair.keyId = 0;
             pair.anotherKeyId = 2;
             pair.snapTap = true;
             r.mki = {pair};
         }},
    };
}

// One table per device kind.
const std::vector<std::vector<ProfileCase>>& tablesByKind() {
    // Built at the first call and kept, so the recordClass() calls run when a test asks for the
    // tables and not during static initialisation.
    static const std::vector<std::vector<ProfileCase>> tables{headsetCases(), mouseCases(),
                                                              keyboardCases()};
    return tables;
}

// Joins the tables into one list of seven cases: four headset, two mouse and one keyboard. A class
// added to one of the tables is picked up by each test that loops over this list.
std::vector<ProfileCase> profileCases() {
    std::vector<ProfileCase> all;
    for (const auto& table : tablesByKind()) {
        for (const ProfileCase& c : table) {
            all.push_back(c);
        }
    }
    return all;
}

TEST(ProfileRecordsTest, NewRecordsHoldTheLineDefaultsUnderTheirStoredKeys) {
    for (const ProfileCase& c : profileCases()) {
        const ProfilePtr made = c.profileClass.make(c.type, c.profileClass.makeName("gaming"));
        EXPECT_EQ(settingsOf(*made), c.defaults) << c.name;
        EXPECT_EQ(made->nameVal, "gaming") << c.name;
        EXPECT_EQ(made->typeVal, c.type.description()) << c.name;
        EXPECT_EQ(made->type(), c.type) << c.name;
        // The capital letter shows that each class has gaming among its presets; as a custom name
        // it would be displayed just as typed.
        EXPECT_EQ(made->name().displayName(), "Gaming") << c.name;
        // Made without a type or a name, a record must have the same settings, so the defaults
        // belong to the class and not to the arguments.
        EXPECT_EQ(settingsOf(*c.profileClass.make()), c.defaults) << c.name;
    }
}

TEST(ProfileRecordsTest, EveryFieldSurvivesTheJsonRoundTrip) {
    for (const ProfileCase& c : profileCases()) {
        const ProfilePtr filled = c.profileClass.make(c.type, c.profileClass.makeName("Mine"));
        c.changeEveryField(*filled);
        const json stored = filled->toJson();
        // Guards the comparison below: if the record still had its default settings, a decode that
        // ignored them would pass unnoticed.
        ASSERT_NE(settingsOf(*filled), c.defaults) << c.name;

        // The text form, as the user defaults keep it.
        const ProfilePtr decoded = c.profileClass.decode(json::parse(stored.dump()));
        ASSERT_TRUE(decoded) << c.name;
        EXPECT_TRUE(c.profileClass.isClassOf(*decoded)) << c.name;
        EXPECT_EQ(decoded->toJson(), stored) << c.name;
        EXPECT_EQ(decoded->id, filled->id) << c.name;
    }
}

TEST(ProfileRecordsTest, KeysOfANewerVersionAreWrittenBackInRecordsAndMapEntries) {
    // No field claims future or futureButton. One sits in the record itself and the other in an
    // entry of the controls map, because each level has to carry its own unknown keys.
    const json stored{{"id", "R"},
                      {"nameVal", "Mine"},
                      {"typeVal", "type_headset_rondel3"},
                      {"enc", 2},
                      {"future", {1, 2}},
                      {"controls", {{"media", {{"topBtnTap1x", 9}, {"futureButton", 3}}}}}};
    const ProfilePtr rondel = HRD_Profile::recordClass().decode(stored);
    auto& hrd = dynamic_cast<HRD_Profile&>(*rondel);
    hrd.enc = 0;
    const json written = rondel->toJson();
    // The field wins over what was read: enc came in as 2, was set to 0, and 0 is written.
    EXPECT_EQ(written.at("enc"), 0);
    EXPECT_EQ(written.at("future"), stored.at("future"));
    EXPECT_EQ(written.at("controls").at("media").at("futureButton"), 3);
    EXPECT_EQ(written.at("controls").at("media").at("topBtnTap1x"), 9);
    // Tests that the first value is contained in the second, not that they are equal, because the
    // written entry may also name buttons the stored one left out.
    EXPECT_TRUE(profile_json::holdsEverything(stored.at("controls"), written.at("controls")));

    // The same holds for an object nested in a field. The input has no name or type either, and
    // still decodes.
    const ProfilePtr mouse =
        MTB_Profile::recordClass().decode(json{{"dpi", {{"curDPI", 3200}, {"futureStage", "x"}}}});
    EXPECT_EQ(mouse->toJson().at("dpi").at("futureStage"), "x");
    // A record made afresh has nothing to carry.
    EXPECT_FALSE(HRD_Profile::recordClass().make()->toJson().contains("future"));
}

TEST(ProfileRecordsTest, MissingKeysKeepTheDefaultsAndAMissingIdIsMadeAfresh) {
    for (const ProfileCase& c : profileCases()) {
        const json onlyName{{"nameVal", "work"}, {"typeVal", c.type.description()}};
        const ProfilePtr first = c.profileClass.decode(onlyName);
        // Decoded twice from the same input to show that an id made for a record without one is
        // new each time and not derived from the content.
        const ProfilePtr second = c.profileClass.decode(onlyName);
        ASSERT_TRUE(first && second) << c.name;
        EXPECT_EQ(settingsOf(*first), c.defaults) << c.name;
        EXPECT_EQ(first->nameVal, "work") << c.name;
        EXPECT_EQ(first->id.size(), 36U) << c.name;
        EXPECT_NE(first->id, second->id) << c.name;

        // Missing keys still give a full record, but JSON that is not an object gives null, so
        // callers have to test the result before using it.
        EXPECT_FALSE(c.profileClass.decode(json::array())) << c.name;
        EXPECT_FALSE(c.profileClass.decode("text")) << c.name;
    }
}

TEST(ProfileRecordsTest, NestedRecordsDecodeKeyByKeyOverTheirDefaults) {
    // A Rondel 3 profile holding only the preset name: enc 1, the line's values, no controls, and
    // the call scene falls back to its defaults.
    const ProfilePtr rondel =
        HRD_Profile::recordClass().decode(json{{"id", "R"},
                                               {"nameVal", "gaming"},
                                               {"typeVal", "type_headset_rondel3"},
                                               {"controls", {{"media", {{"topBtnTap1x", 9}}}}}});
    const auto& hrd = dynamic_cast<const HRD_Profile&>(*rondel);
    EXPECT_EQ(hrd.enc, 1);
    EXPECT_EQ(hrd.name().displayName(), "Gaming");
    EXPECT_EQ(hrd.controlsFor(HRD_UsageScene::media).topBtnTap1x, 9);
    // The entry stored for a scene is used as it stands, and a button it lacks is 0. Fallback
    // works by whole scene: call has no entry here, so it gets defaultControls, where
    // powerBtnTap1x is 8.
    EXPECT_EQ(hrd.controlsFor(HRD_UsageScene::media).powerBtnTap1x, 0);
    EXPECT_EQ(hrd.controlsFor(HRD_UsageScene::call),
              HRD_ButtonControlsProfile::defaultControls(HRD_UsageScene::call));

    // A dpi object with some keys keeps the default stages for the others; a missing dpiColors
    // is empty; "color_breathe" (with the r) is kept but is not the colour-breathe mode's entry.
    const ProfilePtr mouse = MTB_Profile::recordClass().decode(json{
        {"dpi", {{"curDPI", 3200}}},
        {"lights", {{"color_breathe", {{"speed", 2}}}, {"colo_breathe", {{"brigthness", 0.5}}}}},
        {"btns", {{"default", {{"left", 5}}}}}});
    const auto& mtb = dynamic_cast<const MTB_Profile&>(*mouse);
    // The stored object is read over the stages the profile already has, not over an empty DPI
    // record. With curDPI alone stored, dpis and curRate keep the profile's values.
    EXPECT_EQ(mtb.dpi.curDPI, 3200);
    EXPECT_EQ(mtb.dpi.dpis, (std::vector<std::int64_t>{800, 1600, 2400, 3200, 6400}));
    EXPECT_EQ(mtb.dpi.curRate, 125);
    EXPECT_TRUE(mtb.dpiColors.empty());
    // Looked up through lightModeKey so that the test fails if the mode's key and the stored key
    // ever part.
    EXPECT_EQ(mtb.lights.at(std::string(lightModeKey(MTB_LightMode::colorBreathe))).brigthness,
              0.5);
    EXPECT_EQ(mtb.lights.at("color_breathe").speed, 2);
    EXPECT_EQ(mtb.btns.at("default").left, 5);
    // An entry with missing buttons is not filled from the line defaults, where right is 2; the
    // missing button reads as 0.
    EXPECT_EQ(mtb.btns.at("default").right, 0);

    // A rapid trigger without sensitivity has 5; a DPI record made without arguments is empty.
    const KPX_RapidTriggerProfile trigger =
        profile_json::decode<KPX_RapidTriggerProfile>(json{{"keyId", 4}, {"isEnabled", true}});
    EXPECT_EQ(trigger.sensitivity, 5);
    EXPECT_TRUE(trigger.isEnabled);
    const MTB_DPIProfile plainDPI;
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(profile_json::encode(plainDPI), (json{{"dpis", json::array()},
                                                    {"curDPI", nullptr},
                                                    {"rates", json::array()},
                                                    {"curRate", nullptr}}));
}

TEST(ProfileRecordsTest, ValuesOfTheWrongTypeKeepTheirDefaultsAndTheRestIsRead) {
    const ProfilePtr decoded =
        HCV_Profile::recordClass().decode(json{{"nameVal", "default"},
                                               {"typeVal", "type_headset_corvane"},
                                               {"micVolume", "loud"},
                                               {"hearYourselfVolume", 12.0},
                                               {"bass", 1.5},
                                               {"eqCustomData", {1, "x", 3}},
                                               {"controls", {{{"tap1x", 4}}, 7, {{"tap2x", true}}}},
                                               {"safeHearingLevel", 2},
                                               {"unknownKey", 1}});
    const auto& hcv = dynamic_cast<const HCV_Profile&>(*decoded);
    EXPECT_EQ(hcv.micVolume, 255);
    // A number with a fraction part of zero is accepted for a whole-number field, so 12.0 becomes
    // 12. The 1.5 given for bass is refused, not cut to 1, and bass stays 0.
    EXPECT_EQ(hcv.hearYourselfVolume, 12);
    EXPECT_EQ(hcv.bass, 0);
    // One bad element discards the whole list of numbers: {1, "x", 3} leaves the nine defaults,
    // with neither the 1 nor the 3 taken over.
    EXPECT_EQ(hcv.eqCustomData, std::vector<std::int64_t>(9, -7));
    // A list of records is treated differently: the element 7 is no object and is dropped while
    // its neighbours stay. Three stored elements become two, and the third moves to index 1.
    ASSERT_EQ(hcv.controls.size(), 2U);
    EXPECT_EQ(hcv.controls[0], (HCV_ButtonControlsProfile{.tap1x = 4, .tap2x = 2, .tap3x = 3}));
    // Its one key held true, which is not taken as a number, so the entry exists with its
    // defaults.
    EXPECT_EQ(hcv.controls[1], HCV_ButtonControlsProfile{});
    // Keys are read independently, so the refused values do not stop this one from being taken.
    EXPECT_EQ(hcv.safeHearingLevel, 2);
}

TEST(ProfileRecordsTest, ButtonAndColourDefaults) {
    EXPECT_EQ(profile_json::encode(HPX_ButtonControlsProfile::defaultControls()),
              (json{{"volBtnTap1x", 1},
                    {"volBtnTap2x", 5},
                    {"volBtnTap3x", 4},
                    {"volBtnPressHold", 0},
                    {"mainBtnTap1x", 0},
                    {"mainBtnTap2x", 2},
                    {"mainBtnTap3x", 3}}));
    EXPECT_EQ(
        profile_json::encode(HRD_ButtonControlsProfile::defaultControls(HRD_UsageScene::call)),
        (json{{"topBtnTap1x", 9},
              {"topBtnTap2x", 0},
              {"topBtnHold", 0},
              {"volRockerPlusTap1x", 4},
              {"volRockerPlusHold", 0},
              {"volRockerMinusTap1x", 5},
              {"volRockerMinusHold", 0},
              {"powerBtnTap1x", 8},
              {"powerBtnTap2x", 0},
              {"powerBtnHold", 0}}));
    // Compared as text, so the order of the keys and the lack of spaces are part of what is
    // checked.
    EXPECT_EQ(HCV_ButtonControlsProfile{}.description(), R"({"tap1x":1,"tap2x":2,"tap3x":3})");

    // The order matters in this comparison. There are five colours, as many as the default dpis,
    // but a new profile does not store them: its dpiColors starts empty.
    const std::vector<MTB_LightColorData> expected{
        {0, 51, 255}, {0, 127, 255}, {255, 255, 0}, {255, 127, 0}, {255, 78, 0}};
    EXPECT_EQ(MTB_Profile::defaultDPIColors(), expected);

    EXPECT_EQ(lightModeKey(MTB_LightMode::colorBreathe), "colo_breathe");
    // An unset colour is written as null; the key is not left out.
    EXPECT_EQ(profile_json::encode(MTB_LightProfile{}),
              (json{{"speed", 0}, {"brigthness", 0.0}, {"color", nullptr}}));
}

// A new mouse profile stores no button functions; until it does, every button shows its line's
// default function, never "disabled" (0).
TEST(ProfileRecordsTest, MouseButtonsTakeTheLineDefaultsUntilTheProfileHoldsItsOwn) {
    const ProfilePtr corvane = MCV_Profile::recordClass().make(
        DeviceType::mouse(MouseSubtype::corvane), MCV_Profile::recordClass().makeName("default"));
    auto& mcv = dynamic_cast<MCV_Profile&>(*corvane);
    EXPECT_TRUE(mcv.btns.empty());
    EXPECT_EQ(profile_json::encode(mcv.buttonFuncsFor(MCV_UsageScene::defaultScene)),
              (json{{"left", 1}, {"right", 2}, {"wheel", 3}, {"dpi", 100}, {"lf", 4}, {"lr", 5}}));
    // Once the profile has its own entry, that entry is returned unchanged. The wheel value 0
    // stays 0 and is not replaced by the line default 3.
    mcv.btns["default"] = {.left = 2, .right = 1, .wheel = 0, .dpi = 103, .lf = 9, .lr = 7};
    EXPECT_EQ(mcv.buttonFuncsFor(MCV_UsageScene::defaultScene), mcv.btns.at("default"));

    const ProfilePtr tamber = MTB_Profile::recordClass().make(
        DeviceType::mouse(MouseSubtype::tamber), MTB_Profile::recordClass().makeName("default"));
    const auto& mtb = dynamic_cast<const MTB_Profile&>(*tamber);
    // This line has two buttons more than the other mouse; by default forward and backward carry
    // the same functions as lf and lr, 4 and 5.
    EXPECT_EQ(profile_json::encode(mtb.buttonFuncsFor(MTB_UsageScene::defaultScene)),
              (json{{"left", 1},
                    {"right", 2},
                    {"wheel", 3},
                    {"dpi", 100},
                    {"lf", 4},
                    {"lr", 5},
                    {"forward", 4},
                    {"backward", 5}}));
}

TEST(ProfileNameTest, PresetsAndCustomNames) {
    struct Case {
        ProfileName name;
        std::string display;
        bool isDefault;
        bool isCustom;
    };
    // Whether a name is a preset depends on its class and its exact spelling. HRD has work as a
    // preset and MTB does not, Default with a capital is a custom name that merely looks like the
    // preset, and the base ProfileName does not even treat default as one.
    const std::vector<Case> cases{
        {HCV_ProfileName("default"), "Default", true, false},
        {HCV_ProfileName("gaming"), "Gaming", false, false},
        {HRD_ProfileName("work"), "Work", false, false},
        {HCV_ProfileName("Default"), "Default", false, true},
        {HCV_ProfileName("My Mix"), "My Mix", false, true},
        {MTB_ProfileName("work"), "work", false, true},
        {KPX_ProfileName("gaming"), "Gaming", false, false},
        {ProfileName("default"), "default", false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.name.displayName(), c.display) << c.name.rawValue();
        EXPECT_EQ(c.name.isDefault(), c.isDefault) << c.name.rawValue();
        EXPECT_EQ(c.name.isCustom(), c.isCustom) << c.name.rawValue();
    }
    // Equality goes by the raw text, with case, and ignores which line's name class it was made
    // from.
    EXPECT_EQ(HCV_ProfileName("gaming"), MTB_ProfileName("gaming"));
    EXPECT_NE(HCV_ProfileName("gaming"), HCV_ProfileName("Gaming"));

    std::vector<std::string> order;
    for (const auto& name : HTB_Profile::defaultNames()) {
        order.push_back(name.rawValue());
    }
    // The order is checked as well as the content, so adding a preset or moving one fails here.
    EXPECT_EQ(order, (std::vector<std::string>{"default", "gaming", "work"}));
    EXPECT_EQ(MCV_Profile::defaultNames().size(), 2U);
    // Equal addresses show that the list is kept and returned by reference, not built for each
    // call.
    EXPECT_EQ(&HCV_Profile::defaultNames(), &HCV_Profile::defaultNames());
}

TEST(ProfileNameTest, PresetTitlesComeFromTheInstalledLocalizer) {
    // The localizer receives a key that includes the line's prefix, plus the built-in title as
    // fallback. It can therefore translate gaming for MTB and leave the same name of HCV alone.
    setProfileTitleLocalizer([](std::string_view key, std::string_view fallback) {
        return key == "mtb_profile_name_gaming" ? std::string("Spielen") : std::string(fallback);
    });
    EXPECT_EQ(MTB_ProfileName("gaming").displayName(), "Spielen");
    EXPECT_EQ(HCV_ProfileName("gaming").displayName(), "Gaming");
    // Passing null brings the built-in titles back. Without this, later tests in the same process
    // would see Spielen for the MTB preset. The checks above use EXPECT, so a failure there does
    // not skip this line.
    setProfileTitleLocalizer(nullptr);
    EXPECT_EQ(MTB_ProfileName("gaming").displayName(), "Gaming");
}

TEST(ProfileRecordsTest, CorvaneSubtypeAndProfilesWithoutADeviceType) {
    HCV_Profile corvane(corvaneHeadsetType, HCV_ProfileName("default"));
    EXPECT_EQ(corvane.headsetSubtype(), HeadsetSubtype::corvane);
    // The subtype is worked out from typeVal at each call, so changing the text changes the
    // answer. A valid type of another device kind has no headset subtype.
    corvane.typeVal = "type_mouse_corvane";
    EXPECT_EQ(corvane.headsetSubtype(), std::nullopt);
    // Text that names no known device gives no type at all, where the mouse type above merely had
    // no headset subtype.
    corvane.typeVal = "type_headset_nowhere";
    EXPECT_EQ(corvane.type(), std::nullopt);

    const MTB_Profile mouse(DeviceType::mouse(MouseSubtype::tamber), MTB_ProfileName("default"));
    EXPECT_EQ(mouse.mouseSubtype(), MouseSubtype::tamber);
    EXPECT_EQ(mouse.type()->rawValue(), 0x81);
    const HCV_Profile a;
    const HCV_Profile b;
    // Records made without arguments already have ids of their own, although their name and type
    // are empty.
    EXPECT_NE(a.id, b.id);
    EXPECT_TRUE(a.nameVal.empty() && a.typeVal.empty());
}

}  // namespace
}  // namespace quorvel
