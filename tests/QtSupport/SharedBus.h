#pragma once

#include <QDBusConnection>
#include <QString>
#include <optional>

// The session bus of a bus test program is one for all its tests, run in any order in one
// process: each test leaves it as it found it, with no name held by what the test made.
namespace quorvel::testing {

// Waits, for up to ten seconds, until no client of the session bus holds `name`; whether none
// does. A client's names go only once the bus has seen it gone, a moment after its process ended.
bool busLetGoOf(const QString& name);

// Another process on the session bus, played by a connection of its own. It leaves the bus
// when it goes, and waits until the bus has dropped every name it claimed.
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

// Made before the processes of a test that may claim the application's bus name, it waits once
// they have gone until the bus has let go of the name, and fails the test that left it held.
class ApplicationLeavesTheBus {
  public:
    ApplicationLeavesTheBus() = default;
    ~ApplicationLeavesTheBus();
    ApplicationLeavesTheBus(const ApplicationLeavesTheBus&) = delete;
    ApplicationLeavesTheBus& operator=(const ApplicationLeavesTheBus&) = delete;
    ApplicationLeavesTheBus(ApplicationLeavesTheBus&&) = delete;
    ApplicationLeavesTheBus& operator=(ApplicationLeavesTheBus&&) = delete;
};

}  // namespace quorvel::testing
