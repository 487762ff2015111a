#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace quorvel {

// Why lasting storage refused a write.
struct SettingsWriteProblem {
    // What the user is told, in their language; the log gets `detail`.
    enum class Kind {
        diskFull,
        notPermitted,
        folderNotMade,
        // The settings would pass the size the store can read back.
        tooLarge,
        // The file could be neither read nor set aside, so it is never written over.
        unreadFileKept,
        other,
    };
    Kind kind = Kind::other;
    // In plain English, with the path, for the log.
    std::string detail;

    friend bool operator==(const SettingsWriteProblem&, const SettingsWriteProblem&) = default;
};

// The user defaults: one value per key, as JSON. Readable from any thread.
// Data values (profile lists, macros) are stored as their JSON text.
class SettingsStore {
  public:
    SettingsStore() = default;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;
    virtual ~SettingsStore() = default;

    virtual std::optional<nlohmann::json> value(std::string_view key) const = 0;
    virtual void setValue(std::string_view key, nlohmann::json value) = 0;
    // Stores a value the application writes of its own accord, not for a change of the user's:
    // the preset profiles a profile manager stores as it is made, a copy of unreadable data kept
    // aside, the time of the last update check. A store that tells the user what it could not
    // write does not count it among the user's changes; the others store it as any value.
    virtual void setApplicationValue(std::string_view key, nlohmann::json value) {
        setValue(key, std::move(value));
    }
    virtual void removeValue(std::string_view key) = 0;
    // Writes pending changes to lasting storage now; false when that failed. A store may leave
    // out a write that lasting storage has just refused with nothing changed since (a full disk
    // would cost a write per call): only retryWrite() tries that again.
    virtual bool synchronize() = 0;
    // Writes pending changes now, what lasting storage refused before too: a retry after a
    // failure, or the last try as the application quits. False when that failed.
    virtual bool retryWrite() { return synchronize(); }
    // Whether lasting storage has room for `value` under `key`, in place of what the key holds
    // now, with room to spare for later edits of the values stored. A change that adds a whole
    // record (a new profile, a macro) asks first and is refused when there is none: a store that
    // could not write it would take no later change either. A store without a size limit always
    // has room.
    virtual bool hasRoomFor(std::string_view key, const nlohmann::json& value) const;
    // Whether changes made have not reached lasting storage because writing it failed.
    virtual bool hasUnsavedChanges() const { return false; }
    // The user has agreed to lose the changes lasting storage refused (to quit or relaunch without
    // them). The agreement covers those changes only: the next change ends it.
    virtual void letUnsavedChangesGo() {}
    // Whether the user has let go of every change that has not reached lasting storage.
    virtual bool unsavedChangesLetGo() const { return false; }
    // Another instance has taken the settings over from lasting storage (a relaunch): from now on
    // nothing is written there, whatever changes, so that this one never writes over what the
    // other reads and writes. What this one had not written is lost with it.
    virtual void stopWriting() {}
    // Why the last write to lasting storage failed; none when it succeeded or the store cannot
    // tell.
    virtual std::optional<SettingsWriteProblem> lastWriteProblem() const { return std::nullopt; }
    // A store that also writes on its own (in the background) calls `failed`, on any thread,
    // when such a write fails; nothing undoes it but a later write. An empty function stops it.
    // A sink: the stores that keep the function take it by value; a store without a background
    // writer keeps nothing.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual void setBackgroundWriteFailureHandler(std::function<void()> /*failed*/) {}
};

// A store that lives only in memory, for tests.
class InMemorySettingsStore final : public SettingsStore {
  public:
    std::optional<nlohmann::json> value(std::string_view key) const override;
    void setValue(std::string_view key, nlohmann::json value) override;
    void removeValue(std::string_view key) override;
    bool synchronize() override;
    bool hasRoomFor(std::string_view key, const nlohmann::json& value) const override;

    int synchronizeCount() const;
    // Gives the store a size limit, for tests of a full store: it then has room for a value while
    // its keys and their values in compact JSON take at most `bytes`. None lifts the limit.
    void setCapacity(std::optional<std::size_t> bytes);
    // The size its keys and values in compact JSON take now.
    std::size_t usedBytes() const;

  private:
    std::size_t usedBytesLocked() const;

    mutable std::mutex mutex_;
    std::map<std::string, nlohmann::json, std::less<>> values_;
    int synchronizeCount_ = 0;
    std::optional<std::size_t> capacity_;
};

// The process's user defaults, installed once by main (or by a test fixture).
SettingsStore& standardUserDefaults();
void setStandardUserDefaults(SettingsStore* store);

}  // namespace quorvel
