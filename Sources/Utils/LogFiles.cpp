/*
 * Works out the folder for the log files and deletes the oldest daily files in a folder. The
 * folder comes from environment variables, read through a function that a caller can replace.
 * Pruning considers only names that pass the daily name check, so it leaves other files alone.
 */
#include "Utils/LogFiles.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "Shared/SharedContents.h"
#include "Utils/FileUtils.h"

namespace quorvel {

std::optional<std::string> LogFiles::defaultLogDirectory() {
    return defaultLogDirectory([](const char* name) { return std::getenv(name); });
}

std::optional<std::string> LogFiles::defaultLogDirectory(const Environment& environment) {
    std::string stateHome;
    const char* xdgState = environment("XDG_STATE_HOME");
    // An empty value also lands in the fallback, since its first character is the terminating
    // null.
    if (xdgState != nullptr && xdgState[0] == '/') {
        stateHome = xdgState;
    } else {
        const char* home = environment("HOME");
        if (home == nullptr || home[0] != '/') {
            return std::nullopt;
        }
        stateHome = FileUtils::join(home, ".local/state");
    }
    return FileUtils::join(FileUtils::join(stateHome, SharedContents::mainAppBundleIdentifier),
                           "logs");
}

bool LogFiles::isDailyLogFileName(std::string_view name) {
    // quorvel_yyyy-MM-dd.log
    constexpr std::string_view prefix = "quorvel_";
    constexpr std::string_view suffix = ".log";
    constexpr std::string_view datePattern = "dddd-dd-dd";
    // The length is compared first: 8 + 10 + 4 = 22 characters, so the prefix, date and suffix
    // cannot overlap and the date below has its full ten characters.
    if (name.size() != prefix.size() + datePattern.size() + suffix.size() ||
        !name.starts_with(prefix) || !name.ends_with(suffix)) {
        return false;
    }
    const std::string_view date = name.substr(prefix.size(), datePattern.size());
    for (std::size_t i = 0; i < date.size(); ++i) {
        const bool wantDigit = datePattern[i] == 'd';
        const bool isDigit = date[i] >= '0' && date[i] <= '9';
        // Fails on a digit where a dash belongs, on a non-digit where a digit belongs, and on a
        // separator other than '-'. Only the shape counts, not whether the date exists.
        if (wantDigit != isDigit || (!wantDigit && date[i] != '-')) {
            return false;
        }
    }
    return true;
}

std::vector<std::string> LogFiles::pruneOldLogFiles(const std::string& folder, std::size_t keep) {
    std::vector<std::string> names;
    std::error_code error;
    // A folder that cannot be opened sets `error` and skips the loop; a failure while advancing
    // ends it with the names found so far.
    std::filesystem::directory_iterator entries(folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        // Kept apart from `error`, so that an entry whose type cannot be read is passed over
        // without ending the loop.
        std::error_code typeError;
        const std::string name = entries->path().filename().string();
        if (isDailyLogFileName(name) && entries->is_regular_file(typeError)) {
            names.push_back(name);
        }
    }
    // The date in the name orders the files.
    std::sort(names.begin(), names.end());
    std::vector<std::string> removed;
    // Also keeps the unsigned subtraction below from wrapping. With 32 names and `keep` 30,
    // indices 0 and 1, the two oldest, go.
    if (names.size() <= keep) {
        return removed;
    }
    for (std::size_t i = 0; i < names.size() - keep; ++i) {
        std::error_code removeError;
        if (std::filesystem::remove(FileUtils::join(folder, names[i]), removeError)) {
            removed.push_back(names[i]);
        }
    }
    return removed;
}

}  // namespace quorvel
