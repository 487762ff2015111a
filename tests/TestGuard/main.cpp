// Runs one ctest test: the command it is given, as a child, ending as that command ended. What the
// test started and left running ends with it: a program that ignored the test's end, a daemon
// that left its parent. The guard is the test's subreaper, so that such a process becomes the
// guard's child rather than the system's when its parent ends: it stays within the test's process
// tree, which ctest ends whole when the test runs past its limit (TIMEOUT), and once the test has
// ended the guard ends it itself. Left running, it would outlive the test and hold ctest's output
// open, which keeps ctest waiting until the test's limit calls a passed test timed out.
//
// Usage: quorvel_test_guard <program> [<argument>...]

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Utils/Console.h"

namespace {

using namespace std::chrono_literals;

// How long a process left running has to end on SIGTERM before it gets SIGKILL.
constexpr auto endingTime = 5s;

struct Process {
    pid_t pid;
    std::string name;
};

// The guard's living children: the test, and what became the guard's when its parent ended.
std::vector<Process> livingChildren() {
    std::vector<Process> children;
    const std::string guard = std::to_string(::getpid());
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string pid = entry.path().filename();
        if (pid.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::ifstream file(entry.path() / "stat");
        std::string stat;
        std::getline(file, stat);
        // "pid (name) state ppid ...": the name may hold spaces and parentheses.
        const auto open = stat.find('(');
        const auto close = stat.rfind(')');
        if (open == std::string::npos || close == std::string::npos || close < open) {
            continue;
        }
        std::istringstream rest(stat.substr(close + 1));
        std::string state;
        std::string parent;
        rest >> state >> parent;
        if (parent == guard && state != "Z") {
            children.push_back(
                {static_cast<pid_t>(std::stoi(pid)), stat.substr(open + 1, close - open - 1)});
        }
    }
    return children;
}

void reapEnded() {
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

bool hasEnded(pid_t pid) {
    return ::waitpid(pid, nullptr, WNOHANG) != 0;
}

// Ends what the test left running, each process with SIGTERM first, and returns their names. A
// process whose parent ends becomes the guard's child, so that it is found in the next round,
// until the guard has none left.
std::vector<std::string> endWhatTheTestLeft() {
    std::vector<std::string> ended;
    for (;;) {
        reapEnded();
        const auto left = livingChildren();
        if (left.empty()) {
            if (::waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD) {
                return ended;
            }
            continue;
        }
        for (const Process& process : left) {
            ended.push_back(process.name);
            ::kill(process.pid, SIGTERM);
        }
        const auto deadline = std::chrono::steady_clock::now() + endingTime;
        for (const Process& process : left) {
            while (!hasEnded(process.pid) && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(20ms);
            }
            if (!hasEnded(process.pid)) {
                ::kill(process.pid, SIGKILL);
                ::waitpid(process.pid, nullptr, 0);
            }
        }
    }
}

// Ends the guard as the test ended: with its exit status, or by its signal.
int endAsTheTestEnded(int status) {
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    const int signal = WTERMSIG(status);
    ::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signal);
    return 128 + signal;
}

}  // namespace

int main(int argc, char** argv) {
    using quorvel::writeStandardErrorLine;
    if (argc < 2) {
        writeStandardErrorLine("usage: quorvel_test_guard <program> [<argument>...]");
        return 2;
    }
    if (::prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        writeStandardErrorLine(std::string("quorvel_test_guard: no subreaper: ") +
                               std::strerror(errno));
        return 2;
    }
    const pid_t guard = ::getpid();
    const pid_t test = ::fork();
    if (test == 0) {
        // Should the guard be killed alone, the test ends with it.
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) == 0 && ::getppid() == guard) {
            ::execvp(argv[1], argv + 1);
        }
        writeStandardErrorLine(std::string("quorvel_test_guard: ") + argv[1] + ": " +
                               std::strerror(errno));
        ::_exit(127);
    }
    if (test < 0) {
        writeStandardErrorLine(std::string("quorvel_test_guard: no fork: ") + std::strerror(errno));
        return 2;
    }
    int status = 0;
    for (;;) {
        int ended = 0;
        const pid_t pid = ::waitpid(-1, &ended, 0);
        if (pid == test) {
            status = ended;
            break;
        }
        if (pid < 0 && errno != EINTR) {
            writeStandardErrorLine(std::string("quorvel_test_guard: lost the test: ") +
                                   std::strerror(errno));
            return 2;
        }
    }
    const auto ended = endWhatTheTestLeft();
    if (!ended.empty()) {
        std::string names;
        for (const auto& name : ended) {
            names += " " + name;
        }
        writeStandardErrorLine("quorvel_test_guard: ended what the test left running:" + names);
    }
    return endAsTheTestEnded(status);
}
