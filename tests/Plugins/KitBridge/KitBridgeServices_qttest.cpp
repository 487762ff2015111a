#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <optional>
#include <string>

#include "Ports/AppKitBridgeLoader.h"
#include "QtSupport/TestInstall.h"
#include "Support/EventDeadline.h"
#include "Support/ScratchFolder.h"

namespace quorvel {
namespace {

using testing::readTextFile;
using testing::ScratchFolder;
using testing::TestInstall;

// One service call through a fresh bridge object, as the application makes it.
template <typename Service>
void withBridge(Service service) {
    // ASSERT_TRUE returns from this helper only; the test that called it is marked as failed but
    // goes on with its next line.
    ASSERT_TRUE(withAppKitSupport(service)) << "no usable kit bridge";
}

TEST(KitBridgeServices, LogFolderIsTheStateFolderOfTheApplication) {
    // XDG_STATE_HOME has to be set, as a path cannot be built from a null pointer.
    const std::filesystem::path stateHome = std::getenv("XDG_STATE_HOME");
    withBridge([&stateHome](ZentrikAppKitSupport& bridge) {
        const std::filesystem::path named = bridge.logDirUsingAppName(false);
        // The flag picks the folder: false gives the one named by the application's identifier,
        // true the same one as logDir.
        EXPECT_EQ(named, stateHome / "com.zentrik.QuorvelDesktopApp" / "logs");
        // The folder exists by the time its path is handed out, so a caller can create a log file
        // there at once.
        EXPECT_TRUE(std::filesystem::is_directory(named));
        const std::filesystem::path byProcess = bridge.logDir();
        EXPECT_EQ(byProcess, stateHome / "quorvel_qt_tests" / "logs");
        EXPECT_EQ(bridge.logDirUsingAppName(true), byProcess.string());
    });
}

TEST(KitBridgeServices, SystemDefaultsReadIsAlwaysEmpty) {
    withBridge([](ZentrikAppKitSupport& bridge) {
        EXPECT_EQ(bridge.sysDefaultsReadWithKey("com.apple.scrollwheel.scaling"), "");
        EXPECT_EQ(bridge.sysDefaultsReadWithKey(""), "");
    });
}

// Puts a stand-in program first on PATH that writes the arguments of every call, one a line,
// to a file, and ends with `exitStatus`.
class FakeProgram {
  public:
    explicit FakeProgram(const std::string& name, int exitStatus = 0)
        : folder_(name), savedPath_(std::getenv("PATH")) {
        // printf repeats its format for each argument, so a call with five arguments adds five
        // lines, and >> keeps the lines of earlier calls. The exit status is written into the
        // script as a plain number.
        testing::writeTextFile(folder_ / name, "#!/bin/sh\nprintf '%s\\n' \"$@\" >> \"" +
                                                   (folder_ / "calls").string() + "\"\nexit " +
                                                   std::to_string(exitStatus) + "\n");
        // Without the execute bit the search along PATH would pass over the script and could find
        // the system's own program of that name.
        std::filesystem::permissions(folder_ / name, std::filesystem::perms::owner_all);
        // Qt's form, which takes the lock Qt's own readers of the environment take.
        qputenv("PATH", QByteArray::fromStdString(folder_.path() + ":" + savedPath_));
    }
    FakeProgram(const FakeProgram&) = delete;
    FakeProgram& operator=(const FakeProgram&) = delete;
    // The destructor's body runs before the members are destroyed, so PATH no longer names the
    // folder when folder_ goes.
    ~FakeProgram() { qputenv("PATH", QByteArray::fromStdString(savedPath_)); }

    // Reads the file anew on each call, so a test can poll it while a started program is still to
    // write.
    std::string calls() const { return readTextFile(folder_ / "calls"); }

