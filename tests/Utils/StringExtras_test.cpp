#include <gtest/gtest.h>

#include <string>

#include "Utils/StringUtils.h"

namespace quorvel {
namespace {

TEST(StringUtilsExtrasTest, HexWithPrefixIsUpperCase) {
    EXPECT_EQ(StringUtils::hexStringWithPrefix(Bytes{0x5A, 0xA5}, "0x"), "0x5A 0xA5");
    EXPECT_EQ(StringUtils::hexStringWithPrefix(Bytes{0x0F}, ""), "0F");
    EXPECT_EQ(StringUtils::hexStringWithPrefix(Bytes{}, "0x"), "");
}

TEST(StringUtilsExtrasTest, Md5OfTexts) {
    EXPECT_EQ(StringUtils::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(StringUtils::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // The UTF-8 bytes of the text, without a terminating zero.
    EXPECT_EQ(StringUtils::md5("é"), StringUtils::md5(std::string("\xC3\xA9", 2)));
    EXPECT_NE(StringUtils::md5(std::string("abc\0", 4)), StringUtils::md5("abc"));
}

TEST(StringUtilsExtrasTest, TrimmedTable) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const std::vector<Case> whitespace{
        {"  hello \n", "hello"},
        {"\t\r\n", ""},
        {"", ""},
        {"a b", "a b"},
        // No-break space and ideographic space are white space too.
        {"\u00A0\u3000x\u2028", "x"},
        // A stray byte that is not UTF-8 stops the trimming instead of being eaten.
        {" \xFF ", "\xFF"},
    };
    for (const auto& [text, expected] : whitespace) {
        EXPECT_EQ(StringUtils::trimmed(text), expected) << text;
    }
    EXPECT_EQ(StringUtils::trimmed("--ab-c--", "-"), "ab-c");
    EXPECT_EQ(StringUtils::trimmed("❌failed❌", "❌"), "failed");
    // The set holds whole characters, never the bytes of one.
    EXPECT_EQ(StringUtils::trimmed("\xE2\x9D\x8C", "\xE2"), "\xE2\x9D\x8C");
    EXPECT_EQ(StringUtils::trimmed("  x  ", ""), "  x  ");
    std::string text = "\n value \t";
    StringUtils::trim(text);
    EXPECT_EQ(text, "value");
}

}  // namespace
}  // namespace quorvel
