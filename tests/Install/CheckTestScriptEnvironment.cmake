# The full run (scripts/test) runs every test whatever its caller's environment says: of
# GoogleTest's variables there (a filter, shards, no repeat, disabled tests run, a listing, a flag
# file, Bazel's filter) it keeps only the seed of the shuffled order, chooses a seed when the
# caller gave none, and shuffles. Checked on the part of scripts/test that makes its environment,
# run alone as scripts/test runs it.
#
# Usage: cmake -DENVIRONMENT_SCRIPT=<scripts/test-environment.bash> -DFULL_RUN=<scripts/test>
#              -P CheckTestScriptEnvironment.cmake

include(${CMAKE_CURRENT_LIST_DIR}/ExpectRun.cmake)

# Prints GoogleTest's variables after the script, one a line, in order.
set(after [==[set -euo pipefail; source "$1"; echo "After:"; env | grep -E '^(GTEST|TESTBRIDGE)_' | sort]==])

expect_run("GoogleTest's variables of the caller's"
    ENVIRONMENT GTEST_FILTER=Suite.* GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=1 GTEST_REPEAT=0
                GTEST_ALSO_RUN_DISABLED_TESTS=1 GTEST_LIST_TESTS=1 GTEST_FLAGFILE=flags
                GTEST_SHUFFLE=0 TESTBRIDGE_TEST_ONLY=Suite.* GTEST_RANDOM_SEED=4242
    COMMAND bash -c "${after}" bash "${ENVIRONMENT_SCRIPT}"
    EXPECT_EXIT 0
    EXPECT_OUTPUT "scripts/test runs every test: GTEST_FILTER is left out of its environment\n.*After:\nGTEST_RANDOM_SEED=4242\nGTEST_SHUFFLE=1\n$")
expect_run("No seed of the caller's"
    COMMAND bash -c "${after}" bash "${ENVIRONMENT_SCRIPT}"
    EXPECT_EXIT 0
    EXPECT_OUTPUT "After:\nGTEST_RANDOM_SEED=[1-9][0-9]*\nGTEST_SHUFFLE=1\n$")

# scripts/test takes that environment before it configures or runs anything.
file(STRINGS "${FULL_RUN}" lines)
set(sourced -1)
set(first_run -1)
set(index 0)
foreach(line IN LISTS lines)
    if(sourced EQUAL -1 AND line MATCHES "^source scripts/test-environment\\.bash$")
        set(sourced ${index})
    endif()
    if(first_run EQUAL -1 AND line MATCHES "^[ \t]*(cmake|ctest) ")
        set(first_run ${index})
    endif()
    math(EXPR index "${index} + 1")
endforeach()
if(sourced EQUAL -1 OR first_run EQUAL -1 OR sourced GREATER first_run)
    message(FATAL_ERROR "${FULL_RUN} does not take the tests' environment "
                        "(source scripts/test-environment.bash) before it configures and runs")
endif()
