# How the test programs' ends count, where ctest reads them: where every test must run (as in CI),
# a program whose test skipped or is disabled fails and names the test, and so does a program that
# ran no test, whatever GoogleTest's variables made it do, except a shard of ctest's other than the
# first that holds none of the tests a filter selects; elsewhere a program whose every test skipped
# says so for ctest to count it as skipped, and ctest's first shard fails when a filter selects no
# test. A bus test program without its bus fails rather than pass untried.
#
# Usage: cmake -DSKIPPING=<skipping test program> -DBUS_TESTS=<bus test program>
#              -DSCRATCH=<a folder of the check's own> -P CheckTestVerdicts.cmake

include(${CMAKE_CURRENT_LIST_DIR}/ExpectRun.cmake)

expect_run("A skipped test where every test must run"
    ENVIRONMENT QUORVEL_EVERY_TEST_MUST_RUN=1
    COMMAND "${SKIPPING}"
    EXPECT_EXIT FAILURE
    EXPECT_OUTPUT "QUORVEL: SkippingTest\\.Skips was skipped where every test must run: what this program is for")
expect_run("A program that ran no test where every test must run"
    ENVIRONMENT QUORVEL_EVERY_TEST_MUST_RUN=1
    COMMAND "${SKIPPING}" --gtest_filter=NoSuchTest.*
    EXPECT_EXIT FAILURE
    EXPECT_OUTPUT "QUORVEL: no test ran where every test must run")
expect_run("The passing test where every test must run"
    ENVIRONMENT QUORVEL_EVERY_TEST_MUST_RUN=1
    COMMAND "${SKIPPING}" --gtest_filter=SkippingTest.Passes
    EXPECT_EXIT 0
    EXPECT_OUTPUT "\\[  PASSED  \\] 1 test")
expect_run("A disabled test where every test must run, in its shard"
    ENVIRONMENT QUORVEL_EVERY_TEST_MUST_RUN=1 GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=0
    COMMAND "${SKIPPING}"
    EXPECT_EXIT FAILURE
    EXPECT_OUTPUT "QUORVEL: SkippingTest\\.DISABLED_IsLeftOut is disabled where every test must run")
# GoogleTest deals the tests a filter selects out to the shards in turn, from the first.
expect_run("A shard of ctest's that holds none of the tests a filter selects"
    ENVIRONMENT QUORVEL_EVERY_TEST_MUST_RUN=1 GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=1
                QUORVEL_CTEST_SHARD=1/2 GTEST_FILTER=SkippingTest.Passes
    COMMAND "${SKIPPING}"
    EXPECT_EXIT 0
    EXPECT_OUTPUT "\\[  PASSED  \\] 0 tests")
expect_run("The first shard of ctest's, of a filter that selects no test"
    ENVIRONMENT QUORVEL_EVERY_TEST_MUST_RUN=1 GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=0
                QUORVEL_CTEST_SHARD=0/2 GTEST_FILTER=NoSuchTest.*
    COMMAND "${SKIPPING}"
    EXPECT_EXIT FAILURE
    EXPECT_OUTPUT "QUORVEL: no test ran where every test must run")
# Whatever GoogleTest's variables make a program do where every test must run, it fails when it
# ran no test. The test's own filter on the command line, as ctest gives a program it runs for one
# test, is no filter of the user's.
foreach(case
        "The user's shard that holds none of the test ctest runs|GTEST_TOTAL_SHARDS=2;GTEST_SHARD_INDEX=1"
        "The user's shard and filter, where ctest gave no shard|GTEST_TOTAL_SHARDS=2;GTEST_SHARD_INDEX=1;GTEST_FILTER=SkippingTest.*"
        "ctest's name of a shard that is not the one GoogleTest takes|GTEST_TOTAL_SHARDS=3;GTEST_SHARD_INDEX=1;QUORVEL_CTEST_SHARD=1/2"
        "No repeat|GTEST_REPEAT=0")
    string(REPLACE "|" ";" case "${case}")
    list(POP_FRONT case what)
    expect_run("${what}, where every test must run"
        ENVIRONMENT QUORVEL_EVERY_TEST_MUST_RUN=1 ${case}
        COMMAND "${SKIPPING}" --gtest_filter=SkippingTest.Passes
        EXPECT_EXIT FAILURE
        EXPECT_OUTPUT "QUORVEL: no test ran where every test must run")
endforeach()
expect_run("A disabled test that runs as well, where every test must run"
    ENVIRONMENT QUORVEL_EVERY_TEST_MUST_RUN=1 GTEST_ALSO_RUN_DISABLED_TESTS=1
                GTEST_FILTER=SkippingTest.Passes:SkippingTest.DISABLED_IsLeftOut
    COMMAND "${SKIPPING}"
    EXPECT_EXIT FAILURE
    EXPECT_OUTPUT "\\[  PASSED  \\] 2 tests.*QUORVEL: SkippingTest\\.DISABLED_IsLeftOut is disabled where every test must run")
expect_run("A shard with no test where no filter narrows the run"
    ENVIRONMENT QUORVEL_EVERY_TEST_MUST_RUN=1 GTEST_TOTAL_SHARDS=4 GTEST_SHARD_INDEX=3
    COMMAND "${SKIPPING}"
    EXPECT_EXIT FAILURE
    EXPECT_OUTPUT "QUORVEL: no test ran where every test must run")
expect_run("The first shard of ctest's, of a filter that selects no test, elsewhere"
    ENVIRONMENT GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=0 QUORVEL_CTEST_SHARD=0/2
                GTEST_FILTER=NoSuchTest.*
    COMMAND "${SKIPPING}"
    EXPECT_EXIT FAILURE
    EXPECT_OUTPUT "QUORVEL: no test of this program matches the filter")
expect_run("A skipped test elsewhere"
    COMMAND "${SKIPPING}" --gtest_filter=SkippingTest.Skips
    EXPECT_EXIT 0
    EXPECT_OUTPUT "QUORVEL: every test of this run was skipped")

# A dbus-daemon that starts nothing and says all is well, first on the PATH.
file(MAKE_DIRECTORY "${SCRATCH}")
file(WRITE "${SCRATCH}/dbus-daemon" "#!/bin/sh\nexit 0\n")
file(CHMOD "${SCRATCH}/dbus-daemon" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
expect_run("A bus test program without its bus"
    ENVIRONMENT "PATH=${SCRATCH}:$ENV{PATH}"
    COMMAND "${BUS_TESTS}" --gtest_filter=ApplicationLifecycleTest.AFirstStartKeepsTheLogsAndSettingsToTheUser
    EXPECT_EXIT FAILURE
    EXPECT_OUTPUT "QUORVEL: no private session bus: dbus-daemon gave no address")
file(REMOVE_RECURSE "${SCRATCH}")
