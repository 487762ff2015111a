#include <gtest/gtest.h>
#include <signal.h>

#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <list>
#include <string>

#include "Platform/Qt/SingleInstance.h"
#include "QtSupport/SharedBus.h"
#include "Support/DesktopTestFiles.h"
#include "Support/EventDeadline.h"
#include "Support/ScratchFolder.h"

namespace quorvel {
namespace {

constexpr char appId[] = "com.zentrik.QuorvelDesktopApp";

// Plays both ways of deciding, on the bus and, without one, on the lock file: the first claim
// wins, a later one reaches it, and a released claim lets the next start take over.
void expectOneInstance(const std::function<QDBusConnection(const char*)>& bus) {
    const testing::ScratchFolder scratch("instance");
    const std::filesystem::path folder = scratch / "runtime";
    SingleInstance first(appId, bus("first"), folder);
    int activations = 0;
    first.activationHandler = [&activations] { ++activations; };
    ASSERT_TRUE(first.isPrimary());

    SingleInstance second(appId, bus("second"), folder);
    EXPECT_FALSE(second.isPrimary());
    EXPECT_TRUE(second.activatePrimary());
    EXPECT_TRUE(QTest::qWaitFor([&activations] { return activations == 1; }, 5000));

    // A relaunch: the running instance gives way, the new one takes over, and the old one cannot
    // take it back.
    first.release();
    SingleInstance third(appId, bus("third"), folder);
    EXPECT_TRUE(third.isPrimary());
    EXPECT_FALSE(first.claim());
    EXPECT_TRUE(second.activatePrimary());
    QTest::qWait(50);
    EXPECT_EQ(activations, 1);  // the released one hears nothing more
}

TEST(SingleInstanceTest, TheBusNameDecidesAndCarriesTheRequestToComeToTheFront) {
    // The peers leave the bus after the instances that use them.
    std::list<testing::BusPeer> peers;
    expectOneInstance([&peers](const char* name) {
        return peers.emplace_back(QString::fromLatin1(name)).connection();
    });
}

TEST(SingleInstanceTest, WithoutABusALockFileDecidesAndASocketCarriesTheRequest) {
    expectOneInstance([](const char* name) {
        // A connection that never reached a bus.
        return QDBusConnection(QStringLiteral("no-bus-") + QString::fromLatin1(name));
    });
}

// The application itself, as the tests start it (with its hooks), with simulated headsets, on
// the tests' session bus or, without one, on the lock file in its runtime folder.
class TwoStarts : public ::testing::TestWithParam<bool> {
  protected:
    TwoStarts() {
        for (const char* folder : {"config", "state", "runtime"}) {
            std::filesystem::create_directories(home / folder);
        }
        std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString((home / "config").string()));
        environment.insert("XDG_STATE_HOME", QString::fromStdString((home / "state").string()));
        environment.insert("XDG_RUNTIME_DIR", QString::fromStdString((home / "runtime").string()));
        environment.insert("QUORVEL_DEVICES", "simulated");
        if (!GetParam()) {
            environment.remove("DBUS_SESSION_BUS_ADDRESS");
        }
    }
    ~TwoStarts() override {
        for (QProcess* process : {&second, &first}) {
            if (process->state() != QProcess::NotRunning) {
                ::kill(static_cast<pid_t>(process->processId()), SIGCONT);
                process->kill();
                process->waitForFinished();
            }
        }
    }

    void start(QProcess& process) {
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QString::fromStdString(
                          (testing::buildDirectory() / "test-app" / "bin" / "quorvel").string()),
                      {});
        ASSERT_TRUE(process.waitForStarted(testing::eventDeadlineMilliseconds));
    }

    // Starts the first instance and waits until its device cards show: it runs its event loop.
    void startTheFirst() {
        ASSERT_NO_FATAL_FAILURE(start(first));
        QByteArray said;
        while (!said.contains("quorvel: device cards: ")) {
            ASSERT_TRUE(first.waitForReadyRead(testing::eventDeadlineMilliseconds))
                << said.toStdString();
            said += first.readAll();
        }
    }

    // Starts a second instance and waits until it has ended; what it said.
    std::string startASecond() {
        start(second);
        EXPECT_TRUE(second.waitForFinished(testing::eventDeadlineMilliseconds));
        return second.readAll().toStdString();
    }

    void endTheFirst() {
        first.terminate();
        EXPECT_TRUE(first.waitForFinished(testing::eventDeadlineMilliseconds));
    }

    // Gone last: the instances end first.
    const testing::ApplicationLeavesTheBus leavesTheBus;
    const testing::ScratchFolder home{"two-starts"};
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QProcess first;
    QProcess second;
};

std::string nameOf(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "OnTheBus" : "WithoutABus";
}

// The second start brings the first one's window to the front, says so once it has, and leaves.
TEST_P(TwoStarts, ASecondStartRaisesTheFirstAndExits) {
    ASSERT_NO_FATAL_FAILURE(startTheFirst());
    const std::string said = startASecond();
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_NE(said.find("quorvel: already running; its window was brought to the front"),
              std::string::npos)
        << said;
    EXPECT_EQ(first.state(), QProcess::Running);
    endTheFirst();
}

// A running instance that does not answer (stopped here; stuck in a call that never returns for
// the user) keeps the application from starting: the second start does not say that a window came
// forward, names the process to end instead, fails, and does not wait for ever.
TEST_P(TwoStarts, ASecondStartNamesARunningInstanceThatDoesNotAnswer) {
    ASSERT_NO_FATAL_FAILURE(startTheFirst());
    const auto pid = static_cast<pid_t>(first.processId());
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);
    const std::string said = startASecond();
    ASSERT_EQ(::kill(pid, SIGCONT), 0);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(second.exitCode(), 0);
    EXPECT_NE(said.find("quorvel: already running as process " + std::to_string(pid) +
                        ", but it does not answer"),
              std::string::npos)
        << said;
    EXPECT_EQ(said.find("its window was brought to the front"), std::string::npos) << said;
    // Once it runs again, it is the one instance, and ends as usual.
    EXPECT_EQ(first.state(), QProcess::Running);
    endTheFirst();
    EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
}

INSTANTIATE_TEST_SUITE_P(BothWaysOfDeciding, TwoStarts, ::testing::Bool(), nameOf);

}  // namespace
}  // namespace quorvel
