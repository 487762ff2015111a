// Quorvel Launcher: the login item that starts Quorvel when the user logs in.

#include <QCoreApplication>
#include <QTimer>

#include "AppLauncher.h"
#include "Platform/Qt/DBusDistributedNotificationCenter.h"
#include "Platform/Qt/QtWorkspace.h"
#include "Shared/Bridge/SharedContentsInterim.h"

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QString::fromLatin1(
        quorvel::SharedContentsInterim::launcherName.data(),
        static_cast<qsizetype>(quorvel::SharedContentsInterim::launcherName.size())));

    quorvel::QtWorkspace workspace;
    quorvel::DBusDistributedNotificationCenter notifications;
    quorvel::launcher::AppLauncher launcher(workspace, notifications,
                                            quorvel::SharedContentsInterim::mainAppExecutablePath(),
                                            [] { QCoreApplication::quit(); });

    // Runs once the event loop is up, so that quitting from it ends the loop.
    QTimer::singleShot(0, &application, [&launcher] { launcher.launchMainAppUnlessRunning(); });
    return QCoreApplication::exec();
}
