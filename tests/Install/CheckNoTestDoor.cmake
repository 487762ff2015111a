# The application shipped reads no input meant for tests: none of the texts of the tests' hooks
# (their commands, their reports, the environment variables that once switched them on) is in its
# binary. The application the tests start holds the hooks' texts, which shows that the search
# finds them where they are.
#
# Usage: cmake -DPRODUCT=<quorvel> -DTEST_APP=<the tests' quorvel> -P CheckNoTestDoor.cmake

set(door_texts "edit-profile" "firmware-update" "firmware-transfer" "pending-writes"
    "quorvel: device cards" "quorvel: profile edited"
    "QUORVEL_TEST_COMMANDS" "QUORVEL_REPORT_DEVICE_CARDS")
list(JOIN door_texts "|" door_pattern)

file(STRINGS "${TEST_APP}" in_test_app REGEX "${door_pattern}")
if(NOT in_test_app)
    message(FATAL_ERROR "The search finds none of the hooks' texts in ${TEST_APP}")
endif()

file(STRINGS "${PRODUCT}" in_product REGEX "${door_pattern}")
if(in_product)
    list(JOIN in_product "\n  " found)
    message(FATAL_ERROR "${PRODUCT} holds texts of the tests' hooks:\n  ${found}")
endif()
