#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "Ports/AppKitBridgeLoader.h"
#include "Shared/SharedContents.h"
#include "Support/PrivateSessionBus.h"
#include "Support/PrivateStateFolder.h"
#include "Support/SkippedTests.h"

// Qt tests share one application object, drawn offscreen also where no test environment is set
// (when ctest lists the tests).
int main(int argc, char** argv) {
    const quorvel::test::PrivateStateFolder stateFolder;
#ifdef QUORVEL_TESTS_ON_A_PRIVATE_BUS
    // Before anything can reach a session bus, and before any thread runs.
    const quorvel::testing::PrivateSessionBus bus;
    if (bus.address().empty()) {
        std::cerr << "QUORVEL: no private session bus: " << bus.error() << std::endl;
        return 1;
    }
    bus.makeTheSessionBus();
#endif
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // A test program lies outside the install layout; it takes the plug-in of the build tree.
    if (const char* build = std::getenv("QUORVEL_BUILD_DIR")) {
        quorvel::setAppKitBridgePath(std::filesystem::path{build} /
                                     quorvel::SharedContents::pluginsFolder /
                                     quorvel::SharedContents::bridgeLibraryName);
    }
    ::testing::InitGoogleMock(&argc, argv);
    quorvel::test::SkippedTests::install();
    return quorvel::test::SkippedTests::exitStatus(RUN_ALL_TESTS());
}
