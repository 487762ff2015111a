/*
 * Checks that a Result holds either its value or a typed Error. The helper returns a
 * std::unique_ptr, so a Result that copied its value would not compile here. The second test
 * covers the text of an Error and Result<void>, which has no value to carry.
 */
#include "Utils/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quorvel {
namespace {

Result<std::unique_ptr<int>> parsed(const std::string& text) {
    // Empty text needs its own check: find_first_not_of gives npos for it, and std::stoi would
    // then throw.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) {
        return Error{ErrorCode::invalidInput, "\"" + text + "\" is not a number"};
    }
    return std::make_unique<int>(std::stoi(text));
}

TEST(ResultTest, CarriesAMoveOnlyValueOrTheTypedError) {
    Result<std::unique_ptr<int>> number = parsed("42");
    ASSERT_TRUE(number.ok());
    EXPECT_EQ(**number, 42);
    // value() is called on an rvalue so that the pointer can be moved out; number is not read
    // afterwards.
    const std::unique_ptr<int> taken = std::move(number).value();
    EXPECT_EQ(*taken, 42);

    const Result<std::unique_ptr<int>> refused = parsed("4x");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().code, ErrorCode::invalidInput);
    EXPECT_EQ(refused.error().text(), "\"4x\" is not a number");
    EXPECT_EQ(parsed("").toOptional(), std::nullopt);
}

TEST(ResultTest, ErrorTextAddsTheSystemReasonToTheContext) {
    const Error withReason{ErrorCode::io, "cannot write /x",
                           std::make_error_code(std::errc::no_space_on_device)};
    EXPECT_EQ(withReason.text(),
              "cannot write /x: " + std::make_error_code(std::errc::no_space_on_device).message());
    const Result<void> failed = withReason;
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error(), withReason);
    EXPECT_TRUE(Result<void>::success().ok());
}

}  // namespace
}  // namespace quorvel
