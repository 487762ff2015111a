#pragma once

#include <QDBusConnection>
#include <string_view>

namespace quorvel {

// An application announces that it runs by owning the session-bus name equal to its bundle
// identifier.
enum class BusNameClaim { owned, queued, failed };

// Claims the name; a second instance waits in the queue and takes the name over when the first
// one ends.
BusNameClaim claimApplicationBusName(const QDBusConnection& connection,
                                     std::string_view bundleIdentifier);

// Whether some process owns the application's bus name.
bool isApplicationBusNameOwned(const QDBusConnection& connection,
                               std::string_view bundleIdentifier);

}  // namespace quorvel
