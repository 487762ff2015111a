/*
 * Runs the widget tests under one QApplication, registering the test screens before GoogleTest
 * starts and letting SkippedTests turn the result into the exit status.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "Support/PrivateStateFolder.h"
#include "Support/SkippedTests.h"
#include "UiSupport/TestScreens.h"

int main(int argc, char** argv) {
    const quorvel::test::PrivateStateFolder stateFolder;
    // Widget tests draw offscreen: no display is needed, and none is touched.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        // Has to precede the QApplication, which picks its platform when constructed.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication application(argc, argv);
    quorvel::testing::registerTestScreens();
    ::testing::InitGoogleMock(&argc, argv);
    quorvel::test::SkippedTests::install();
    return quorvel::test::SkippedTests::exitStatus(RUN_ALL_TESTS());
}
