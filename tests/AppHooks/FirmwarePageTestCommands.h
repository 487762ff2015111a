#pragma once

#include <QPointer>
#include <QTimer>
#include <map>
#include <string>
#include <string_view>

namespace quorvel {

class MainWindow;

namespace testing {

// The firmware page of a headset as a user reaches it, for the tests that run the application
// itself:
//   firmware-page <device type>: a click on the device's picture and on the firmware page's button
//       ("quorvel: firmware page shown"; "quorvel: no firmware page" when either is not there).
//   firmware-update-now dongle|headset: a click on that card's "Update Now" while it shows and
//       takes input ("quorvel: update now pressed"; "quorvel: update now refused").
// While a firmware page shows, each card tells on standard error what it shows as it changes:
// "quorvel: firmware <dongle|headset> status: <the status text>", "... offers <version>" while
// "Update Now" shows, "... progress: <n>%" while the progress shows.
class FirmwarePageTestCommands final {
  public:
    explicit FirmwarePageTestCommands(MainWindow& window);

    // Runs the command when it is one of the above.
    bool run(std::string_view command, std::string_view arguments);

  private:
    bool openFirmwarePage(std::string_view typeName);
    bool pressUpdateNow(std::string_view card);
    void reportChanges();

    QPointer<MainWindow> window_;
    QTimer watch_;
    std::map<std::string, std::string> reported_;
};

}  // namespace testing
}  // namespace quorvel
