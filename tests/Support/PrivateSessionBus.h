#pragma once

#include <sys/types.h>

#include <string>

namespace quorvel::testing {

// A D-Bus session bus of the test program's own, as dbus-run-session gives a program one, but
// started by the program itself: ctest then judges the program's own end, where a wrapper around
// it would answer for it even when it ran nothing. Made before any thread starts; the bus daemon
// ends with the program, also when the program dies.
class PrivateSessionBus {
  public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // Empty when the bus did not start; error() then says why.
    const std::string& address() const { return address_; }
    const std::string& error() const { return error_; }

    // Points this process's environment, and so every program it starts, at the bus.
    void makeTheSessionBus() const;

  private:
    pid_t pid_ = -1;
    std::string address_;
    std::string error_;
};

}  // namespace quorvel::testing
