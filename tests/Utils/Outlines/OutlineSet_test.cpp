#include "Utils/Outlines/OutlineSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Support/FixtureFiles.h"
#include "Support/ScratchFolder.h"

namespace quorvel {
namespace {

using Ids = std::vector<std::string>;

Ids allButtons() {
    return {"left",   "ring",  "filled_ring", "overlap", "circle",
            "nested", "empty", "notapath",    "absent"};
}

OutlineSet buttons(const Ids& ids = allButtons()) {
    return OutlineSet::fromFile(testing::fixturePath("Outlines/buttons.svg"), ids);
}

constexpr Size kCanvas{900, 600};
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(OutlineSetTest, ReadsThePathsAskedForInTheOrderAsked) {
    const OutlineSet set = buttons();
    EXPECT_FALSE(set.error());
    EXPECT_EQ(set.ids(), (Ids{"left", "ring", "filled_ring", "overlap", "circle", "nested"}));
    // A path that draws nothing, an element that is no path and an id the file lacks.
    EXPECT_EQ(set.missingIds(), (Ids{"empty", "notapath", "absent"}));
    ASSERT_NE(set.outline("left"), nullptr);
    EXPECT_EQ(set.outline("left")->bounds(), (Rect{100, 100, 300, 400}));
    EXPECT_EQ(set.outline("absent"), nullptr);
    const Rect circle = set.outline("circle")->bounds();
    EXPECT_NEAR(circle.x, 210, 1e-6);
    EXPECT_NEAR(circle.y, 515, 1e-6);
    EXPECT_NEAR(circle.width, 80, 1e-6);
    EXPECT_NEAR(circle.height, 80, 1e-6);
}

TEST(OutlineSetTest, PointsAreJudgedByTheNonZeroRule) {
    const OutlineSet set = buttons();
    struct Case {
        Point point;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {{200, 200}, "left"},
        {{520, 120}, "ring"},
        {{650, 250}, std::nullopt},  // the hole drawn the other way round stays empty
        {{520, 440}, "filled_ring"},
        {{650, 495}, "filled_ring"},  // the hole drawn the same way round is filled
        {{250, 555}, "circle"},
        {{288, 555}, "circle"},
        {{215, 520}, std::nullopt},  // inside the circle's bounds, outside the circle
        {{850, 530}, "nested"},
        {{850, 50}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(set.outlineAt(c.point, kCanvas), c.expected) << c.point.x << "," << c.point.y;
        // The same point of a view half or twice the canvas's size.
        EXPECT_EQ(set.outlineAt(c.point * 0.5, {450, 300}), c.expected);
        EXPECT_EQ(set.outlineAt(c.point * 2, {1800, 1200}), c.expected);
    }
}

TEST(OutlineSetTest, OverlapsGoToTheOutlineVisitedFirst) {
    const Point shared{350, 350};
    EXPECT_EQ(buttons({"left", "overlap"}).outlineAt(shared, kCanvas), "left");
    EXPECT_EQ(buttons({"overlap", "left"}).outlineAt(shared, kCanvas), "overlap");
    EXPECT_EQ(buttons({"overlap", "left"}).outlinesIn({340, 340, 1, 1}, kCanvas),
              (Ids{"overlap", "left"}));
}

TEST(OutlineSetTest, RectanglesFindEveryOutlineTheyTouch) {
    const OutlineSet set = buttons();
    struct Case {
        Rect rect;
        Ids expected;
    };
    const Case cases[] = {
        {{350, 150, 200, 20}, {"left", "ring"}},
        {{150, 150, 10, 10}, {"left"}},         // wholly inside, crossing no edge
        {{610, 210, 80, 80}, {}},               // wholly inside the empty hole
        {{610, 475, 80, 40}, {"filled_ring"}},  // wholly inside the filled hole
        {{0, 505, 350, 95}, {"circle"}},        // holding the whole circle
        {{211, 516, 8, 8}, {}},                 // in the circle's bounds, outside the circle
        {{400, 500, 0, 0}, {"left"}},           // a point on a corner touches
        {{560, 170, -60, -40}, {"ring"}},       // negative sizes count from the far corner
        {{-100, -100, 50, 50}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(set.outlinesIn(c.rect, kCanvas), c.expected) << c.rect.x << "," << c.rect.y;
    }
    EXPECT_EQ(set.outlinesIn({175, 75, 100, 10}, {450, 300}), (Ids{"left", "ring"}));
}

TEST(OutlineSetTest, OutlinesStretchOverAViewXAndYApart) {
    const OutlineSet set = buttons();
    EXPECT_EQ(set.joinedOutline({"left"}, {1800, 600}).bounds(), (Rect{200, 100, 600, 400}));
    EXPECT_EQ(set.joinedOutline({"left"}, {450, 1200}).bounds(), (Rect{50, 200, 150, 800}));
    // Joined in visiting order, whatever order the ids come in; unknown ids add nothing.
    const VectorPath joined = set.joinedOutline({"nested", "absent", "left"}, kCanvas);
    VectorPath expected = *set.outline("left");
    expected.append(*set.outline("nested"));
    EXPECT_EQ(joined, expected);
    EXPECT_TRUE(set.joinedOutline({}, kCanvas).isEmpty());
}

TEST(OutlineSetTest, OddViewSizesAreRefusedWithoutAnAnswer) {
    const OutlineSet set = buttons();
    const Size refused[] = {
        {0, 0},       {-450, -300},     {450, 0},   {kNaN, 300}, {kInfinity, 600},
        {1.5e6, 1e6}, {1e-300, 2e-300}, {450, 301}, {900, 590},
    };
    for (const Size size : refused) {
        EXPECT_EQ(set.outlineAt({1, 1}, size), std::nullopt) << size.width << "x" << size.height;
        EXPECT_TRUE(set.outlinesIn({0, 0, size.width, size.height}, size).empty());
    }
    // Drawing needs no 3:2 shape, only a usable size.
    EXPECT_FALSE(set.joinedOutline({"left"}, {450, 301}).isEmpty());
    for (const Size size : {Size{0, 0}, Size{-1, 600}, Size{kNaN, 1}, Size{1e7, 600}}) {
        EXPECT_TRUE(set.joinedOutline({"left"}, size).isEmpty());
    }
    // Near enough to 3:2 to two decimals of the scale.
    EXPECT_EQ(set.outlineAt({200, 200}, {900, 599}), "left");
    EXPECT_EQ(set.outlineAt({100, 100}, {450.5, 300.4}), "left");
    // Points that are no numbers, or lie far away, hit nothing.
    EXPECT_EQ(set.outlineAt({kNaN, 200}, kCanvas), std::nullopt);
    EXPECT_EQ(set.outlineAt({kInfinity, kInfinity}, kCanvas), std::nullopt);
    EXPECT_TRUE(set.outlinesIn({kNaN, 0, 10, 10}, kCanvas).empty());
}

std::string svg(std::string_view viewBox, std::string_view body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + std::string(viewBox) + "\">" +
           std::string(body) + "</svg>";
}

TEST(OutlineSetTest, UnusableFilesAreRefusedWhole) {
    const std::string good = "<path id=\"left\" d=\"M0 0 H10 V10 Z\"/>";
    struct Case {
        std::string text;
        std::string_view reason;
    };
    const Case cases[] = {
        {svg("0 0 1000 600", good), "viewBox"},
        {svg("0 0 900 601", good), "viewBox"},
        {svg("0 0 900", good), "viewBox"},
        {svg("0 0 -900 600", good), "viewBox"},
        {svg("0 0 900 600px", good), "viewBox"},
        {"<svg xmlns=\"http://www.w3.org/2000/svg\">" + good + "</svg>", "viewBox"},
        {svg("0 0 900 600", good + "<path id=\"right\" d=\"M0 0 L10\"/>"), "\"right\""},
        {svg("0 0 900 600", "<g transform=\"scale(2)\">" + good + "</g>"), "transform"},
        {"<html viewBox=\"0 0 900 600\">" + good + "</html>", "no SVG"},
        {svg("0 0 900 600", good).substr(0, 60), "XML"},
        {"", "XML"},
        {"\x01\x02 binary", "XML"},
    };
    for (const Case& c : cases) {
        const OutlineSet set = OutlineSet::fromSvg(c.text, {"left", "right"}, "test");
        EXPECT_TRUE(set.isEmpty()) << c.text;
        ASSERT_TRUE(set.error()) << c.text;
        EXPECT_NE(set.error()->find(c.reason), std::string::npos) << *set.error();
    }
    // The same good outline in a usable file is read.
    EXPECT_EQ(OutlineSet::fromSvg(svg("0 0 900 600", good), {"left"}, "test").ids(), Ids{"left"});
}

TEST(OutlineSetTest, MissingAndOversizedFilesAreRefused) {
    const testing::ScratchFolder folder;
    EXPECT_TRUE(OutlineSet::fromFile(folder.file("none.svg"), {"left"}).error());
    const std::string large = folder.write("large.svg", std::string(9 << 20, ' '));
    const OutlineSet set = OutlineSet::fromFile(large, {"left"});
    ASSERT_TRUE(set.error());
    EXPECT_NE(set.error()->find("too large"), std::string::npos);
}

TEST(OutlineSetTest, AViewBoxNotAtTheOriginMovesTheCanvas) {
    const OutlineSet set = OutlineSet::fromSvg(
        svg("100 50 900 600", "<path id=\"a\" d=\"M100 50 h10 v10 h-10 z\"/>"), {"a"}, "test");
    ASSERT_NE(set.outline("a"), nullptr);
    EXPECT_EQ(set.outline("a")->bounds(), (Rect{0, 0, 10, 10}));
}

}  // namespace
}  // namespace quorvel
