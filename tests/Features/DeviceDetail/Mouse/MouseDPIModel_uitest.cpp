// The DPI track of both mice without drawing: the map between track positions and DPI values,
// the scale, and the stage editor's rules (add by click, move, delete, hand back sorted).

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "Features/DeviceDetail/Mouse/Common/DPIStageEditor.h"
#include "Features/DeviceDetail/Mouse/Common/MouseDPISliderModel.h"

namespace quorvel::testing {
namespace {

const DPISliderViewModel& track() {
    return DPISliderViewModel::mouseTrack();
}

TEST(MouseDPIMapTest, PositionsAndValuesMapAsTheWorkedValuesSay) {
    struct Case {
        float percent;
        std::int64_t value;
    };
    // Single-precision arithmetic, truncated: 10 % is 1428, not 1429; 35 % meets both pieces.
    const Case toValue[] = {{0, 400},    {1, 502},    {5, 914},    {10, 1428},
                            {20, 2457},  {30, 3485},  {34, 3897},  {35, 4000},
                            {36, 4184},  {40, 4923},  {50, 6769},  {60, 8615},
                            {80, 12307}, {90, 14153}, {99, 15815}, {100, 16000}};
    for (const Case& c : toValue) {
        EXPECT_EQ(track().point(c.percent).value, c.value) << c.percent << " %";
        EXPECT_EQ(track().point(c.percent).percent, c.percent);
    }
    const Case toPosition[] = {{0, 400},           {3.888889F, 800},   {5.833333F, 1000},
                               {11.666667F, 1600}, {19.444445F, 2400}, {27.222223F, 3200},
                               {35, 4000},         {48, 6400},         {100, 16000}};
    for (const Case& c : toPosition) {
        const MouseDPISliderPoint point = track().pointForValue(c.value);
        EXPECT_NEAR(point.percent, c.percent, 1e-5) << c.value;
        EXPECT_EQ(point.value, c.value);
    }
    // A derived position read back can come out one lower: stages keep their stored values.
    EXPECT_EQ(track().point(track().pointForValue(15000).percent).value, 14999);
    EXPECT_NEAR(track().pointForValue(1428).percent, 9.9944F, 1e-3);

    // Off the track: the nearer end, never a failure.
    EXPECT_EQ(track().point(-5).value, 400);
    EXPECT_EQ(track().point(250).value, 16000);
    EXPECT_EQ(track().pointForValue(100), (MouseDPISliderPoint{0, 400}));
    EXPECT_EQ(track().pointForValue(99999), (MouseDPISliderPoint{100, 16000}));
}

TEST(MouseDPIMapTest, SegmentsKeepTheFirstPointOfAPercentAndAnswerOnlyForTheirValues) {
    const DPISliderViewModel doubled(400, 16000, {{35, 4000}, {35, 5000}, {0, 999}, {70, 9000}}, 8,
                                     false);
    ASSERT_EQ(doubled.segments().size(), 3U);
    EXPECT_EQ(doubled.segments()[0].starts, (MouseDPISliderPoint{0, 400}));
    EXPECT_EQ(doubled.segments()[0].ends, (MouseDPISliderPoint{35, 4000}));
    EXPECT_EQ(doubled.segments()[2].ends, (MouseDPISliderPoint{100, 16000}));

    const DPISliderSegment flat{{20, 800}, {40, 800}};
    EXPECT_EQ(flat.position(800), (MouseDPISliderPoint{20, 800}));
    EXPECT_FALSE(flat.position(801).has_value());
    EXPECT_FALSE(track().segments()[0].position(4001).has_value());
    const DPISliderSegment point{{35, 4000}, {35, 4000}};
    EXPECT_EQ(point.value(50), (MouseDPISliderPoint{35, 4000}));
}

TEST(MouseDPIMapTest, TheScaleLabelsEveryThousandAndBothEnds) {
    const std::vector<MouseDPISliderPoint>& primary = track().primaryDots();
    ASSERT_EQ(primary.size(), 17U);
    EXPECT_EQ(primary.front(), (MouseDPISliderPoint{0, 400}));
    EXPECT_EQ(primary[1].value, 1000);
    EXPECT_NEAR(primary[1].percent, 5.8333F, 1e-3);
    EXPECT_EQ(primary[4], (MouseDPISliderPoint{35, 4000}));
    EXPECT_NEAR(primary[8].percent, 56.6667F, 1e-3);
    EXPECT_EQ(primary.back(), (MouseDPISliderPoint{100, 16000}));
    EXPECT_TRUE(std::is_sorted(primary.begin(), primary.end()));

    const std::vector<MouseDPISliderPoint>& secondary = track().secondaryDots();
    ASSERT_EQ(secondary.size(), 16U);
    EXPECT_EQ(secondary.front().value, 500);
    EXPECT_NEAR(secondary.front().percent, 0.9722F, 1e-3);
    EXPECT_EQ(secondary.back().value, 15500);
    EXPECT_FALSE(track().enableSecondaryDots());
}

TEST(MouseDPIMapTest, PointsOrderByPercentToFourDecimalsThenByValue) {
    EXPECT_FALSE((MouseDPISliderPoint{10, 2000}) < (MouseDPISliderPoint{10.00005F, 1000}));
    EXPECT_TRUE((MouseDPISliderPoint{10.00005F, 1000}) < (MouseDPISliderPoint{10, 2000}));
    EXPECT_TRUE((MouseDPISliderPoint{10, 2000}) < (MouseDPISliderPoint{10.01F, 1000}));
    EXPECT_FALSE((MouseDPISliderPoint{10, 1000}) < (MouseDPISliderPoint{10, 1000}));
}

// An editor loaded with the default stages, recording what it hands back.
class StageEditorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        editor.onChange = [this](const DPIStagesChange& change) { handedBack.push_back(change); };
        editor.onDragging = [this](bool dragging) { told.push_back(dragging); };
        editor.load({800, 1600, 2400, 3200, 6400}, 1600);
    }
    std::vector<std::int64_t> values() const {
        std::vector<std::int64_t> list;
        for (const MouseDPISliderPoint& stage : editor.stages()) {
            list.push_back(stage.value);
        }
        return list;
    }
    // A whole drag of thumb `index`: press, the moves, let go.
    void drag(std::size_t index, const std::vector<float>& percents) {
        editor.touchDown(index);
        for (const float percent : percents) {
            editor.move(index, percent);
        }
        editor.touchUp(index);
    }