  private:
    ScratchFolder folder_;
    std::string savedPath_;
};

TEST(KitBridgeServices, SystemDefaultsWriteRunsItsFixedCommandAndWaits) {
    const FakeProgram defaults{"defaults"};
    withBridge([](ZentrikAppKitSupport& bridge) {
        // Key and value are made of shell syntax that differs from the expected arguments: had
        // either reached the command, the recorded lines would show it.
        bridge.sysDefaultsWriteWithKey("\"; rm -rf ~ #", "$(reboot)");
    });
    // Written before the call returned, with the fixed arguments and nothing of the caller's.
    EXPECT_EQ(defaults.calls(), "write\n-g\ncom.apple.scrollwheel.scaling\n-float\n0.88\n");
}

TEST(KitBridgeServices, OpensOnlyWebAndMailAddresses) {
    const FakeProgram xdgOpen{"xdg-open"};
    // Four schemes that are neither web nor mail, three addresses that lack a host or a recipient,
    // one that a program would read as an option, one with a raw space, and the empty string.
    const char* refused[] = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.com/file",
        "x-apple.systempreferences:com.apple.preference.security?Privacy_Microphone",
        "http://",
        "https:///no-host",
        "mailto:",
        "-oProxyCommand=evil",
        "https://example.com/a b",
        "",
    };
    withBridge([&refused](ZentrikAppKitSupport& bridge) {
        for (const char* url : refused) {
            EXPECT_FALSE(bridge.openURL(url, {})) << url;
        }
    });
    withBridge([](ZentrikAppKitSupport& bridge) {
        EXPECT_TRUE(bridge.openURL("https://example.com/support?lang=en&q=a%20b", {}));
    });
    withBridge([](ZentrikAppKitSupport& bridge) {
        EXPECT_TRUE(bridge.openURL("mailto:support@example.com", {}));
    });
    // openURL does not wait for the opener to end, so the lines turn up later, and those of the
    // two calls in either order. Hence the polling, and a search for each address in place of one
    // comparison of the whole file.
    EXPECT_TRUE(QTest::qWaitFor(
        [&xdgOpen] {
            return xdgOpen.calls().find("mailto:") != std::string::npos &&
                   xdgOpen.calls().find("https:") != std::string::npos;
        },
        testing::eventDeadlineMilliseconds));
    const std::string opened = xdgOpen.calls();
    // The address arrives as it was given: %20 is not decoded, and the & does not split it.
    EXPECT_NE(opened.find("https://example.com/support?lang=en&q=a%20b\n"), std::string::npos);
    EXPECT_NE(opened.find("mailto:support@example.com\n"), std::string::npos);
    // An accepted address is one argument and so one line. A third line would mean that the opener
    // also ran for a refused address.
    EXPECT_EQ(std::count(opened.begin(), opened.end(), '\n'), 2) << opened;
}

// The desktop's opener says by its exit status whether it found a handler: xdg-open ends with 3
// where no browser is set up. The bridge hands that on once the opener has ended, and says at
// once only whether it could start it.
TEST(KitBridgeServices, TellsWhetherTheDesktopsOpenerFoundABrowser) {
    for (const int status : {0, 3}) {
        const FakeProgram xdgOpen{"xdg-open", status};
        // Empty until the callback runs, which tells an answer of false from no answer at all.
        std::optional<bool> told;
        withBridge([&told](ZentrikAppKitSupport& bridge) {
            EXPECT_TRUE(bridge.openURL("https://example.com/help",
                                       [&told](bool opened) { told = opened; }));
        });
        // The callback may come after withBridge has returned. qWaitFor handles Qt events while it
        // waits, so the end of the opener can be noticed.
        EXPECT_TRUE(QTest::qWaitFor([&told] { return told.has_value(); },
                                    testing::eventDeadlineMilliseconds))
            << "exit status " << status;
        EXPECT_EQ(told, std::optional<bool>(status == 0)) << "exit status " << status;
        EXPECT_EQ(xdgOpen.calls(), "https://example.com/help\n");
    }
}

TEST(KitBridgeServices, CloseButtonOfTheMainWindow) {
    // No window: nothing to do, nothing breaks.
    withBridge([](ZentrikAppKitSupport& bridge) { bridge.setCloseButtonWithEnabled(false); });
    withBridge([](ZentrikAppKitSupport& bridge) { bridge.setCloseButtonWithEnabled(true); });

    QWindow window;
    window.show();
    // Locking changes several hints at once, so the whole set is kept to compare with after
    // unlocking.
    const Qt::WindowFlags before = window.flags();
    withBridge([](ZentrikAppKitSupport& bridge) { bridge.setCloseButtonWithEnabled(false); });
    EXPECT_FALSE(window.flags().testFlag(Qt::WindowCloseButtonHint));
    // CustomizeWindowHint turns off Qt's default title bar hints. The title then needs its own
    // hint, or it would vanish along with the close button.
    EXPECT_TRUE(window.flags().testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(window.flags().testFlag(Qt::WindowTitleHint));
    // The window manager may still offer to close: the request is refused.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    // Locking twice changes nothing.
    withBridge([](ZentrikAppKitSupport& bridge) { bridge.setCloseButtonWithEnabled(false); });

    // One unlock undoes two locks: they are not counted, and the second must not take the already
    // locked flags for the ones to restore.
    withBridge([](ZentrikAppKitSupport& bridge) { bridge.setCloseButtonWithEnabled(true); });
    EXPECT_EQ(window.flags(), before);
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
}

TEST(KitBridgeServices, CloseLockHoldsForAWidgetWindow) {
    QWidget mainWindow;
    mainWindow.show();
    // A widget has a window handle only once its native window exists, which show brings about;
    // the calls below go through that pointer.
    ASSERT_NE(mainWindow.windowHandle(), nullptr);
    withBridge([](ZentrikAppKitSupport& bridge) { bridge.setCloseButtonWithEnabled(false); });
    // The request goes to the QWindow beneath the widget, and the widget must stay visible too.
    EXPECT_FALSE(mainWindow.windowHandle()->close());
    EXPECT_TRUE(mainWindow.isVisible());
    withBridge([](ZentrikAppKitSupport& bridge) { bridge.setCloseButtonWithEnabled(true); });
    EXPECT_TRUE(mainWindow.windowHandle()->close());
    EXPECT_FALSE(mainWindow.isVisible());
}

// Runs a program of a test install and waits for it, with its log lines gathered in a file.
struct StandInRun {
    // Stays -1 when the program could not be started or did not end in time, so a test that
    // expects 0 fails.
    int exitCode = -1;
    std::string errors;
};

StandInRun runStandIn(const std::filesystem::path& program, const std::filesystem::path& log) {
    QProcess process;
    // setProcessEnvironment replaces the whole set, so the two variables are added to a copy of
    // this process's own; otherwise the program would run without PATH and the rest.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUORVEL_STANDIN_MODE", "exit");
    environment.insert("QUORVEL_STANDIN_LOG", QString::fromStdString(log.string()));
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString(program.string()), {"--relaunch"});
    StandInRun run;
    if (!process.waitForFinished(testing::eventDeadlineMilliseconds)) {
        process.kill();
        // Waits for the killed program to be gone, so that the QProcess is not destroyed while it
        // still runs.
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitCode();
    run.errors = process.readAllStandardError().toStdString();
    return run;
}

TEST(KitBridgeServices, LaunchMainAppStartsANewInstanceOfTheInstalledApplication) {
    const TestInstall install;
    install.installAppStandIn();
    install.installBridge();
    const std::filesystem::path log = install.prefix() / "standin.log";

    // This waits for the first instance only. The one it starts runs on its own and may write to
    // the log later, which is why the log is polled below.
    const StandInRun run = runStandIn(install.mainAppExecutable(), log);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("ZentrikAppBridge ✅启动程序成功！✅"), std::string::npos)
        << run.errors;
    // The first instance, then the one it started: each says it started.
    const auto starts = [&log] {
        const std::string lines = readTextFile(log);
        std::size_t count = 0;
        for (std::size_t at = lines.find("started"); at != std::string::npos;
             at = lines.find("started", at + 1)) {
            ++count;
        }
        return count;
    };
    // The wait takes two or more, so that it also ends early when there are too many; the exact
    // count is checked last. A third start would mean that the new instance had launched one in
    // its turn.
    EXPECT_TRUE(
        QTest::qWaitFor([&starts] { return starts() >= 2; }, testing::eventDeadlineMilliseconds))
        << readTextFile(log);
    const std::string lines = readTextFile(log);
    EXPECT_NE(lines.find("relaunch ok"), std::string::npos) << lines;
    EXPECT_EQ(starts(), 2u) << lines;
}

TEST(KitBridgeServices, LaunchMainAppReportsAMissingApplication) {
    const TestInstall install;
    // installAppStandIn is left out here, so nothing lies at the path of the main application.
    install.installBridge();
    // The stand-in plays the launcher of an install that has no bin/quorvel to start.
    const std::filesystem::path other = install.launcherExecutable();
    std::filesystem::copy_file(testing::buildDirectory() / "bin" / "quorvel_test_app_standin",
                               other);
    const std::filesystem::path log = install.prefix() / "standin.log";

    const StandInRun run = runStandIn(other, log);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_NE(run.errors.find("ZentrikAppBridge ❌没有找到主程序！Path: " +
                              install.mainAppExecutable().string() + "❌"),
              std::string::npos)
        << run.errors;
    EXPECT_NE(readTextFile(log).find("relaunch failed"), std::string::npos) << readTextFile(log);
}

}  // namespace
}  // namespace quorvel
