# A red step of a full run hides none of the others: scripts/test runs its ThreadSanitizer part
# also when its AddressSanitizer tests are red, .ci/run runs the fuzzing also when scripts/test is
# red, and each fails at its end, naming each red step (a step of scripts/test's within .ci/run's).
# Checked on copies of the two scripts in a tree of the check's own, .ci/run run as CI runs it
# (bash .ci/run), where stand-ins take the place of cmake, ctest and the scripts they run: each
# says how it was run, and fails when that matches one of the patterns in RED (separated by commas).
#
# Usage: cmake -DSOURCE_DIR=<the source tree> -DSCRATCH=<a folder of the check's own>
#              -P CheckFullRunSteps.cmake

include(${CMAKE_CURRENT_LIST_DIR}/ExpectRun.cmake)

file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}/.ci" "${SCRATCH}/scripts" "${SCRATCH}/bin" "${SCRATCH}/tmp")
file(COPY "${SOURCE_DIR}/.ci/run" DESTINATION "${SCRATCH}/.ci")
file(COPY "${SOURCE_DIR}/scripts/test" "${SOURCE_DIR}/scripts/test-environment.bash"
          "${SOURCE_DIR}/scripts/steps.bash" DESTINATION "${SCRATCH}/scripts")
foreach(stand_in bin/cmake bin/ctest scripts/install-deps scripts/check-include-graph
                 scripts/check-style scripts/check-every-test-runs scripts/fuzz)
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
    ENVIRONMENT ${environment} "RED=ctest --preset asan*,check-include-graph*,fuzz*"
    COMMAND bash "${SCRATCH}/.ci/run"
    EXPECT_EXIT FAILURE
    EXPECT_OUTPUT "ran: ctest --preset tsan.*ran: fuzz.*\nRed steps:\n  scripts/test: the layers' includes\n  scripts/test: the AddressSanitizer tests\n  scripts/fuzz\n$")
expect_run(".ci/run with every step green"
    ENVIRONMENT ${environment}
    COMMAND bash "${SCRATCH}/.ci/run"
    EXPECT_EXIT 0
    EXPECT_OUTPUT "ran: ctest --preset tsan.*=== scripts/test: green in [0-9]+ s\n=== scripts/fuzz\nran: fuzz[^\n]*\n=== scripts/fuzz: green in [0-9]+ s\n$")
