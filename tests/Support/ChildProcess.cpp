#include "Support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

extern char** environ;

namespace quorvel::testing {
namespace {

using namespace std::chrono_literals;

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    result.reserve(strings.size() + 1);
    for (auto& s : strings) {
        result.push_back(s.data());
    }
    result.push_back(nullptr);
    return result;
}

std::vector<std::string> environmentWith(const std::vector<std::string>& overrides) {
    std::vector<std::string> result = overrides;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        const auto name = text.substr(0, text.find('=') + 1);
        bool overridden = false;
        for (const auto& o : overrides) {
            overridden = overridden || o.rfind(name, 0) == 0;
        }
        if (!overridden) {
            result.push_back(text);
        }
    }
    return result;
}

}  // namespace

ChildProcess::ChildProcess(std::vector<std::string> arguments,
                           const std::vector<std::string>& environment) {
    // A program that cannot be started has said all it will.
    eof_ = true;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    auto env = environmentWith(environment);
    const auto argv = pointers(arguments);
    const auto envp = pointers(env);
    if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) {
        pid_ = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (pid_ <= 0) {
        ::close(fds[0]);
        return;
    }
    eof_ = false;
    reader_ = std::thread([this, fd = fds[0]] { readLines(fd); });
}

ChildProcess::~ChildProcess() {
    stop();
    if (reader_.joinable()) {
        reader_.join();
    }
}

void ChildProcess::stop() {
    if (pid_ > 0 && !ended_) {
        ::kill(pid_, SIGTERM);
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(pid_, SIGKILL);
                ::waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(20ms);
        }
        ended_ = true;
    }
}

void ChildProcess::readLines(int fd) {
    std::string pending;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = ::read(fd, buffer, sizeof buffer)) > 0) {
        pending.append(buffer, static_cast<std::size_t>(count));
        std::size_t end = 0;
        while ((end = pending.find('\n')) != std::string::npos) {
            const std::lock_guard lock{mutex_};
            lines_.push_back(pending.substr(0, end));
            pending.erase(0, end + 1);
            changed_.notify_all();
        }
    }
    ::close(fd);
    const std::lock_guard lock{mutex_};
    eof_ = true;
    changed_.notify_all();
}

std::string ChildProcess::waitForLine(const std::function<bool(const std::string&)>& matches,
                                      std::chrono::milliseconds timeout) {
    std::unique_lock lock{mutex_};
    std::string found;
    changed_.wait_for(lock, timeout, [&] {
        for (; consumed_ < lines_.size(); ++consumed_) {
            if (matches(lines_[consumed_])) {
                found = lines_[consumed_++];
                return true;
            }
        }
        return eof_;
    });
    return found;
}

std::vector<std::string> ChildProcess::lines() const {
    const std::lock_guard lock{mutex_};
    return lines_;
}

bool ChildProcess::isRunning() {
    if (pid_ <= 0 || ended_) {
        return false;
    }
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        ended_ = true;
    }
    return !ended_;
}

}  // namespace quorvel::testing
