#include <gtest/gtest.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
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

// In a network namespace of its own, a child process brings a link up and takes it away again;
// the watcher must report both changes. Needs root (to make the namespace).
TEST(NetlinkReachabilityWatcherTest, LinksComingAndGoingChangeTheStatus) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "making a network namespace needs root";
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (::unshare(CLONE_NEWNET) != 0) {
            ::_exit(77);
        }
        ManualRunLoop loop;
        NetlinkReachabilityWatcher watcher(loop);
        std::vector<NetworkReachability> seen;
        const auto waitFor = [&](NetworkReachability status) {
            return loop.runUntil([&] { return !seen.empty() && seen.back() == status; });
        };
        if (!watcher.start([&](NetworkReachability status) { seen.push_back(status); }) ||
            !waitFor(NetworkReachability::notReachable)) {
            ::_exit(1);
        }
        if (!ip({"link", "add", "qv0", "type", "veth", "peer", "name", "qv1"}) ||
            !ip({"link", "set", "qv1", "up"}) || !ip({"link", "set", "qv0", "up"}) ||
            !ip({"addr", "add", "192.0.2.1/24", "dev", "qv0"})) {
            ::_exit(77);
        }
        if (!waitFor(NetworkReachability::reachable)) {
            ::_exit(2);
        }
        if (!ip({"link", "del", "qv0"}) || !waitFor(NetworkReachability::notReachable)) {
            ::_exit(3);
        }
        watcher.stop();
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) {
        GTEST_SKIP() << "no network namespace or virtual links here";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace quorvel
