#include "Utils/Outlines/SvgPathData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <sstream>
#include <string>

#include "Utils/Outlines/VectorPath.h"

namespace quorvel {
namespace {

// "M0,0 L10,0 C1,2 3,4 5,6 Z", numbers rounded to three decimals.
std::string describe(const VectorPath& path) {
    std::ostringstream text;
    const auto number = [&text](double value) {
        const double rounded = std::round(value * 1000) / 1000;
        text << (rounded == 0 ? 0.0 : rounded);
    };
    const auto point = [&](const Point& p) {
        number(p.x);
        text << ',';
        number(p.y);
    };
    bool first = true;
    for (const VectorPath::Element& element : path.elements()) {
        text << (first ? "" : " ");
        first = false;
        switch (element.verb) {
            case VectorPath::Verb::move:
                text << 'M';
                point(element.points[0]);
                break;
            case VectorPath::Verb::line:
                text << 'L';
                point(element.points[0]);
                break;
            case VectorPath::Verb::cubic:
                text << 'C';
                point(element.points[0]);
                text << ' ';
                point(element.points[1]);
                text << ' ';
                point(element.points[2]);
                break;
            case VectorPath::Verb::close:
                text << 'Z';
                break;
        }
    }
    return text.str();
}

std::string parsedPath(std::string_view data) {
    const SvgPathParseResult result = parseSvgPathData(data);
    if (!result.ok()) {
        return "error at " + std::to_string(result.error->offset) + ": " + result.error->reason;
    }
    return describe(result.path);
}

struct PathCase {
    std::string_view data;
    std::string_view expected;
};

void expectParsed(std::span<const PathCase> cases) {
    for (const PathCase& c : cases) {
        EXPECT_EQ(parsedPath(c.data), c.expected) << c.data;
    }
}

TEST(SvgPathDataTest, EveryCommandAbsoluteAndRelative) {
    const PathCase cases[] = {
        {"M10 20 L30 40", "M10,20 L30,40"},
        {"m10 20 l30 40", "M10,20 L40,60"},
        {"M10 20 H50 V60", "M10,20 L50,20 L50,60"},
        {"M10 20 h5 v-5", "M10,20 L15,20 L15,15"},
        {"M0 0 C10 0 20 10 20 20", "M0,0 C10,0 20,10 20,20"},
        {"m5 5 c5 0 10 5 10 10", "M5,5 C10,5 15,10 15,15"},
        // S mirrors the last control point of the curve before it ...
        {"M0 0 C0 10 10 10 10 0 S20 -10 20 0", "M0,0 C0,10 10,10 10,0 C10,-10 20,-10 20,0"},
        {"M0 0 C0 10 10 10 10 0 s10 -10 10 0", "M0,0 C0,10 10,10 10,0 C10,-10 20,-10 20,0"},
        // ... and starts at the current point after anything else.
        {"M0 0 S10 10 20 0", "M0,0 C0,0 10,10 20,0"},
        // Quadratic curves become the equal cubic curves.
        {"M0 0 Q30 30 60 0", "M0,0 C20,20 40,20 60,0"},
        {"m0 0 q30 30 60 0", "M0,0 C20,20 40,20 60,0"},
        {"M0 0 Q30 30 60 0 T120 0", "M0,0 C20,20 40,20 60,0 C80,-20 100,-20 120,0"},
        {"M0 0 q30 30 60 0 t60 0", "M0,0 C20,20 40,20 60,0 C80,-20 100,-20 120,0"},
        {"M0 0 T30 0", "M0,0 C0,0 10,0 30,0"},
        // A cubic curve does not count as the quadratic one that T mirrors.
        {"M0 0 C0 10 10 10 10 0 T20 0", "M0,0 C0,10 10,10 10,0 C10,0 13.333,0 20,0"},
        {"M10 10 L20 10 L20 20 Z", "M10,10 L20,10 L20,20 Z"},
        // After a close, drawing goes on from the start of the closed subpath.
        {"M10 10 l10 0 z l5 5", "M10,10 L20,10 Z M10,10 L15,15"},
        {"M10 10 L20 20 z m5 5 l1 1", "M10,10 L20,20 Z M15,15 L16,16"},
    };
    expectParsed(cases);
}

TEST(SvgPathDataTest, ImplicitRepeatsAndNumberSyntax) {
    const PathCase cases[] = {
        // Further pairs after a move are lines, relative after a relative move.
        {"M0 0 10 0 10 10", "M0,0 L10,0 L10,10"},
        {"m1 1 10 0 0 10", "M1,1 L11,1 L11,11"},
        {"M0 0 L1 1 2 2", "M0,0 L1,1 L2,2"},
        {"M0 0 H1 2 3", "M0,0 L1,0 L2,0 L3,0"},
        {"M0 0 c1 1 2 2 3 3 1 1 2 2 3 3", "M0,0 C1,1 2,2 3,3 C4,4 5,5 6,6"},
        {"M.5.5L-1-2", "M0.5,0.5 L-1,-2"},
        {"M1e1,2E-1 l+1 -1", "M10,0.2 L11,-0.8"},
        {"M 1 , 2 L3,4", "M1,2 L3,4"},
        {"\t\nM1 2\r\nL3 4 ", "M1,2 L3,4"},
        {"M5. 5.", "M5,5"},
    };
    expectParsed(cases);
}

TEST(SvgPathDataTest, EmptyDataIsAnEmptyPath) {
    for (const std::string_view data : {"", "  \n\t"}) {
        const SvgPathParseResult result = parseSvgPathData(data);
        EXPECT_TRUE(result.ok());
        EXPECT_TRUE(result.path.isEmpty());
    }
}

double largestRadiusError(const VectorPath& path, Point center, double radius) {
    double worst = 0;
    for (const Polygon& polygon : flattenPath(path, 0.01)) {
        for (const Point& p : polygon) {
            worst = std::max(worst, std::abs(std::hypot(p.x - center.x, p.y - center.y) - radius));
        }
    }
    return worst;
}

TEST(SvgPathDataTest, ArcsBecomeCurvesOnTheEllipse) {
    // A half circle of radius 50 from (0, 0) to (100, 0); the sweep flag picks the side.
    const SvgPathParseResult upper = parseSvgPathData("M0 0 A50 50 0 0 1 100 0");
    ASSERT_TRUE(upper.ok());
    EXPECT_LT(largestRadiusError(upper.path, {50, 0}, 50), 0.05);
    const Rect upperBounds = upper.path.bounds();
    EXPECT_NEAR(upperBounds.top(), -50, 0.05);
    EXPECT_NEAR(upperBounds.bottom(), 0, 1e-9);
    EXPECT_EQ(upper.path.currentPoint(), (Point{100, 0}));

    const SvgPathParseResult lower = parseSvgPathData("M0 0 a50 50 0 0 0 100 0");
    ASSERT_TRUE(lower.ok());
    EXPECT_NEAR(lower.path.bounds().bottom(), 50, 0.05);

    // Flags written together without separators read the same.
    EXPECT_EQ(parsedPath("M0 0a50 50 0 00100 0"), parsedPath("M0 0 a50 50 0 0 0 100 0"));
    // Radii too small to reach the end point grow until they do.
    EXPECT_EQ(parsedPath("M0 0 A1 1 0 0 1 100 0"), parsedPath("M0 0 A50 50 0 0 1 100 0"));

    // A full ellipse with radii 100 and 50, turned by 90 degrees: twice as high as wide.
    const SvgPathParseResult turned =
        parseSvgPathData("M0 0 A100 50 90 1 1 0 200 A100 50 90 1 1 0 0 Z");
    ASSERT_TRUE(turned.ok());
    const Rect bounds = turned.path.bounds();
    EXPECT_NEAR(bounds.x, -50, 0.05);
    EXPECT_NEAR(bounds.width, 100, 0.1);
    EXPECT_NEAR(bounds.y, 0, 0.05);
    EXPECT_NEAR(bounds.height, 200, 0.1);

    // A zero radius makes a straight line; an arc to its own start point draws nothing.
    EXPECT_EQ(parsedPath("M0 0 A0 10 0 0 1 10 10"), "M0,0 L10,10");
    EXPECT_EQ(parsedPath("M5 5 A10 10 0 0 1 5 5"), "M5,5");
}

TEST(SvgPathDataTest, MalformedDataIsRefusedWhole) {
    struct Refusal {
        std::string_view data;
        std::size_t offset;
    };
    const Refusal cases[] = {
        {"L10 10", 0},                    // no move first
        {"M10", 3},                       // a coordinate missing
        {"M10 10 L20", 10},               // the same in a later command
        {"M10 10 X5", 7},                 // no such command
        {"M10 10 Z 5 5", 9},              // close takes no numbers
        {"M10 10 A5 5 0 2 1 20 20", 14},  // an arc flag is 0 or 1
        {"M1e999 0", 1},                  // beyond a double
        {"M10 10 L1e 5", 9},              // an exponent without digits ends the number
        {"M10,,10", 4},
        {"M10 10 L20 20 -", 14},
        {"M10 10 L20 20 .", 14},
    };
    for (const Refusal& c : cases) {
        const SvgPathParseResult result = parseSvgPathData(c.data);
        ASSERT_FALSE(result.ok()) << c.data;
        EXPECT_EQ(result.error->offset, c.offset) << c.data << ": " << result.error->reason;
        EXPECT_TRUE(result.path.elements().empty()) << c.data;
    }
    EXPECT_FALSE(parseSvgPathData("M0 0" + std::string(kMaxSvgPathDataLength, ' ')).ok());
}

TEST(SvgPathDataTest, NumberListsOfAttributes) {
    EXPECT_EQ(parseSvgNumberList("0 0 900 600"), (std::vector<double>{0, 0, 900, 600}));
    EXPECT_EQ(parseSvgNumberList(" 0,0, 900 ,600 "), (std::vector<double>{0, 0, 900, 600}));
    EXPECT_EQ(parseSvgNumberList("0 0 900px 600"), std::nullopt);
    EXPECT_EQ(parseSvgNumberList(""), std::vector<double>{});
}

}  // namespace
}  // namespace quorvel
