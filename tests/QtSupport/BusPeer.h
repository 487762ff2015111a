#pragma once

#include <QDBusConnection>
#include <QString>
#include <optional>

namespace quorvel::testing {

// Another process on the session bus, played by a connection of its own. The bus is the test
// program's and outlives each test, so the peer leaves it when it goes, with every name it
// claimed, and waits until the bus has let them go: a later test never finds a name taken by an
// earlier one.
class BusPeer {
  public:
    explicit BusPeer(const QString& name);
    ~BusPeer();
    BusPeer(const BusPeer&) = delete;
    BusPeer& operator=(const BusPeer&) = delete;
    BusPeer(BusPeer&&) = delete;
    BusPeer& operator=(BusPeer&&) = delete;

    QDBusConnection connection() const { return *connection_; }

  private:
    QString name_;
    std::optional<QDBusConnection> connection_;
};

}  // namespace quorvel::testing
