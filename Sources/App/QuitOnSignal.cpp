#include "QuitOnSignal.h"

#include <QCoreApplication>
#include <string>

#include "Features/MainUI/Controllers/AppDelegate.h"
#include "Utils/Console.h"
#include "Utils/Log.h"

namespace quorvel {

QuitOnSignal::QuitOnSignal(std::function<void()> storePending)
    : storePending_(std::move(storePending)), signals_([this](int signal) { onSignal(signal); }) {}

namespace {

// In the log, and on the terminal that may have sent the signal: a Ctrl+C that does not end the
// application at once says why.
void tell(const std::string& line) {
    logInfo(line);
    writeStandardErrorLine("quorvel: " + line);
}

}  // namespace

void QuitOnSignal::onSignal(int signal) {
    const std::string name = TerminationSignals::name(signal);
    if (asked_) {
        tell(name + " again: " +
             (waitsForUpdate_ ? "the quit still waits for the firmware update to end"
                              : "the application is already quitting"));
        return;
    }
    asked_ = true;
    storePending_();
    AppDelegate* delegate = appDelegate();
    if (delegate == nullptr || delegate->canQuitApp) {
        tell("Quitting on " + name);
        quit();
        return;
    }
    // The window refuses to close while an update writes a device: a quit now would be refused
    // with it, and the device left half written.
    waitsForUpdate_ = true;
    tell("Quitting on " + name + " once the firmware update has ended");
    delegate->whenQuitAllowed([this] {
        waitsForUpdate_ = false;
        tell("The firmware update has ended: quitting");
        // What was edited while the update ran.
        storePending_();
        quit();
    });
}

void QuitOnSignal::quit() {
    signals_.release();
    // Not QCoreApplication::quit(): it asks the windows first, and a window may refuse.
    QCoreApplication::exit(0);
}

}  // namespace quorvel
