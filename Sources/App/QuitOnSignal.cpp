#include "QuitOnSignal.h"

#include <QCoreApplication>
#include <string>

#include "Features/MainUI/Controllers/AppDelegate.h"
#include "QuitReport.h"

namespace quorvel {

QuitOnSignal::QuitOnSignal(std::function<void()> storePending)
    : storePending_(std::move(storePending)), signals_([this](int signal) { onSignal(signal); }) {}

void QuitOnSignal::onSignal(int signal) {
    const std::string name = TerminationSignals::name(signal);
    if (asked_) {
        tellOfQuit(name + " again: " +
                   (waitsForUpdate_ ? "the quit still waits for the firmware update to end"
                                    : "the application is already quitting"));
        return;
    }
    asked_ = true;
    storePending_();
    AppDelegate* delegate = appDelegate();
    if (delegate == nullptr || delegate->canQuitApp) {
        tellOfQuit("Quitting on " + name);
        quit();
        return;
    }
    // The window refuses to close while an update writes a device: a quit now would be refused
    // with it, and the device left half written.
    waitsForUpdate_ = true;
    tellOfQuit("Quitting on " + name + " once the firmware update has ended");
    delegate->whenQuitAllowed([this] {
        waitsForUpdate_ = false;
        tellOfQuit("The firmware update has ended: quitting");
        // What was edited while the update ran.
        storePending_();
        quit();
    });
}

void QuitOnSignal::quit() {
    signals_.release();
    // The screens go with the window, unasked.
    tellOfDroppedWork();
    // Not QCoreApplication::quit(): it asks the windows first, and a window may refuse.
    QCoreApplication::exit(0);
}

}  // namespace quorvel
