# The variables of an environment that choose what a test program runs and how its end counts:
# GoogleTest's (GTEST_*, and TESTBRIDGE_* for its filter and fail-fast), and this wiring's own
# (QUORVEL_EVERY_TEST_MUST_RUN, QUORVEL_CTEST_SHARD; see Support/SkippedTests.h). Included by
# ListTests.cmake, which lists a program's tests without them, and by the structure checks'
# Install/ExpectRun.cmake, which run their commands without them.

# Sets `result` to the arguments of `cmake -E env` that leave each of these variables that
# `cmake`'s environment holds out of a command's.
function(quorvel_unset_test_variables cmake result)
    execute_process(COMMAND "${cmake}" -E environment OUTPUT_VARIABLE environment)
    string(REGEX MATCHALL "(^|\n)(GTEST|TESTBRIDGE)_[A-Za-z0-9_]*=" variables "${environment}")
    set(unset --unset=QUORVEL_EVERY_TEST_MUST_RUN --unset=QUORVEL_CTEST_SHARD)
    foreach(variable IN LISTS variables)
        string(REGEX REPLACE "^\n?(.*)=$" "--unset=\\1" variable "${variable}")
        list(APPEND unset "${variable}")
    endforeach()
    set(${result} "${unset}" PARENT_SCOPE)
endfunction()