    DPIStageEditor editor;
    std::vector<DPIStagesChange> handedBack;
    // What the editor told of its drags: true when one began, false when it ended.
    std::vector<bool> told;
};

TEST_F(StageEditorTest, LoadingShowsTheStoredStagesSortedWithTheirCurrentOne) {
    const std::vector<MouseDPISliderPoint> stages = editor.stages();
    ASSERT_EQ(stages.size(), 5U);
    EXPECT_NEAR(stages[0].percent, 3.888889F, 1e-5);
    EXPECT_NEAR(stages[3].percent, 27.222223F, 1e-5);
    EXPECT_EQ(stages[4].percent, 48.0F);
    EXPECT_EQ(editor.highlight()->value, 1600);
    EXPECT_TRUE(editor.isCurrent(1));
    EXPECT_FALSE(editor.isCurrent(0));
    EXPECT_TRUE(handedBack.empty());

    // Unsorted storage is shown sorted; a current DPI that is no stage takes the nearest.
    editor.load({3200, 800, 1600}, 1000);
    EXPECT_EQ(values(), (std::vector<std::int64_t>{800, 1600, 3200}));
    EXPECT_EQ(editor.highlight()->value, 800);
}

TEST_F(StageEditorTest, AClickAddsTheRoundedAndClampedPositionsStage) {
    struct Case {
        double x;
        double width;
        std::optional<float> percent;
    };
    const Case clicks[] = {
        {8.2, 820, 1},         // 1 %
        {1, 200, 1},           // 0.5 % rounds away from zero
        {0.98, 200, 0},        // 0.49 %
        {-10, 820, 0},         // the strip left of the track
        {830, 820, 100},       // the strip right of it
        {410, 820, 50},        //
        {5, 0, std::nullopt},  // a track without width
    };
    for (const Case& click : clicks) {
        EXPECT_EQ(DPIStageEditor::clickPercent(click.x, click.width), click.percent) << click.x;
    }

    ASSERT_TRUE(editor.add(1));
    ASSERT_EQ(handedBack.size(), 1U);
    EXPECT_EQ(handedBack.back().values,
              (std::vector<std::int64_t>{502, 800, 1600, 2400, 3200, 6400}));
    EXPECT_EQ(handedBack.back().current, 1600);
    // Every stage knows where it stood before; the new one stood nowhere.
    EXPECT_EQ(handedBack.back().origins,
              (std::vector<std::optional<std::size_t>>{std::nullopt, 0, 1, 2, 3, 4}));

    // The same DPI again is refused; so is a ninth stage.
    EXPECT_FALSE(editor.canAdd(1));
    EXPECT_FALSE(editor.add(1));
    EXPECT_TRUE(editor.add(0));
    EXPECT_TRUE(editor.add(100));
    EXPECT_EQ(editor.count(), 8U);
    EXPECT_FALSE(editor.canAdd(70));
    EXPECT_FALSE(editor.add(70));
    EXPECT_EQ(handedBack.size(), 3U);
    EXPECT_EQ(values(), (std::vector<std::int64_t>{400, 502, 800, 1600, 2400, 3200, 6400, 16000}));
}

