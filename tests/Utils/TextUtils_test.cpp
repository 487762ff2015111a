/*
 * Checks text helpers that count in different units: characters as a reader sees them, and UTF-16
 * units. One sample string, whose characters differ in size in both UTF-8 and UTF-16, serves the
 * counting tests. Ranges that do not fit give std::nullopt, which stays distinct from the empty
 * text of an empty range. The later tests cover transliteration and telephone numbers through
 * tables.
 */
#include "Utils/TextUtils.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvel {
namespace {

// "é" with a combining accent and a flag are one character each; the flag takes four UTF-16
// units, 🎧 two.
const std::string kMixed = "ae\u0301\U0001F1E9\U0001F1EA🎧z";

TEST(TextUtilsTest, SubstringsCountCharactersAsReadersSeeThem) {
    EXPECT_EQ(TextUtils::characterCount(kMixed), 5U);
    EXPECT_EQ(TextUtils::characterCount(""), 0U);
    struct Case {
        std::optional<std::string> actual;
        std::optional<std::string> expected;
    };
    // substring leaves its end index out and substringThrough includes it, so 1 to 3 gives
    // characters 1 and 2, while 3 through 4 gives both 3 and 4. The end index 5 is a valid start
    // for an empty rest; 6 is not.
    const std::vector<Case> cases{
        {TextUtils::substring(kMixed, 1, 3), "e\u0301\U0001F1E9\U0001F1EA"},
        {TextUtils::substring(kMixed, 0, 0), ""},
        {TextUtils::substring(kMixed, 4, 5), "z"},
        {TextUtils::substring(kMixed, 3, 2), std::nullopt},
        {TextUtils::substring(kMixed, 0, 6), std::nullopt},
        {TextUtils::substringThrough(kMixed, 3, 4), "🎧z"},
        {TextUtils::substringThrough(kMixed, 0, 5), std::nullopt},
        {TextUtils::substringFrom(kMixed, 3), "🎧z"},
        {TextUtils::substringFrom(kMixed, 5), ""},
        {TextUtils::substringFrom(kMixed, 6), std::nullopt},
        {TextUtils::substringFrom("中文字", 1), "文字"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(cases[i].actual, cases[i].expected) << "case " << i;
    }
}

TEST(TextUtilsTest, Utf16RangesNeverCutACharacterInTwo) {
    // One unit for a, two for the accented e, four for the flag, two for 🎧 and one for z make 10.
    // Characters thus start at units 0, 1, 3, 7 and 9.
    EXPECT_EQ(TextUtils::utf16Length(kMixed), 10U);
    EXPECT_EQ(TextUtils::utf16Length("中文"), 2U);
    EXPECT_EQ(TextUtils::substringUTF16(kMixed, 7, 3), "🎧z");
    EXPECT_EQ(TextUtils::substringUTF16(kMixed, 0, 0), "");
    EXPECT_EQ(TextUtils::substringUTF16(kMixed, 10, 0), "");
    // Unit 8 is the second half of 🎧, so no range may start there.
    EXPECT_EQ(TextUtils::substringUTF16(kMixed, 8, 1), std::nullopt);
    // Unit 6 lies inside the flag, and the end, 6 + 2 = 8, inside 🎧.
    EXPECT_EQ(TextUtils::substringUTF16(kMixed, 6, 2), std::nullopt);
    EXPECT_EQ(TextUtils::substringUTF16(kMixed, 8, 5), std::nullopt);
    // A start past the end is refused even for a length of 0, unlike the start at 10 above.
    EXPECT_EQ(TextUtils::substringUTF16(kMixed, 11, 0), std::nullopt);
}

TEST(TextUtilsTest, MandarinInLatinLettersWholeAndByInitials) {
    struct Case {
        std::string text;
        std::string latin;
        std::string initials;
    };
    // Spaces and accents are dropped. Each Chinese character counts as a word for the initials: 中国
    // is read as "zhong guo", which gives "zg", while "World" adds a single W.
    const std::vector<Case> cases{
        {"中国", "zhongguo", "zg"},
        {"耳机", "erji", "ej"},
        {"你好 World", "nihaoWorld", "nhW"},
        {"张三", "zhangsan", "zs"},
        {"Café", "Cafe", "C"},
        {"", "", ""},
        // Scripts the transliteration keeps give the whole first code point of each word.
        {"Привет мир", "Приветмир", "Пм"},
        {"カナ テスト", "カナテスト", "カテ"},
        {"한국 음악", "한국음악", "한음"},
        {"🎧 music", "🎧music", "🎧m"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextUtils::mandarinLatin(c.text), c.latin) << c.text;
        EXPECT_EQ(TextUtils::mandarinInitials(c.text), c.initials) << c.text;
    }
}

TEST(TextUtilsTest, TelephoneNumbersAreCleanedAndChecked) {
    struct Case {
        std::string text;
        std::string cleaned;
        bool isPhoneNumber;
    };
    // Cleaning takes off the +86 prefix, spaces, hyphens and brackets before the check.
    // 23800138000 has the right length but does not start with 1; 1380013800 is one character
    // short.
    const std::vector<Case> cases{
        {"+86 138-0013-8000", "13800138000", true},
        {"(+86) 138 0013 8000", "13800138000", true},
        {"13800138000", "13800138000", true},
        {"23800138000", "23800138000", false},
        {"1380013800", "1380013800", false},
        {"138001380001", "138001380001", false},
        {"+8613800138000", "13800138000", true},
        {"1380013800a", "1380013800a", true},
        {"", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextUtils::cleanedPhoneNumber(c.text), c.cleaned) << c.text;
        EXPECT_EQ(TextUtils::isPhoneNumber(c.text), c.isPhoneNumber) << c.text;
    }
    EXPECT_EQ(TextUtils::digits("V1.0.2 (build 7)"), "1027");
    EXPECT_TRUE(TextUtils::isEmptyOrAbsent(std::nullopt));
    EXPECT_TRUE(TextUtils::isEmptyOrAbsent(""));
    // Nothing is trimmed first, so a single space counts as content.
    EXPECT_FALSE(TextUtils::isEmptyOrAbsent(" "));
    EXPECT_EQ(TextUtils::length(std::nullopt), 0U);
    EXPECT_EQ(TextUtils::length(kMixed), 5U);
}

}  // namespace
}  // namespace quorvel
