#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quorvel::testing {

// A program started by a test (found on PATH, or by its path), with its standard error read line
// by line as it comes. It inherits the test's environment with some variables set in place of
// the test's. Stopped with SIGTERM (SIGKILL if it does not end) at the latest when the object goes.
class ChildProcess {
  public:
    ChildProcess(std::vector<std::string> arguments, const std::vector<std::string>& environment);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool isStarted() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // Waits until a line written since the last line found matches, and returns it; "" when
    // none came within `timeout` or the program ended.
    std::string waitForLine(const std::function<bool(const std::string&)>& matches,
                            std::chrono::milliseconds timeout);
    // Every line so far.
    std::vector<std::string> lines() const;
    // Whether the program is still running.
    bool isRunning();
    // Ends the program now.
    void stop();

  private:
    void readLines(int fd);

    pid_t pid_ = -1;
    bool ended_ = false;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
    std::size_t consumed_ = 0;
    bool eof_ = false;
    std::thread reader_;
};

}  // namespace quorvel::testing
