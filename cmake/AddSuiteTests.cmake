# Run by ctest before it runs anything (see quorvel_add_suite_tests in tests/CMakeLists.txt):
# adds one test per GoogleTest suite of a test program, each running that suite's tests in one
# process. Under the sanitizers a process costs about half a second to start, which one process
# per test paid hundreds of times over.
#
# Set by the caller: SUITE_CMAKE (cmake itself), SUITE_PROGRAM (the test program), SUITE_EMULATOR (a command that runs it,
# or empty), SUITE_LABEL, SUITE_ENVIRONMENT (list of NAME=VALUE) and SUITE_LIST (where the
# suites found are kept until the program changes).

if(NOT EXISTS "${SUITE_PROGRAM}")
    # Like a test whose program is missing: ctest reports it instead of silently running less.
    get_filename_component(missing "${SUITE_PROGRAM}" NAME)
    add_test("${missing}_NOT_BUILT" "${missing}_NOT_BUILT")
    return()
endif()

if(NOT EXISTS "${SUITE_LIST}" OR "${SUITE_PROGRAM}" IS_NEWER_THAN "${SUITE_LIST}")
    execute_process(COMMAND "${SUITE_CMAKE}" -E env ${SUITE_ENVIRONMENT} ${SUITE_EMULATOR} "${SUITE_PROGRAM}" --gtest_list_tests
        OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 120)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Cannot list the tests of ${SUITE_PROGRAM} (${result}):\n${listing}${errors}")
    endif()
    # The listing names a suite on a line of its own ("Suite." or "Prefix/Suite.  # TypeParam = ..."),
    # followed by its tests indented.
    string(REPLACE ";" "\\;" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    set(commands "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
            set(suite "${CMAKE_MATCH_1}")
            string(APPEND commands
                "add_test([==[${suite}]==] ${SUITE_EMULATOR} [==[${SUITE_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
                "set_tests_properties([==[${suite}]==] PROPERTIES LABELS [==[${SUITE_LABEL}]==]\n"
                "    ENVIRONMENT [==[${SUITE_ENVIRONMENT}]==]\n"
                "    SKIP_REGULAR_EXPRESSION [==[QUORVEL: every test of this run was skipped]==])\n")
        endif()
    endforeach()
    file(WRITE "${SUITE_LIST}" "${commands}")
endif()
include("${SUITE_LIST}")
