/*
 * Keeps the settings in memory as one JSON object and writes the whole of it to a file after
 * changes. A change raises changeCount_ and wakes the writer thread, which takes a snapshot under
 * mutex_ and writes it with that lock released. attemptedCount_ and writtenCount_ record how far
 * writing was tried and how far it succeeded, so unchanged values are not written again.
 * writeMutex_ lets one write run at a time and is taken before mutex_. A file that cannot be read
 * is set aside first; if that fails, persistent_ goes false and the file is left as it is.
 */
#include "Platform/Linux/JsonFileSettingsStore.h"

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>

#include "Shared/SharedContents.h"
#include "Utils/BoundedJson.h"
#include "Utils/FileUtils.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

std::string timeSuffix() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return {text.data(), length};
}

std::string compact(const nlohmann::json& value) {
    // Texts that are not valid UTF-8 are written with replacement characters rather than failing
    // the whole file.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// One key per line keeps the file readable; indenting nested values would make its size grow
// with the square of their depth.
constexpr std::string_view kOpen = "{";
constexpr std::string_view kFirstSeparator = "\n  ";
constexpr std::string_view kSeparator = ",\n  ";
constexpr std::string_view kClose = "\n}\n";
constexpr std::string_view kCloseEmpty = "}\n";

std::string entryText(const std::string& key, const nlohmann::json& value) {
    // The key goes through the JSON writer too, so quotes and control characters in it are
    // escaped.
    return compact(nlohmann::json(key)) + ": " + compact(value);
}

std::string fileContents(const nlohmann::json& values) {
    std::string text(kOpen);
    std::string_view separator = kFirstSeparator;
    for (const auto& [key, value] : values.items()) {
        text += separator;
        text += entryText(key, value);
        separator = kSeparator;
    }
    // Without entries the text is "{}" and a newline; otherwise the closing brace gets its own
    // line.
    text += values.empty() ? kCloseEmpty : kClose;
    return text;
}

// The size of fileContents(values) with `key` holding `value`.
std::uint64_t contentsSizeWith(const nlohmann::json& values, const std::string& key,
                               const nlohmann::json& value) {
    std::uint64_t size = 0;
    std::uint64_t entries = 0;
    bool replaced = false;
    for (const auto& [storedKey, stored] : values.items()) {
        // An entry already under `key` is measured with the new value instead of the stored one,
        // so it is not counted twice.
        replaced = replaced || storedKey == key;
        size += entryText(storedKey, storedKey == key ? value : stored).size();
        ++entries;
    }
    if (!replaced) {
        size += entryText(key, value).size();
        ++entries;
    }
    // `entries` is at least 1 here, since `key` is counted either way, so the subtraction cannot
    // wrap. Adding b = 2 to {"a": 1} gives two entries of 6 bytes: 1 + 12 + 3 + 4 + 3 = 23.
    return kOpen.size() + size + kFirstSeparator.size() + (entries - 1) * kSeparator.size() +
           kClose.size();
}

std::string readProblem(const std::error_code& error) {
    if (error == std::errc::invalid_argument || error == std::errc::is_a_directory) {
        return "it is not a regular file";
    }
    if (error == std::errc::file_too_large) {
        return "it is larger than " + std::to_string(JsonFileSettingsStore::maxFileBytes) +
               " bytes";
    }
    return error.message();
}

SettingsWriteProblem::Kind problemKind(const std::error_code& error) {
    using Kind = SettingsWriteProblem::Kind;
    // std::errc has no name for an exceeded quota, so EDQUOT is compared by its number.
    if (error == std::errc::no_space_on_device || error.value() == EDQUOT) {
        return Kind::diskFull;
    }
    if (error == std::errc::file_too_large) {
        return Kind::tooLarge;
    }
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
        error == std::errc::read_only_file_system) {
        return Kind::notPermitted;
    }
    return Kind::other;
}

// "/a/b.json" gives "/a", "/b.json" gives "/", and a bare "b.json" gives ".".
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

JsonFileSettingsStore::JsonFileSettingsStore(std::string filePath)
    : filePath_(std::move(filePath)) {
    // Loading comes before the thread starts, so it can touch values_ and persistent_ without
    // locking. The thread starts in the body, when all members are constructed.
    load();
    writer_ = std::thread([this] { runWriter(); });
}

JsonFileSettingsStore::~JsonFileSettingsStore() {
    {
        // Set under the mutex, so the writer cannot miss it between testing its condition and
        // going to sleep.
        const std::lock_guard lock{mutex_};
        stopping_ = true;
    }
    changedSignal_.notify_all();
    writer_.join();
    // The writer leaves without a last write, so changes still unwritten go out here. Values
    // refused earlier get one more try, as the disk may have room by now.
    writeIfNeeded(Refused::triedAgain);
}

