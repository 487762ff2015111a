#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>

// Qt tests share one application object, drawn offscreen also where no test environment is set
// (when ctest lists the tests).
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
