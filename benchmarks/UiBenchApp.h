#pragma once

#include <QPointer>
#include <memory>

#include "Utils/DeviceType.h"

class QWidget;

namespace quorvel {
class DeviceDetailViewController;
class MainWindow;
}  // namespace quorvel

namespace quorvel::bench {

// The application as main builds it with QUORVEL_DEVICES=simulated, inside the benchmark process:
// the Qt run loop, settings in memory, the simulated Corvane and Rondel 3 headsets behind the real
// device managers, the registered screens and the main window with its device list. One per
// process, made on first use.
class UiBenchApp {
  public:
    static UiBenchApp& shared();
    // Ends the shared one, before the QApplication goes.
    static void tearDown();

    UiBenchApp(const UiBenchApp&) = delete;
    UiBenchApp& operator=(const UiBenchApp&) = delete;
    ~UiBenchApp();

    MainWindow& window() const;

    // Runs the event loop until the device list shows both simulated headsets; whether it did.
    bool waitForDeviceCards();

    // Opens the detail screen of the line's card as a click on its picture does; none when it
    // did not open.
    DeviceDetailViewController* openDetail(HeadsetSubtype line);
    // Shows every feature page of the open detail screen in turn.
    void showEveryPage(DeviceDetailViewController& screen);
    // Closes the detail screen with its close button and lets Qt delete it.
    void closeDetail(DeviceDetailViewController& screen);

    // Runs posted events, deferred deletions included, until none is left.
    static void settle();

  private:
    UiBenchApp();
    static std::unique_ptr<UiBenchApp>& instance();

    struct Parts;
    std::unique_ptr<Parts> parts_;
    QPointer<MainWindow> window_;
};

}  // namespace quorvel::bench
