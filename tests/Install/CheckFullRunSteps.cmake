# A full run (.ci/run: scripts/test, then scripts/fuzz) passes only when it ran every step:
# - a red step hides none of the others: scripts/test runs its ThreadSanitizer part also when its
#   AddressSanitizer tests are red, .ci/run runs the fuzzing also when scripts/test is red, and
#   each fails at its end, naming each red step (a step of scripts/test's within .ci/run's);
# - no variable drops a step: with any variable that the scripts read set, to any of a few values,
#   a run that passes ran every command that a run without it runs (each step, each fuzz target
#   with its own number of runs).
# Checked on copies of the scripts in a tree of the check's own, .ci/run run as CI runs it
# (bash .ci/run), where stand-ins take the place of cmake, ctest, the fuzz targets and the scripts
# they run: each says how it was run, and fails when that matches one of the patterns in RED
# (separated by commas).
#
# Usage: cmake -DSOURCE_DIR=<the source tree> -DSCRATCH=<a folder of the check's own>
#              -P CheckFullRunSteps.cmake

include(${CMAKE_CURRENT_LIST_DIR}/ExpectRun.cmake)

set(scripts .ci/run scripts/test scripts/test-environment.bash scripts/steps.bash scripts/jobs.bash
            scripts/fuzz)
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}/.ci" "${SCRATCH}/scripts" "${SCRATCH}/bin" "${SCRATCH}/tmp"
                    "${SCRATCH}/build/fuzz/bin")
foreach(script IN LISTS scripts)
    get_filename_component(folder "${SCRATCH}/${script}" DIRECTORY)
    file(COPY "${SOURCE_DIR}/${script}" DESTINATION "${folder}")
endforeach()

# The fuzz targets, as scripts/fuzz names them with their numbers of runs.
file(STRINGS "${SOURCE_DIR}/scripts/fuzz" fuzz_targets REGEX "^  [a-z_]+_fuzzer:[0-9]+$")
list(TRANSFORM fuzz_targets STRIP)
if(NOT fuzz_targets)
    message(FATAL_ERROR "scripts/fuzz names no fuzz target")
endif()
set(stand_ins bin/cmake bin/ctest scripts/install-deps scripts/check-include-graph
              scripts/check-style scripts/check-every-test-runs)
foreach(target IN LISTS fuzz_targets)
    string(REGEX REPLACE ":.*" "" target "${target}")
    list(APPEND stand_ins "build/fuzz/bin/${target}")
endforeach()
foreach(stand_in IN LISTS stand_ins)
    file(WRITE "${SCRATCH}/${stand_in}" [==[#!/bin/sh
called="${0##*/} $*"
echo "ran: $called"
set -f
IFS=","
for red in ${RED:-}; do
  case "$called" in $red) exit 1 ;; esac
done
]==])
    file(CHMOD "${SCRATCH}/${stand_in}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()
# The copies run as a run of their own: a full run around this check (CI's) would otherwise hand
# them its step's name, and take their made-up red steps for its own.
set(environment --unset=QUORVEL_STEP --unset=QUORVEL_RED_STEPS
    "PATH=${SCRATCH}/bin:$ENV{PATH}" "TMPDIR=${SCRATCH}/tmp" CI=true)

# A step stops at its first red command: the ThreadSanitizer tests do not run after a red check.
expect_run("scripts/test with its AddressSanitizer tests and the ThreadSanitizer part red"
    ENVIRONMENT ${environment} "RED=ctest --preset asan*,check-every-test-runs build/tsan"
    COMMAND "${SCRATCH}/scripts/test"
    EXPECT_EXIT FAILURE
    EXPECT_OUTPUT "ran: ctest --preset asan[^\n]*\n=== the AddressSanitizer tests: red[^\n]*\n=== the ThreadSanitizer build and tests\n(ran: [^\n]*\n)*ran: check-every-test-runs build/tsan\n=== the ThreadSanitizer build and tests: red[^\n]*\nRed steps:\n  the AddressSanitizer tests\n  the ThreadSanitizer build and tests\n")
expect_run(".ci/run with a test and the fuzzing red"
    ENVIRONMENT ${environment} "RED=ctest --preset asan*,check-include-graph*,outline_fuzzer*"
    COMMAND bash "${SCRATCH}/.ci/run"
    EXPECT_EXIT FAILURE
    EXPECT_OUTPUT "ran: ctest --preset tsan.*ran: outline_fuzzer.*\nRed steps:\n  scripts/test: the layers' includes\n  scripts/test: the AddressSanitizer tests\n  scripts/fuzz\n$")
expect_run(".ci/run with every step green"
    ENVIRONMENT ${environment}
    COMMAND bash "${SCRATCH}/.ci/run"
    EXPECT_EXIT 0
    EXPECT_OUTPUT "ran: ctest --preset tsan.*=== scripts/test: green in [0-9]+ s\n=== scripts/fuzz\n.*All fuzz targets passed in [0-9]+ s\n=== scripts/fuzz: green in [0-9]+ s\n$")

# What a run ran: each command a stand-in ran, by its program and first two arguments (the build or
# preset; a fuzz target's number of runs), once each, sorted.
function(commands_of output result)
    string(REGEX MATCHALL "ran: [^ \n]+( [^ \n]+)?( [^ \n]+)?" ran "${output}")
    list(REMOVE_DUPLICATES ran)
    list(SORT ran)
    set(${result} "${ran}" PARENT_SCOPE)
endfunction()

quorvel_unset_test_variables("${CMAKE_COMMAND}" unset)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${unset} ${environment} bash "${SCRATCH}/.ci/run"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
    TIMEOUT 120)
