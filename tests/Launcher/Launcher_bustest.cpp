#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <regex>
#include <string>

#include "Platform/Qt/DBusDistributedNotificationCenter.h"
#include "Platform/Qt/SessionBusNames.h"
#include "QtSupport/SharedBus.h"
#include "QtSupport/TestInstall.h"
#include "Support/EventDeadline.h"

namespace quorvel {
namespace {

using testing::BusPeer;
using testing::readTextFile;
using testing::TestInstall;

constexpr char launchedAppId[] = "com.zentrik.QuorvelDesktopApp";

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// The launcher of this build in a private install, with the application stand-in as
// bin/quorvel; the stand-ins it starts are ended with the test.
class LauncherRun : public ::testing::Test {
  protected:
    void SetUp() override {
        install.installLauncher();
        install.installAppStandIn();
        standInLog = install.prefix() / "standin.log";
    }

    void TearDown() override {
        if (launcher.state() != QProcess::NotRunning) {
            launcher.kill();
            launcher.waitForFinished();
        }
        const std::string lines = readTextFile(standInLog);
        const std::regex started{"started ([0-9]+)"};
        for (std::sregex_iterator match{lines.begin(), lines.end(), started}, end; match != end;
             ++match) {
            ::kill(static_cast<pid_t>(std::stol((*match)[1].str())), SIGTERM);
        }
    }

    void startLauncher(const QString& standInMode) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QUORVEL_STANDIN_MODE", standInMode);
        environment.insert("QUORVEL_STANDIN_LOG", QString::fromStdString(standInLog.string()));
        launcher.setProcessEnvironment(environment);
        launcher.start(QString::fromStdString(install.launcherExecutable().string()), {});
        ASSERT_TRUE(launcher.waitForStarted(testing::eventDeadlineMilliseconds))
            << launcher.errorString().toStdString();
    }

    // Whether the launcher quit by itself in time, with status 0; its log lines in `errors`.
    bool launcherQuits() {
        const bool finished =
            QTest::qWaitFor([this] { return launcher.state() == QProcess::NotRunning; },
                            testing::eventDeadlineMilliseconds);
        errors += launcher.readAllStandardError().toStdString();
        return finished && launcher.exitStatus() == QProcess::NormalExit &&
               launcher.exitCode() == 0;
    }

    bool standInWrote(const std::string& line) {
        return QTest::qWaitFor(
            [this, &line] { return readTextFile(standInLog).find(line) != std::string::npos; },
            testing::eventDeadlineMilliseconds);
    }

    // Gone after TearDown has ended the stand-ins that claimed the application's name.
    const testing::ApplicationLeavesTheBus leavesTheBus;
    TestInstall install;
    std::filesystem::path standInLog;
    QProcess launcher;
    std::string errors;
};

TEST_F(LauncherRun, QuitsAtOnceWhenTheApplicationRuns) {
    const BusPeer app{"app"};
    ASSERT_EQ(claimApplicationBusName(app.connection(), launchedAppId), BusNameClaim::owned);

    startLauncher("announce");
    ASSERT_TRUE(launcherQuits()) << errors;
    EXPECT_NE(errors.find("ZentrikAppLauncher ⚠️主程序已经在运行了⚠️"),
              std::string::npos)
        << errors;
    EXPECT_NE(errors.find("ZentrikAppLauncher ✅退出助手程序✅"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("启动程序"), std::string::npos) << "launched anyway: " << errors;
    EXPECT_EQ(readTextFile(standInLog), "");
}

TEST_F(LauncherRun, LaunchesTheApplicationAndQuitsWhenItAnnouncesItself) {
    startLauncher("announce");
    ASSERT_TRUE(standInWrote("announced")) << readTextFile(standInLog);
    ASSERT_TRUE(launcherQuits()) << errors;
    EXPECT_NE(errors.find("ZentrikAppLauncher ✅启动程序成功！✅"), std::string::npos) << errors;
    EXPECT_NE(errors.find("ZentrikAppLauncher ✅退出助手程序✅"), std::string::npos) << errors;
    EXPECT_NE(readTextFile(standInLog).find("claimed"), std::string::npos);
}

// Started with a standard error that nobody reads any more (a pipe whose reader ended), the
// launcher still starts the application and quits once it announces itself; its lines go
// nowhere.
TEST_F(LauncherRun, AStandardErrorNobodyReadsChangesNothing) {
    launcher.setChildProcessModifier([] {
        int ends[2];
        if (::pipe(ends) != 0 || ::close(ends[0]) != 0 || ::dup2(ends[1], STDERR_FILENO) < 0) {
            ::_exit(99);
        }
    });
    startLauncher("announce");
    ASSERT_TRUE(standInWrote("announced")) << readTextFile(standInLog);
    EXPECT_TRUE(launcherQuits()) << "status " << launcher.exitStatus() << ", code "
                                 << launcher.exitCode();
}

// Started with a standard stream closed (by a session that had none to give it), the launcher
// still starts the application with all three open: the one it lacked is /dev/null, not the
// descriptor of something the launcher opened, nor closed for the application to give away.
class LauncherWithAStreamClosed : public LauncherRun, public ::testing::WithParamInterface<int> {};

TEST_P(LauncherWithAStreamClosed, StartsTheApplicationWithEveryStandardStreamOpen) {
    const int stream = GetParam();
    launcher.setChildProcessModifier([stream] { ::close(stream); });
    startLauncher("announce");
    ASSERT_TRUE(standInWrote("announced")) << readTextFile(standInLog);
    EXPECT_TRUE(launcherQuits()) << errors;
    EXPECT_NE(readTextFile(standInLog).find("closed streams: none"), std::string::npos)
        << readTextFile(standInLog);
}

INSTANTIATE_TEST_SUITE_P(EachStream, LauncherWithAStreamClosed,
                         ::testing::Values(STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO));

TEST_F(LauncherRun, IgnoresNotificationsForAnotherObjectOrFromAnotherSender) {
    // The launched stand-in keeps quiet, so the test speaks for the application.
    startLauncher("silent");
    ASSERT_TRUE(standInWrote("started")) << errors;

    const BusPeer impostor{"impostor"};
    DBusDistributedNotificationCenter fromImpostor{impostor.connection()};
    ASSERT_TRUE(fromImpostor.post("terminateAppLauncher", launchedAppId));
    // The bus has routed the impostor's notification before the application's go out.
    impostor.connection().interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"));

    const BusPeer app{"app"};
    ASSERT_EQ(claimApplicationBusName(app.connection(), launchedAppId), BusNameClaim::owned);
    DBusDistributedNotificationCenter fromApp{app.connection()};
    ASSERT_TRUE(fromApp.post("terminateAppLauncher", "com.example.SomethingElse"));
    ASSERT_TRUE(fromApp.post("terminateAppLauncher", launchedAppId));

    // It quits on the last one only: the one it names is the application's, from the
    // application's connection.
    ASSERT_TRUE(launcherQuits()) << errors;
    const std::string accepted = "terminateAppLauncher for " + std::string{launchedAppId} +
                                 " from " + app.connection().baseService().toStdString();
    EXPECT_NE(errors.find(accepted), std::string::npos) << errors;
    EXPECT_EQ(occurrences(errors, "terminateAppLauncher for"), 1u) << errors;
}

}  // namespace
}  // namespace quorvel
