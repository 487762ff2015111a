# Configures the tree of TestListing/CMakeLists.txt in `tree`, where every test must run, with the
# definitions after it (-DPROGRAM=..., -DGUARD=...); for the checks that run its tests.
function(configure_test_listing_tree tree)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -S "${CMAKE_CURRENT_FUNCTION_LIST_DIR}" -B "${tree}"
                -G "${GENERATOR}" -DQUORVEL_REQUIRE_ALL_TESTS=ON ${ARGN}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "The tree around the fixtures could not be configured:\n${output}")
    endif()
endfunction()
