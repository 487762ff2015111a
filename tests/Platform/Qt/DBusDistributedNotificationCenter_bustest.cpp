/*
 * Drives the notification centre over a real session bus, with peers that each hold a connection
 * of their own. Notifications posted on one connection reach an observer on another only while
 * Qt's event loop runs, so the tests post first and then wait with a deadline. To show that
 * something did not arrive, they post a wanted notification after the unwanted one and count what
 * came. The last test looks at the application's bus name alone, which also serves as a sender
 * filter in the second.
 */
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>
#include <vector>

#include "Platform/Qt/DBusDistributedNotificationCenter.h"
#include "Platform/Qt/SessionBusNames.h"
#include "QtSupport/SharedBus.h"
#include "Support/EventDeadline.h"

namespace quorvel {
namespace {

constexpr char notifyingAppId[] = "com.zentrik.QuorvelDesktopApp";

using testing::BusPeer;

// Makes sure the bus has routed everything `connection` sent so far.
void flush(QDBusConnection connection) {
    // The call blocks until the bus answers. The bus handles one connection's messages in order,
    // so its answer means that everything sent earlier on this connection has been dealt with. The
    // answer itself does not matter.
    connection.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.DBus"));
}

TEST(DBusDistributedNotificationCenter, DeliversANameWithItsObjectAndSender) {
    const BusPeer posting{"poster"};
    DBusDistributedNotificationCenter observer;
    DBusDistributedNotificationCenter poster{posting.connection()};
    std::vector<DistributedNotification> received;
    const auto observation = observer.observe(
        "terminateAppLauncher", std::nullopt, std::nullopt,
        [&received](const DistributedNotification& note) { received.push_back(note); });
    ASSERT_NE(observation, nullptr);

    // Nobody observes this name. It goes first on the same connection, so if it were let through,
    // it would be in `received` before the awaited one and the count would be 2.
    ASSERT_TRUE(poster.post("somethingElse", notifyingAppId));
    ASSERT_TRUE(poster.post("terminateAppLauncher", notifyingAppId));
    ASSERT_TRUE(QTest::qWaitFor([&received] { return !received.empty(); },
                                testing::eventDeadlineMilliseconds));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].name, "terminateAppLauncher");
    EXPECT_EQ(received[0].object, notifyingAppId);
    // The sender is the connection's unique name, which the bus assigns, and not an application
    // id.
    EXPECT_EQ(received[0].sender, posting.connection().baseService().toStdString());
}

TEST(DBusDistributedNotificationCenter, TakesOnlyTheObjectAndTheSenderItAsksFor) {
    const BusPeer app{"app"};
    // The sender filter below is this well-known name, so the name needs its owner before the
    // posts: that ownership is what sets `app` apart from `impostor`.
    ASSERT_EQ(claimApplicationBusName(app.connection(), notifyingAppId), BusNameClaim::owned);
    DBusDistributedNotificationCenter fromApp{app.connection()};
    const BusPeer impostor{"impostor"};
    DBusDistributedNotificationCenter fromImpostor{impostor.connection()};

    DBusDistributedNotificationCenter observer;
    std::vector<DistributedNotification> received;
    auto observation = observer.observe(
        "terminateAppLauncher", std::string{notifyingAppId}, std::string{notifyingAppId},
        [&received](const DistributedNotification& note) { received.push_back(note); });
    ASSERT_NE(observation, nullptr);

    // In order: another sender, another object, then the one that counts.
    ASSERT_TRUE(fromImpostor.post("terminateAppLauncher", notifyingAppId));
    // The bus promises no order between two connections. Without this wait the impostor's
    // notification could come after the one that counts, too late for the size check to see it.
    flush(impostor.connection());
    ASSERT_TRUE(fromApp.post("terminateAppLauncher", "com.example.Other"));
    ASSERT_TRUE(fromApp.post("terminateAppLauncher", notifyingAppId));
    // Deliveries keep their order, so anything wrongly let through would be here by now.
    ASSERT_TRUE(QTest::qWaitFor([&received] { return !received.empty(); },
                                testing::eventDeadlineMilliseconds));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].object, notifyingAppId);
    // The filter named the sender by its application id, yet the notification carries the unique
    // name of that id's owner.
    EXPECT_EQ(received[0].sender, app.connection().baseService().toStdString());

    // Ending the observation ends the deliveries; a later notification marks the moment by
    // which a wrong delivery would have arrived.
    observation.reset();
    bool sentinelArrived = false;
    const auto sentinel = observer.observe(
        "sentinel", std::nullopt, std::nullopt,
        [&sentinelArrived](const DistributedNotification&) { sentinelArrived = true; });
    // The same post that was delivered above, so only the ended observation can keep it out.
    ASSERT_TRUE(fromApp.post("terminateAppLauncher", notifyingAppId));
    ASSERT_TRUE(fromApp.post("sentinel", notifyingAppId));
    ASSERT_TRUE(QTest::qWaitFor([&sentinelArrived] { return sentinelArrived; },
                                testing::eventDeadlineMilliseconds));
    EXPECT_EQ(received.size(), 1u);
}

TEST(DBusDistributedNotificationCenter, ApplicationBusNameTellsWhetherItRuns) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Holds only while nobody else on this bus has the name, so peers of other tests must have
    // left by now.
    EXPECT_FALSE(isApplicationBusNameOwned(bus, notifyingAppId));
    const BusPeer first{"first"};
    const BusPeer second{"second"};
    EXPECT_EQ(claimApplicationBusName(first.connection(), notifyingAppId), BusNameClaim::owned);
    EXPECT_TRUE(isApplicationBusNameOwned(bus, notifyingAppId));
    // A second instance waits for the name instead of taking it.
    EXPECT_EQ(claimApplicationBusName(second.connection(), notifyingAppId), BusNameClaim::queued);
    // The queued claim has left the owner as it was: the name still leads to the first peer.
    EXPECT_EQ(bus.interface()->serviceOwner(notifyingAppId).value(),
              first.connection().baseService());
}

}  // namespace
}  // namespace quorvel
