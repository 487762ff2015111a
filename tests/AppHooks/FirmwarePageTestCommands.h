#pragma once

#include <QPointer>
#include <QTimer>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Utils/DeviceType.h"

namespace quorvel {

class MainWindow;

namespace testing {

// The firmware page of a headset as a user reaches it, for the tests that run the application
// itself:
//   firmware-page <device type>: a click on the device's picture once it can be opened (a headset
//       has answered) and, once its detail screen shows, on the firmware page's button ("quorvel:
//       firmware page shown"; "quorvel: no firmware page" when there is no such device, or no
//       firmware page within half a minute).
//   firmware-update-now dongle|headset: a click on that card's "Update Now" while it shows and
//       takes input ("quorvel: update now pressed"; "quorvel: update now refused").
// While a firmware page shows, each card tells on standard error what it shows as it changes:
// "quorvel: firmware <dongle|headset> status: <the status text>", "... offers <version>" while
// "Update Now" shows, "... progress: <n>%" while the progress shows. "quorvel: firmware page
// closed" tells that no firmware page shows any more (its screen closed, or another page took its
// place).
class FirmwarePageTestCommands final {
  public:
    explicit FirmwarePageTestCommands(MainWindow& window);

    // Runs the command when it is one of the above.
    bool run(std::string_view command, std::string_view arguments);

  private:
    // Clicks the picture of the device's card once a user could open it.
    bool openDetailScreen(DeviceType type);
    bool pressFirmwarePageButton();
    bool pressUpdateNow(std::string_view card);
    // Presses the firmware page's button once it shows, and reports what the cards show.
    void watch();

    QPointer<MainWindow> window_;
    QTimer watch_;
    // The device whose picture is still to be clicked.
    std::optional<DeviceType> firmwarePageType_;
    // Until when the device and then the firmware page's button are waited for, while they are.
    std::optional<std::chrono::steady_clock::time_point> firmwarePageDeadline_;
    // Whether a firmware page showed at the last look.
    bool firmwarePageOnShow_ = false;
    std::map<std::string, std::string> reported_;
};

}  // namespace testing
}  // namespace quorvel
