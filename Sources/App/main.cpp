// The Quorvel application: chooses the adapters, starts the shell and runs the Qt event loop.

#include <QApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "Common/UIKit/Localization.h"
#include "Features/MainUI/Controllers/AppDelegate.h"
#include "Features/MainUI/Controllers/MainUIScreens.h"
#include "Features/MainUI/Controllers/SceneDelegate.h"
#include "Features/MainUI/Services/MainUIServices.h"
#include "Platform/Qt/QtRunLoop.h"
#include "Utils/AppLanguage.h"
#include "Utils/JsonFileSettingsStore.h"
#include "Utils/Log.h"

namespace {

using namespace quorvel;

// Milliseconds since this process started, from the kernel's record of its start.
double millisecondsSinceProcessStart() {
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    const auto close = stat.rfind(')');
    std::ifstream uptimeFile("/proc/uptime");
    double uptime = 0;
    uptimeFile >> uptime;
    if (close == std::string::npos || uptime <= 0) {
        return -1;
    }
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    // Field 22 (starttime) counted from field 3 (state), which follows the closing parenthesis.
    for (int index = 3; index <= 22 && fields >> field; ++index) {
    }
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    return (uptime - std::stod(field) / ticks) * 1000.0;
}

std::unique_ptr<SettingsStore> makeSettingsStore() {
    if (const auto path = JsonFileSettingsStore::defaultFilePath()) {
        return std::make_unique<JsonFileSettingsStore>(*path);
    }
    logError("No home folder: settings are kept in memory only");
    return std::make_unique<InMemorySettingsStore>();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorvel"));
    QApplication::setApplicationVersion(QStringLiteral(QUORVEL_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("quorvel"));

    QtRunLoop runLoop;
    runLoop.makeMain();
    const std::unique_ptr<SettingsStore> settings = makeSettingsStore();
    setStandardUserDefaults(settings.get());
    installInterfaceLanguage(currentLanguage());

    // Device managers, profiles and the desktop bridge join here as they become available; until
    // then the shell runs with stand-ins that list no device.
    installMainUIServices({});
    registerMainUIScreens();

    AppDelegate appDelegate;
    appDelegate.didFinishLaunching();
    SceneDelegate scene;
    MainWindow* window = scene.connectScene(appDelegate);

    if (std::getenv("QUORVEL_REPORT_STARTUP") != nullptr) {
        QObject::connect(window, &MainWindow::firstPaint, window, [] {
            std::fprintf(stderr, "quorvel: first window painted %.0f ms after process start\n",
                         millisecondsSinceProcessStart());
        });
    }

    const int status = QApplication::exec();
    settings->synchronize();
    setStandardUserDefaults(nullptr);
    return status;
}
