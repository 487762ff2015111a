#include "QtSupport/BusPeer.h"

#include <gtest/gtest.h>

#include <QDBusConnectionInterface>
#include <QTest>

namespace quorvel::testing {

namespace {
constexpr int leaveTimeoutMs = 10000;
}

BusPeer::BusPeer(const QString& name)
    : name_{name}, connection_{QDBusConnection::connectToBus(QDBusConnection::SessionBus, name)} {}

BusPeer::~BusPeer() {
    const QString uniqueName = connection_->baseService();
    connection_.reset();
    QDBusConnection::disconnectFromBus(name_);
    if (uniqueName.isEmpty()) {
        return;
    }
    // The bus drops a client's names together, its unique name last, once it sees the client
    // gone; until then a claim by the next test could still find them taken.
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const bool left = QTest::qWaitFor(
        [&bus, &uniqueName] {
            const QDBusReply<bool> registered = bus.interface()->isServiceRegistered(uniqueName);
            return registered.isValid() && !registered.value();
        },
        leaveTimeoutMs);
    EXPECT_TRUE(left) << "the bus still holds " << uniqueName.toStdString()
                      << " after its connection closed";
}

}  // namespace quorvel::testing
