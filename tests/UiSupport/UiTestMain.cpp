#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "Features/DeviceDetail/Base/DeviceDetailRoutes.h"
#include "Features/DeviceDetail/Firmware/FirmwareDetailViewController.h"
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_ViewController.h"
#include "Features/MainUI/Controllers/MainUIScreens.h"
#include "Support/PrivateStateFolder.h"
#include "Support/SkippedTests.h"

int main(int argc, char** argv) {
    const quorvel::test::PrivateStateFolder stateFolder;
    // Widget tests draw offscreen: no display is needed, and none is touched.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QApplication application(argc, argv);
    quorvel::registerMainUIScreens();
    quorvel::registerKeyboardScreens();
    quorvel::registerFirmwareDetailScreens();
    quorvel::registerDeviceDetailScreens();
    ::testing::InitGoogleMock(&argc, argv);
    quorvel::test::SkippedTests::install();
    return quorvel::test::SkippedTests::exitStatus(RUN_ALL_TESTS());
}
