/*
 * Exercises the keyboard profile records on their own, with no manager or settings store. Bindings
 * are set phase by phase and read back from the record list, a pair of keys derives its identity
 * text from its current ids, and mapping units are turned into key records. Where JSON is involved
 * it passes through decode and encode, which fixes the stored form as well as the values in
 * memory.
 */
#include "Features/Manager/Profiles/Keyboard/KPX_Profile.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace quorvel {
namespace {

using nlohmann::json;

// A fixed key function of the catalogue, by its code.
class FixedFunction final : public KPX_KeyFunc {
  public:
    explicit FixedFunction(std::int64_t code) : code_(code) {}
    std::int64_t code() const override { return code_; }

  private:
    std::int64_t code_;
};

TEST(KPX_DKSProfileTest, BindingAPhaseAppendsOnceThenChangesThatRecord) {
    KPX_DKSProfile dks;
    dks.setPhase(KPX_DKSPhase::fullPress, FixedFunction(0xF003));
    ASSERT_EQ(dks.phases.size(), 1U);
    EXPECT_EQ(dks.phases[0].phaseValue, 1);
    EXPECT_EQ(dks.phases[0].fn(), 0xF003);

    // The phase is looked up by its value, so the existing record is overwritten. A second append
    // would leave two records for value 1 and make the result depend on which one a reader meets
    // first.
    dks.setPhase(KPX_DKSPhase::fullPress, FixedFunction(0xF004));
    ASSERT_EQ(dks.phases.size(), 1U);
    EXPECT_EQ(dks.phases[0].fn(), 0xF004);
}

TEST(KPX_DKSProfileTest, APhaseHoldsEitherAMacroOrAFunction) {
    KPX_DKSProfile dks;
    dks.setPhase(KPX_DKSPhase::partialPress, FixedFunction(0xF100));
    dks.setPhase(KPX_DKSPhase::partialPress, KPX_Macro(0xFF0002));
    ASSERT_EQ(dks.phases.size(), 1U);
    EXPECT_EQ(dks.phases[0].macroId(), 0xFF0002);
    EXPECT_EQ(dks.phases[0].fn(), std::nullopt);

    dks.setPhase(KPX_DKSPhase::partialPress, FixedFunction(0xF101));
    EXPECT_EQ(dks.phases[0].fn(), 0xF101);
    EXPECT_EQ(dks.phases[0].macroId(), std::nullopt);

    // Stored data holding both keeps the macro, which readers always took first.
    const auto decoded = profile_json::decode<KPX_DKSPhaseProfile>(
        json{{"phaseValue", 2}, {"fn", 0xF001}, {"macroId", 0xFF0009}});
    EXPECT_EQ(decoded.macroId(), 0xFF0009);
    EXPECT_EQ(decoded.fn(), std::nullopt);
    // The function that lost is written as an explicit null, not left out of the object.
    EXPECT_EQ(profile_json::encode(decoded),
              (json{{"phaseValue", 2}, {"fn", nullptr}, {"macroId", 0xFF0009}}));
}

TEST(KPX_DKSProfileTest, PhaseRecordsNamingNoPhaseArePassedOver) {
    KPX_DKSProfile dks = profile_json::decode<KPX_DKSProfile>(
        json{{"keyId", 12}, {"phases", {{{"phaseValue", 7}, {"fn", 5}}}}});
    ASSERT_EQ(dks.phases.size(), 1U);
    // Value 7 matches no phase, so its record stays untouched in first place and the new one, with
    // value 0, is appended behind it.
    dks.setPhase(KPX_DKSPhase::partialPress, FixedFunction(0xF000));
    ASSERT_EQ(dks.phases.size(), 2U);
    EXPECT_EQ(dks.phases[0].phaseValue, 7);
    EXPECT_EQ(dks.phases[0].fn(), 5);
    EXPECT_EQ(dks.phases[1].phaseValue, 0);
    // Neither depth was in the decoded JSON, so these are the defaults that an absent field leaves
    // standing.
    EXPECT_EQ(dks.shallow, 15);
    EXPECT_EQ(dks.deep, 25);
}

TEST(KPX_MultiKeyInteractionsProfileTest, PairIdentityIgnoresOrderAndFollowsTheIds) {
    KPX_MultiKeyInteractionsProfile pair;
    EXPECT_EQ(pair.uniqueId(), "-1_-1");
    pair.keyId = 12;
    pair.anotherKeyId = 5;
    // The smaller id comes first by number, not by text: as text, "12" would sort before "5".
    EXPECT_EQ(pair.uniqueId(), "5_12");
    std::swap(pair.keyId, pair.anotherKeyId);
    EXPECT_EQ(pair.uniqueId(), "5_12");
    pair.anotherKeyId = 40;
    EXPECT_EQ(pair.uniqueId(), "5_40");
    pair.anotherKeyId = -1;
    EXPECT_EQ(pair.uniqueId(), "-1_5");
    EXPECT_FALSE(profile_json::encode(pair).contains("uniqueId"));
}

TEST(KPX_ProfileTest, MappingsTakeTheKeyIdAndAFunctionOrAMacro) {
    const std::vector<KPX_MappingUnit> units{
        {KPX_KeyPos::standard(KeyCode{0}), std::make_shared<FixedFunction>(0xF204)},
        {KPX_KeyPos::extra(KPX_ExtraKeyPos::m2), std::make_shared<KPX_Macro>(0xFF0001)},
        {KPX_KeyPos::standard(KeyCode{0x31}), nullptr},
    };
    const std::vector<KPX_KeyFuncProfile> mappings = KPX_Profile::makeMappings(units);
    // The third unit has no function, so it yields no record.
    ASSERT_EQ(mappings.size(), 2U);
    EXPECT_EQ(mappings[0].keyId, 0);
    EXPECT_EQ(mappings[0].funct, 0xF204);
    EXPECT_EQ(mappings[0].macroId, std::nullopt);
    // An extra key's id is a base of 15794310 plus its own number, here 2, while a standard key
    // keeps its key code, for which 0 is valid.
    EXPECT_EQ(mappings[1].keyId, 15794310 + 2);
    EXPECT_EQ(mappings[1].macroId, 0xFF0001);
    EXPECT_EQ(mappings[1].funct, std::nullopt);
    EXPECT_TRUE(KPX_Profile::makeMappings({}).empty());
}

}  // namespace
}  // namespace quorvel
