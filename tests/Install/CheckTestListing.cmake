# No test drops out of a run unseen. In a tree where every test must run, wired as the build's own
# (TestListing/CMakeLists.txt, around the fixture test program):
# - ctest's environment narrows no listing that is kept: after a run under GoogleTest's filter or
#   shard variables, a plain run holds every test again;
# - a run narrowed to one test by GTEST_FILTER, as the README's one suite alone, passes with the
#   shard that holds none of it, and a filter that selects no test fails;
# - a program that lists no test fails, and says so;
# - GoogleTest's shard variables or no repeat in ctest's environment pass no test that ran
#   nothing;
# - the project's test presets fail a run where a filter or a label selects no test;
# - scripts/check-every-test-runs counts every test of the tree whatever its caller's filter.
#
# Usage: cmake -DPROGRAM=<fixture test program> -DGUARD=<quorvel_test_guard>
#              -DSANITIZE=<QUORVEL_SANITIZE, | between>
#              -DGENERATOR=<generator> -DPRESETS=<the project's CMakePresets.json>
#              -DPYTHON=<python3> -DCHECK=<scripts/check-every-test-runs>
#              -DSCRATCH=<a folder of the check's own> -P CheckTestListing.cmake

string(REPLACE "|" ";" SANITIZE "${SANITIZE}")
# The tree lies where the presets, beside it in the scratch folder, look for the asan build; the
# tsan build is the same tree.
set(tree "${SCRATCH}/build/asan")
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}/build")
file(COPY_FILE "${PRESETS}" "${SCRATCH}/CMakePresets.json")
file(CREATE_LINK asan "${SCRATCH}/build/tsan" SYMBOLIC)
include(${CMAKE_CURRENT_LIST_DIR}/TestListing/Configure.cmake)
configure_test_listing_tree("${tree}" "-DQUORVEL_SANITIZE=${SANITIZE}" "-DPROGRAM=${PROGRAM}"
                            "-DGUARD=${GUARD}")

include(${CMAKE_CURRENT_LIST_DIR}/ExpectRun.cmake)

foreach(narrowing "GTEST_FILTER=SkippingTest.Passes" "GTEST_SHARD_INDEX=1" "GTEST_TOTAL_SHARDS=3")
    # The program is listed anew, as after it was built.
    file(GLOB kept "${tree}/*_tests.cmake")
    if(kept)
        file(REMOVE ${kept})
    endif()
    expect_run("A run with ${narrowing}"
        WORKING_DIRECTORY "${tree}"
        ENVIRONMENT "${narrowing}"
        COMMAND "${CMAKE_CTEST_COMMAND}" -N -L discovered
        EXPECT_EXIT 0
        EXPECT_OUTPUT "Total Tests: [13]\n")
    expect_run("A plain run after one with ${narrowing}"
        WORKING_DIRECTORY "${tree}"
        COMMAND "${CMAKE_CTEST_COMMAND}" -N -L discovered
        EXPECT_EXIT 0
        EXPECT_OUTPUT "SkippingTest\\.Passes\n.*SkippingTest\\.Skips\n.*SkippingTest\\.DISABLED_IsLeftOut \\(Disabled\\)\n.*Total Tests: 3\n")
endforeach()

expect_run("One test alone"
    WORKING_DIRECTORY "${tree}"
    ENVIRONMENT GTEST_FILTER=SkippingTest.Passes
    COMMAND "${CMAKE_CTEST_COMMAND}" -L "sharded|discovered" --output-on-failure
    EXPECT_EXIT 0
    EXPECT_OUTPUT "100% tests passed, 0 tests failed out of 3\n")
expect_run("A filter that selects no test"
    WORKING_DIRECTORY "${tree}"
    ENVIRONMENT GTEST_FILTER=NoSuchTest.*
    COMMAND "${CMAKE_CTEST_COMMAND}" -L "sharded|discovered" --output-on-failure
    EXPECT_EXIT FAILURE
    EXPECT_OUTPUT "QUORVEL: no test ran where every test must run.*quorvel_skipping_test_fixture\\.shard0 \\(Failed\\)")
# A test that ctest runs alone, with shards of the user's in its environment, runs nothing and
# fails, even where that environment names the shard as ctest names the shards it gives.
foreach(narrowing "GTEST_TOTAL_SHARDS=2;GTEST_SHARD_INDEX=1"
                  "GTEST_TOTAL_SHARDS=2;GTEST_SHARD_INDEX=1;QUORVEL_CTEST_SHARD=1/2")
    expect_run("One test alone with ${narrowing}"
        WORKING_DIRECTORY "${tree}"
        ENVIRONMENT GTEST_FILTER=SkippingTest.Passes ${narrowing}
        COMMAND "${CMAKE_CTEST_COMMAND}" -L discovered --output-on-failure
        EXPECT_EXIT FAILURE
        EXPECT_OUTPUT "QUORVEL: no test ran where every test must run.*SkippingTest\\.Passes \\(Failed\\)")
endforeach()
foreach(label sharded discovered)
    expect_run("One test alone, repeated no time, by the ${label} tests"
        WORKING_DIRECTORY "${tree}"
        ENVIRONMENT GTEST_FILTER=SkippingTest.Passes GTEST_REPEAT=0
        COMMAND "${CMAKE_CTEST_COMMAND}" -L ${label} --output-on-failure
        EXPECT_EXIT FAILURE
        EXPECT_OUTPUT "QUORVEL: no test ran where every test must run.*tests failed")
endforeach()
foreach(preset asan tsan)
    expect_run("A filter that selects no test, in the ${preset} test preset"
        WORKING_DIRECTORY "${SCRATCH}"
        ENVIRONMENT GTEST_FILTER=NoSuchTest.*
        COMMAND "${CMAKE_CTEST_COMMAND}" --preset ${preset} -L discovered
        EXPECT_EXIT FAILURE
        EXPECT_OUTPUT "No tests were found")
    expect_run("A label that selects no test, in the ${preset} test preset"
        WORKING_DIRECTORY "${SCRATCH}"
        COMMAND "${CMAKE_CTEST_COMMAND}" --preset ${preset} -L no-such-label
        EXPECT_EXIT FAILURE
        EXPECT_OUTPUT "No tests were found")
    expect_run("A filter that selects a test, in the ${preset} test preset"
        WORKING_DIRECTORY "${SCRATCH}"
        ENVIRONMENT GTEST_FILTER=SkippingTest.Passes
        COMMAND "${CMAKE_CTEST_COMMAND}" --preset ${preset} -L discovered
        EXPECT_EXIT 0
        EXPECT_OUTPUT "100% tests passed, 0 tests failed out of 1\n")
endforeach()
expect_run("A program that lists no test"
    WORKING_DIRECTORY "${tree}"
    COMMAND "${CMAKE_CTEST_COMMAND}" -L silent --output-on-failure
    EXPECT_EXIT FAILURE
    EXPECT_OUTPUT "true lists no test: --gtest_list_tests printed none")
expect_run("The check that every test runs, under a filter"
    WORKING_DIRECTORY "${tree}"
    ENVIRONMENT GTEST_FILTER=SkippingTest.Passes
    COMMAND "${PYTHON}" "${CHECK}" "${tree}"
    EXPECT_EXIT FAILURE
    EXPECT_OUTPUT "SkippingTest\\.DISABLED_IsLeftOut is disabled\n1 of 6 tests could pass by skipping")
file(REMOVE_RECURSE "${SCRATCH}")
