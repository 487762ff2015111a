/*
 * Checks the lookup of a value by language in a small table, where a language without a row gives
 * no value and so leaves the default to the caller.
 */
#include "Utils/LanguageTable.h"

#include <gtest/gtest.h>

#include <array>

namespace quorvel {
namespace {

TEST(LanguageTableTest, LanguagesWithoutARowKeepTheDefault) {
    constexpr std::array kFontSizes{
        LanguageValue<int>{AppLanguage::German, 11},
        LanguageValue<int>{AppLanguage::Polish, 10},
        LanguageValue<int>{AppLanguage::Czech, 13},
    };
    // The lookup has to stay constexpr: this line is evaluated by the compiler.
    static_assert(valueForLanguage(kFontSizes, AppLanguage::Czech) == 13);
    EXPECT_EQ(valueForLanguage(kFontSizes, AppLanguage::German), 11);
    EXPECT_EQ(valueForLanguage(kFontSizes, AppLanguage::English), std::nullopt);
    EXPECT_EQ(valueForLanguage(kFontSizes, AppLanguage::French), std::nullopt);
}

}  // namespace
}  // namespace quorvel
