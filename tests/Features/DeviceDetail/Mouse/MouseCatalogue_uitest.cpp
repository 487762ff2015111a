// The button-function catalogue of both mice, the repairs a stored profile gets before the
// screens show it, and the line data that sets the two mice apart.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "Common/UIKit/Localization.h"
#include "Features/DeviceDetail/Mouse/Common/MouseButtonFunctions.h"
#include "Features/DeviceDetail/Mouse/Common/MouseLineTraits.h"
#include "Features/DeviceDetail/Mouse/Common/MouseProfileRepair.h"

namespace quorvel::testing {
namespace {

// The group sizes add up to the total checked further down: 10 + 4 + 6 + 6 + 14 + 4 + 1 = 45. A
// function added to or removed from a group therefore needs both its entry in this table and the
// total changed. The lookup uses at(), so a group that is absent from the table throws instead of
// passing with a size of 0.
TEST(MouseCatalogueTest, GroupsListTheirFunctionsAndEveryValueIsUnique) {
    const std::map<MouseButtonFuncGroup, std::size_t> sizes{
        {MouseButtonFuncGroup::mouse, 10},  {MouseButtonFuncGroup::dpi, 4},
        {MouseButtonFuncGroup::media, 6},   {MouseButtonFuncGroup::browser, 6},
        {MouseButtonFuncGroup::system, 14}, {MouseButtonFuncGroup::quickLaunch, 4},
        {MouseButtonFuncGroup::custom, 1}};
    ASSERT_EQ(MouseButtonFunctions::allGroups().size(), 7U);
    std::vector<std::int64_t> values;
    for (const MouseButtonFuncGroup group : MouseButtonFunctions::allGroups()) {
        EXPECT_EQ(MouseButtonFunctions::funcs(group).size(), sizes.at(group));
        for (const MouseButtonFunc& function : MouseButtonFunctions::funcs(group)) {
            EXPECT_EQ(function.group, group);
            values.push_back(function.value);
        }
    }
    EXPECT_EQ(values.size(), 45U);
    // After sorting, equal values stand side by side, so one pass of adjacent_find catches a
    // duplicate even across two groups. Uniqueness matters because buttonFunc() finds a function
    // by its value alone.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(std::adjacent_find(values.begin(), values.end()), values.end());
    // "Disable Button" closes the mouse group; the other groups count up from their base.
    EXPECT_EQ(MouseButtonFunctions::funcs(MouseButtonFuncGroup::mouse).back().value, 0);
    // Index 13 is the last of the 14 system functions, and 400 + 13 = 413.
    EXPECT_EQ(MouseButtonFunctions::funcs(MouseButtonFuncGroup::system)[13].value, 413);
}

// The value alone must lead back to the right group and title. "Forward" stands in the table
// twice, as 4 in the mouse group and as 301 in the browser group, so a check of the title without
// the group would not tell the two apart.
TEST(MouseCatalogueTest, StoredValuesFindTheirFunctionAndGapsFindNone) {
    const MouseLineTraits& tamber = tamberMouseTraits();
    struct Case {
        std::int64_t value;
        MouseButtonFuncGroup group;
        const char* title;
    };
    const Case known[] = {
        {0, MouseButtonFuncGroup::mouse, "Disable Button"},
        {4, MouseButtonFuncGroup::mouse, "Forward"},
        {9, MouseButtonFuncGroup::mouse, "Rapid Click"},
        {100, MouseButtonFuncGroup::dpi, "DPI Cycle"},
        {200, MouseButtonFuncGroup::media, "Play / Pause"},
        {301, MouseButtonFuncGroup::browser, "Forward"},
        {401, MouseButtonFuncGroup::system, "Task View"},
        {503, MouseButtonFuncGroup::quickLaunch, "Settings"},
        {600, MouseButtonFuncGroup::custom, "Custom"},
    };
    for (const Case& c : known) {
        const auto function = MouseButtonFunctions::buttonFunc(c.value);
        ASSERT_TRUE(function.has_value()) << c.value;
        EXPECT_EQ(function->group, c.group) << c.value;
        EXPECT_EQ(function->title(tamber), QString::fromUtf8(c.title)) << c.value;
    }
    // Each group's range is probed one past its end (base plus size, such as 100 + 4 = 104 or 400
    // + 14 = 414), with 99 and 599 probing just below a base. A gap gives an empty optional from
    // buttonFunc(), while buttonFuncOrDisabled() falls back to value 0, "Disable Button".
    for (const std::int64_t gap : {10, 99, 104, 206, 306, 414, 504, 599, 601, -1, -100}) {
        EXPECT_FALSE(MouseButtonFunctions::buttonFunc(gap).has_value()) << gap;
        EXPECT_EQ(MouseButtonFunctions::buttonFuncOrDisabled(gap).value, 0) << gap;
    }
}

// A line's prefix goes in front of each key, and colour names take a further "c_" before the
// prefix. Button lookups are bounded by the line's own buttonCount: index 5 is the last of the
// Corvane's six and 6 already gives an empty optional, as does -1.
TEST(MouseCatalogueTest, EachLineReadsItsOwnKeysInEveryLanguage) {
    const MouseLineTraits& tamber = tamberMouseTraits();
    const MouseLineTraits& corvane = corvaneMouseTraits();
    EXPECT_EQ(tamber.key("func_left_click"), "mtb_func_left_click");
    EXPECT_EQ(corvane.key("func_left_click"), "mcv_func_left_click");
    EXPECT_EQ(corvane.colorName("card_text_n"), "c_mcv_card_text_n");
    EXPECT_EQ(tamber.dragChannel().willBeginName, "mtb_touchControlsDragWillBegin");
    EXPECT_EQ(corvane.dragChannel().didEndName, "mcv_touchControlsDragDidEnd");
    EXPECT_EQ(tamber.buttonCount, 8U);
    EXPECT_EQ(corvane.buttonCount, 6U);
    EXPECT_EQ(corvane.button(5), MouseButtonPos::lr);
    EXPECT_FALSE(corvane.button(6).has_value());
    EXPECT_EQ(tamber.button(7), MouseButtonPos::backward);
    EXPECT_FALSE(tamber.button(-1).has_value());

    ASSERT_TRUE(installInterfaceLanguage(AppLanguage::German));
    const MouseButtonFunc leftClick = *MouseButtonFunctions::buttonFunc(1);
    for (const MouseLineTraits* line : {&tamber, &corvane}) {
        // Only a difference from the English text is required, so rewording a translation does not
        // break the test, while a key that shows its English text under German does.
        EXPECT_NE(leftClick.title(*line), QStringLiteral("Left Click")) << line->prefix;
        EXPECT_NE(MouseButtonFunctions::groupTitle(MouseButtonFuncGroup::quickLaunch, *line),
                  QStringLiteral("Quick Launch"))
            << line->prefix;
    }
    // The same leftClick object, fetched under German, now reads in English, so the title is
    // looked up at each call and not kept in the function. Going back to English also matters to
    // tests that compare English titles without installing a language first.
    ASSERT_TRUE(installInterfaceLanguage(AppLanguage::English));
    EXPECT_EQ(leftClick.title(corvane), QStringLiteral("Left Click"));
}

// The fields one repair works on, used both for the stored state and for the expected result. An
// empty optional means that no current value is stored, which the repair leaves as it is.
struct DPIRecord {
    std::vector<std::int64_t> dpis;
    std::optional<std::int64_t> curDPI;
    std::vector<std::int64_t> rates;
    std::optional<std::int64_t> curRate;
};

TEST(MouseRepairTest, StoredStagesAndRatesComeBackAsTheEditorWouldHaveLeftThem) {
    const std::vector<std::int64_t> defaultStages{800, 1600, 2400, 3200, 6400};
    const std::vector<std::int64_t> rates{125, 250, 500, 1000};
    struct Case {
        const char* what;
        DPIRecord stored;
        DPIRecord repaired;
        // For each repaired stage, the index it had in the stored list, or empty when it comes
        // from the defaults. Clamping {100, 200, 1600, 1600} gives {400, 400, 1600, 1600}; the
        // first of each pair stays, hence {0, 2}.
        std::vector<std::optional<std::size_t>> origins;
        bool changed;
    };
    const Case cases[] = {
        {"sound", {{800, 1600}, 1600, rates, 125}, {{800, 1600}, 1600, rates, 125}, {0, 1}, false},
        {"no current stays none",
         {{800, 1600}, {}, rates, {}},
         {{800, 1600}, {}, rates, {}},
         {0, 1},
         false},
        {"empty stages",
         {{}, 1600, rates, 125},
         {defaultStages, 1600, rates, 125},
         {{}, {}, {}, {}, {}},
         true},
        {"current between stages",
         {{800, 1600}, 1000, rates, 125},
         {{800, 1600}, 800, rates, 125},
         {0, 1},
         true},
        {"current as near to two",
         {{800, 1600}, 1200, rates, 125},
         {{800, 1600}, 800, rates, 125},
         {0, 1},
         true},
        {"off the track",
         {{100, 1600, 90000}, 90000, rates, 125},
         {{400, 1600, 16000}, 16000, rates, 125},
         {0, 1, 2},
         true},
        {"duplicates after clamping",
         {{100, 200, 1600, 1600}, 1600, rates, 125},
         {{400, 1600}, 1600, rates, 125},
         {0, 2},
         true},
        {"more than eight",
         {{500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400}, 1400, rates, 125},
         {{500, 600, 700, 800, 900, 1000, 1100, 1200}, 1200, rates, 125},
         {0, 1, 2, 3, 4, 5, 6, 7},
         true},
        {"no rates", {{800}, 800, {}, 300}, {{800}, 800, rates, 250}, {0}, true},
        {"rate not offered", {{800}, 800, rates, 8000}, {{800}, 800, rates, 1000}, {0}, true},
    };
    for (const Case& c : cases) {
        DPIRecord record = c.stored;
        // The repair writes through to the fields of this copy, which is why the record itself is
        // compared afterwards, while the returned value carries the changed flag and the origins.
        const MouseDPIRepair repair =
            repairDPIFields({record.dpis, record.curDPI, record.rates, record.curRate});
        EXPECT_EQ(repair.changed, c.changed) << c.what;
        EXPECT_EQ(record.dpis, c.repaired.dpis) << c.what;
        EXPECT_EQ(record.curDPI, c.repaired.curDPI) << c.what;
        EXPECT_EQ(record.rates, c.repaired.rates) << c.what;
        EXPECT_EQ(record.curRate, c.repaired.curRate) << c.what;
        EXPECT_EQ(repair.origins, c.origins) << c.what;
    }
}

TEST(MouseRepairTest, UnknownFunctionsAreDisabledAndSpeedsTakeTheNearestOfTheList) {
    std::vector<std::int64_t> codes{1, 999, 100, -4, 600, 601};
    EXPECT_TRUE(repairButtonCodes(codes));
    EXPECT_EQ(codes, (std::vector<std::int64_t>{1, 0, 100, 0, 600, 0}));
    // A second pass over repaired codes must report no change, otherwise a profile would count as
    // altered each time it is repaired.
    EXPECT_FALSE(repairButtonCodes(codes));

    struct Case {
        std::int64_t stored;
        std::int64_t shown;
    };
    // Values beyond the list take its nearer end: 0 and -7 rise to 100, and 99999 falls to 1250.
    // 300 lies 50 from 250 and goes there.
    for (const Case c : {Case{500, 500}, Case{300, 250}, Case{0, 100}, Case{99999, 1250},
                         Case{-7, 100}, Case{875, 750}}) {
        std::int64_t speed = c.stored;
        EXPECT_EQ(repairWheelSpeed(speed), c.stored != c.shown) << c.stored;
        EXPECT_EQ(speed, c.shown) << c.stored;
    }
}

}  // namespace
}  // namespace quorvel::testing