commands_of("${output}" every_command)
# Each step of each script, and each fuzz target with its own number of runs.
set(expected_commands "ran: ctest --preset asan;ran: ctest --preset tsan")
foreach(target IN LISTS fuzz_targets)
    string(REPLACE ":" " -runs=" target "${target}")
    list(APPEND expected_commands "ran: ${target}")
endforeach()
foreach(command IN LISTS expected_commands)
    set(found "")
    foreach(ran IN LISTS every_command)
        string(FIND "${ran} " "${command} " at)
        if(at EQUAL 0)
            set(found "${ran}")
        endif()
    endforeach()
    if(NOT found)
        message(FATAL_ERROR "A plain run did not run '${command}'; it said:\n${output}")
    endif()
endforeach()

# Every variable that the scripts read: names in capitals after a $, the caller's or their own.
set(variables "")
foreach(script IN LISTS scripts)
    file(READ "${SOURCE_DIR}/${script}" text)
    string(REGEX MATCHALL "\\$\\{?[A-Z][A-Z0-9_]*" read "${text}")
    list(TRANSFORM read REPLACE "^\\$\\{?" "")
    list(APPEND variables ${read})
endforeach()
list(REMOVE_DUPLICATES variables)
# The check's own: where the stand-ins are found, and where the copies keep their files; and CI,
# which says that the run is CI's, where every test must run.
list(REMOVE_ITEM variables PATH TMPDIR CI)
list(LENGTH variables count)
if(count LESS 10)
    message(FATAL_ERROR "Found only these variables in the scripts: ${variables}")
endif()
# Runs .ci/run with each of `variables` set to `value`. A run that fails drops nothing unseen; one
# that passes must have run every command. The variables are set all at once, and where that run
# fails, half of them at a time, so that one variable that fails the run hides none of the others.
function(check_variables value)
    set(settings ${ARGN})
    list(TRANSFORM settings APPEND "=${value}")
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env ${unset} ${environment} ${settings} bash "${SCRATCH}/.ci/run"
        RESULT_VARIABLE status
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output
        TIMEOUT 120)
    list(LENGTH ARGN count)
    if(status EQUAL 0)
        commands_of("${output}" commands)
        if(NOT commands STREQUAL every_command)
            set(missing ${every_command})
            list(REMOVE_ITEM missing ${commands})
            message(SEND_ERROR "With '${settings}' the full run passed without running "
                               "'${missing}'; it said:\n${output}")
        endif()
    elseif(count GREATER 1)
        math(EXPR half "${count} / 2")
        list(SUBLIST ARGN 0 ${half} first)
        list(SUBLIST ARGN ${half} -1 second)
        check_variables("${value}" ${first})
        check_variables("${value}" ${second})
    endif()
endfunction()

foreach(value 1 0)
    check_variables("${value}" ${variables})
endforeach()
