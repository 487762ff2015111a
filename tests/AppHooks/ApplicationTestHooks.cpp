// The hooks of the application the tests start: commands on standard input and reports on
// standard error, always on.

#include <QLabel>
#include <QObject>
#include <QStringList>

#include "AppHooks/StandardInputTestCommands.h"
#include "Features/MainUI/Controllers/BlankViewController.h"
#include "Features/MainUI/Controllers/DeviceCardView.h"
#include "Features/MainUI/Controllers/DevicesViewController.h"
#include "Features/MainUI/Controllers/SceneDelegate.h"
#include "TestHooks.h"
#include "Utils/Console.h"

namespace quorvel {
namespace {

// Tells on standard error what the window shows whenever its device list is built again: its
// cards, "quorvel: device cards: <names>" (none: the list is empty), then the page that shows,
// "quorvel: page: devices", "quorvel: page: no device" or "quorvel: page: none". (A card added to
// a window on the screen shows a moment later, so the cards are named as listed.)
void reportDeviceCards(MainWindow& window) {
    auto* devices = window.findChild<DevicesViewController*>();
    auto* noDevice = window.findChild<BlankViewController*>();
    if (devices == nullptr || noDevice == nullptr) {
        writeStandardErrorLine("quorvel: no device list to report");
        return;
    }
    QObject::connect(devices, &DevicesViewController::devicesReloaded, devices,
                     [&window, devices, noDevice] {
                         QStringList names;
                         for (const DeviceCardView* card : devices->cardViews()) {
                             names << card->deviceNameLabel()->text();
                         }
                         writeStandardErrorLine("quorvel: device cards: " +
                                                names.join(QStringLiteral(", ")).toStdString());
                         const bool listShows = devices->isVisibleTo(&window);
                         const bool noDeviceShows = noDevice->isVisibleTo(&window);
                         writeStandardErrorLine(listShows == noDeviceShows ? "quorvel: page: none"
                                                : listShows ? "quorvel: page: devices"
                                                            : "quorvel: page: no device");
                     });
}

class ApplicationTestHooks final : public TestHooks {
  public:
    explicit ApplicationTestHooks(const TestHookTargets& targets) : commands_(targets.profiles) {
        reportDeviceCards(targets.window);
    }

  private:
    testing::StandardInputTestCommands commands_;
};

}  // namespace

std::unique_ptr<TestHooks> attachTestHooks(const TestHookTargets& targets) {
    return std::make_unique<ApplicationTestHooks>(targets);
}

}  // namespace quorvel
