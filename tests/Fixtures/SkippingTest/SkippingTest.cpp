// A test program with one test that passes and one that skips, run by the check of how the test
// programs' verdicts count (tests/Install/CheckTestVerdicts.cmake).

#include <gtest/gtest.h>

TEST(SkippingTest, Passes) {
    EXPECT_EQ(1 + 1, 2);
}

TEST(SkippingTest, Skips) {
    GTEST_SKIP() << "what this program is for";
}
