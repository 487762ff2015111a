// The hooks of the application the tests start: commands on standard input and reports on
// standard error, always on.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <nlohmann/json.hpp>
#include <string>

#include "AppHooks/DrawnWindowReporter.h"
#include "AppHooks/StandardInputTestCommands.h"
#include "AppHooks/WindowContents.h"
#include "Common/UIKit/AlertController.h"
#include "Features/MainUI/Controllers/BlankViewController.h"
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
    if (devices == nullptr || window.findChild<BlankViewController*>() == nullptr) {
        writeStandardErrorLine("quorvel: no device list to report");
        return;
    }
    QObject::connect(devices, &DevicesViewController::devicesReloaded, devices, [&window] {
        std::string names;
        for (const std::string& name : testing::deviceCardNames(window, false)) {
            names += (names.empty() ? "" : ", ") + name;
        }
        writeStandardErrorLine("quorvel: device cards: " + names);
        writeStandardErrorLine("quorvel: page: " + testing::pageShown(window));
    });
}

// Tells on standard error every alert that shows, over any screen: "quorvel: alert: <JSON>" with
// its "title", "message" and "buttons".
class AlertReporter final : public QObject {
  public:
    AlertReporter() { QCoreApplication::instance()->installEventFilter(this); }
    ~AlertReporter() override { QCoreApplication::instance()->removeEventFilter(this); }
    AlertReporter(const AlertReporter&) = delete;
    AlertReporter& operator=(const AlertReporter&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (const auto* alert = qobject_cast<const AlertController*>(watched)) {
                nlohmann::json buttons = nlohmann::json::array();
                for (const AlertAction& action : alert->actions()) {
                    buttons.push_back(action.title.toStdString());
                }
                const nlohmann::json told{{"title", alert->title().toStdString()},
                                          {"message", alert->message().toStdString()},
                                          {"buttons", buttons}};
                writeStandardErrorLine("quorvel: alert: " + told.dump());
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

class ApplicationTestHooks final : public TestHooks {
  public:
    explicit ApplicationTestHooks(const TestHookTargets& targets)
        : drawings_(targets.window), commands_(targets.window, targets.profiles) {
        reportDeviceCards(targets.window);
    }

  private:
    AlertReporter alerts_;
    testing::DrawnWindowReporter drawings_;
    testing::StandardInputTestCommands commands_;
};

}  // namespace

std::unique_ptr<TestHooks> attachTestHooks(const TestHookTargets& targets) {
    return std::make_unique<ApplicationTestHooks>(targets);
}

}  // namespace quorvel
