#pragma once

#include <QDBusConnection>

#include "Ports/DistributedNotificationCenter.h"

namespace quorvel {

// Distributed notifications as D-Bus signals on the session bus: every notification is one
// "Posted" signal carrying its name and object. The bus daemon tells each signal's sender, so
// an observer can take notifications only from the owner of an application's bus name.
class DBusDistributedNotificationCenter final : public DistributedNotificationCenter {
  public:
    static constexpr char objectPath[] = "/com/zentrik/Quorvel/DistributedNotifications";
    static constexpr char interfaceName[] = "com.zentrik.Quorvel.DistributedNotifications";
    static constexpr char signalName[] = "Posted";

    explicit DBusDistributedNotificationCenter(
        QDBusConnection connection = QDBusConnection::sessionBus());

    bool post(std::string_view name, std::string_view object) override;
    [[nodiscard]] std::unique_ptr<DistributedObservation> observe(
        std::string_view name, std::optional<std::string> object,
        std::optional<std::string> postedByOwnerOf, Handler handler) override;

  private:
    QDBusConnection connection_;
};

}  // namespace quorvel