TEST_F(StageEditorTest, TheFirstMoveOfADragChangesNothingAndTheCurrentStageFollowsItsThumb) {
    editor.touchDown(1);
    EXPECT_NEAR(editor.move(1, 30), 11.666667F, 1e-5);  // the thumb goes back to its stage
    EXPECT_TRUE(handedBack.empty());
    EXPECT_EQ(editor.move(1, 30), 30.0F);
    ASSERT_EQ(handedBack.size(), 1U);
    EXPECT_EQ(handedBack.back().values, (std::vector<std::int64_t>{800, 2400, 3200, 3485, 6400}));
    EXPECT_EQ(handedBack.back().current, 3485);
    // Passing two neighbours: handed back sorted, each stage's origin says where it came from.
    EXPECT_EQ(handedBack.back().origins, (std::vector<std::optional<std::size_t>>{0, 2, 3, 1, 4}));
    // The stages keep their places while the thumb is held, and sort when it is let go.
    EXPECT_EQ(values(), (std::vector<std::int64_t>{800, 3485, 2400, 3200, 6400}));
    editor.touchUp(1);
    EXPECT_EQ(values(), (std::vector<std::int64_t>{800, 2400, 3200, 3485, 6400}));
    EXPECT_TRUE(editor.isCurrent(3));
    EXPECT_EQ(handedBack.size(), 1U);

    // A click on a thumb is a drag without a second move: nothing changes, nothing is stored.
    drag(0, {20});
    EXPECT_EQ(handedBack.size(), 1U);
    EXPECT_EQ(values().front(), 800);
}

TEST_F(StageEditorTest, ADragOntoAnotherStagesDPIReturnsToWhereItWasAndStoresNoDuplicate) {
    // 800 dragged over 1600 (11.666667 % maps back to 1600) and let go there.
    const float onto1600 = editor.stages()[1].percent;
    drag(0, {5, 5, onto1600});
    for (const DPIStagesChange& change : handedBack) {
        const std::vector<std::int64_t>& list = change.values;
        EXPECT_EQ(std::adjacent_find(list.begin(), list.end()), list.end()) << "a duplicate";
    }
    EXPECT_EQ(values(), (std::vector<std::int64_t>{800, 1600, 2400, 3200, 6400}));
    ASSERT_FALSE(handedBack.empty());
    EXPECT_EQ(handedBack.back().values, (std::vector<std::int64_t>{800, 1600, 2400, 3200, 6400}));

    // The current stage dragged onto another's DPI comes back as the current one.
    handedBack.clear();
    drag(1, {1, 1, editor.stages()[2].percent});
    EXPECT_EQ(values(), (std::vector<std::int64_t>{800, 1600, 2400, 3200, 6400}));
    EXPECT_EQ(editor.highlight()->value, 1600);
    ASSERT_FALSE(handedBack.empty());
    EXPECT_EQ(handedBack.back().current, 1600);
}

TEST_F(StageEditorTest, OnlyAStageThatIsNotCurrentIsDeletedBelowTheBand) {
    struct Case {
        std::size_t index;
        double y;
        DPIStageEditor::DragOutcome outcome;
        std::vector<std::int64_t> after;
    };
    const std::vector<std::int64_t> all{800, 1600, 2400, 3200, 6400};
    const Case cases[] = {
        // Both ends of the band are inside it.
        {2, 50, DPIStageEditor::DragOutcome::continues, all},
        {2, -30, DPIStageEditor::DragOutcome::continues, all},
        {2, -30.1, DPIStageEditor::DragOutcome::ended, all},  // above: the drag just ends
        {1, 50.1, DPIStageEditor::DragOutcome::ended, all},   // the current stage stays
        {2, 50.1, DPIStageEditor::DragOutcome::deleted, {800, 1600, 3200, 6400}},
    };
    for (const Case& c : cases) {
        editor.load(all, 1600);
        handedBack.clear();
        told.clear();
        editor.touchDown(c.index);
        EXPECT_EQ(editor.dragOut(c.index, c.y), c.outcome) << c.index << " at " << c.y;
        EXPECT_EQ(values(), c.after) << c.index << " at " << c.y;
        const bool continues = c.outcome == DPIStageEditor::DragOutcome::continues;
        EXPECT_EQ(editor.isDragging(), continues);
        // Every drag that ends says so, whichever way it ended: the owner holds its saves until
        // then.
        const std::vector<bool> expected =
            continues ? std::vector<bool>{true} : std::vector<bool>{true, false};
        EXPECT_EQ(told, expected) << c.index << " at " << c.y;
    }
    ASSERT_EQ(handedBack.size(), 1U);
    EXPECT_EQ(handedBack.back().current, 1600);
    // The deleted stage's position is gone; the others keep theirs.
    EXPECT_EQ(handedBack.back().origins, (std::vector<std::optional<std::size_t>>{0, 1, 3, 4}));

    // A drag whose thumb is gone (an index past the stages) ends all the same.
    editor.load(all, 1600);
    told.clear();
    editor.touchDown(0);
    EXPECT_EQ(editor.dragOut(7, 80), DPIStageEditor::DragOutcome::ended);
    EXPECT_FALSE(editor.isDragging());
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace quorvel::testing
