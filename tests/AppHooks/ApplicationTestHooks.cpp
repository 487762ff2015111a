// The hooks of the application the tests start: commands on standard input and reports on
// standard error, always on.

#include <QLabel>
#include <QObject>
#include <QStringList>

#include "AppHooks/StandardInputTestCommands.h"
#include "Features/MainUI/Controllers/DeviceCardView.h"
#include "Features/MainUI/Controllers/DevicesViewController.h"
#include "Features/MainUI/Controllers/SceneDelegate.h"
#include "TestHooks.h"
#include "Utils/Console.h"

namespace quorvel {
namespace {

// Tells on standard error which device cards show, whenever they change: "quorvel: device cards:
// <names>" (none: the list is empty).
void reportDeviceCards(MainWindow& window) {
    auto* devices = window.findChild<DevicesViewController*>();
    if (devices == nullptr) {
        writeStandardErrorLine("quorvel: no device list to report");
        return;
    }
    QObject::connect(devices, &DevicesViewController::devicesReloaded, devices, [devices] {
        QStringList names;
        for (const DeviceCardView* card : devices->cardViews()) {
            names << card->deviceNameLabel()->text();
        }
        writeStandardErrorLine("quorvel: device cards: " +
                               names.join(QStringLiteral(", ")).toStdString());
    });
}

class ApplicationTestHooks final : public TestHooks {
  public:
    explicit ApplicationTestHooks(const TestHookTargets& targets)
        : commands_(targets.profiles, targets.window) {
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
