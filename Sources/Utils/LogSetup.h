#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Utils/LogRecord.h"

namespace quorvel {

// Gives the folder for the log files, or none to use the default folder. Called once, during
// set-up, on the thread that logs first; it must not log itself. The folder and the one that holds
// it (the application's own) must be, or be made, the user's alone, or no log file is written.
using LogDirectoryProvider = std::function<std::optional<std::string>()>;

struct LogSetupOptions {
    LogDirectoryProvider directoryProvider;
    // Empty: the systemd journal when built with it, otherwise standard error.
    UnifiedLogWriter unifiedLog;
    // Where "Start file logger: <folder>" is printed; null for standard output.
    std::ostream* announcements = nullptr;
    // False: no log files, only the system's log (for a program whose lines are nobody's to
    // read, such as a fuzz target).
    bool writesFiles = true;
};

// The logging facility: a file logger (daily files, 30 kept, info and up) and the system's own log
// (every severity), fed by one asynchronous logger on its own thread. It sets itself up once, on
// the first message of any thread. Errors are written before their statement returns; every line
// reaches its file as soon as the logger's thread takes it, so a crash loses none taken.
class LogSetup {
  public:
    explicit LogSetup(LogSetupOptions options = {});
    LogSetup(const LogSetup&) = delete;
    LogSetup& operator=(const LogSetup&) = delete;
    // Writes what is still queued, then stops the logger's thread.
    ~LogSetup();

    // The process's logging, used by the log statements. It lives until the process ends and
    // writes what is queued when the process exits normally.
    static LogSetup& shared();
    // Installs the provider of the log folder on the shared facility; false (nothing changes) once
    // the shared facility has been set up.
    static bool setLogDirectoryProvider(LogDirectoryProvider provider);
    // Gives the shared facility other options than the defaults, as above.
    static bool setSharedOptions(LogSetupOptions options);

    void log(const LogRecord& record);
    // Returns once everything logged before has been written.
    void flush();

    bool isSetUp() const;
    // How often set-up ran: 0 before the first message, then 1 for good.
    int setUpCount() const;
    // The folder of the log files; none before set-up or when no file could be opened there.
    std::optional<std::string> fileLoggerFolder() const;

  private:
    struct Pipeline;
    static bool changeSharedOptions(const std::function<void(LogSetupOptions&)>& change);
    void setUpOnce();
    void setUp();

    LogSetupOptions options_;
    std::mutex optionsMutex_;
    bool setUpStarted_ = false;
    std::once_flag setUpFlag_;
    std::unique_ptr<Pipeline> pipeline_;
};

}  // namespace quorvel
