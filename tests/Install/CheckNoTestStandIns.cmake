# Fails when one of BINARIES ("|"-separated) holds a text of the tests' stand-ins: the withholding
# of a library opened on first use belongs to the test support alone.
string(REPLACE "|" ";" binaries "${BINARIES}")
foreach(binary IN LISTS binaries)
    file(STRINGS "${binary}" found REGEX "[Ww]ithheld")
    if(found)
        message(FATAL_ERROR "${binary} carries what only the tests use: ${found}")
    endif()
    message(STATUS "${binary}: no test stand-ins")
endforeach()
