// The Rondel 3 button editor's model: buttons, actions and scenes, the units of both scenes built
// from and written back to the profile, and the palette's scene and reset, without drawing.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchControlTypes.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchEditorLine.h"
#include "Features/DeviceDetail/Headset/Rondel3/HRD_TouchEditorTestSupport.h"
#include "UiSupport/UiFixture.h"
#include "Utils/AppLanguage.h"
#include "Utils/Outlines/OutlineSet.h"

namespace quorvel::testing {
namespace {

using namespace hrd_touch;

// Flattens one scene's units to their functions in list order, so a test can compare a whole scene
// with one expected list. It reads with at(), so the scene must be present in the units.
std::vector<K> functionsOf(const HRD_TouchUnits& units, S scene) {
    std::vector<K> functions;
    for (const HRD_TouchUnit& unit : units.at(scene)) {
        functions.push_back(unit.ctrl);
    }
    return functions;
}

class HRD_TouchModelTest : public UiFixture {
  protected:
    // Two tests reset this pointer while still holding view models or the profile obtained through
    // it, and expect storing and resetting to stop. A view model must therefore not keep the
    // features alive by itself.
    std::shared_ptr<TestTouchFeatures> features = std::make_shared<TestTouchFeatures>();
};

TEST(HRD_TouchVocabularyTest, RawValuesNameOnlyTheirCases) {
    // The valid action numbers have holes, so a plain range check would not do: 13 and 20 are
    // actions, while 14 between them must give nullopt and not a cast to an unnamed case.
    EXPECT_EQ(enumFromRawValue<A>(3), std::nullopt);
    EXPECT_EQ(enumFromRawValue<A>(9), std::nullopt);
    EXPECT_EQ(enumFromRawValue<A>(14), std::nullopt);
    EXPECT_EQ(enumFromRawValue<A>(23), std::nullopt);
    EXPECT_EQ(enumFromRawValue<A>(20), A::powerBtnTap1x);
    EXPECT_EQ(enumFromRawValue<A>(13), A::volRockerMinusHold);
    EXPECT_EQ(enumFromRawValue<B>(0), std::nullopt);
    EXPECT_EQ(enumFromRawValue<B>(5), std::nullopt);
    EXPECT_EQ(enumFromRawValue<B>(1), B::topBtn);
    // Unlike enumFromRawValue, this conversion has no empty result: a number without a function
    // becomes K::none. 11 is still switchEQ, while 12 and -1 lie just outside and fall back.
    EXPECT_EQ(touchControlKey(12), K::none);
    EXPECT_EQ(touchControlKey(-1), K::none);
    EXPECT_EQ(touchControlKey(11), K::switchEQ);

    // Every action belongs to the one button that lists it.
    std::size_t listed = 0;
    for (const B button : allCasesOf(B{})) {
        for (const A action : actionsOf(button)) {
            EXPECT_EQ(buttonOf(action), button);
            ++listed;
        }
    }
    // The loop shows that no action sits under a button that buttonOf disagrees with. The total
    // covers the other direction: an action left out of its button's list would make the count
    // fall short of the number of cases.
    EXPECT_EQ(listed, allCasesOf(A{}).size());
    EXPECT_EQ(description(B::volPlus), "Volume Rocker +");
    EXPECT_EQ(title(A::volRockerPlusHold), QStringLiteral("Vol + Hold"));
    EXPECT_EQ(title(S::call), QStringLiteral("Call Controls"));
    EXPECT_EQ(title(K::none), QStringLiteral("Disable Button"));
    EXPECT_EQ(title(K::answerHangUp), QStringLiteral("Answer / HangUp"));
    // The same limit as in touchControlKey, but as a yes or no. The converted value alone cannot
    // tell an unknown number from a real "none", since both read as K::none.
    EXPECT_TRUE(isHRDTouchControlKey(11));
    EXPECT_FALSE(isHRDTouchControlKey(12));
}

TEST(HRD_TouchVocabularyTest, EachSceneOffersItsFunctionsInPaletteOrder) {
    // The result is copied into vectors because the comparison is on order as well as content.
    // Both scenes share volumeUp, volumeDown and none, with none last in each.
    const auto media = sceneFunctions(S::media);
    const auto call = sceneFunctions(S::call);
    EXPECT_EQ(std::vector<K>(media.begin(), media.end()),
              (std::vector<K>{K::playPause, K::previousTrack, K::nextTrack, K::switchEQ,
                              K::volumeUp, K::volumeDown, K::googleSiri, K::none}));
    EXPECT_EQ(std::vector<K>(call.begin(), call.end()),
              (std::vector<K>{K::answerHangUp, K::hearYourself, K::rejectCall, K::mute, K::volumeUp,
                              K::volumeDown, K::none}));
}

TEST(HRD_TouchUnitsTest, MissingScenesTakeTheirDefaultsAndUnknownValuesReadAsNone) {
    // With no stored scene at all, both lists are still built in full, so callers can count on ten
    // media units even for an empty profile.
    const HRD_TouchUnits empty = unitsFromControls({});
    EXPECT_EQ(functionsOf(empty, S::media),
              (std::vector<K>{K::none, K::none, K::none, K::volumeUp, K::nextTrack, K::volumeDown,
                              K::previousTrack, K::playPause, K::googleSiri, K::none}));
    EXPECT_EQ(functionsOf(empty, S::call),
              (std::vector<K>{K::hearYourself, K::none, K::none, K::volumeUp, K::none,
                              K::volumeDown, K::none, K::answerHangUp, K::none, K::none}));
    // The units stand in the record's field order, each with its button and action.
    const auto& media = empty.at(S::media);
    // Stops the test before the fixed positions below are read from a shorter list.
    ASSERT_EQ(media.size(), 10U);
    EXPECT_EQ(media[4], (HRD_TouchUnit{S::media, B::volPlus, A::volRockerPlusHold, K::nextTrack}));
    EXPECT_EQ(media[9], (HRD_TouchUnit{S::media, B::power, A::powerBtnHold, K::none}));

    // Two numbers without a function and one valid number in the same record show that a bad field
    // is replaced on its own and does not discard its neighbours.
    HRD_ButtonControlsProfile damaged;
    damaged.topBtnTap1x = 12;
    damaged.topBtnHold = -3;
    damaged.powerBtnTap2x = 6;
    // Only media is given, so the call scene has to come from its defaults: scenes are filled in
    // one by one, not all or nothing.
    const HRD_TouchUnits units = unitsFromControls({{"media", damaged}});
    EXPECT_EQ(units.at(S::media)[0].ctrl, K::none);
    EXPECT_EQ(units.at(S::media)[2].ctrl, K::none);
    // 6 is mute, which the media palette does not offer, yet it is kept. Reading checks only that
    // the number is a known function, not that the scene offers it.
    EXPECT_EQ(units.at(S::media)[8].ctrl, K::mute);
    EXPECT_EQ(functionsOf(units, S::call), functionsOf(empty, S::call));

    // Written back, the unknown values are 0 and both scenes are stored.
    const HRD_StoredControls stored = controlsFromUnits(units);
    ASSERT_EQ(stored.size(), 2U);
    EXPECT_EQ(stored.at("media").topBtnTap1x, 0);
    EXPECT_EQ(stored.at("media").powerBtnTap2x, 6);
    // The call scene was not in the input, yet it is written out as a complete record, and the way
    // from defaults to units and back changes none of its fields.
    EXPECT_EQ(stored.at("call"), HRD_ButtonControlsProfile::defaultControls(S::call));
}

TEST(HRD_TouchUnitsTest, AButtonsUnitsFollowItsActionOrder) {
    const HRD_TouchUnits units = unitsFromControls({});
    // Picks the units of one button in one scene. The order matters because the checks below
    // address them by index: the single tap comes first, the hold second.
    const auto minus = unitsOf(units, B::volMinus, S::call);
    ASSERT_EQ(minus.size(), 2U);
    EXPECT_EQ(minus[0].act, A::volRockerMinusTap1x);
    EXPECT_EQ(minus[1].act, A::volRockerMinusHold);
    EXPECT_EQ(unitsOf(units, B::power, S::media).size(), 3U);
    // Units without the requested scene give an empty list here, whereas functionsOf needs the
    // scene to exist.
    EXPECT_TRUE(unitsOf({}, B::power, S::media).empty());
}

TEST_F(HRD_TouchModelTest, AChangedUnitIsStoredInTheProfileWithBothScenes) {
    auto profile = features->hrdProfile();
    profile->controls = {{"media", HRD_ButtonControlsProfile::defaultControls(S::media)},
                         {"gaming", HRD_ButtonControlsProfile{}}};
    const auto model = features->touchActions();
    // The model edits its own unit lists and writes them back, so they must be loaded from the
    // profile before a unit is updated.
    model->reloadUnits(profile->controls);

    model->updateUnit({S::call, B::volPlus, A::volRockerPlusHold, K::mute});
    ASSERT_EQ(features->saved.size(), 1U);
    // Storing replaces the whole map with what the units hold and does not merge into it. "gaming"
    // has no units, so it is gone after the first update, while "call", absent before, is added.
    EXPECT_EQ(profile->controls.count("gaming"), 0U);
    ASSERT_EQ(profile->controls.count("call"), 1U);
    // 6 is the stored number of K::mute.
    EXPECT_EQ(profile->controls.at("call").volRockerPlusHold, 6);
    EXPECT_EQ(profile->controls.at("media"), HRD_ButtonControlsProfile::defaultControls(S::media));
    EXPECT_EQ(model->function(A::volRockerPlusHold, S::call), K::mute);

    // A unit of a scene without a list changes nothing, but the profile is stored all the same.
    model->allUnits.erase(S::call);
    model->updateUnit({S::call, B::topBtn, A::topBtnTap1x, K::mute});
    ASSERT_EQ(features->saved.size(), 2U);
    // The first update had stored "call". With its list erased, the rewrite from the remaining
    // units drops that record again, and function() answers nullopt, not K::none.
    EXPECT_EQ(profile->controls.count("call"), 0U);
    EXPECT_EQ(model->function(A::topBtnTap1x, S::call), std::nullopt);
}

TEST_F(HRD_TouchModelTest, NothingIsStoredOnceTheScreensFeaturesAreGone) {
    const auto model = features->touchActions();
    // Taken before the reset, because afterwards the profile can no longer be reached through the
    // features.
    const auto profile = features->hrdProfile();
    features.reset();
    // Loading an empty map fills both scenes with defaults, so the update below has a unit to
    // change. The profile staying empty is then due to the missing features and not to a missing
    // unit.
    model->reloadUnits({});
    model->updateUnit({S::media, B::topBtn, A::topBtnTap1x, K::mute});
    EXPECT_TRUE(profile->controls.empty());
}

TEST_F(HRD_TouchModelTest, TheShippedOutlinesHoldAllFourButtonsOnTheCanvas) {
    const auto outlines = features->touchActions()->allBtnPosOutlines();
    ASSERT_TRUE(outlines);
    EXPECT_FALSE(outlines->error().has_value());
    EXPECT_EQ(outlines->ids(), (std::vector<std::string>{"top", "vol_plus", "vol_minus", "power"}));
    // Compares addresses: both calls must hand out the same outline set, not equal copies.
    EXPECT_EQ(outlines.get(), features->touchActions()->allBtnPosOutlines().get());

    // Scaled into a view of half the canvas, each way on its own.
    const Rect full = outlines->joinedOutline({"top"}, {900, 600}).bounds();
    const Rect half = outlines->joinedOutline({"top"}, {450, 300}).bounds();
    EXPECT_NEAR(half.x, full.x / 2, 0.01);
    EXPECT_NEAR(half.y, full.y / 2, 0.01);
    EXPECT_NEAR(half.width, full.width / 2, 0.01);
    EXPECT_NEAR(half.height, full.height / 2, 0.01);
    // A view of another shape stretches each direction apart and never stops the program.
    const Rect odd = outlines->joinedOutline({"top"}, {901, 299}).bounds();
    EXPECT_NEAR(odd.width, full.width * 901 / 900, 0.01);
    EXPECT_NEAR(odd.height, full.height * 299 / 600, 0.01);
    // A view without any area gives an empty outline.
    EXPECT_TRUE(outlines->joinedOutline({"top"}, {0, 0}).isEmpty());
}

TEST_F(HRD_TouchModelTest, ThePaletteChoosesTheScenesOfBothCardsAndResetsToTheDefaults) {
    const auto palette = features->touchControls();
    const auto picture = features->touchActions();
    EXPECT_EQ(palette->curScene, std::nullopt);
    // Only computes the result of a tap and leaves the current scene alone. With nothing chosen,
    // tapping call gives call; once call is chosen, tapping it again gives no scene, and tapping
    // media switches to media.
    EXPECT_EQ(palette->sceneAfterTapping(S::call), S::call);
    palette->setScene(S::call);
    EXPECT_EQ(picture->scene, S::call);
    EXPECT_EQ(palette->sceneAfterTapping(S::call), std::nullopt);
    EXPECT_EQ(palette->sceneAfterTapping(S::media), S::media);

    picture->updateUnit({S::media, B::topBtn, A::topBtnTap1x, K::mute});
    // Written straight into the map, so it adds no save. It is there to show that a reset replaces
    // the map, leaving just the two default scenes.
    features->hrdProfile()->controls["gaming"] = {};
    EXPECT_TRUE(palette->performReset());
    EXPECT_EQ(features->hrdProfile()->controls,
              (HRD_StoredControls{{"media", HRD_ButtonControlsProfile::defaultControls(S::media)},
                                  {"call", HRD_ButtonControlsProfile::defaultControls(S::call)}}));
    // One save from updateUnit and one from performReset.
    EXPECT_EQ(features->saved.size(), 2U);

    // With the features gone a reset does nothing.
    const auto orphan = palette;
    features.reset();
    EXPECT_FALSE(orphan->performReset());
    // The palette's own scene can still be set without the features; only work that needs the
    // profile is refused.
    orphan->setScene(S::media);
    EXPECT_EQ(orphan->curScene, S::media);
}

TEST_F(HRD_TouchModelTest, TheCardsTakeTheirSizesFromTheInterfaceLanguage) {
    const std::array<std::pair<AppLanguage, double>, 6> widths{{{AppLanguage::English, 300},
                                                                {AppLanguage::Dutch, 300},
                                                                {AppLanguage::Czech, 300},
                                                                {AppLanguage::Polish, 330},
                                                                {AppLanguage::French, 320},
                                                                {AppLanguage::German, 315}}};
    for (const auto& [language, width] : widths) {
        setLanguage(settings, language);
        // A new palette is made after each language change, so the size is checked as taken at
        // construction. Nothing here shows that an existing palette resizes.
        const auto palette = std::make_shared<HRD_TouchControlsViewModel>(features);
        EXPECT_EQ(palette->size, QSizeF(width, 620)) << int(language);
        EXPECT_EQ(palette->contentEdge, QMarginsF(0, 0, 0, 0));
    }
    const auto picture = features->touchActions();
    // The language is still German from the last pass. Both cards have the height 620, whatever
    // the palette's width.
    EXPECT_EQ(picture->size, QSizeF(930, 620));
    EXPECT_FALSE(picture->showTitle);
    EXPECT_EQ(picture->scene, std::nullopt);
    EXPECT_EQ(picture->appearance, HRD_TouchActionsViewModel::defaultAppearance());
}

}  // namespace
}  // namespace quorvel::testing
