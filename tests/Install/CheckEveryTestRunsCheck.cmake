# scripts/check-every-test-runs finds each way a test of a build could pass without running: it
# reads small ctest trees, each a clean one with one fault, and must fail each and name the test
# and the fault; the clean tree passes. A folder with no test, or one ctest cannot read, fails.
#
# Usage: cmake -DPYTHON=<python3> -DCHECK=<scripts/check-every-test-runs>
#              -DSCRATCH=<a folder of the check's own> -P CheckEveryTestRunsCheck.cmake

# A test program's test, told that every test must run, and a check that runs no test program.
set(clean_tree [==[
add_test(Program.Runs true)
set_tests_properties(Program.Runs PROPERTIES ENVIRONMENT "A=1;QUORVEL_EVERY_TEST_MUST_RUN=1")
add_test(Structure.Checks true)
]==])

include(${CMAKE_CURRENT_LIST_DIR}/ExpectRun.cmake)

# Runs the check on a tree of CONTENT, or of the clean tests with FAULT's text after them (ctest
# adds an environment given twice to the first), and judges its end as expect_run does.
function(expect_check what)
    cmake_parse_arguments(PARSE_ARGV 1 tree "" "FAULT;CONTENT;EXPECT_EXIT;EXPECT_OUTPUT" "")
    string(MAKE_C_IDENTIFIER "${what}" folder)
    set(folder "${SCRATCH}/${folder}")
    file(MAKE_DIRECTORY "${folder}")
    if(DEFINED tree_CONTENT)
        file(WRITE "${folder}/CTestTestfile.cmake" "${tree_CONTENT}")
    else()
        file(WRITE "${folder}/CTestTestfile.cmake" "${clean_tree}${tree_FAULT}\n")
    endif()
    expect_run("${what}"
        COMMAND "${PYTHON}" "${CHECK}" "${folder}"
        EXPECT_EXIT ${tree_EXPECT_EXIT}
        EXPECT_OUTPUT "${tree_EXPECT_OUTPUT}")
endfunction()

file(REMOVE_RECURSE "${SCRATCH}")
expect_check("A clean tree"
    EXPECT_EXIT 0
    EXPECT_OUTPUT "None of the 2 tests can pass by skipping")
expect_check("A pattern that counts a test as skipped"
    FAULT [==[set_tests_properties(Program.Runs PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED")]==]
    EXPECT_EXIT FAILURE
    EXPECT_OUTPUT "Program\\.Runs counts as skipped when its output holds \\['SKIPPED'\\]\n1 of 2 tests")
expect_check("An exit code that counts a test as skipped"
    FAULT [==[set_tests_properties(Program.Runs PROPERTIES SKIP_RETURN_CODE 77)]==]
    EXPECT_EXIT FAILURE
    EXPECT_OUTPUT "Program\\.Runs counts as skipped on exit code 77\n1 of 2 tests")
expect_check("A disabled test"
    FAULT [==[set_tests_properties(Structure.Checks PROPERTIES DISABLED TRUE)]==]
    EXPECT_EXIT FAILURE
    EXPECT_OUTPUT "Structure\\.Checks is disabled\n1 of 2 tests")
expect_check("A test program's test not told that every test must run"
    CONTENT [==[
add_test(Program.Runs true)
set_tests_properties(Program.Runs PROPERTIES ENVIRONMENT "A=1")
add_test(Structure.Checks true)
]==]
    EXPECT_EXIT FAILURE
    EXPECT_OUTPUT "Program\\.Runs is not told that every test must run \\(QUORVEL_EVERY_TEST_MUST_RUN=1\\)\n1 of 2 tests")
expect_check("A tree with no test"
    CONTENT "# No test.\n"
    EXPECT_EXIT FAILURE
    EXPECT_OUTPUT "ctest lists no test in ")
expect_check("A tree ctest cannot read"
    CONTENT [==[message(FATAL_ERROR "a listing that failed")]==]
    EXPECT_EXIT FAILURE
    EXPECT_OUTPUT "ctest could not list the tests:\n.*a listing that failed")
file(REMOVE_RECURSE "${SCRATCH}")
