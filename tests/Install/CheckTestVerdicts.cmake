# How the test programs' ends count, where ctest reads them: where every test must run (as in CI),
# a program whose test skipped fails and names the test, and so does a program that ran no test;
# elsewhere a program whose every test skipped says so for ctest to count it as skipped. A bus
# test program without its bus fails rather than pass untried.
#
# Usage: cmake -DSKIPPING=<skipping test program> -DBUS_TESTS=<bus test program>
#              -DSCRATCH=<a folder of the check's own> -P CheckTestVerdicts.cmake

# Runs the program with the arguments after ENVIRONMENT's; fails unless it ends with a status that
# is (EXPECT_EXIT 0) or is not (EXPECT_EXIT FAILURE) zero and says what EXPECT_OUTPUT matches.
function(expect_verdict what)
    cmake_parse_arguments(PARSE_ARGV 1 run "" "EXPECT_EXIT;EXPECT_OUTPUT" "ENVIRONMENT;COMMAND")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=QUORVEL_EVERY_TEST_MUST_RUN --unset=GTEST_FILTER
                --unset=GTEST_TOTAL_SHARDS --unset=GTEST_SHARD_INDEX ${run_ENVIRONMENT}
                ${run_COMMAND}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output
        TIMEOUT 120)
    if(run_EXPECT_EXIT STREQUAL "0")
        string(COMPARE EQUAL "${status}" "0" exit_holds)
    else()
        string(COMPARE NOTEQUAL "${status}" "0" exit_holds)
    endif()
    if(NOT exit_holds OR NOT output MATCHES "${run_EXPECT_OUTPUT}")
        message(SEND_ERROR "${what}: ended with ${status}, expected ${run_EXPECT_EXIT} and output "
                           "matching '${run_EXPECT_OUTPUT}'; it said:\n${output}")
    endif()
endfunction()

expect_verdict("A skipped test where every test must run"
    ENVIRONMENT QUORVEL_EVERY_TEST_MUST_RUN=1
    COMMAND "${SKIPPING}"
    EXPECT_EXIT FAILURE
    EXPECT_OUTPUT "QUORVEL: SkippingTest\\.Skips was skipped where every test must run: what this program is for")
expect_verdict("A program that ran no test where every test must run"
    ENVIRONMENT QUORVEL_EVERY_TEST_MUST_RUN=1
    COMMAND "${SKIPPING}" --gtest_filter=NoSuchTest.*
    EXPECT_EXIT FAILURE
    EXPECT_OUTPUT "QUORVEL: no test ran where every test must run")
expect_verdict("The passing test where every test must run"
    ENVIRONMENT QUORVEL_EVERY_TEST_MUST_RUN=1
    COMMAND "${SKIPPING}" --gtest_filter=SkippingTest.Passes
    EXPECT_EXIT 0
    EXPECT_OUTPUT "\\[  PASSED  \\] 1 test")
expect_verdict("A skipped test elsewhere"
    COMMAND "${SKIPPING}" --gtest_filter=SkippingTest.Skips
    EXPECT_EXIT 0
    EXPECT_OUTPUT "QUORVEL: every test of this run was skipped")

# A dbus-daemon that starts nothing and says all is well, first on the PATH.
file(MAKE_DIRECTORY "${SCRATCH}")
file(WRITE "${SCRATCH}/dbus-daemon" "#!/bin/sh\nexit 0\n")
file(CHMOD "${SCRATCH}/dbus-daemon" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
expect_verdict("A bus test program without its bus"
    ENVIRONMENT "PATH=${SCRATCH}:$ENV{PATH}"
    COMMAND "${BUS_TESTS}" --gtest_filter=ApplicationLifecycleTest.AFirstStartKeepsTheLogsAndSettingsToTheUser
    EXPECT_EXIT FAILURE
    EXPECT_OUTPUT "QUORVEL: no private session bus: dbus-daemon gave no address")
file(REMOVE_RECURSE "${SCRATCH}")
