#include <gtest/gtest.h>
#include <signal.h>

#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <list>

#include "Platform/Qt/SessionBusNames.h"
#include "Platform/Qt/SingleInstance.h"
#include "QtSupport/SharedBus.h"
#include "Support/DesktopTestFiles.h"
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
    EXPECT_TRUE(QTest::qWaitFor([&activations] { return activations == 1; }, 60000));

    // A relaunch: the running instance gives way, the new one takes over, and the old one cannot
    // take it back. The request reaches the new one, and the released one hears nothing of it.
    first.release();
    SingleInstance third(appId, bus("third"), folder);
    int thirdActivations = 0;
    third.activationHandler = [&thirdActivations] { ++thirdActivations; };
    EXPECT_TRUE(third.isPrimary());
    EXPECT_FALSE(first.claim());
    EXPECT_TRUE(second.activatePrimary());
    EXPECT_TRUE(QTest::qWaitFor([&thirdActivations] { return thirdActivations == 1; }, 60000));
    EXPECT_EQ(activations, 1);
}

TEST(SingleInstanceTest, TheBusNameDecidesAndCarriesTheRequestToComeToTheFront) {
    // The peers leave the bus after the instances that use them.
    std::list<testing::BusPeer> peers;
    expectOneInstance([&peers](const char* name) {
        return peers.emplace_back(QString::fromLatin1(name)).connection();
    });
}

TEST(SingleInstanceTest, WithoutABusALockFileDecidesAndAPipeCarriesTheRequest) {
    expectOneInstance([](const char* name) {
        // A connection that never reached a bus.
        return QDBusConnection(QStringLiteral("no-bus-") + QString::fromLatin1(name));
    });
}

// The application itself, started twice on the same bus with simulated headsets.
TEST(SingleInstanceTest, ASecondStartOfTheApplicationRaisesTheFirstAndExits) {
    const testing::ApplicationLeavesTheBus leavesTheBus;
    const testing::ScratchFolder home("two-starts");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* folder : {"config", "state", "runtime"}) {
        std::filesystem::create_directories(home / folder);
    }
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString((home / "config").string()));
    environment.insert("XDG_STATE_HOME", QString::fromStdString((home / "state").string()));
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString((home / "runtime").string()));
    environment.insert("QUORVEL_DEVICES", "simulated");
    // With the tests' hooks, which tell what its window shows.
    const QString program = QString::fromStdString(
        (testing::buildDirectory() / "test-app" / "bin" / "quorvel").string());

    QProcess first;
    first.setProcessEnvironment(environment);
    first.setReadChannel(QProcess::StandardError);
    first.start(program, {});
    ASSERT_TRUE(first.waitForStarted(30000));
    // It owns the name as it starts, but answers a later start only once its window is up: its
    // device cards show.
    QByteArray said;
    while (!said.contains("quorvel: device cards: ")) {
        ASSERT_TRUE(first.waitForReadyRead(60000)) << said.toStdString();
        said += first.readAllStandardError();
    }
    ASSERT_TRUE(isApplicationBusNameOwned(QDBusConnection::sessionBus(), appId));

    QProcess second;
    second.setProcessEnvironment(environment);
    second.start(program, {});
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    // Said only once the running instance answered its request to come to the front.
    EXPECT_NE(second.readAllStandardError().indexOf("its window was brought to the front"), -1);
    EXPECT_EQ(first.state(), QProcess::Running);

    first.terminate();
    if (!first.waitForFinished(30000)) {
        first.kill();
        first.waitForFinished();
    }
}

}  // namespace
}  // namespace quorvel
