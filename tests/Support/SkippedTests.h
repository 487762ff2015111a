#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

namespace quorvel::test {

// How a test program's skipped tests count.
// ctest runs a shard of a test program's tests in one process and counts that process as skipped
// when its output holds `everyTestSkipped` (see quorvel_add_sharded_tests in
// tests/TestPrograms.cmake): only when every test that ran was skipped, so that a shard with one
// skipped test among passing ones still counts as passed.
// Where every test must run (`mustRunVariable` set to 1, as the CI build's test environment
// does), a skipped test fails its program instead: it is named with its reason, and the program
// ends with status 1. So does a disabled test, left out or run, and a program that ran no test,
// whatever GoogleTest's variables made it do (a filter that names no test, a test renamed after
// ctest listed it, the user's shards of a program that ctest runs for one test, no repeat, a
// global set-up that skipped): it has proved nothing.
// A run narrowed by a filter (one suite alone) runs in every shard ctest gives, and a shard may
// hold none of the tests the filter selects. GoogleTest deals the selected tests out to the shards
// in turn, from the first: the first shard runs a test whenever the filter selects any, and it
// alone fails when the filter selects none, in every build. ctest names the shard it gives in
// `ctestShardVariable`, beside GoogleTest's own variables: shard variables of the user's, which
// ctest passes on to a test it does not shard, excuse nothing.
class SkippedTests final : public ::testing::EmptyTestEventListener {
  public:
    static constexpr const char* everyTestSkipped = "QUORVEL: every test of this run was skipped";
    static constexpr const char* mustRunVariable = "QUORVEL_EVERY_TEST_MUST_RUN";
    static constexpr const char* ctestShardVariable = "QUORVEL_CTEST_SHARD";
    static constexpr const char* noTestRan = "QUORVEL: no test ran where every test must run";
    static constexpr const char* noTestSelected =
        "QUORVEL: no test of this program matches the filter";

    // GoogleTest owns its listeners.
    static void install() {
        ::testing::UnitTest::GetInstance()->listeners().Append(new SkippedTests);
    }

    // The program's exit status, from RUN_ALL_TESTS()'s.
    static int exitStatus(int status) { return status == 0 && failsItsRun() ? 1 : status; }

    void OnTestEnd(const ::testing::TestInfo& /*test*/) override { ++testsEnded_; }

    void OnTestProgramEnd(const ::testing::UnitTest& unit) override {
        const int skipped = unit.skipped_test_count();
        if (unit.test_to_run_count() > 0 && skipped == unit.test_to_run_count()) {
            std::cout << everyTestSkipped << '\n';
        }
        const bool selectedNone = unit.test_to_run_count() == 0;
        if (everyTestMustRun()) {
            // A run repeated no time, or whose global set-up skipped, ends no test it selected.
            if (selectedNone ? !anotherShardHoldsTheFilteredTests() : testsEnded_ == 0) {
                failsItsRun() = true;
                std::cout << noTestRan << '\n';
            }
            for (int suite = 0; suite < unit.total_test_suite_count(); ++suite) {
                const ::testing::TestSuite& tests = *unit.GetTestSuite(suite);
                for (int index = 0; index < tests.total_test_count(); ++index) {
                    report(*tests.GetTestInfo(index));
                }
            }
        } else if (selectedNone && ctestShard() == 0) {
            failsItsRun() = true;
            std::cout << noTestSelected << '\n';
        }
        std::cout << std::flush;
    }

  private:
    static constexpr int noCtestShard = -1;

    static bool everyTestMustRun() {
        const char* value = std::getenv(mustRunVariable);
        return value != nullptr && std::string_view(value) == "1";
    }

    // The index of the shard ctest gave this process, or `noCtestShard`: ctest's name for it
    // must be the shard GoogleTest takes.
    static int ctestShard() {
        const char* given = std::getenv(ctestShardVariable);
        const char* index = std::getenv("GTEST_SHARD_INDEX");
        const char* total = std::getenv("GTEST_TOTAL_SHARDS");
        if (given == nullptr || index == nullptr || total == nullptr ||
            std::string(given) != std::string(index) + '/' + total) {
            return noCtestShard;
        }
        int shard = noCtestShard;
        std::from_chars(index, index + std::strlen(index), shard);
        return shard;
    }

    // A shard other than the first that ctest gave, of a run that a filter narrows.
    static bool anotherShardHoldsTheFilteredTests() {
        return ctestShard() > 0 && GTEST_FLAG_GET(filter) != "*";
    }

    // GoogleTest's own rule: a suite or test whose name, or a part of it after a slash, begins
    // with DISABLED_.
    static bool disabled(std::string_view name) {
        return name.starts_with("DISABLED_") || name.find("/DISABLED_") != std::string_view::npos;
    }

    static bool& failsItsRun() {
        static bool fails = false;
        return fails;
    }

    // Names a test of this run (its filter's, its shard's) that was skipped, with the reason, or
    // that is disabled, whether the run left it out or ran it (GTEST_ALSO_RUN_DISABLED_TESTS).
    static void report(const ::testing::TestInfo& test) {
        const ::testing::TestResult& result = *test.result();
        if (test.is_reportable() && (disabled(test.test_suite_name()) || disabled(test.name()))) {
            failsItsRun() = true;
            std::cout << "QUORVEL: " << test.test_suite_name() << '.' << test.name()
                      << " is disabled where every test must run\n";
        }
        if (!result.Skipped()) {
            return;
        }
        failsItsRun() = true;
        std::cout << "QUORVEL: " << test.test_suite_name() << '.' << test.name()
                  << " was skipped where every test must run:";
        for (int part = 0; part < result.total_part_count(); ++part) {
            std::cout << ' ' << result.GetTestPartResult(part).message();
        }
        std::cout << '\n';
    }

    int testsEnded_ = 0;
};

}  // namespace quorvel::test
