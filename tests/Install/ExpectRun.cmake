# The checks' way to run a program and judge its end, for the cmake -P scripts of tests/Install.
#
# expect_run(<what> [WORKING_DIRECTORY <folder>] [ENVIRONMENT <name=value>...] COMMAND <command>...
#            EXPECT_EXIT 0|FAILURE EXPECT_OUTPUT <regular expression>)
# Runs the command in an environment without the variables that choose what a test program runs
# (TestVariables.cmake), then with ENVIRONMENT's; the check fails unless the command ends with a
# status that is (0) or is not (FAILURE) zero and its output matches.
include(${CMAKE_CURRENT_LIST_DIR}/../TestVariables.cmake)

function(expect_run what)
    cmake_parse_arguments(PARSE_ARGV 1 run "" "WORKING_DIRECTORY;EXPECT_EXIT;EXPECT_OUTPUT"
                          "ENVIRONMENT;COMMAND")
    if(NOT run_WORKING_DIRECTORY)
        set(run_WORKING_DIRECTORY ".")
    endif()
    quorvel_unset_test_variables("${CMAKE_COMMAND}" unset)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env ${unset} ${run_ENVIRONMENT} ${run_COMMAND}
        WORKING_DIRECTORY "${run_WORKING_DIRECTORY}"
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
