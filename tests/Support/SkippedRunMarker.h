#pragma once

#include <gtest/gtest.h>

#include <iostream>

namespace quorvel::test {

// ctest runs a whole suite in one process and counts that process as skipped when its output
// holds this line (see cmake/AddSuiteTests.cmake): only when every test that ran was skipped,
// so that a suite with one skipped test among passing ones still counts as passed.
class SkippedRunMarker final : public ::testing::EmptyTestEventListener {
  public:
    static constexpr const char* line = "QUORVEL: every test of this run was skipped";

    // GoogleTest owns its listeners.
    static void install() {
        ::testing::UnitTest::GetInstance()->listeners().Append(new SkippedRunMarker);
    }

    void OnTestProgramEnd(const ::testing::UnitTest& unit) override {
        if (unit.test_to_run_count() > 0 && unit.skipped_test_count() == unit.test_to_run_count()) {
            std::cout << line << '\n' << std::flush;
        }
    }
};

}  // namespace quorvel::test
