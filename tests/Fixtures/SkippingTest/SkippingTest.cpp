// A test program with one test that passes, one that skips and one that is disabled, run by the
// checks of how the test programs' verdicts count and how their tests are listed
// (tests/Install/CheckTestVerdicts.cmake, tests/Install/CheckTestListing.cmake).

#include <gtest/gtest.h>

TEST(SkippingTest, Passes) {
    EXPECT_EQ(1 + 1, 2);
}

TEST(SkippingTest, Skips) {
    GTEST_SKIP() << "what this program is for";
}

TEST(SkippingTest, DISABLED_IsLeftOut) {
    EXPECT_EQ(1 + 1, 2);
}
