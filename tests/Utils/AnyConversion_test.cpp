/*
 * Pins down how JSON values of different kinds are read as integers and as text, and what comes
 * back when a value is absent or unreadable. Each table runs through one loop that prints the
 * failing row's JSON.
 */
#include "Utils/AnyConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace quorvel {
namespace {

using nlohmann::json;

TEST(AnyConversionTest, AnyToIntTable) {
    struct Case {
        json value;
        std::optional<std::int64_t> expected;
    };
    // No row converts to -77, so this result can only mean that the default was used.
    const std::int64_t d = -77;
    // The limits are exact: 9223372036854775808 is one above the largest int64 and gives the
    // default as text and as a double, while its negative fits. Fractions are cut toward zero, so
    // -3.9 gives -3. Text must be a number from end to end: "+7" is read, " 42" is not.
    const std::vector<Case> cases{
        {42, 42},
        {json(std::numeric_limits<std::uint64_t>::max()), d},
        {"42", 42},
        {"+7", 7},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", d},
        {"4 2", d},
        {"", d},
        {"-", d},
        {" 42", d},
        {3.9, 3},
        {-3.9, -3},
        {1e300, d},
        {-9223372036854775808.0, std::numeric_limits<std::int64_t>::min()},
        {9223372036854775808.0, d},
        {json(std::numeric_limits<double>::quiet_NaN()), d},
        {json(std::numeric_limits<double>::infinity()), d},
        {json(-std::numeric_limits<double>::infinity()), d},
        {true, 1},
        {false, 0},
        {nullptr, d},
        {json::array({1}), d},
        {json::object({{"a", 1}}), d},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(anyToInt(&value, d), expected) << value.dump();
    }
}

// Absent means a null pointer or an empty optional. A JSON null is a present value, which
// anyToString turns into "null".
TEST(AnyConversionTest, AbsentValuesGiveTheDefault) {
    EXPECT_EQ(anyToInt(nullptr, 5), 5);
    EXPECT_EQ(anyToInt(std::nullopt), std::nullopt);
    EXPECT_EQ(anyToInt(std::optional<json>("12")), 12);
    EXPECT_EQ(anyToString(nullptr, "x"), "x");
    EXPECT_EQ(anyToString(std::nullopt), std::nullopt);
    // Without a default, what cannot be read is none.
    const json text = "abc";
    EXPECT_EQ(anyToInt(&text), std::nullopt);
}

TEST(AnyConversionTest, AnyToStringTable) {
    struct Case {
        json value;
        std::string expected;
    };
    // Differs from nlohmann's dump() in two ways: top-level text has no quotes, though text inside
    // an array keeps them, and non-finite numbers give "nan" or "inf" where dump() writes null.
    const std::vector<Case> cases{
        {42, "42"},
        {-5, "-5"},
        {json(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615"},
        {"text", "text"},
        {0.1, "0.1"},
        {3.0, "3.0"},
        {-0.0, "-0.0"},
        {1e300, "1e+300"},
        {json(std::numeric_limits<double>::quiet_NaN()), "nan"},
        {json(std::numeric_limits<double>::infinity()), "inf"},
        {json(-std::numeric_limits<double>::infinity()), "-inf"},
        {false, "false"},
        {true, "true"},
        {nullptr, "null"},
        {json::array({1, "a"}), R"([1,"a"])"},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(anyToString(&value, "default"), expected) << value.dump();
    }
}

}  // namespace
}  // namespace quorvel
