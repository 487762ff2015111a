/*
 * Pins the system's English texts for two errno values and the "Unknown error" wording, number
 * included, for values without a text.
 */
#include "Utils/SystemError.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace quorvel {
namespace {

TEST(SystemErrorText, GivesTheSystemsTextForKnownAndUnknownNumbers) {
    EXPECT_EQ(systemErrorText(ENOENT), "No such file or directory");
    EXPECT_EQ(systemErrorText(EACCES), "Permission denied");
    EXPECT_EQ(systemErrorText(123456), "Unknown error 123456");
    EXPECT_EQ(systemErrorText(-1), "Unknown error -1");
}

}  // namespace
}  // namespace quorvel
