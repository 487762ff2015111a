/*
 * Pins exact results of the CRC, text and version helpers, mostly through tables of input and
 * expected output. Unusable input does not throw in these cases but gives a fixed result, such as
 * the CRC's start value, 0 or Invalid. The last test derives its inputs from the application's own
 * version, so it needs no edit when that version changes.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Utils/CRC16Utils.h"
#include "Utils/StringUtils.h"
#include "Utils/VersionUtils.h"

namespace quorvel {
namespace {

TEST(CRC16UtilsTest, ModbusCheckValueAndEmptyRange) {
    const std::string digits = "123456789";
    const Bytes bytes(digits.begin(), digits.end());
    // 0x4B37 is the published check value of CRC-16/MODBUS for these nine digits.
    EXPECT_EQ(CRC16Utils::crc16Modbus(bytes, 0, 9), 0x4B37);
    // With a zero or negative count no byte is fed in, so the start value 0xFFFF comes back.
    EXPECT_EQ(CRC16Utils::crc16Modbus(bytes, 0, 0), 0xFFFF);
    EXPECT_EQ(CRC16Utils::crc16Modbus(bytes, 3, -2), 0xFFFF);
    // A range past the end is clipped, never read.
    EXPECT_EQ(CRC16Utils::crc16Modbus(bytes, 0, 1000), 0x4B37);
}

TEST(StringUtilsTest, HexAndDecimalTexts) {
    EXPECT_EQ(StringUtils::hexString(Bytes{0x5A, 0xA5, 0x00}), "5a a5 00");
    EXPECT_EQ(StringUtils::hexString(Bytes{}), "");
    EXPECT_EQ(StringUtils::intString<int>(std::nullopt), "");
    // std::uint8_t is a character type to streams; 200 must still come out as digits.
    EXPECT_EQ(StringUtils::intString<std::uint8_t>(200), "200");
    EXPECT_EQ(StringUtils::intString<std::int16_t>(-5), "-5");
}

TEST(StringUtilsTest, ToUInt8Table) {
    // A number counts only if an optional sign and digits make up the whole text and the value
    // fits 0 to 255; otherwise the result is 0. A result of 0 therefore does not tell "-0" from a
    // refused text.
    const std::vector<std::pair<std::optional<std::string>, int>> cases{
        {"255", 255}, {"256", 0}, {"+7", 7},     {"-0", 0},         {"7a", 0},
        {"", 0},      {"+", 0},   {"00012", 12}, {std::nullopt, 0}, {"99999999999999999999", 0}};
    for (const auto& [text, expected] : cases) {
        const auto view = text ? std::optional<std::string_view>(*text) : std::nullopt;
        EXPECT_EQ(StringUtils::toUInt8(view), expected) << text.value_or("<none>");
    }
}

TEST(VersionUtilsTest, ComparisonTable) {
    using R = VersionCompareResult;
    struct Case {
        std::optional<std::string> a;
        std::optional<std::string> b;
        R expected;
    };
    const std::vector<Case> cases{
        {"1.0.2.2", "1.0.10.0", R::Low},       {"1.0.2.3", "1.0.2.2", R::High},
        {"1.0.2.2", "1.0.2.2", R::Equal},      {"1.0.2", "1.0.2.2", R::Invalid},
        {"1.0.2.2.", "1.0.2.2", R::Invalid},   {"1.0.0.x", "1.0.0.0", R::Equal},
        {"1.0.0.01", "1.0.0.1", R::Equal},     {"1.0.0.99999999999999999999", "1.0.0.0", R::Equal},
        {"-1.0.0.0", "0.0.0.0", R::Low},       {"1..0.0", "1.0.0.0", R::Equal},
        {std::nullopt, "1.0.0.0", R::Invalid}, {"1.0.0.0", "", R::Invalid},
    };
    for (const auto& c : cases) {
        const auto a = c.a ? std::optional<std::string_view>(*c.a) : std::nullopt;
        const auto b = c.b ? std::optional<std::string_view>(*c.b) : std::nullopt;
        EXPECT_EQ(VersionUtils::compare(a, b), c.expected)
            << c.a.value_or("<none>") << " vs " << c.b.value_or("<none>");
    }
}

// The self-update compares the feed's versions with the application's own, so the application's
// version must be a four-part one like every version it is compared with.
TEST(VersionUtilsTest, TheApplicationsVersionComparesWithFourPartVersions) {
    using R = VersionCompareResult;
    const std::string own = VersionUtils::appVersion();
    const auto lastDot = own.rfind('.');
    ASSERT_NE(lastDot, std::string::npos) << own;
    const std::string newer =
        own.substr(0, lastDot + 1) + std::to_string(std::stoll(own.substr(lastDot + 1)) + 1);
    // The result says how the application's version stands to the given one, so a newer version
    // gives Low.
    const std::vector<std::pair<std::string, R>> cases{
        {own, R::Equal}, {newer, R::Low}, {"0.0.0.0", R::High}, {"1.0.0", R::Invalid}};
    for (const auto& [version, expected] : cases) {
        EXPECT_EQ(VersionUtils::compareWithAppVersion(version), expected)
            << own << " vs " << version;
    }
}

}  // namespace
}  // namespace quorvel
