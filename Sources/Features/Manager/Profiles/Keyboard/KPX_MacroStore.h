#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Features/Manager/Profiles/Keyboard/KPX_KeyTypes.h"

namespace quorvel {

class NotificationCenter;
class SettingsStore;

// The application's one list of keyboard macros, for every keyboard and profile, kept in the
// user defaults as the JSON text of an array of macro objects. It is read once, on first use,
// and every read and save after that works on the list in memory. Profile records refer to a
// macro by its id. Main thread only.
//
// Stored data is outside input: the list is read element by element, an element that is not a
// macro is left out (with a log line), a macro that repeats the id of one before it is given a new
// id (see RepeatedIds), and whenever anything was left out or changed the stored data as it was is
// first kept under a key of its own (once, however often it is read; see SetAsideCopies), so that
// no save can take it away.
class KPX_MacroStore {
  public:
    static constexpr std::string_view storageKey = "macro_list_corvane_v0";
    // Posted on the store's notification centre, with no object, after every save.
    static constexpr std::string_view didChangeNotification = "onKPXMacroListDidChanged";
    static constexpr std::int64_t firstMacroId = 0xFF0000;
    // The largest id a macro may have, so that one above any id can be worked out. A stored
    // element with a larger id is no macro: it is left out and set aside like any other.
    static constexpr std::int64_t lastMacroId = std::numeric_limits<std::int64_t>::max() - 1;

    enum class SaveError {
        // The id is neither stored nor one uniqueMacroID() hands out.
        invalidId,
        // The settings have no room for the list with the macro: storing it would pass the
        // settings file's size limit, after which no change at all could be stored.
        noRoom,
    };
    // Whether a macro was saved, or why not.
    struct SaveResult {
        std::optional<SaveError> error;
        explicit operator bool() const { return !error; }
    };

    struct LoadReport {
        // The stored data was no JSON array at all.
        bool unreadable = false;
        // The stored text goes on after a NUL that ended what was read.
        bool unreadTail = false;
        // Elements left out because they were no macro, or repeated the id of a macro before
        // them when no id was left to give them.
        int skippedElements = 0;
        // Macros that repeated the id of a macro before them and were given a new one.
        int renumberedMacros = 0;
        // Where the stored data was kept before anything could overwrite it.
        std::optional<std::string> setAsideKey;
    };

    KPX_MacroStore(SettingsStore& settings, NotificationCenter& center);
    KPX_MacroStore(const KPX_MacroStore&) = delete;
    KPX_MacroStore& operator=(const KPX_MacroStore&) = delete;

    // The process's list, over the standard user defaults and the default notification centre.
    static KPX_MacroStore& shared();

    // The stored macros in stored order.
    const std::vector<KPX_Macro>& macroList();
    // The stored macro with that id; none when there is none.
    std::optional<KPX_Macro> macro(std::int64_t id);
    // The stored macros followed by the add entry, as the function list shows them.
    std::vector<KPX_Macro> allCases();
    const LoadReport& loadReport();

    // The id for a new macro: one above the largest id stored, 0xFF0000 at first. The ids of
    // stored elements that could not be read count too, in this start and in every later one
    // (they are read from the copies set aside), so that no profile's reference to a macro is
    // taken over by a new one. None once the largest such id is lastMacroId (only damaged data
    // gets there): a gap is never filled, since a profile may still name the id.
    std::optional<std::int64_t> uniqueMacroID();

    // Trims the name (in `macro` itself), puts the macro in the place of the stored one with its
    // id or appends it, writes the list and announces the change. Refused, with nothing changed:
    // a macro with an id that is neither stored nor from uniqueMacroID() (below firstMacroId or
    // above lastMacroId), and a macro the settings have no room for.
    SaveResult saveMacro(KPX_Macro& macro);

    // The JSON object of a macro ("type" and "delay" only when set; steps with "isKeyUp" 0 or 1),
    // keeping the members of `stored`, the object it was read from, that this version does not
    // know (a newer version's), as profiles do: those of the macro, and those of each stored step
    // that is still at its place (the same key pressed or released; a step recorded anew has
    // none).
    static nlohmann::json encode(const KPX_Macro& macro, const nlohmann::json* stored = nullptr);
    // A macro from its JSON object; none when it is not one. Missing members keep their defaults;
    // "isKeyUp" may be 0, 1, false or true.
    static std::optional<KPX_Macro> decode(const nlohmann::json& object);

  private:
    void loadIfNeeded();
    void readStoredList(const nlohmann::json& stored);
    // Gives each macro that repeats the id of a macro before it a new id, keeping `stored` (the
    // stored list as it was) aside and writing the list again when any had to change.
    void renumberRepeatedIds(const nlohmann::json& stored);
    // Whether the stored data is kept (now or before).
    bool setAside(const nlohmann::json& stored);
    // The list's macros in their stored form.
    nlohmann::json encodedList() const;
    static std::string listText(const nlohmann::json& array);
    // The stored text of the list with `macro` at `index` (appended at the list's size).
    std::string listTextWith(const KPX_Macro& macro, std::size_t index) const;
    // Who a write is for: a save of the user's, or the store's own at loading, which is no change
    // of the user's to speak of when the disk refuses it.
    enum class Writer { user, application };
    void store(const std::string& text, Writer writer);

    SettingsStore& settings_;
    NotificationCenter& center_;
    bool loaded_ = false;
    std::vector<KPX_Macro> macros_;
    // The object each macro of macros_ was read from (null for one saved in this run), whose
    // unknown members are written back with it.
    std::vector<nlohmann::json> storedObjects_;
    // The largest id in the macro range named in the copies of damaged stored data.
    std::optional<std::int64_t> largestSetAsideId_;
    LoadReport report_;
};

}  // namespace quorvel
