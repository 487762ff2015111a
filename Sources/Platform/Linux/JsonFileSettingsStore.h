#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "Ports/SettingsStore.h"

namespace quorvel {

// The user defaults kept as one JSON object in a file. The file is read once, when the store is
// made; changes are written by a background thread soon after they happen (a burst of changes
// becomes one write), by synchronize() at once, and by the destructor. Values a write failed for
// are written once: synchronize() does not try them again until something changes, only
// retryWrite() and the destructor do. Every write replaces the
// file atomically, one key per line with its value in compact form, so the file's size stays
// in proportion to what it holds. Only a regular file of at most maxFileBytes is read; anything
// else at the path (a FIFO, a device, a folder), a larger file, or a file that is not a JSON
// object nested at most maxJsonNesting deep is moved aside to "<file>.corrupt-<yyyyMMdd-HHmmss>"
// and reported; the store then starts empty. A file whose object is followed by more than zeros
// after a NUL (which ends what is read) is copied there instead, and the store keeps the values it
// read. When the file cannot be set aside the store never writes it, so no unread data is
// overwritten.
class JsonFileSettingsStore final : public SettingsStore {
  public:
    // Far beyond what the settings hold; a file written larger could not be read back, so none is.
    static constexpr std::uint64_t maxFileBytes = std::uint64_t{4} << 20;
    // What hasRoomFor keeps free below maxFileBytes, so that the values stored can still be edited
    // (a longer number, another entry in a profile's map) when new records are refused.
    static constexpr std::uint64_t roomKeptForEdits = std::uint64_t{64} << 10;

    explicit JsonFileSettingsStore(std::string filePath);
    ~JsonFileSettingsStore() override;

    // "$XDG_CONFIG_HOME/com.zentrik.QuorvelDesktopApp/settings.json" ("~/.config" when
    // XDG_CONFIG_HOME is unset or not absolute); none without a home folder.
    static std::optional<std::string> defaultFilePath();

    std::optional<nlohmann::json> value(std::string_view key) const override;
    void setValue(std::string_view key, nlohmann::json value) override;
    void removeValue(std::string_view key) override;
    bool synchronize() override;
    bool retryWrite() override;
    // Room while the file, with `value` under `key`, stays roomKeptForEdits below maxFileBytes.
    bool hasRoomFor(std::string_view key, const nlohmann::json& value) const override;
    std::optional<SettingsWriteProblem> lastWriteProblem() const override;
    void setBackgroundWriteFailureHandler(std::function<void()> failed) override;
    // A write under way ends first; none begins after it, not even the destructor's.
    void stopWriting() override;

    const std::string& filePath() const { return filePath_; }
    // Where an unreadable file was moved at start-up, if one was.
    const std::optional<std::string>& setAsidePath() const { return setAsidePath_; }
    // False when the file could neither be read nor set aside: changes then stay in memory.
    bool isPersistent() const { return persistent_; }
    // How many times the file has been written, for measuring how writes coalesce.
    std::uint64_t fileWriteCount() const;

  private:
    void load();
    std::string unusedAsidePath() const;
    // Copies a file that was read only in part aside; the store keeps what it read.
    void keepCopyAside(std::string_view contents, const std::string& problem);
    void changed();
    // What a write does with values the file refused at the last try.
    enum class Refused { leftOut, triedAgain };
    bool writeIfNeeded(Refused refused);
    // Writes the file; the problem when that failed.
    std::optional<SettingsWriteProblem> writeFile(const std::string& contents);
    void runWriter();

    const std::string filePath_;
    std::optional<std::string> setAsidePath_;
    bool persistent_ = true;

    mutable std::mutex mutex_;
    nlohmann::json values_ = nlohmann::json::object();
    std::uint64_t changeCount_ = 0;
    std::uint64_t attemptedCount_ = 0;
    std::uint64_t writtenCount_ = 0;
    std::uint64_t fileWrites_ = 0;
    // Said by whoever writes through the store, once for a stretch of failures, not here at
    // every write.
    std::optional<SettingsWriteProblem> lastWriteProblem_;
    std::function<void()> backgroundWriteFailed_;
    bool stopping_ = false;
    // Another instance has the file now (stopWriting).
    bool handedOver_ = false;
    std::condition_variable changedSignal_;

    // Serialises writes of the file between the writer thread and synchronize().
    std::mutex writeMutex_;
    std::thread writer_;
};

}  // namespace quorvel