std::optional<std::string> JsonFileSettingsStore::defaultFilePath() {
    std::string configHome;
    const char* xdgConfig = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME counts as unset. HOME must be absolute as well, or there is no
    // default path.
    if (xdgConfig != nullptr && xdgConfig[0] == '/') {
        configHome = xdgConfig;
    } else {
        const char* home = std::getenv("HOME");
        if (home == nullptr || home[0] != '/') {
            return std::nullopt;
        }
        configHome = FileUtils::join(home, ".config");
    }
    return FileUtils::join(FileUtils::join(configHome, SharedContents::mainAppBundleIdentifier),
                           "settings.json");
}

void JsonFileSettingsStore::load() {
    if (!FileUtils::fileExists(filePath_)) {
        return;
    }
    std::string problem;
    if (const Result<std::string> text = FileUtils::readRegularFile(filePath_, maxFileBytes)) {
        std::optional<nlohmann::json> parsed = parseBoundedJson(*text);
        if (parsed && parsed->is_object()) {
            values_ = std::move(*parsed);
            // The object was read, but the next write would replace the bytes behind it, so the
            // whole text is copied aside first.
            if (const std::size_t unread = unreadBytesAfterNul(*text); unread > 0) {
                keepCopyAside(*text, std::to_string(unread) + " bytes after the end of its object");
            }
            return;
        }
        problem =
            "it is not a JSON object nested at most " + std::to_string(maxJsonNesting) + " deep";
    } else {
        problem = readProblem(text.error().system);
    }
    // Keep what could not be read beside the new file, for the user or support to recover.
    const std::string aside = unusedAsidePath();
    // Moving the file frees its path for the next write. If it cannot be moved, clearing
    // persistent_ makes writeFile() refuse, which keeps the unread file from being overwritten.
    if (FileUtils::moveItem(filePath_, aside)) {
        setAsidePath_ = aside;
        logError("❌Settings file " + filePath_ + " could not be read (" + problem + "); kept as " +
                 aside + "❌");
    } else {
        persistent_ = false;
        logError("❌Settings file " + filePath_ + " could not be read (" + problem +
                 ") nor set aside; settings will not be saved❌");
    }
}

std::string JsonFileSettingsStore::unusedAsidePath() const {
    std::string aside = filePath_ + ".corrupt-" + timeSuffix();
    // A second file set aside within the same second gets "-1" after the time, the next one "-2".
    for (int n = 1; FileUtils::fileExists(aside); ++n) {
        aside = filePath_ + ".corrupt-" + timeSuffix() + "-" + std::to_string(n);
    }
    return aside;
}

void JsonFileSettingsStore::keepCopyAside(std::string_view contents, const std::string& problem) {
    const std::string aside = unusedAsidePath();
    if (const Result<void> written = FileUtils::writeAtomically(aside, contents); !written) {
        // Without a copy, a later write would destroy the unread bytes, so saving is turned off
        // instead.
        persistent_ = false;
        logError("❌Settings file " + filePath_ + " holds " + problem +
                 ", which cannot be read; it cannot be copied aside (" + written.error().text() +
                 "), so settings will not be saved❌");
        return;
    }
    setAsidePath_ = aside;
    logError("❌Settings file " + filePath_ + " holds " + problem +
             ", which cannot be read; kept as " + aside + " before the file is written again❌");
}

std::optional<nlohmann::json> JsonFileSettingsStore::value(std::string_view key) const {
    const std::lock_guard lock{mutex_};
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return std::nullopt;
    }
    // Returns a copy, which the caller can use after the lock is gone.
    return *found;
}

void JsonFileSettingsStore::setValue(std::string_view key, nlohmann::json value) {
    {
        const std::lock_guard lock{mutex_};
        values_[std::string(key)] = std::move(value);
        // Counts even when the new value equals the old one, so setting a value again also leads
        // to a write.
        ++changeCount_;
    }
    changedSignal_.notify_all();
}

void JsonFileSettingsStore::removeValue(std::string_view key) {
    {
        const std::lock_guard lock{mutex_};
        const auto found = values_.find(key);
        if (found == values_.end()) {
            // Removing an absent key leaves the count alone and so causes no write.
            return;
        }
        values_.erase(found);
        ++changeCount_;
    }
    changedSignal_.notify_all();
}

bool JsonFileSettingsStore::hasRoomFor(std::string_view key, const nlohmann::json& value) const {
    const std::lock_guard lock{mutex_};
    // A store that never writes its file has no size to keep.
    if (!persistent_) {
        return true;
    }
    // Measures the file as it would be written, with roomKeptForEdits left over. setValue() does
    // not ask this; contents over maxFileBytes are refused only in writeFile().
    return contentsSizeWith(values_, std::string(key), value) + roomKeptForEdits <= maxFileBytes;
}

