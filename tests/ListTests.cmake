# Read by ctest, through the include file quorvel_discover_tests writes for a test program: adds
# one test for each of the program's GoogleTest tests, with the properties given. The program is
# asked for its tests again whenever it was built anew, or its include file or this script
# changed.
# The list kept holds every test of the program, whatever ctest's environment says: the program
# lists its tests without any of GoogleTest's variables (a filter, a flag file, shards). A run
# that GTEST_FILTER narrows, as it narrows the sharded programs' tests, takes only the tests the
# filter selects, from a listing of its own that is not kept.
#
# QUORVEL_LISTED_CMAKE        cmake, which sets the listing's environment
# QUORVEL_LISTED_PROGRAM      the test program
# QUORVEL_LISTED_EXECUTOR     what runs it (a list; may be empty)
# QUORVEL_LISTED_GUARD        what every test runs under (TestGuard/main.cpp)
# QUORVEL_LISTED_TESTS_FILE   where the list of the program's tests is kept
# QUORVEL_LISTED_WORKING_DIRECTORY
# QUORVEL_LISTED_PROPERTIES   the properties, as set_tests_properties takes them after PROPERTIES
# QUORVEL_LISTED_INCLUDE_FILE the include file that set these

# ctest reads its test files under CMake's oldest policies; this script's own are today's.
cmake_policy(VERSION 3.25)

get_filename_component(quorvel_listed_name "${QUORVEL_LISTED_PROGRAM}" NAME)
if(NOT EXISTS "${QUORVEL_LISTED_PROGRAM}")
    # Not built: a test that fails and says so, rather than no test at all.
    add_test("${quorvel_listed_name}_NOT_BUILT" "${QUORVEL_LISTED_GUARD}" "${quorvel_listed_name}_NOT_BUILT")
    cmake_language(EVAL CODE "set_tests_properties([==[${quorvel_listed_name}_NOT_BUILT]==] PROPERTIES${QUORVEL_LISTED_PROPERTIES})")
    return()
endif()

include("${CMAKE_CURRENT_LIST_DIR}/TestVariables.cmake")

# Sets `result` to the names of the tests the program lists with the arguments after it, in
# ctest's environment without the variables that choose what a test program runs.
function(quorvel_list_tests result)
    quorvel_unset_test_variables("${QUORVEL_LISTED_CMAKE}" unset)
    execute_process(
        COMMAND "${QUORVEL_LISTED_CMAKE}" -E env ${unset}
                ${QUORVEL_LISTED_EXECUTOR} "${QUORVEL_LISTED_PROGRAM}" --gtest_list_tests ${ARGN}
        WORKING_DIRECTORY "${QUORVEL_LISTED_WORKING_DIRECTORY}"
        TIMEOUT 120
        OUTPUT_VARIABLE listing
        ERROR_VARIABLE errors
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${QUORVEL_LISTED_PROGRAM} could not list its tests (${status}):\n"
                            "${listing}${errors}")
    endif()
    # GoogleTest lists a suite on a line of its own ("Suite." or "Prefix/Suite.", perhaps with a
    # comment), then its tests indented below it ("  Name" or "  Name/value  # GetParam() = …").
    # No name holds a semicolon or a bracket: CMake would read them as a list and as bracket
    # arguments.
    string(REGEX REPLACE "[][;]" "?" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    set(names "")
    set(suite "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
            set(suite "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^  ([^ ]+)( +#.*)?$" AND NOT suite STREQUAL "")
            list(APPEND names "${suite}.${CMAKE_MATCH_1}")
        endif()
    endforeach()
    set(${result} "${names}" PARENT_SCOPE)
endfunction()

if(EXISTS "${QUORVEL_LISTED_TESTS_FILE}" AND
   "${QUORVEL_LISTED_TESTS_FILE}" IS_NEWER_THAN "${QUORVEL_LISTED_PROGRAM}" AND
   "${QUORVEL_LISTED_TESTS_FILE}" IS_NEWER_THAN "${QUORVEL_LISTED_INCLUDE_FILE}" AND
   "${QUORVEL_LISTED_TESTS_FILE}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}")
    include("${QUORVEL_LISTED_TESTS_FILE}")
else()
    quorvel_list_tests(quorvel_listed_tests "--gtest_filter=*")
    file(WRITE "${QUORVEL_LISTED_TESTS_FILE}" "set(quorvel_listed_tests [==[${quorvel_listed_tests}]==])\n")
endif()

string(CONCAT quorvel_listed_script
    "set_tests_properties([==[@name@]==] PROPERTIES WORKING_DIRECTORY "
    "[==[${QUORVEL_LISTED_WORKING_DIRECTORY}]==]${QUORVEL_LISTED_PROPERTIES})\n")
if(NOT quorvel_listed_tests)
    # A program whose tests went missing (its main, its link) fails, rather than pass untried.
    set(name "${quorvel_listed_name}_LISTS_NO_TEST")
    add_test("${name}" "${QUORVEL_LISTED_GUARD}" "${QUORVEL_LISTED_CMAKE}" -E echo
             "${QUORVEL_LISTED_PROGRAM} lists no test: --gtest_list_tests printed none")
    string(REPLACE "@name@" "${name}" script "${quorvel_listed_script}")
    cmake_language(EVAL CODE "${script}")
    set_tests_properties("${name}" PROPERTIES FAIL_REGULAR_EXPRESSION "lists no test")
    return()
endif()

if(DEFINED ENV{GTEST_FILTER})
    quorvel_list_tests(quorvel_listed_tests "--gtest_filter=$ENV{GTEST_FILTER}")
endif()
foreach(name IN LISTS quorvel_listed_tests)
    add_test("${name}" "${QUORVEL_LISTED_GUARD}" ${QUORVEL_LISTED_EXECUTOR} "${QUORVEL_LISTED_PROGRAM}"
             "--gtest_filter=${name}"
             --gtest_also_run_disabled_tests)
    string(REPLACE "@name@" "${name}" script "${quorvel_listed_script}")
    cmake_language(EVAL CODE "${script}")
    # A disabled test shows as such, and fails the check that every test runs.
    if(name MATCHES "(^|[./])DISABLED_")
        set_tests_properties("${name}" PROPERTIES DISABLED TRUE)
    endif()
endforeach()
