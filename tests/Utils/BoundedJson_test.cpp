#include "Utils/BoundedJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

std::string nestedArrays(int depth, const std::string& inner = "") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST(BoundedJsonTest, NestingIsBoundedWhereverItHides) {
    struct Case {
        std::string text;
        bool accepted;
    };
    const std::vector<Case> cases{
        {nestedArrays(maxJsonNesting), true},
        {nestedArrays(maxJsonNesting, "1"), true},
        {nestedArrays(maxJsonNesting + 1), false},
        {nestedArrays(maxJsonNesting - 1, "{\"a\": {}}"), false},
        {"{\"list\": [1, 2, " + nestedArrays(maxJsonNesting) + "]}", false},
        // Brackets inside strings are text, also after escaped quotes and backslashes.
        {"[\"" + nestedArrays(200) + "\", \"\\\"[[[\", \"\\\\\", " + nestedArrays(60) + "]", true},
        {"{\"k\\\"[{\": " + nestedArrays(maxJsonNesting - 1) + "}", true},
        // The parser ends the text at a NUL outside a string; nothing behind it counts.
        {std::string("[1]\0", 4) + nestedArrays(maxJsonNesting + 1), true},
        {std::string("{\"a\": [\"x\0", 10) + nestedArrays(3) + "\"]}", false},
        // Not JSON, however shallow.
        {"[1, 2", false},
        {"[1]]", false},
        {"\"unterminated [", false},
        {"", false},
    };
    for (const Case& c : cases) {
        const auto parsed = parseBoundedJson(c.text);
        EXPECT_EQ(parsed.has_value(), c.accepted) << c.text.substr(0, 120);
        if (parsed) {
            EXPECT_EQ(*parsed, nlohmann::json::parse(c.text));
        }
    }
    EXPECT_TRUE(parseBoundedJson(nestedArrays(10), 10));
    EXPECT_FALSE(parseBoundedJson(nestedArrays(11), 10));
}

// A stored list of this many small records reads in a moment; a reader that looked back over the
// list after each record would take over a minute here.
TEST(BoundedJsonTest, LongListsOfObjectsAreReadWhole) {
    constexpr int count = 100'000;
    std::string text = "{\"profiles\": [";
    for (int i = 0; i < count; ++i) {
        text += (i == 0 ? "" : ",") + std::string("{\"id\":") + std::to_string(i) + "}";
    }
    text += "], \"deep\": " + nestedArrays(3) + "}";

    const auto parsed = parseBoundedJson(text);
    ASSERT_TRUE(parsed);
    const nlohmann::json& profiles = parsed->at("profiles");
    ASSERT_EQ(profiles.size(), static_cast<std::size_t>(count));
    EXPECT_EQ(profiles.front().at("id"), 0);
    EXPECT_EQ(profiles.back().at("id"), count - 1);

    // The bound still holds behind the long list.
    text.insert(text.size() - 1, ", \"deeper\": " + nestedArrays(maxJsonNesting));
    EXPECT_FALSE(parseBoundedJson(text));
}

}  // namespace
}  // namespace quorvel
