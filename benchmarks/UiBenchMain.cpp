#include <benchmark/benchmark.h>

#include <QApplication>

#include "BenchFolders.h"
#include "UiBenchApp.h"

// The screens' benchmarks: one QApplication, drawn offscreen unless QT_QPA_PLATFORM names another
// platform (xcb under Xvfb draws and flushes as on a desktop).
int main(int argc, char** argv) {
    const quorvel::bench::PrivateFolders folders;
    if (!folders.ready()) {
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The firmware pages ask the update server as in the application; here a loopback address
    // where nothing listens answers them at once, as a machine without a network does.
    if (qEnvironmentVariableIsEmpty("QUORVEL_API_BASE_URL")) {
        qputenv("QUORVEL_API_BASE_URL", "http://127.0.0.1:9");
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    quorvel::bench::UiBenchApp::tearDown();
    benchmark::Shutdown();
    return 0;
}
