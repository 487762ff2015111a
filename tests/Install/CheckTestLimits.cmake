# No test can hang a run, or leave processes behind. In a tree wired as the build's own
# (TestListing/CMakeLists.txt), around the fixture whose tests leave running a child that ignores
# SIGTERM and a daemon whose parent has ended, both holding ctest's output:
# - a test that hangs ends at its limit, as a red that names it, and its processes end with it;
# - a test that passes passes, without waiting for its limit, and its processes end with it;
# - scripts/check-test-limits finds a test without a limit, with one above the most a test may
#   take, or one that does not run under the guard, and passes the tree and this build.
#
# Usage: cmake -DPROGRAM=<skipping fixture> -DLEFT_RUNNING=<left-running fixture>
#              -DGUARD=<quorvel_test_guard> -DGENERATOR=<generator> -DPYTHON=<python3>
#              -DCHECK=<scripts/check-test-limits> -DBUILD=<this build's folder>
#              -DSCRATCH=<a folder of the check's own> -P CheckTestLimits.cmake

include(${CMAKE_CURRENT_LIST_DIR}/ExpectRun.cmake)

set(tree "${SCRATCH}/tree")
file(REMOVE_RECURSE "${SCRATCH}")
include(${CMAKE_CURRENT_LIST_DIR}/TestListing/Configure.cmake)
configure_test_listing_tree("${tree}" "-DPROGRAM=${PROGRAM}" "-DGUARD=${GUARD}"
                            "-DLEFT_RUNNING=${LEFT_RUNNING}")

# Each process a test of the fixture started is gone: no longer there, or ended and not yet
# reaped by the system.
function(expect_gone test)
    file(STRINGS "${tree}/test-home/tmp/left-running/${test}.pids" pids)
    list(LENGTH pids count)
    if(NOT count EQUAL 2)
        message(SEND_ERROR "${test} named ${count} processes, not 2: ${pids}")
    endif()
    foreach(pid IN LISTS pids)
        if(EXISTS "/proc/${pid}/stat")
            file(READ "/proc/${pid}/stat" stat)
            if(NOT stat MATCHES "^[0-9]+ \\(.*\\) Z ")
                message(SEND_ERROR "${test} left process ${pid} running: ${stat}")
            endif()
        endif()
    endforeach()
endfunction()

# The fixture's limit is 30 s, room for its start and for the guard to end what its passing test
# left on a busy machine; the processes of the test that hangs would never end.
string(TIMESTAMP began "%s")
expect_run("A test that hangs"
    WORKING_DIRECTORY "${tree}"
    COMMAND "${CMAKE_CTEST_COMMAND}" -L left-running -R Hangs --output-on-failure
    EXPECT_EXIT FAILURE
    EXPECT_OUTPUT "LeftRunning\\.HangsWithProcessesThatIgnoreItsEnd \\.*\\*\\*\\*Timeout.*The following tests FAILED:\n[^\n]*LeftRunning\\.HangsWithProcessesThatIgnoreItsEnd \\(Timeout\\)")
string(TIMESTAMP ended "%s")
math(EXPR took "${ended} - ${began}")
if(took GREATER 150)
    message(SEND_ERROR "The run of a test that hangs took ${took} s; its limit is 30 s")
endif()
expect_gone(HangsWithProcessesThatIgnoreItsEnd)

expect_run("A test that passes and leaves processes running"
    WORKING_DIRECTORY "${tree}"
    COMMAND "${CMAKE_CTEST_COMMAND}" -L left-running -R Passes -V
    EXPECT_EXIT 0
    EXPECT_OUTPUT "quorvel_test_guard: ended what the test left running: .*LeftRunning\\.PassesAndLeavesProcessesRunning \\.*   Passed")
expect_gone(PassesAndLeavesProcessesRunning)

# The check of every test's limit and guard.
expect_run("The check on a tree wired as the build's"
    COMMAND "${PYTHON}" "${CHECK}" "${tree}"
    EXPECT_EXIT 0
    EXPECT_OUTPUT "Each of the 8 tests has a limit and runs under the guard")
expect_run("The check on this build"
    COMMAND "${PYTHON}" "${CHECK}" "${BUILD}"
    EXPECT_EXIT 0
    EXPECT_OUTPUT "Each of the [0-9]+ tests has a limit and runs under the guard")
set(faulty "${SCRATCH}/faulty")
file(MAKE_DIRECTORY "${faulty}")
file(WRITE "${faulty}/CTestTestfile.cmake" "
add_test(Guarded.WithALimit \"${GUARD}\" true)
set_tests_properties(Guarded.WithALimit PROPERTIES TIMEOUT 60)
add_test(Guarded.WithoutALimit \"${GUARD}\" true)
add_test(Guarded.WithTooLongALimit \"${GUARD}\" true)
set_tests_properties(Guarded.WithTooLongALimit PROPERTIES TIMEOUT 3600)
add_test(Unguarded.WithALimit true)
set_tests_properties(Unguarded.WithALimit PROPERTIES TIMEOUT 60)
")
expect_run("The check on a tree with a fault in each test but one"
    COMMAND "${PYTHON}" "${CHECK}" "${faulty}"
    EXPECT_EXIT FAILURE
    EXPECT_OUTPUT "^Guarded\\.WithoutALimit has no limit \\(TIMEOUT\\)\nGuarded\\.WithTooLongALimit may run 3600 s, more than the [0-9]+ s any test may\nUnguarded\\.WithALimit does not run under quorvel_test_guard\n3 faults in 4 tests\n$")
file(REMOVE_RECURSE "${SCRATCH}")