bool JsonFileSettingsStore::synchronize() {
    // After a failed write this returns false without touching the disk until a value changes;
    // retryWrite() tries the same values again.
    return writeIfNeeded(Refused::leftOut);
}

bool JsonFileSettingsStore::retryWrite() {
    return writeIfNeeded(Refused::triedAgain);
}

bool JsonFileSettingsStore::writeIfNeeded(Refused refused) {
    // Held through the whole write, so two callers cannot write at once. Code that needs both
    // locks must take this one first, as stopWriting() does; the other order could deadlock.
    const std::lock_guard writeLock{writeMutex_};
    std::string contents;
    std::uint64_t count = 0;
    {
        const std::lock_guard lock{mutex_};
        if (writtenCount_ == changeCount_) {
            return persistent_;
        }
        if (handedOver_) {
            // Marks the changes as tried, or the writer's wait condition would stay true and its
            // loop would spin.
            attemptedCount_ = changeCount_;
            return false;
        }
        // The writer thread has just tried these very values, or a caller before: a full disk
        // refuses them again, and with a file of some megabytes each try is a long write.
        if (refused == Refused::leftOut && attemptedCount_ == changeCount_ && lastWriteProblem_) {
            return false;
        }
        // Remembers which change the snapshot holds. If it is 5 and a setValue() makes
        // changeCount_ 6 during the write, writtenCount_ becomes 5 and the writer still finds 6 to
        // write.
        count = changeCount_;
        attemptedCount_ = count;
        contents = fileContents(values_);
    }
    // mutex_ is free here, so reading and setting values need not wait for the disk.
    std::optional<SettingsWriteProblem> problem = writeFile(contents);
    const std::lock_guard lock{mutex_};
    lastWriteProblem_ = std::move(problem);
    if (lastWriteProblem_) {
        return false;
    }
    ++fileWrites_;
    if (count > writtenCount_) {
        writtenCount_ = count;
    }
    return true;
}

std::optional<SettingsWriteProblem> JsonFileSettingsStore::writeFile(const std::string& contents) {
    using Kind = SettingsWriteProblem::Kind;
    if (!persistent_) {
        return SettingsWriteProblem{
            Kind::unreadFileKept,
            "the settings file " + filePath_ + " could be neither read nor set aside"};
    }
    // load() reads at most maxFileBytes, so a larger file would be set aside as unreadable at the
    // next start.
    if (contents.size() > maxFileBytes) {
        return SettingsWriteProblem{
            Kind::tooLarge, "the settings file " + filePath_ + " would be " +
                                std::to_string(contents.size()) + " bytes, too large to read back"};
    }
    const std::string folder = folderOf(filePath_);
    // Mode 0700 gives access to the owner alone.
    if (!FileUtils::createDirectory(folder, 0700)) {
        return SettingsWriteProblem{Kind::folderNotMade,
                                    "the settings folder " + folder + " cannot be created"};
    }
    if (const Result<void> written = FileUtils::writeAtomically(filePath_, contents); !written) {
        return SettingsWriteProblem{
            problemKind(written.error().system),
            "the settings file " + filePath_ + " cannot be written: " + written.error().text()};
    }
    return std::nullopt;
}

std::optional<SettingsWriteProblem> JsonFileSettingsStore::lastWriteProblem() const {
    const std::lock_guard lock{mutex_};
    return lastWriteProblem_;
}

// The handler runs on the writer thread with mutex_ held, so it must not call back into methods
// that lock it. In return, a replaced handler is no longer running once this returns.
void JsonFileSettingsStore::setBackgroundWriteFailureHandler(std::function<void()> failed) {
    const std::lock_guard lock{mutex_};
    backgroundWriteFailed_ = std::move(failed);
}

void JsonFileSettingsStore::stopWriting() {
    // Waits for a write in progress to end. After this returns the store does not write its file
    // again, not even from the destructor.
    const std::lock_guard writeLock{writeMutex_};
    const std::lock_guard lock{mutex_};
    handedOver_ = true;
}

std::uint64_t JsonFileSettingsStore::fileWriteCount() const {
    const std::lock_guard lock{mutex_};
    return fileWrites_;
}

void JsonFileSettingsStore::runWriter() {
    std::unique_lock lock{mutex_};
    for (;;) {
        // A failed try also raises attemptedCount_, so the thread sleeps until the next change
        // instead of retrying in a loop.
        changedSignal_.wait(lock, [this] { return stopping_ || changeCount_ > attemptedCount_; });
        if (stopping_) {
            return;
        }
        // writeIfNeeded() locks mutex_ itself, and after writeMutex_, so it must be released
        // before the call.
        lock.unlock();
        const bool written = writeIfNeeded(Refused::leftOut);
        lock.lock();
        if (!written && backgroundWriteFailed_) {
            backgroundWriteFailed_();
        }
    }
}

}  // namespace quorvel
