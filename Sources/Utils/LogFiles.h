#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// Where the log files live and which of them are kept.
class LogFiles {
  public:
    LogFiles() = delete;

    using Environment = std::function<const char*(const char*)>;

    static constexpr std::size_t maximumNumberOfLogFiles = 30;
    // The daily files are named "quorvel_yyyy-MM-dd.log".
    static constexpr std::string_view baseFileName = "quorvel.log";

    // "$XDG_STATE_HOME/com.zentrik.QuorvelDesktopApp/logs", with "~/.local/state" when
    // XDG_STATE_HOME is unset or not absolute; none without any home folder.
    static std::optional<std::string> defaultLogDirectory();
    static std::optional<std::string> defaultLogDirectory(const Environment& environment);

    static bool isDailyLogFileName(std::string_view name);
    // Removes the oldest daily log files of the folder beyond `keep`; other files stay.
    // Returns the names removed.
    static std::vector<std::string> pruneOldLogFiles(const std::string& folder, std::size_t keep);
};

}  // namespace quorvel
