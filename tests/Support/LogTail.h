#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Support/DesktopTestFiles.h"
#include "Utils/Log.h"
#include "Utils/LogSetup.h"
#include "Utils/Uuid.h"

namespace quorvel::testing {

// What the process logs from its making on, read back from the shared logger's files. The files
// are shared by every test process and kept from run to run: a line of its own marks where this
// tail starts.
class LogTail {
  public:
    LogTail() : mark_("log tail " + makeUuidString()) { logInfo(mark_); }

    // Everything logged after the mark, as written to the files so far.
    std::string text() const {
        LogSetup::shared().flush();
        const auto folder = LogSetup::shared().fileLoggerFolder();
        if (!folder) {
            return {};
        }
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(*folder)) {
            files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        std::string all;
        for (const auto& file : files) {
            all += readTextFile(file);
        }
        const auto start = all.find(mark_);
        return start == std::string::npos ? std::string() : all.substr(start + mark_.size());
    }

  private:
    const std::string mark_;
};

}  // namespace quorvel::testing
