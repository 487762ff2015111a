/*
 * Holds the process's watcher in an atomic pointer without owning it; null is an ordinary answer
 * that callers must check.
 */
#include "Ports/NetworkReachabilityWatcher.h"

#include <atomic>

namespace quorvel {
namespace {
std::atomic<NetworkReachabilityWatcher*> installedWatcher{nullptr};
}

NetworkReachabilityWatcher* networkReachabilityWatcher() {
    return installedWatcher.load();
}

void setNetworkReachabilityWatcher(NetworkReachabilityWatcher* watcher) {
    installedWatcher.store(watcher);
}

}  // namespace quorvel
