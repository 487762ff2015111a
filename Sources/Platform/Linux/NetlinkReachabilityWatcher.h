#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "Ports/NetworkReachabilityWatcher.h"
#include "Ports/RunLoop.h"

namespace quorvel {

// The network's reachability as the interfaces show it now (getifaddrs).
NetworkReachability currentNetworkReachability();

// Watches the kernel's link and address changes (rtnetlink) on a thread of its own and hands
// every change of reachability to `loop`, which must outlive the watcher.
class NetlinkReachabilityWatcher final : public NetworkReachabilityWatcher {
  public:
    explicit NetlinkReachabilityWatcher(RunLoop& loop);
    ~NetlinkReachabilityWatcher() override;

    bool start(Handler handler) override;
    void stop() override;
    NetworkReachability status() const override { return status_.load(); }

  private:
    struct Delivery;
    void watch();
    void publish(NetworkReachability status, bool always);

    RunLoop& loop_;
    int socket_ = -1;
    int wake_ = -1;
    std::thread thread_;
    std::atomic<NetworkReachability> status_{NetworkReachability::unknown};
    std::shared_ptr<Delivery> delivery_;
};

}  // namespace quorvel
