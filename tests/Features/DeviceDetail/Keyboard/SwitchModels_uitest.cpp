// The switch page's models without drawing: the key selection, the typed distances and their
// ranges, and what each switch feature writes into the profile.

#include <gtest/gtest.h>

#include <limits>

#include "Features/DeviceDetail/Keyboard/KeyboardTestSupport.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchFeatureViewModels.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchPreviewViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchValues.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/MacroEditor/KPX_MacroEditorViewController.h"

namespace quorvel::testing {
namespace {

using Keys = std::vector<KPX_KeyPos>;

// On an ANSI keyboard Q and W sit in the row above A and D, and C and B in the row below. The
// trimming test relies on these places for its reading order.
const KPX_KeyPos A = key(KeyCode::kVK_ANSI_A);
const KPX_KeyPos B = key(KeyCode::kVK_ANSI_B);
const KPX_KeyPos C = key(KeyCode::kVK_ANSI_C);
const KPX_KeyPos D = key(KeyCode::kVK_ANSI_D);
const KPX_KeyPos Q = key(KeyCode::kVK_ANSI_Q);
const KPX_KeyPos W = key(KeyCode::kVK_ANSI_W);

class SwitchModels : public KeyboardScreenTest {
  protected:
    void SetUp() override {
        KeyboardScreenTest::SetUp();
        // The base set-up runs first because the models are built on its profile and services. The
        // tests edit through the models and then check this same profile object, so both must
        // share it.
        features =
            KPX_FeaturesViewModel::create(std::make_shared<KPX_DataModel>(), profile, services());
        preview = features->switchPreview();
    }

