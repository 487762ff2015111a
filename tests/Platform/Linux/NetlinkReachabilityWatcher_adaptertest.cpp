#include <gtest/gtest.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Linux/NetlinkReachabilityWatcher.h"
#include "Support/ManualRunLoop.h"

extern char** environ;

namespace quorvel {
namespace {

// Runs `ip` with the arguments; true when it succeeded.
bool ip(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "ip");
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawnp(&child, "ip", nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(NetlinkReachabilityWatcherTest, TheStatusAtTheStartArrivesOnTheRunLoop) {
    ManualRunLoop loop;
    NetlinkReachabilityWatcher watcher(loop);
    std::vector<NetworkReachability> seen;
    ASSERT_TRUE(watcher.start([&](NetworkReachability status) { seen.push_back(status); }));
    EXPECT_TRUE(seen.empty());
    ASSERT_TRUE(loop.runUntil([&] { return !seen.empty(); }));
    EXPECT_EQ(seen.front(), currentNetworkReachability());
    EXPECT_EQ(watcher.status(), seen.front());
    watcher.stop();
    loop.runPending();
    EXPECT_EQ(seen.size(), 1U);
}

// Runs `body` on a thread of its own in a network namespace of its own, so that the links it makes
// are seen by nothing else; gives the body's result, or 77 when no namespace can be made (which
// needs root).
int inOwnNetworkNamespace(const std::function<int()>& body) {
    int result = 77;
    std::thread([&] {
        if (::geteuid() == 0 && ::unshare(CLONE_NEWNET) == 0) {
            result = body();
        }
    }).join();
    return result;
}

// In a network namespace of its own, a thread brings a link up and takes it away again; the
// watcher must report both changes. Needs root (to make the namespace). A thread, not a forked
// child: a child of a process that already runs threads (the logger's, a former test's) may
// start none of its own under ThreadSanitizer, and the watcher starts one.
TEST(NetlinkReachabilityWatcherTest, LinksComingAndGoingChangeTheStatus) {
    const int result = inOwnNetworkNamespace([] {
        ManualRunLoop loop;
        NetlinkReachabilityWatcher watcher(loop);
        std::vector<NetworkReachability> seen;
        const auto waitFor = [&](NetworkReachability status) {
            return loop.runUntil([&] { return !seen.empty() && seen.back() == status; });
        };
        if (!watcher.start([&](NetworkReachability status) { seen.push_back(status); }) ||
            !waitFor(NetworkReachability::notReachable)) {
            return 1;
        }
        if (!ip({"link", "add", "qv0", "type", "veth", "peer", "name", "qv1"}) ||
            !ip({"link", "set", "qv1", "up"}) || !ip({"link", "set", "qv0", "up"}) ||
            !ip({"addr", "add", "192.0.2.1/24", "dev", "qv0"})) {
            return 77;
        }
        if (!waitFor(NetworkReachability::reachable)) {
            return 2;
        }
        if (!ip({"link", "del", "qv0"}) || !waitFor(NetworkReachability::notReachable)) {
            return 3;
        }
        watcher.stop();
        return 0;
    });
    if (result == 77) {
        GTEST_SKIP() << "no network namespace or virtual links here";
    }
    EXPECT_EQ(result, 0);
}

// Started and stopped again while a link goes up and down: the watching thread may be handing on
// a change just as it is stopped. Nothing is delivered after the stop, and the two threads never
// touch the delivery at once (which the ThreadSanitizer run of this test checks).
TEST(NetlinkReachabilityWatcherTest, StoppingWhileALinkChangesDeliversNothingLater) {
    int calls = 0;
    const int result = inOwnNetworkNamespace([&] {
        if (!ip({"link", "add", "qv0", "type", "veth", "peer", "name", "qv1"}) ||
            !ip({"link", "set", "qv1", "up"}) ||
            !ip({"addr", "add", "192.0.2.1/24", "dev", "qv0"})) {
            return 77;
        }
        ManualRunLoop loop;
        NetlinkReachabilityWatcher watcher(loop);
        for (int round = 0; round < 20; ++round) {
            if (!watcher.start([&](NetworkReachability) { ++calls; })) {
                return 1;
            }
            if (!ip({"link", "set", "qv0", round % 2 == 0 ? "up" : "down"})) {
                return 77;
            }
            watcher.stop();
        }
        loop.runPending();
        return 0;
    });
    if (result == 77) {
        GTEST_SKIP() << "no network namespace or virtual links here";
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace quorvel
