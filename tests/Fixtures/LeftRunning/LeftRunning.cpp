// A test program whose tests start processes that do not end with them, as a hung application, a
// display server that ignores its end or a daemon that left its parent might: a child that ignores
// SIGTERM, and a grandchild in a session of its own whose parent has ended. Both hold the test's
// standard output. Each test writes the process ids it started to
// $TMPDIR/left-running/<test>.pids, one a line, for the check of what ends with a test
// (tests/Install/CheckTestLimits.cmake).

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

[[noreturn]] void waitIgnoringTheEnd() {
    ::signal(SIGTERM, SIG_IGN);
    for (;;) {
        ::pause();
    }
}

pid_t startChildThatIgnoresItsEnd() {
    const pid_t pid = ::fork();
    if (pid == 0) {
        waitIgnoringTheEnd();
    }
    return pid;
}

// A daemon: its parent starts it in a session of its own and ends, so that nothing links it to
// the test any more.
pid_t startDaemon() {
    int ends[2];
    if (::pipe(ends) != 0) {
        return -1;
    }
    const pid_t parent = ::fork();
    if (parent == 0) {
        ::setsid();
        const pid_t daemon = ::fork();
        if (daemon == 0) {
            ::close(ends[0]);
            ::close(ends[1]);
            waitIgnoringTheEnd();
        }
        (void)!::write(ends[1], &daemon, sizeof daemon);
        ::_exit(0);
    }
    ::close(ends[1]);
    pid_t daemon = -1;
    if (::read(ends[0], &daemon, sizeof daemon) != sizeof daemon) {
        daemon = -1;
    }
    ::close(ends[0]);
    ::waitpid(parent, nullptr, 0);
    return daemon;
}

void startProcessesLeftRunning() {
    const std::vector<pid_t> started{startChildThatIgnoresItsEnd(), startDaemon()};
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const char* temporary = std::getenv("TMPDIR");
    const std::filesystem::path folder =
        std::filesystem::path(temporary != nullptr ? temporary : "/tmp") / "left-running";
    std::filesystem::create_directories(folder);
    std::ofstream pids(folder / (std::string(test->name()) + ".pids"));
    for (const pid_t pid : started) {
        ASSERT_GT(pid, 0);
        pids << pid << '\n';
    }
}

TEST(LeftRunning, PassesAndLeavesProcessesRunning) {
    startProcessesLeftRunning();
}

TEST(LeftRunning, HangsWithProcessesThatIgnoreItsEnd) {
    startProcessesLeftRunning();
    for (;;) {
        ::pause();
    }
}

}  // namespace
