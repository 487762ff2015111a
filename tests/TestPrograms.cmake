# How ctest runs the tests: the test programs' environment, the two ways a program's tests become
# ctest tests (quorvel_discover_tests, quorvel_add_sharded_tests), and the way of every other test
# (quorvel_add_test). Included by tests/CMakeLists.txt, and by the small tree a structure check
# builds around the fixture test programs (tests/Install/TestListing), so that its tests run
# through the same wiring.
#
# Every test has a limit (ctest's TIMEOUT, in seconds), which each of these functions requires: a
# test that hangs ends there as a red that names it, well within a full run's time. Every test
# runs under the guard, the program quorvel_test_guard (TestGuard/main.cpp), which the including
# tree defines: what a test started ends with it, also when ctest ends it at its limit.
# scripts/check-test-limits finds a test without either.
set(QUORVEL_LIST_TESTS_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/ListTests.cmake")
set(QUORVEL_TEST_GUARD "$<TARGET_FILE:quorvel_test_guard>")

# A test program is built with the guard it runs under.
function(quorvel_build_with_guard target)
    get_target_property(imported ${target} IMPORTED)
    if(NOT imported)
        add_dependencies(${target} quorvel_test_guard)
    endif()
endfunction()

# Sets `result` to the limit of a test given among `properties` (name value pairs, TIMEOUT one of
# them); a test without one is an error of the tree that adds it.
function(quorvel_test_limit result what)
    set(more ${ARGN})
    while(more)
        list(POP_FRONT more name value)
        if(name STREQUAL "TIMEOUT")
            if(NOT value MATCHES "^[1-9][0-9]*$")
                message(FATAL_ERROR "${what}: TIMEOUT ${value} is no number of seconds")
            endif()
            set(${result} "${value}" PARENT_SCOPE)
            return()
        endif()
    endwhile()
    message(FATAL_ERROR "${what} has no limit: give it TIMEOUT <seconds>, from its measured time")
endfunction()

# A test that is no test program's: its command (a target's name first, or a program's path) runs
# under the guard, with its labels and limit.
#   quorvel_add_test(<name> LABELS <label>... TIMEOUT <seconds> COMMAND <command>...)
function(quorvel_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 test "" "TIMEOUT" "LABELS;COMMAND")
    quorvel_test_limit(limit "${name}" TIMEOUT "${test_TIMEOUT}")
    list(POP_FRONT test_COMMAND program)
    if(TARGET "${program}")
        set(program "$<TARGET_FILE:${program}>")
    endif()
    add_test(NAME ${name} COMMAND ${QUORVEL_TEST_GUARD} ${program} ${test_COMMAND})
    set_tests_properties(${name} PROPERTIES LABELS "${test_LABELS}" TIMEOUT ${limit})
endfunction()

# Every test runs with its own settings, state and temporary folders inside the build tree,
# so a test never touches the user's files.
set(QUORVEL_TEST_HOME "${CMAKE_BINARY_DIR}/test-home")
file(MAKE_DIRECTORY "${QUORVEL_TEST_HOME}/config" "${QUORVEL_TEST_HOME}/state" "${QUORVEL_TEST_HOME}/tmp")
set(QUORVEL_TEST_ENVIRONMENT
    "XDG_CONFIG_HOME=${QUORVEL_TEST_HOME}/config"
    "XDG_STATE_HOME=${QUORVEL_TEST_HOME}/state"
    "TMPDIR=${QUORVEL_TEST_HOME}/tmp"
    "QT_QPA_PLATFORM=offscreen"
    "QUORVEL_BUILD_DIR=${CMAKE_BINARY_DIR}"
    "QUORVEL_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
# Where every test must run (QUORVEL_REQUIRE_ALL_TESTS, CI), a test that skips fails (see
# Support/SkippedTests.h), and ctest counts no test as skipped; elsewhere a shard whose every test
# skipped, or a discovered test that skipped, counts as skipped.
if(QUORVEL_REQUIRE_ALL_TESTS)
    list(APPEND QUORVEL_TEST_ENVIRONMENT "QUORVEL_EVERY_TEST_MUST_RUN=1")
    set(QUORVEL_SKIPPED_SHARD_OUTPUT "")
else()
    set(QUORVEL_SKIPPED_SHARD_OUTPUT "QUORVEL: every test of this run was skipped")
endif()
# The sanitizers' options go in front of the user's own, which win where they set the same.
# LeakSanitizer's walk of the threads' dynamically loaded TLS takes a small block of it (a
# library's few thread-local bytes, as libjpeg's, gnutls', p11-kit's and com_err's) for a block
# of an older C library, reads the sanitizer allocator's own chunk header as that block's bounds
# and crashes at the process's end ("Tracer caught signal 11"). Those blocks are heap blocks the
# thread's vector of them points to, so the leak check sees what they hold without it. The leaks
# of system libraries, which the tests cannot mend, are suppressed by one list.
set(QUORVEL_TEST_ENVIRONMENT_CHANGES "")
if("address" IN_LIST QUORVEL_SANITIZE)
    list(APPEND QUORVEL_TEST_ENVIRONMENT_CHANGES
        "ASAN_OPTIONS=string_prepend:intercept_tls_get_addr=0:"
        "LSAN_OPTIONS=string_prepend:suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan-suppressions.txt:")
endif()

# One ctest test per GoogleTest test, each in a process of its own: for the programs whose tests
# need a fresh process (emulated kernel devices, a private session bus) or that ctest should spread
# over the cores one by one. ctest lists the program's tests when it starts (ListTests.cmake), so a
# test added or renamed needs no new configure; a run narrowed by GTEST_FILTER, as the sharded
# programs are, takes only the tests the filter selects. More properties of the tests (name,
# value) follow the label, its limit (TIMEOUT <seconds>) among them.
# Not GoogleTest's own discovery: it gives every test a pattern that counts it as skipped when
# its program says a test skipped, and ctest has no way to take a pattern away again. Here the
# pattern is given only where a skipped test may count as skipped.
function(quorvel_discover_tests target label)
    quorvel_test_limit(limit "The tests of ${target}" ${ARGN})
    quorvel_build_with_guard(${target})
    # ctest gives these tests no shard: a name of one in the user's environment is taken away
    # (see quorvel_add_sharded_tests).
    set(changes ${QUORVEL_TEST_ENVIRONMENT_CHANGES} "QUORVEL_CTEST_SHARD=unset:")
    # Each value as a bracket argument, so that a list among them (the environment) reaches
    # set_tests_properties whole.
    string(CONCAT properties
        " ENVIRONMENT [==[${QUORVEL_TEST_ENVIRONMENT}]==]"
        " ENVIRONMENT_MODIFICATION [==[${changes}]==]"
        " LABELS [==[${label}]==]")
    if(NOT QUORVEL_REQUIRE_ALL_TESTS)
        string(APPEND properties " SKIP_REGULAR_EXPRESSION [==[\\[  SKIPPED \\]]==]")
    endif()
    set(more ${ARGN})
    while(more)
        list(POP_FRONT more name value)
        string(APPEND properties " ${name} [==[${value}]==]")
    endwhile()
    get_property(executor TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR)
    set(include "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
    string(CONCAT content
        "set(QUORVEL_LISTED_CMAKE [==[${CMAKE_COMMAND}]==])\n"
        "set(QUORVEL_LISTED_PROGRAM [==[$<TARGET_FILE:${target}>]==])\n"
        "set(QUORVEL_LISTED_EXECUTOR [==[${executor}]==])\n"
        "set(QUORVEL_LISTED_GUARD [==[${QUORVEL_TEST_GUARD}]==])\n"
        "set(QUORVEL_LISTED_TESTS_FILE [==[${CMAKE_CURRENT_BINARY_DIR}/${target}_tests.cmake]==])\n"
        "set(QUORVEL_LISTED_WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==])\n"
        "set(QUORVEL_LISTED_PROPERTIES [===[${properties}]===])\n"
        "set(QUORVEL_LISTED_INCLUDE_FILE [==[${include}]==])\n"
        "include([==[${QUORVEL_LIST_TESTS_SCRIPT}]==])\n")
    file(GENERATE OUTPUT "${include}" CONTENT "${content}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include}")
endfunction()

# Each of these test programs runs in a few processes, each one of GoogleTest's shards of its
# tests. Under the sanitizers a process costs half a second to a second to start, which one
# process per suite paid over a hundred times, more than the core tests themselves take; a few
# shards still keep several cores busy. ctest names the shard that failed, and its output the
# failing tests. One suite alone: GTEST_FILTER='Suite.*' ctest --preset asan -L <label>; a shard
# other than the first that holds none of the suite's tests then passes, and the first fails if
# no test of the program matches, in every build (Support/SkippedTests.h). The shard ctest gives
# is named again in QUORVEL_CTEST_SHARD, which only this wiring sets: shard variables in the
# user's environment, which reach the tests ctest does not shard, pass no test that ran nothing
# where every test must run. Each shard's limit (TIMEOUT <seconds>) follows the number of shards.
function(quorvel_add_sharded_tests target label shards)
    quorvel_test_limit(limit "The shards of ${target}" ${ARGN})
    quorvel_build_with_guard(${target})
    math(EXPR last "${shards} - 1")
    foreach(index RANGE ${last})
        set(name "${target}.shard${index}")
        add_test(NAME ${name} COMMAND ${QUORVEL_TEST_GUARD} $<TARGET_FILE:${target}>)
        set_tests_properties(${name} PROPERTIES
            LABELS ${label}
            TIMEOUT ${limit}
            ENVIRONMENT "${QUORVEL_TEST_ENVIRONMENT};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index};QUORVEL_CTEST_SHARD=${index}/${shards}"
            ENVIRONMENT_MODIFICATION "${QUORVEL_TEST_ENVIRONMENT_CHANGES}"
            SKIP_REGULAR_EXPRESSION "${QUORVEL_SKIPPED_SHARD_OUTPUT}")
    endforeach()
endfunction()
