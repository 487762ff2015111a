#pragma once

#include <sys/types.h>

#include <string>

#include "Support/ChildProcess.h"

namespace quorvel::testing {

// The update server that scripts/firmware-server is, on a free port of the loopback address: it
// offers the simulated headsets a newer firmware, as the README has a user try it, with images of
// 16 blocks. It ends with the object, and with the test program however that ends.
class SimulatedUpdateServer {
  public:
    SimulatedUpdateServer();

    // QUORVEL_API_BASE_URL for the application; empty when the server did not start, and said()
    // tells why.
    const std::string& address() const { return address_; }
    std::string said() const;
    pid_t pid() const { return server_.pid(); }

  private:
    ChildProcess server_;
    std::string address_;
};

}  // namespace quorvel::testing
