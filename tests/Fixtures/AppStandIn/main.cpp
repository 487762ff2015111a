// Plays the installed application in tests of the launcher and of the bridge's relaunch: it
// writes what it does to $QUORVEL_STANDIN_LOG (first which of its standard streams it found
// closed) and, like the application, owns its bus name and announces itself with
// terminateAppLauncher.
//   QUORVEL_STANDIN_MODE=announce (default)  claim the bus name, post, stay until terminated
//   QUORVEL_STANDIN_MODE=silent              stay until terminated, without bus name or post
//   QUORVEL_STANDIN_MODE=exit                leave at once
//   --relaunch                               relaunch the application through the kit bridge

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QTimer>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Platform/Qt/DBusDistributedNotificationCenter.h"
#include "Platform/Qt/SessionBusNames.h"
#include "Ports/AppKitBridgeLoader.h"
#include "Shared/SharedContents.h"

namespace {

void record(const std::string& line) {
    const char* path = std::getenv("QUORVEL_STANDIN_LOG");
    if (path == nullptr) {
        return;
    }
    std::ofstream log(path, std::ios::app);
    log << line << '\n';
}

std::string mode() {
    const char* value = std::getenv("QUORVEL_STANDIN_MODE");
    return value != nullptr ? value : "announce";
}

// "closed streams: none", or the numbers of the standard streams the program started without.
std::string closedStreams() {
    std::string closed;
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (::fcntl(stream, F_GETFD) == -1) {
            closed += (closed.empty() ? "" : " ") + std::to_string(stream);
        }
    }
    return "closed streams: " + (closed.empty() ? std::string("none") : closed);
}

}  // namespace

int main(int argc, char* argv[]) {
    using Contents = quorvel::SharedContents;
    // Before anything opens a descriptor.
    record(closedStreams());
    QCoreApplication application(argc, argv);
    record("started " + std::to_string(::getpid()));

    if (QCoreApplication::arguments().contains(QStringLiteral("--relaunch"))) {
        bool launched = false;
        const bool called =
            quorvel::withAppKitSupport([&launched](quorvel::ZentrikAppKitSupport& support) {
                launched = support.launchMainApp();
            });
        record(!called ? "relaunch skipped" : (launched ? "relaunch ok" : "relaunch failed"));
        return 0;
    }
    if (mode() == "exit") {
        return 0;
    }
    if (mode() == "announce") {
        const quorvel::BusNameClaim claim = quorvel::claimApplicationBusName(
            QDBusConnection::sessionBus(), Contents::mainAppBundleIdentifier);
        record(claim == quorvel::BusNameClaim::owned ? "claimed" : "not claimed");
        quorvel::DBusDistributedNotificationCenter notifications;
        const bool posted = notifications.post(Contents::terminateAppLauncherName,
                                               Contents::mainAppBundleIdentifier);
        record(posted ? "announced" : "not announced");
    }
    // A stand-in that nobody ends goes by itself.
    QTimer::singleShot(60'000, &application, &QCoreApplication::quit);
    return QCoreApplication::exec();
}
