#pragma once

#include <functional>

#include "Ports/HttpClient.h"

namespace quorvel {

// Watches whether the general network (no particular host) can be reached: some interface other
// than the loopback is up, running and has an address.
class NetworkReachabilityWatcher {
  public:
    using Handler = std::function<void(NetworkReachability)>;

    NetworkReachabilityWatcher() = default;
    NetworkReachabilityWatcher(const NetworkReachabilityWatcher&) = delete;
    NetworkReachabilityWatcher& operator=(const NetworkReachabilityWatcher&) = delete;
    virtual ~NetworkReachabilityWatcher() = default;

    // Starts watching: `handler` runs on the watcher's run loop with the status at the start and
    // after every change, until stop(). A second start replaces the handler. False when the
    // system cannot be watched (the status then stays unknown).
    virtual bool start(Handler handler) = 0;
    // No handler runs after stop() returns.
    virtual void stop() = 0;
    virtual NetworkReachability status() const = 0;
};

// The process's watcher, installed by main (none in tests unless a fixture installs one).
NetworkReachabilityWatcher* networkReachabilityWatcher();
void setNetworkReachabilityWatcher(NetworkReachabilityWatcher* watcher);

}  // namespace quorvel
