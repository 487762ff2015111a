#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Utils/FileDescriptor.h"

namespace quorvel::testing {

// For a child between fork and exec, with only what is safe there: it gets SIGTERM once the
// thread that started it ends, however the test program ends (killed too), so that no program a
// test started outlives it. False when the test program (`testProgram`, its process id before the
// fork) has ended already: the child should end at once.
bool endWithTheTestProgram(pid_t testProgram) noexcept;

// A program started by a test (found on PATH, or by its path), with its standard error (and, if
// asked, its standard output) read line by line as it comes. It inherits the test's environment
// with some variables set in place of the test's. Stopped with SIGTERM (SIGKILL if it does not
// end) at the latest when the object goes, and ends with the test program.
class ChildProcess {
  public:
    enum class Read { standardError, standardOutputAndError };
    // Where its standard input comes from: the test program's, or the test (writeLine).
    enum class Input { inherited, fromTheTest };

    ChildProcess(std::vector<std::string> arguments, const std::vector<std::string>& environment,
                 Read read = Read::standardError, Input input = Input::inherited);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool isStarted() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // Waits until a line written since the last line found matches, and returns it; "" when
    // none came within `timeout` or the program ended.
    std::string waitForLine(const std::function<bool(const std::string&)>& matches,
                            std::chrono::milliseconds timeout);
    // Writes `line` and a line end to its standard input (Input::fromTheTest); false when it
    // cannot take it.
    bool writeLine(const std::string& line);
    // Every line so far.
    std::vector<std::string> lines() const;
    // Whether the program is still running.
    bool isRunning();
    // Ends the program now.
    void stop();
    // Ends the program with SIGKILL, as a crash or a hard kill does: it gets no chance to clean
    // up. Returns once it has ended (its files are closed, its locks gone).
    void killAtOnce();

  private:
    void readLines(int fd);

    pid_t pid_ = -1;
    // The test's end of its standard input; none when it inherited the test program's.
    FileDescriptor input_;
    bool ended_ = false;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> lines_;
    std::size_t consumed_ = 0;
    bool eof_ = false;
    std::thread reader_;
};

}  // namespace quorvel::testing
