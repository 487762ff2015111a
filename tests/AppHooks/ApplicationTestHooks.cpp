// The hooks of the application the tests start: commands on standard input and reports on
// standard error, always on.

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QStringList>
#include <array>
#include <cstdlib>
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
#include "Utils/FileDescriptor.h"

namespace quorvel {
namespace {

// What descriptor `fd` is: "/dev/null", "socket:[1234]", "anon_inode:[eventfd]" ...
std::string descriptorName(int fd) {
    std::array<char, 256> name{};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(link.c_str(), name.data(), name.size() - 1);
    return length > 0 ? std::string(name.data(), static_cast<std::size_t>(length))
                      : std::string("nothing");
}

bool isDevNull(int fd) {
    struct stat there {};
    struct stat null {};
    return ::fstat(fd, &there) == 0 && ::stat("/dev/null", &null) == 0 && S_ISCHR(there.st_mode) &&
           there.st_rdev == null.st_rdev;
}

// A test that starts the application with a standard stream closed (as `quorvel 2>&-` does) keeps
// the hooks' own stream on another descriptor, QUORVEL_TEST_HOOK_STREAM=<stream>:<descriptor>.
// Once main has put /dev/null where the stream was, the hooks' stream takes its place again, so
// that commands and reports go on as in every other test. Anything else found there is left
// alone, and named.
void takeBackTheHooksStream() {
    const char* setting = std::getenv("QUORVEL_TEST_HOOK_STREAM");
    if (setting == nullptr) {
        return;
    }
    const std::string text(setting);
    const auto colon = text.find(':');
    const int stream = colon == 1 ? text[0] - '0' : -1;
    const int held = colon == 1 ? std::atoi(text.c_str() + 2) : -1;
    if (stream < STDIN_FILENO || stream > STDERR_FILENO || held <= STDERR_FILENO) {
        writeStandardErrorLine("quorvel: QUORVEL_TEST_HOOK_STREAM is not <stream>:<descriptor>");
        return;
    }
    if (isDevNull(stream)) {
        ::dup2(held, stream);
        ::close(held);
        return;
    }
    const std::string said = "quorvel: standard stream " + std::to_string(stream) +
                             " is not /dev/null but " + descriptorName(stream);
    if (stream == STDIN_FILENO) {
        writeStandardErrorLine(said);
    } else {
        writeAll(held, said + "\n");
    }
}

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
    takeBackTheHooksStream();
    return std::make_unique<ApplicationTestHooks>(targets);
}

}  // namespace quorvel
