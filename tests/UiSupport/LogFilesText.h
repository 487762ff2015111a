#pragma once

#include <filesystem>
#include <string>

#include "Support/DesktopTestFiles.h"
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

}  // namespace quorvel::testing
