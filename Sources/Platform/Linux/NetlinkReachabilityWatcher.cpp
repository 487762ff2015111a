/*
 * Turns kernel link and address messages into reachability changes posted to the run loop.
 * Starting binds the netlink socket, posts the current state, then launches a thread that sleeps
 * in poll; each burst of messages makes it read the interfaces afresh. Stopping wakes that thread
 * through an eventfd, joins it, and only then releases what the two shared.
 */
#include "Platform/Linux/NetlinkReachabilityWatcher.h"

#include <ifaddrs.h>
#include <linux/netlink.h>
#include <linux/rtnetlink.h>
#include <net/if.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>

#include "Utils/Log.h"
#include "Utils/SystemError.h"

namespace quorvel {

// Shared by the watcher and every posted closure, so a closure that runs after the watcher is gone
// still finds valid memory and sees `active` false.
struct NetlinkReachabilityWatcher::Delivery {
    std::atomic<bool> active{true};
    Handler handler;
};

NetworkReachability currentNetworkReachability() {
    ifaddrs* interfaces = nullptr;
    if (::getifaddrs(&interfaces) != 0) {
        return NetworkReachability::unknown;
    }
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry != nullptr && !reachable;
         entry = entry->ifa_next) {
        // getifaddrs may list an interface without an address, so the pointer is checked before
        // the family is read.
        if (entry->ifa_addr == nullptr) {
            continue;
        }
        const auto family = entry->ifa_addr->sa_family;
        const unsigned flags = entry->ifa_flags;
        // One match ends the loop. With only loopback up the result is notReachable; an interface
        // that is up but has lost its carrier lacks IFF_RUNNING and does not count either.
        reachable = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) != 0 &&
                    (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
    }
    ::freeifaddrs(interfaces);
    return reachable ? NetworkReachability::reachable : NetworkReachability::notReachable;
}

NetlinkReachabilityWatcher::NetlinkReachabilityWatcher(RunLoop& loop) : loop_(loop) {}

NetlinkReachabilityWatcher::~NetlinkReachabilityWatcher() {
    stop();
}

bool NetlinkReachabilityWatcher::start(Handler handler) {
    // Makes a restart possible: assigning to a thread that is still joinable would terminate the
    // process.
    stop();
    socket_ = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC | SOCK_NONBLOCK, NETLINK_ROUTE);
    wake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    sockaddr_nl address{};
    address.nl_family = AF_NETLINK;
    address.nl_groups = RTMGRP_LINK | RTMGRP_IPV4_IFADDR | RTMGRP_IPV6_IFADDR;
    if (socket_ < 0 || wake_ < 0 ||
        ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        logError("The network cannot be watched: " + systemErrorText(errno));
        stop();
        return false;
    }
    delivery_ = std::make_shared<Delivery>();
    delivery_->handler = std::move(handler);
    // Comes after bind, so a change during this reading waits in the socket, and before the thread
    // exists, so `status_` has one writer at a time.
    publish(currentNetworkReachability(), true);
    thread_ = std::thread([this] { watch(); });
    return true;
}

void NetlinkReachabilityWatcher::stop() {
    // Deliveries already posted are dropped at once; the watching thread copies the delivery
    // itself until it is joined, so it is let go only after that.
    if (delivery_) {
        delivery_->active = false;
    }
    if (thread_.joinable()) {
        const std::uint64_t one = 1;
        (void)::write(wake_, &one, sizeof one);
        thread_.join();
    }
    delivery_.reset();
    for (int* fd : {&socket_, &wake_}) {
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
    }
}

void NetlinkReachabilityWatcher::publish(NetworkReachability status, bool always) {
    // Several messages for one unplugged cable post notReachable once; `always` lets a restart
    // report an unchanged state.
    const NetworkReachability previous = status_.exchange(status);
    if (!always && previous == status) {
        return;
    }
    loop_.post([delivery = delivery_, status] {
        if (delivery->active && delivery->handler) {
            delivery->handler(status);
        }
    });
}

void NetlinkReachabilityWatcher::watch() {
    std::array<pollfd, 2> watched{pollfd{socket_, POLLIN, 0}, pollfd{wake_, POLLIN, 0}};
    std::array<char, 8192> buffer{};
    for (;;) {
        if (::poll(watched.data(), watched.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            logError("Watching the network failed: " + systemErrorText(errno));
            return;
        }
        // Checked before the socket, so a stop wins over pending messages.
        if ((watched[1].revents & POLLIN) != 0) {
            return;
        }
        // The messages only say that something changed; the interfaces tell what is true now.
        bool changed = false;
        while (::recv(socket_, buffer.data(), buffer.size(), 0) > 0) {
            changed = true;
        }
        // ENOBUFS means the kernel dropped messages, so the state is read again even though none
        // arrived.
        if (changed || errno == ENOBUFS) {
            publish(currentNetworkReachability(), false);
        }
    }
}

}  // namespace quorvel
