/*
 * Runs the display tests, with the state folder and the application holder outliving them all.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DisplaySupport/ApplicationOnDisplay.h"
#include "Support/PrivateStateFolder.h"
#include "Support/SkippedTests.h"

int main(int argc, char** argv) {
    const quorvel::test::PrivateStateFolder stateFolder;
    // Keeps a reference to argc, so a QApplication made later sees the count left after
    // InitGoogleMock removes its own flags.
    quorvel::testing::ApplicationOnDisplay application(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    quorvel::test::SkippedTests::install();
    return quorvel::test::SkippedTests::exitStatus(RUN_ALL_TESTS());
}
