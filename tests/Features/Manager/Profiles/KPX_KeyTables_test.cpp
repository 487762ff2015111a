// The keyboard's key vocabulary: key codes, key identities, the key list and the small enums.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <unordered_set>

#include "Features/Manager/Profiles/Keyboard/KPX_KeyTypes.h"

namespace quorvel {
namespace {

// Pins down the vocabulary that other keyboard code builds on: system key codes, key identities
// made from them, and small enums read from raw values. A key is either a standard one, identified
// by its system code, or an extra one, identified by a number in a separate range, and both kinds
// share one id space. Conversions from raw values give an empty optional for anything unnamed, so
// the tests probe the gaps and the edges of the ranges. The fixed key list ties the parts
// together, as its keys must survive the trip to an id and back.
TEST(KPX_KeyCodeTest, RawValuesNameOnlyTheSystemsCodes) {
    const auto all = allCasesOf(KeyCode{});
    std::set<std::int64_t> raws;
    for (const KeyCode code : all) {
        raws.insert(enumRawValue(code));
    }
    EXPECT_EQ(raws.size(), 120U) << "two cases share a raw value";
    EXPECT_EQ(all.front(), KeyCode::kVK_ANSI_A);
    EXPECT_EQ(all.back(), KeyCode::kVK_JIS_Kana);

    // Most of these are holes inside the range of named codes, so a plain range check would
    // wrongly accept them.
    for (const std::int64_t unnamed : {52, 66, 68, 70, 77, 108, 112, 127, -1}) {
        EXPECT_EQ(keyCodeFromRawValue(unnamed), std::nullopt) << unnamed;
    }
    EXPECT_EQ(keyCodeFromRawValue(10), KeyCode::kVK_ISO_Section);
    EXPECT_EQ(keyCodeFromRawValue(54), KeyCode::kVK_RightCommand);
    EXPECT_EQ(keyCodeName(KeyCode::kVK_ANSI_KeypadEnter), "kVK_ANSI_KeypadEnter");
    // An enum object can hold a value without an enumerator, so the name look-up has to cope with
    // one.
    EXPECT_EQ(keyCodeName(KeyCode{52}), std::nullopt);
}

TEST(KPX_KeyCodeTest, DisplayNamesFollowTheRuleAndItsExceptions) {
    // The rule drops "kVK_" and a layout part such as "ANSI_", and "Keypad" only after "ANSI_":
    // kVK_ANSI_Keypad7 gives "7", but kVK_JIS_KeypadComma gives "KeypadComma". The left and right
    // modifiers can differ, as "Ctrl" and "Control" show.
    const std::pair<KeyCode, std::string> cases[] = {
        {KeyCode::kVK_ANSI_A, "A"},
        {KeyCode::kVK_ANSI_7, "7"},
        {KeyCode::kVK_ANSI_Keypad7, "7"},
        {KeyCode::kVK_F13, "F13"},
        {KeyCode::kVK_Tab, "Tab"},
        {KeyCode::kVK_JIS_Yen, "Yen"},
        {KeyCode::kVK_JIS_KeypadComma, "KeypadComma"},
        {KeyCode::kVK_ISO_Section, "Section"},
        {KeyCode::kVK_Return, "Return"},
        {KeyCode::kVK_ANSI_KeypadEnter, "Return"},
        {KeyCode::kVK_ANSI_KeypadClear, ""},
        {KeyCode::kVK_ANSI_Backslash, "\\"},
        {KeyCode::kVK_ANSI_Grave, "`"},
        {KeyCode::kVK_Control, "Ctrl"},
        {KeyCode::kVK_RightControl, "Control"},
        {KeyCode::kVK_RightShift, "Shift"},
        {KeyCode::kVK_Command, "Command"},
        {KeyCode::kVK_ForwardDelete, "Del"},
        {KeyCode::kVK_Delete, "Delete"},
        {KeyCode::kVK_UpArrow, "Up Arrow"},
        {KeyCode{52}, ""},
    };
    for (const auto& [code, text] : cases) {
        // The fallback keeps the failure message valid for KeyCode{52}, which has no name.
        EXPECT_EQ(displayName(code), text) << keyCodeName(code).value_or("unnamed");
    }
}

TEST(KPX_KeyPosTest, TheKeyboardHas93KeysInItsFixedOrder) {
    const std::vector<KPX_KeyPos>& all = KPX_KeyPos::allKeys();
    // 87 standard keys plus the extra keys m0 to m5 make 93; the fatal check protects the fixed
    // indexes below.
    ASSERT_EQ(all.size(), 93U);
    EXPECT_EQ(KPX_KeyPos::standardKeys().size(), 87U);
    EXPECT_EQ(all.front(), KPX_KeyPos::standard(KeyCode::kVK_ANSI_A));
    EXPECT_EQ(all[86], KPX_KeyPos::standard(KeyCode::kVK_UpArrow));
    // Standard keys fill indexes 0 to 86, so the extra keys start at 87.
    EXPECT_EQ(all[87], KPX_KeyPos::extra(KPX_ExtraKeyPos::m0));
    EXPECT_EQ(all.back(), KPX_KeyPos::extra(KPX_ExtraKeyPos::m5));
    for (const KeyCode absent : {KeyCode::kVK_RightCommand, KeyCode::kVK_F16,
                                 KeyCode::kVK_ANSI_Keypad0, KeyCode::kVK_ISO_Section}) {
        EXPECT_EQ(std::count(all.begin(), all.end(), KPX_KeyPos::standard(absent)), 0)
            << *keyCodeName(absent);
    }
    // The same list every time.
    EXPECT_EQ(&KPX_KeyPos::allKeys(), &all);
}

TEST(KPX_KeyPosTest, KeyIdentityRoundTripsForEveryKeyAndNothingElse) {
    std::set<std::int64_t> ids;
    for (const KPX_KeyPos& key : KPX_KeyPos::allKeys()) {
        EXPECT_EQ(KPX_KeyPos::fromKeyId(key.keyId()), key) << key.description();
        ids.insert(key.keyId());
    }
    // A clash between a standard and an extra id would leave fewer than 93.
    EXPECT_EQ(ids.size(), 93U);

    // The extra ids run from 15794310 (0xF10086) to 15794315, six ids for six keys, and the
    // numbers just outside give none.
    const std::pair<std::int64_t, std::optional<KPX_KeyPos>> boundaries[] = {
        {15794309, std::nullopt},
        {15794310, KPX_KeyPos::extra(KPX_ExtraKeyPos::m0)},
        {15794315, KPX_KeyPos::extra(KPX_ExtraKeyPos::m5)},
        {15794316, std::nullopt},
        {0xF10086, KPX_KeyPos::extra(KPX_ExtraKeyPos::m0)},
        // A key that exists as a value although the keyboard does not have it.
        {10, KPX_KeyPos::standard(KeyCode::kVK_ISO_Section)},
        {52, std::nullopt},
        {-1, std::nullopt},
        {127, std::nullopt},
    };
    for (const auto& [id, key] : boundaries) {
        EXPECT_EQ(KPX_KeyPos::fromKeyId(id), key) << id;
    }
}

TEST(KPX_KeyPosTest, StandardAndExtraKeysNeverMeet) {
    // An extra key whose id minus its base equals a standard key's code is still another key.
    const KPX_KeyPos a = KPX_KeyPos::standard(KeyCode::kVK_ANSI_A);
    // The id of m0 is the extra base itself, so its offset is 0, the same number as the code of
    // the A key.
    const KPX_KeyPos m0 = KPX_KeyPos::extra(KPX_ExtraKeyPos::m0);
    EXPECT_NE(a, m0);
    const std::unordered_set<KPX_KeyPos> keys(KPX_KeyPos::allKeys().begin(),
                                              KPX_KeyPos::allKeys().end());
    // The set relies on the key's hash and equality agreeing; 93 entries mean that no two keys
    // compare equal.
    EXPECT_EQ(keys.size(), 93U);
    EXPECT_EQ(keys.count(KPX_KeyPos::standard(KeyCode::kVK_ANSI_S)), 1U);

    EXPECT_EQ(a.description(), "标准按键，Code:kVK_ANSI_A");
    EXPECT_EQ(m0.description(), "额外按键，Type:m0");
    EXPECT_EQ(KPX_KeyPos::extra(KPX_ExtraKeyPos::m2).caption(), "M2");
    EXPECT_EQ(KPX_KeyPos::standard(KeyCode::kVK_Command).caption(), "Command");
    EXPECT_EQ(describeKeys({a, m0}), "[标准按键，Code:kVK_ANSI_A, 额外按键，Type:m0]");
}

TEST(KPX_KeyEnumsTest, RawValuesOutsideTheCasesGiveNone) {
    // Phases end at 3, so 4 is the first value refused.
    EXPECT_EQ(enumFromRawValue<KPX_DKSPhase>(3), KPX_DKSPhase::fullRelease);
    EXPECT_EQ(enumFromRawValue<KPX_DKSPhase>(4), std::nullopt);
    EXPECT_EQ(enumFromRawValue<KPX_MacroType>(2), KPX_MacroType::repeatUntilPressedAgain);
    EXPECT_EQ(enumFromRawValue<KPX_MacroType>(3), std::nullopt);
    EXPECT_EQ(enumFromRawValue<KPX_KeyAction>(0), KPX_KeyAction::tap1x);
    // The raw values of the actions are not consecutive: 0 is a case and 1 is not.
    EXPECT_EQ(enumFromRawValue<KPX_KeyAction>(1), std::nullopt);
    EXPECT_EQ(usageSceneFromRawValue("default"), KPX_UsageScene::defaultScene);
    // Scene names are matched with their case, so a capital letter is enough to miss.
    EXPECT_EQ(usageSceneFromRawValue("Default"), std::nullopt);
    EXPECT_EQ(rawValue(KPX_UsageScene::defaultScene), "default");
}

}  // namespace
}  // namespace quorvel
