#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string_view>

namespace quorvel::test {

// How a test program's skipped tests count.
// ctest runs a shard of a test program's tests in one process and counts that process as skipped
// when its output holds `everyTestSkipped` (see quorvel_add_sharded_tests in tests/CMakeLists.txt):
// only when every test that ran was skipped, so that a shard with one skipped test among passing
// ones still counts as passed.
// Where every test must run (`mustRunVariable` set to 1, as the CI build's test environment
// does), a skipped test fails its program instead: it is named with its reason, and the program
// ends with status 1. So does a disabled test that the run leaves out, and a program that ran no
// test at all (a filter that names no test, a test renamed after ctest listed it): it has proved
// nothing.
// A run narrowed by a filter (one suite alone) runs in every shard, and a shard may hold none of
// the tests the filter selects. GoogleTest deals the selected tests out to the shards in turn,
// from the first: the first shard runs a test whenever the filter selects any, and it alone fails
// when the filter selects none.
class SkippedTests final : public ::testing::EmptyTestEventListener {
  public:
    static constexpr const char* everyTestSkipped = "QUORVEL: every test of this run was skipped";
    static constexpr const char* mustRunVariable = "QUORVEL_EVERY_TEST_MUST_RUN";
    static constexpr const char* noTestRan = "QUORVEL: no test ran where every test must run";

    // GoogleTest owns its listeners.
    static void install() {
        ::testing::UnitTest::GetInstance()->listeners().Append(new SkippedTests);
    }

    // The program's exit status, from RUN_ALL_TESTS()'s.
    static int exitStatus(int status) {
        return status == 0 && leftOutWhereAllMustRun() ? 1 : status;
    }

    void OnTestProgramEnd(const ::testing::UnitTest& unit) override {
        const int skipped = unit.skipped_test_count();
        if (unit.test_to_run_count() > 0 && skipped == unit.test_to_run_count()) {
            std::cout << everyTestSkipped << '\n';
        }
        if (everyTestMustRun()) {
            if (unit.test_to_run_count() == 0 && !anotherShardHoldsTheFilteredTests()) {
                leftOutWhereAllMustRun() = true;
                std::cout << noTestRan << '\n';
            }
            for (int suite = 0; suite < unit.total_test_suite_count(); ++suite) {
                const ::testing::TestSuite& tests = *unit.GetTestSuite(suite);
                for (int index = 0; index < tests.total_test_count(); ++index) {
                    report(*tests.GetTestInfo(index));
                }
            }
        }
        std::cout << std::flush;
    }

  private:
    static bool everyTestMustRun() {
        const char* value = std::getenv(mustRunVariable);
        return value != nullptr && std::string_view(value) == "1";
    }

    // A shard other than the first, of a run that a filter narrows.
    static bool anotherShardHoldsTheFilteredTests() {
        int shard = 0;
        if (const char* index = std::getenv("GTEST_SHARD_INDEX")) {
            std::from_chars(index, index + std::strlen(index), shard);
        }
        return shard > 0 && GTEST_FLAG_GET(filter) != "*";
    }

    static bool& leftOutWhereAllMustRun() {
        static bool leftOut = false;
        return leftOut;
    }

    // Names a test of this run (its filter's, its shard's) that was skipped, with the reason, or
    // that was left out because it is disabled.
    static void report(const ::testing::TestInfo& test) {
        const ::testing::TestResult& result = *test.result();
        if (test.is_reportable() && !test.should_run()) {
            leftOutWhereAllMustRun() = true;
            std::cout << "QUORVEL: " << test.test_suite_name() << '.' << test.name()
                      << " is disabled where every test must run\n";
        }
        if (!result.Skipped()) {
            return;
        }
        leftOutWhereAllMustRun() = true;
        std::cout << "QUORVEL: " << test.test_suite_name() << '.' << test.name()
                  << " was skipped where every test must run:";
        for (int part = 0; part < result.total_part_count(); ++part) {
            std::cout << ' ' << result.GetTestPartResult(part).message();
        }
        std::cout << '\n';
    }
};

}  // namespace quorvel::test
