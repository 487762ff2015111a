// Quorvel Launcher: the login item that starts Quorvel when the user logs in.

#include <QCoreApplication>
#include <QTimer>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "AppLauncher.h"
#include "LauncherLog.h"
#include "Platform/Qt/DBusDistributedNotificationCenter.h"
#include "Platform/Qt/QtWorkspace.h"
#include "Shared/SharedContents.h"
#include "Utils/Console.h"

int main(int argc, char* argv[]) {
    // The application it starts inherits its standard streams.
    if (!quorvel::openClosedStandardStreams()) {
        return EXIT_FAILURE;
    }
    // Before any thread starts: a closed standard error must not end the launcher before it has
    // started the application or heard from it.
    quorvel::keepRunningWhenTheConsoleCloses();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(
        QString::fromLatin1(quorvel::SharedContents::launcherName.data(),
                            static_cast<qsizetype>(quorvel::SharedContents::launcherName.size())));

    std::string mainAppExecutable;
    try {
        mainAppExecutable = quorvel::SharedContents::mainAppExecutablePath();
    } catch (const std::logic_error& error) {
        // A launcher outside the application's install cannot know what to start.
        quorvel::launcher::launcherLog(std::string{"❌"} + error.what() + "❌");
        return EXIT_FAILURE;
    }

    quorvel::QtWorkspace workspace;
    quorvel::DBusDistributedNotificationCenter notifications;
    quorvel::launcher::AppLauncher launcher(workspace, notifications, mainAppExecutable,
                                            [] { QCoreApplication::quit(); });

    // Runs once the event loop is up, so that quitting from it ends the loop.
    QTimer::singleShot(0, &application, [&launcher] { launcher.launchMainAppUnlessRunning(); });
    return QCoreApplication::exec();
}
