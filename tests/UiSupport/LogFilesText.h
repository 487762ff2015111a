#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "Support/DesktopTestFiles.h"
#include "Utils/Log.h"
#include "Utils/LogSetup.h"

namespace quorvel::testing {

// Everything the process has logged to its log files so far, once what is queued is written.
inline std::string logFilesText() {
    LogSetup::shared().flush();
    std::string text;
    if (const auto folder = LogSetup::shared().fileLoggerFolder()) {
        for (const auto& entry : std::filesystem::directory_iterator(*folder)) {
            text += readTextFile(entry.path());
        }
    }
    return text;
}

// A line of its own in the log, after which a test reads what it caused to be logged: the log
// files outlive a test run, and hold what earlier runs wrote.
class LogMark {
  public:
    LogMark() : mark_("test mark " + std::to_string(getpid()) + "-" + std::to_string(++count())) {
        logInfo(mark_, "Test");
    }

    // What was logged after the mark.
    std::string loggedSince() const {
        const std::string text = logFilesText();
        const std::size_t at = text.rfind(mark_);
        return at == std::string::npos ? std::string() : text.substr(at + mark_.size());
    }

  private:
    static int& count() {
        static int made = 0;
        return made;
    }

    std::string mark_;
};

}  // namespace quorvel::testing