    std::shared_ptr<KPX_FeaturesViewModel> features;
    std::shared_ptr<KPX_SwitchPreviewViewModel> preview;
};

TEST_F(SwitchModels, SelectionMergesInFrontDeselectsAndKeepsTheFeaturesLimit) {
    struct Case {
        // Empty means that no feature is chosen; the selection then keeps all three keys of its
        // case.
        std::optional<KPX_SwitchFeature> feature;
        Keys before;
        Keys applied;
        Keys after;
    };
    using Feature = KPX_SwitchFeature;
    // Keys that are all selected already are taken out; otherwise the applied keys go in front,
    // the rest follow, and the end is cut at the feature's limit. With a limit of two, {A, B} plus
    // {A, D} becomes A, D, B and is cut to {A, D}: A stays because D was new. Applying nothing
    // changes nothing.
    const std::vector<Case> cases{
        {Feature::dynamicKeystroke, {A}, {B}, {B}},
        {Feature::dynamicKeystroke, {B}, {B}, {}},
        {Feature::multikeyInteractions, {A, B}, {C}, {C, A}},
        {Feature::multikeyInteractions, {A, B}, {A, D}, {A, D}},
        {std::nullopt, {A, B}, {B, C}, {B, C, A}},
        {Feature::actuationPoint, {A, B, C}, {A, B}, {C}},
        {Feature::rapidTrigger, {A}, {}, {A}},
    };
    for (const Case& c : cases) {
        // The feature is set before the keys are applied, since it decides how many may stay.
        preview->currentFeature = c.feature;
        preview->selectedKeys = c.before;
        preview->applySelection(c.applied);
        EXPECT_EQ(preview->selectedKeys, c.after)
            << describeKeys(c.before) << " + " << describeKeys(c.applied);
    }
}

TEST_F(SwitchModels, TapsToggleTheKeyUnderThePointAndMissesChangeNothing) {
    // The key centres are worked out for this size, so each tap has to pass the same one or the
    // point would fall elsewhere.
    const QSizeF layer(900, 600);
    preview->currentFeature = KPX_SwitchFeature::multikeyInteractions;
    // The newest key goes in front: {A}, then {W, A}, then {Q, W}, where A drops out at the limit
    // of two.
    for (const KPX_KeyPos& pos : {A, W, Q}) {
        preview->applyTapSelection(keyCentre(preview->drawer(), pos, layer), layer);
    }
    EXPECT_EQ(preview->selectedKeys, (Keys{Q, W}));
    preview->applyTapSelection(keyCentre(preview->drawer(), W, layer), layer);
    EXPECT_EQ(preview->selectedKeys, (Keys{Q}));
    preview->applyTapSelection(QPointF(1, 1), layer);
    EXPECT_EQ(preview->selectedKeys, (Keys{Q}));
}

TEST_F(SwitchModels, TrimmingKeepsTheFirstKeysInReadingOrderAndSelectAllTakesTheLimit) {
    // Deliberately out of reading order, so that a trim which merely cut the end would keep A and
    // D instead of Q and W.
    preview->selectedKeys = {A, D, W, C, Q};
    preview->currentFeature = KPX_SwitchFeature::actuationPoint;
    preview->trimSelectionToLimit();
    EXPECT_EQ(preview->selectedKeys.size(), 5U);
    // Each trim works on what the last one left, so the features go from the widest limit to the
    // narrowest: five keys stay, then two, then one.
    preview->currentFeature = KPX_SwitchFeature::multikeyInteractions;
    preview->trimSelectionToLimit();
    EXPECT_EQ(preview->selectedKeys, (Keys{Q, W}));
    preview->currentFeature = KPX_SwitchFeature::dynamicKeystroke;
    preview->trimSelectionToLimit();
    EXPECT_EQ(preview->selectedKeys, (Keys{Q}));
    EXPECT_EQ(preview->selectionSummary(), std::optional<QString>(QStringLiteral("Q")));

    preview->currentFeature = KPX_SwitchFeature::rapidTrigger;
    preview->selectAll();
    EXPECT_EQ(preview->selectedKeys, KPX_KeyPos::allKeys());
    EXPECT_EQ(preview->selectionSummary(), std::optional<QString>(QStringLiteral("93 Keys")));
    preview->currentFeature = KPX_SwitchFeature::multikeyInteractions;
    preview->selectAll();
    EXPECT_EQ(preview->selectedKeys.size(), 2U);
    // Two keys are still selected here, so the missing summary comes from having no feature, not
    // from an empty selection.
    preview->currentFeature = std::nullopt;
    EXPECT_EQ(preview->selectionSummary(), std::nullopt);
}

TEST_F(SwitchModels, TypedDistancesTakeFiniteNumbersOnlyAndClampToTheirRange) {
    struct Case {
        std::string text;
        std::optional<std::int64_t> tenths;
    };
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    // Digits past the first decimal are cut toward zero, not rounded: 1.57 gives 15 and -0.35
    // gives -3. A finite number too large for the integer, such as 1e30, stops at its maximum,
    // while 1e39, which is beyond the range of a float, is refused like inf.
    const std::vector<Case> cases{
        {"1.5", 15}, {" 1.57 ", 15}, {"3", 30},     {"+2.0", 20}, {"-0.35", -3},
        {"1e0", 10}, {"1e30", kMax}, {"", {}},      {"1,5", {}},  {"abc", {}},
        {"inf", {}}, {"nan", {}},    {"1.5mm", {}}, {"--1", {}},  {"1e39", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseTenths(std::string_view(c.text)), c.tenths) << '"' << c.text << '"';
    }
    EXPECT_EQ(clampTenths(35, kActuationDistanceRange).value, 30);
    EXPECT_TRUE(clampTenths(5, kActuationDistanceRange).changed);
    EXPECT_EQ(clampTenths(kMax, kRapidTriggerSensitivityRange).value, 10);
    // Zero lies inside the sensitivity range, so it passes unchanged, whereas 5 is below the
    // actuation range.
    EXPECT_FALSE(clampTenths(0, kRapidTriggerSensitivityRange).changed);
    EXPECT_EQ(formatTenths(15), QStringLiteral("1.5"));
}

TEST_F(SwitchModels, DistanceAndRapidTriggerWriteOneRecordPerSelectedKeyAtTheEnd) {
    KPX_RapidTriggerProfile y;
    y.keyId = B.keyId();
    y.sensitivity = 3;
    KPX_RapidTriggerProfile z;
    z.keyId = C.keyId();
    // B and C have records and A has none, so A reads as the default. C is never selected and must
    // come through the edits untouched.
    profile->rt = {y, z};
    preview->currentFeature = KPX_SwitchFeature::rapidTrigger;
    preview->selectedKeys = {A, B};

    const auto rt = preview->makeRapidTriggerViewModel();
    EXPECT_EQ(rt->sensitivity(), std::nullopt);  // 5 and 3
    EXPECT_EQ(rt->isEnabled(), KPX_CheckBoxState::off);
    EXPECT_EQ(rt->sensitivityPlaceholder(), QStringLiteral("Mixed"));
    // 40 is clamped to 10. B's old record goes and the new ones are appended in selection order,
    // which turns {B, C} into {C, A, B}.
    rt->updateSensitivity(40);
    ASSERT_EQ(profile->rt.size(), 3U);
    EXPECT_EQ(profile->rt[0].keyId, C.keyId());
    EXPECT_EQ(profile->rt[1].keyId, A.keyId());
    EXPECT_EQ(profile->rt[2].keyId, B.keyId());
    EXPECT_EQ(profile->rt[1].sensitivity, 10);
    EXPECT_EQ(profile->rt[2].sensitivity, 10);
    // Two records were written, but one edit counts as one save.
    EXPECT_EQ(saves, 1);
    // The same value again stores nothing; a switch stores once.
    rt->updateSensitivity(10);
    EXPECT_EQ(saves, 1);
    rt->updateEnable(true);
    EXPECT_EQ(saves, 2);
    EXPECT_TRUE(profile->rt[2].isEnabled);

    preview->currentFeature = KPX_SwitchFeature::actuationPoint;
    preview->selectedKeys = {D};
    const auto distance = preview->makeDistanceViewModel();
    EXPECT_EQ(distance->distance(), 15);
    // D has no record, so it showed the default 15; the typed 2 is raised to the lower bound of 10
    // before it is stored.
    distance->updateValue(2);
    ASSERT_EQ(profile->distances.size(), 1U);
    EXPECT_EQ(profile->distances[0].distance, 10);
    EXPECT_EQ(profile->distances[0].keyId, D.keyId());
    EXPECT_EQ(saves, 3);
}

TEST_F(SwitchModels, DynamicKeystrokeDistancesStayInRangeAndPullEachOtherAlong) {
    preview->currentFeature = KPX_SwitchFeature::dynamicKeystroke;
    preview->selectedKeys = {A};
    const auto dks = preview->makeDKSViewModel();
    ASSERT_EQ(dks->profiles.size(), 1U);
    struct Step {
        bool shallow;
        std::int64_t value;
        std::int64_t shallowAfter;
        std::int64_t deepAfter;
    };
    // The steps build on one another, each starting from the distances the last one left, so their
    // order matters.
    const std::vector<Step> steps{
        {true, 28, 28, 28},   // above the deep one: pulls it up
        {false, 12, 12, 12},  // below the shallow one: pulls it down
        {false, 35, 12, 30},  // clamped
        {true, 5, 10, 30},    // clamped
        {true, 30, 30, 30},   // equal is allowed
    };
    for (const Step& step : steps) {
        if (step.shallow) {
            dks->updateShallow(step.value);
        } else {
            dks->updateDeep(step.value);
        }
        // Checked after every step, because an edit has to replace the key's record and not add a
        // second one.
        ASSERT_EQ(profile->dks.size(), 1U);
        EXPECT_EQ(profile->dks[0].shallow, step.shallowAfter) << step.value;
        EXPECT_EQ(profile->dks[0].deep, step.deepAfter) << step.value;
    }
    EXPECT_EQ(dks->shallowText(), std::optional<QString>(QStringLiteral("3.0")));
}

TEST_F(SwitchModels, AKeyPairIsOneRecordWhicheverKeyCameFirst) {
    preview->currentFeature = KPX_SwitchFeature::multikeyInteractions;
    preview->selectedKeys = {A};
    // One key makes no pair, so there is no model to edit.
    EXPECT_EQ(preview->makeMKIViewModel(), nullptr);
    preview->selectedKeys = {D, A};
    preview->makeMKIViewModel()->updateSnapTap(true);
    ASSERT_EQ(profile->mki.size(), 1U);
    EXPECT_TRUE(profile->mki[0].snapTap);

    // The same two keys in the other order must find the record stored for {D, A}, with its
    // snapTap still set.
    preview->selectedKeys = {A, D};
    const auto pair = preview->makeMKIViewModel();
    ASSERT_NE(pair, nullptr);
    EXPECT_TRUE(pair->profile.snapTap);
    pair->updateRapTap(true);
    ASSERT_EQ(profile->mki.size(), 1U);
    EXPECT_TRUE(profile->mki[0].rapTap);
    // Setting one option must not reset the other in the shared record.
    EXPECT_TRUE(profile->mki[0].snapTap);
}

TEST(MacroDelay, OnlyPositiveWholeMillisecondsAreADelay) {
    // The exponent form 1e3 is refused although it equals a whole number, and the twenty nines
    // exceed what 64 bits can hold, so they give no delay instead of a wrapped or clamped one.
    const std::vector<std::pair<QString, std::optional<std::int64_t>>> cases{
        {QStringLiteral("20"), 20},
        {QStringLiteral(" 1 "), 1},
        {QStringLiteral("0"), {}},
        {QStringLiteral("-5"), {}},
        {QStringLiteral("2.5"), {}},
        {QStringLiteral("1e3"), {}},
        {QStringLiteral(""), {}},
        {QStringLiteral("ms"), {}},
        {QStringLiteral("99999999999999999999"), {}},
    };
    for (const auto& [text, delay] : cases) {
        EXPECT_EQ(KPX_MacroEditorViewController::parseDelay(text), delay) << text.toStdString();
    }
}

}  // namespace
}  // namespace quorvel::testing
