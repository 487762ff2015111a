/*
 * Holds a test back until names claimed on the session bus are free again, so that the next test
 * can claim them. Both destructors poll through busLetGoOf, one for the peer's unique name, the
 * other for the application's identifier, and a name still held at the deadline fails the test.
 */
#include "QtSupport/SharedBus.h"

#include <gtest/gtest.h>

#include <QDBusConnectionInterface>
#include <QTest>
#include <string_view>

#include "Shared/SharedContents.h"
#include "Support/EventDeadline.h"

namespace quorvel::testing {

bool busLetGoOf(const QString& name) {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    return QTest::qWaitFor(
        [&bus, &name] {
            const QDBusReply<bool> held = bus.interface()->isServiceRegistered(name);
            // A failed query does not count as a free name; the polling goes on.
            return held.isValid() && !held.value();
        },
        eventDeadlineMilliseconds);
}

BusPeer::BusPeer(const QString& name)
    : name_{name}, connection_{QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)} {}

BusPeer::~BusPeer() {
    // Read while the connection is still there; empty if it never came about, and then there is
    // nothing to wait for.
    const QString uniqueName = connection_->baseService();
    connection_.reset();
    QDBusConnection::disconnectFromBus(name_);
    // The bus drops a client's names together, its unique name last.
    EXPECT_TRUE(uniqueName.isEmpty() || busLetGoOf(uniqueName))
        << "the bus still holds " << uniqueName.toStdString() << " after its connection closed";
}

ApplicationLeavesTheBus::~ApplicationLeavesTheBus() {
    constexpr std::string_view identifier = SharedContents::mainAppBundleIdentifier;
    const QString application =
        QString::fromUtf8(identifier.data(), static_cast<qsizetype>(identifier.size()));
    EXPECT_TRUE(busLetGoOf(application))
        << application.toStdString() << " is still held on the bus after the test";
}

}  // namespace quorvel::testing
