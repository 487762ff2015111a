/*
 * Claims and looks up an application's name on a D-Bus connection through the bus daemon's
 * interface. Both functions ask the daemon and wait for its reply, and both turn a missing
 * connection or an error reply into a plain negative result.
 */
#include "Platform/Qt/SessionBusNames.h"

#include <QDBusConnectionInterface>
#include <QDBusReply>

namespace quorvel {
namespace {

QString qBusName(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

BusNameClaim claimApplicationBusName(const QDBusConnection& connection,
                                     std::string_view bundleIdentifier) {
    QDBusConnectionInterface* bus = connection.interface();
    if (!connection.isConnected() || bus == nullptr) {
        return BusNameClaim::failed;
    }
    // QueueService makes a claim on a taken name wait in line, and DontAllowReplacement keeps
    // later claimants from taking it from its owner. The first process thus gets owned and a
    // second one queued.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus->registerService(qBusName(bundleIdentifier), QDBusConnectionInterface::QueueService,
                             QDBusConnectionInterface::DontAllowReplacement);
    if (!reply.isValid()) {
        return BusNameClaim::failed;
    }
    switch (reply.value()) {
        case QDBusConnectionInterface::ServiceRegistered:
            return BusNameClaim::owned;
        case QDBusConnectionInterface::ServiceQueued:
            return BusNameClaim::queued;
        default:
            return BusNameClaim::failed;
    }
}

// False also covers a bus that cannot be reached, so it does not prove that the application is not
// running.
bool isApplicationBusNameOwned(const QDBusConnection& connection,
                               std::string_view bundleIdentifier) {
    QDBusConnectionInterface* bus = connection.interface();
    if (!connection.isConnected() || bus == nullptr) {
        return false;
    }
    const QDBusReply<bool> reply = bus->isServiceRegistered(qBusName(bundleIdentifier));
    return reply.isValid() && reply.value();
}

}  // namespace quorvel
