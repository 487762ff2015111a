#include "Support/ChildProcess.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "Support/DesktopTestFiles.h"
#include "Support/EventDeadline.h"

namespace quorvel::testing {
namespace {

using namespace std::chrono_literals;

// When the process started, in clock ticks since boot; none once it has ended (a zombie that
// nobody has reaped yet has ended too), so that a process id given to another process since does
// not count.
std::optional<unsigned long long> startOf(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    std::getline(file, stat);
    // The name in parentheses may hold spaces; the fields after it do not.
    const auto nameEnd = stat.rfind(')');
    if (nameEnd == std::string::npos) {
        return std::nullopt;
    }
    std::istringstream fields(stat.substr(nameEnd + 1));
    std::string state;
    fields >> state;
    // From the state (the third field) to the start time (the 22nd).
    std::string skipped;
    for (int field = 4; field < 22; ++field) {
        fields >> skipped;
    }
    unsigned long long start = 0;
    if (state == "Z" || state == "X" || !(fields >> start)) {
        return std::nullopt;
    }
    return start;
}

pid_t pidOnLine(const std::string& line, const std::string& prefix) {
    return line.starts_with(prefix) ? static_cast<pid_t>(std::stol(line.substr(prefix.size()))) : 0;
}

// A test program killed on its own, not by ctest, takes the servers it started with it: no display
// server or update server outlives it, holding its display number, its port or ctest's output.
TEST(ChildProcessTest, WhatATestProgramStartedEndsWhenItIsKilled) {
    ChildProcess program({(buildDirectory() / "bin" / "quorvel_test_servers").string()}, {});
    ASSERT_TRUE(program.isStarted());
    const auto line = [&program](const std::string& prefix) {
        return program.waitForLine(
            [&prefix](const std::string& text) { return text.starts_with(prefix); }, eventDeadline);
    };
    const pid_t display = pidOnLine(line("display "), "display ");
    const pid_t server = pidOnLine(line("update server "), "update server ");
    ASSERT_GT(display, 0) << ::testing::PrintToString(program.lines());
    ASSERT_GT(server, 0) << ::testing::PrintToString(program.lines());
    const std::optional<unsigned long long> displayStart = startOf(display);
    const std::optional<unsigned long long> serverStart = startOf(server);
    ASSERT_TRUE(displayStart.has_value());
    ASSERT_TRUE(serverStart.has_value());

    ASSERT_EQ(::kill(program.pid(), SIGKILL), 0);
    const auto deadline = std::chrono::steady_clock::now() + eventDeadline;
    while ((startOf(display) == displayStart || startOf(server) == serverStart) &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(20ms);
    }
    EXPECT_NE(startOf(display), displayStart) << "the display server outlived its test program";
    EXPECT_NE(startOf(server), serverStart) << "the update server outlived its test program";
    // Should the test fail, they end with it all the same.
    if (startOf(display) == displayStart) {
        ::kill(display, SIGKILL);
    }
    if (startOf(server) == serverStart) {
        ::kill(server, SIGKILL);
    }
}

}  // namespace
}  // namespace quorvel::testing
