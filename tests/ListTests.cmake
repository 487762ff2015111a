# Read by ctest, through the include file quorvel_discover_tests writes for a test program: adds
# one test for each of the program's GoogleTest tests, with the properties given. The program is
# asked for its tests again whenever it was built anew, or its include file or this script
# changed.
#
# QUORVEL_LISTED_PROGRAM      the test program
# QUORVEL_LISTED_EXECUTOR     what runs it (a list; may be empty)
# QUORVEL_LISTED_TESTS_FILE   where the tests are written for ctest
# QUORVEL_LISTED_WORKING_DIRECTORY
# QUORVEL_LISTED_PROPERTIES   the properties, as set_tests_properties takes them after PROPERTIES
# QUORVEL_LISTED_INCLUDE_FILE the include file that set these

if(NOT EXISTS "${QUORVEL_LISTED_PROGRAM}")
    # Not built: a test that fails and says so, rather than no test at all.
    get_filename_component(program "${QUORVEL_LISTED_PROGRAM}" NAME)
    add_test("${program}_NOT_BUILT" "${program}_NOT_BUILT")
    return()
endif()

if(NOT EXISTS "${QUORVEL_LISTED_TESTS_FILE}" OR
   NOT "${QUORVEL_LISTED_TESTS_FILE}" IS_NEWER_THAN "${QUORVEL_LISTED_PROGRAM}" OR
   NOT "${QUORVEL_LISTED_TESTS_FILE}" IS_NEWER_THAN "${QUORVEL_LISTED_INCLUDE_FILE}" OR
   NOT "${QUORVEL_LISTED_TESTS_FILE}" IS_NEWER_THAN "${CMAKE_CURRENT_LIST_FILE}")
    execute_process(
        COMMAND ${QUORVEL_LISTED_EXECUTOR} "${QUORVEL_LISTED_PROGRAM}" --gtest_list_tests
        WORKING_DIRECTORY "${QUORVEL_LISTED_WORKING_DIRECTORY}"
        TIMEOUT 120
        OUTPUT_VARIABLE listing
        ERROR_VARIABLE errors
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${QUORVEL_LISTED_PROGRAM} could not list its tests (${result}):\n"
                            "${listing}${errors}")
    endif()
    # GoogleTest lists a suite on a line of its own ("Suite." or "Prefix/Suite.", perhaps with a
    # comment), then its tests indented below it ("  Name" or "  Name/value  # GetParam() = …").
    # No name holds a semicolon or a bracket: CMake would read them as a list and as bracket
    # arguments.
    string(REGEX REPLACE "[][;]" "?" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    set(script "")
    set(suite "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
            set(suite "${CMAKE_MATCH_1}")
        elseif(line MATCHES "^  ([^ ]+)( +#.*)?$" AND NOT suite STREQUAL "")
            set(name "${suite}.${CMAKE_MATCH_1}")
            string(APPEND script
                "add_test([==[${name}]==] ${QUORVEL_LISTED_EXECUTOR} [==[${QUORVEL_LISTED_PROGRAM}]==] "
                "[==[--gtest_filter=${name}]==] --gtest_also_run_disabled_tests)\n"
                "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY "
                "[==[${QUORVEL_LISTED_WORKING_DIRECTORY}]==]${QUORVEL_LISTED_PROPERTIES})\n")
            # A disabled test shows as such, and fails the check that every test runs.
            if(name MATCHES "(^|[./])DISABLED_")
                string(APPEND script "set_tests_properties([==[${name}]==] PROPERTIES DISABLED TRUE)\n")
            endif()
        endif()
    endforeach()
    file(WRITE "${QUORVEL_LISTED_TESTS_FILE}" "${script}")
endif()
include("${QUORVEL_LISTED_TESTS_FILE}")
