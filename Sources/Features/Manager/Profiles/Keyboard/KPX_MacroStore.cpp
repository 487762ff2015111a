/*
 * Keeps the user's macros as one JSON text under a single settings key and loads it on first use.
 * Loading decodes the elements, sets the stored data aside when part of it could not be used,
 * notes the largest id in the kept copies, and only then renumbers repeated ids. macros_ and
 * storedObjects_ run in parallel: the same index holds a macro and the JSON it was read from, so
 * that members unknown to this code survive a rewrite. A save builds the whole new text and checks
 * the room for it before it changes the list in memory, writes it and notifies.
 */
#include "Features/Manager/Profiles/Keyboard/KPX_MacroStore.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "Features/Common/Core/NotificationCenter.h"
#include "Features/Manager/Profiles/ProfileJson.h"
#include "Features/Manager/Profiles/RepeatedIds.h"
#include "Features/Manager/Profiles/SetAsideCopies.h"
#include "Ports/SettingsStore.h"
#include "Utils/BoundedJson.h"
#include "Utils/Log.h"
#include "Utils/StringUtils.h"

namespace quorvel {
namespace {

constexpr std::string_view kTag = "KPX";
// The members encode() writes itself; the other members of a stored object are carried over. A new
// field must be listed here, or its old stored value could come back after the field was cleared.
constexpr std::array<std::string_view, 5> kMacroMembers{"id", "name", "type", "delay", "keys"};
constexpr std::array<std::string_view, 4> kStepMembers{"isKeyUp", "keyCode", "characters",
                                                       "charactersIgnoringModifiers"};

// A whole number stored as a JSON integer (or as a float without fraction, as some writers do).
std::optional<std::int64_t> wholeNumber(const nlohmann::json& value) {
    // Tested first because the JSON library's is_number_integer() is also true for unsigned
    // values. Without the limit, 9223372036854775808 would turn negative in the cast.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return static_cast<std::int64_t>(number);
        }
        return std::nullopt;
    }
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // The bounds lie just inside the 64-bit range, since casting a double beyond it is
        // undefined. 16711680.0 reads as 16711680; 1.5 gives none.
        if (std::isfinite(number) && std::trunc(number) == number && number >= -9.2e18 &&
            number <= 9.2e18) {
            return static_cast<std::int64_t>(number);
        }
    }
    return std::nullopt;
}

// Reads an optional member: absent leaves `out` as it is; false when present but unusable.
template <typename Read>
bool readMember(const nlohmann::json& object, std::string_view key, Read&& read) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return true;
    }
    // A JSON null counts as present, so each reader decides for itself whether null is acceptable.
    return read(*found);
}

// Members may be absent, in which case the step keeps its default, but one unusable member rejects
// the whole step.
std::optional<ZentrikAppKitKeyInfo> decodeStep(const nlohmann::json& object) {
    if (!object.is_object()) {
        return std::nullopt;
    }
    ZentrikAppKitKeyInfo step;
    const bool ok =
        readMember(object, "isKeyUp",
                   [&](const nlohmann::json& value) {
                       if (value.is_boolean()) {
                           step.isKeyUp = value.get<bool>();
                           return true;
                       }
                       // encode() writes 0 or 1 and a JSON boolean is accepted too; another
                       // number, such as 2, is refused rather than taken as true.
                       const auto number = wholeNumber(value);
                       if (number && (*number == 0 || *number == 1)) {
                           step.isKeyUp = *number == 1;
                           return true;
                       }
                       return false;
                   }) &&
        readMember(object, "keyCode",
                   [&](const nlohmann::json& value) {
                       const auto number = wholeNumber(value);
                       // The range is checked before narrowing; 4294967296 would otherwise become
                       // key code 0.
                       if (!number || !std::in_range<int>(*number)) {
                           return false;
                       }
                       step.keyCode = static_cast<int>(*number);
                       return true;
                   }) &&
        readMember(object, "characters",
                   [&](const nlohmann::json& value) {
                       // Null means the same as absent: the step simply has no text.
                       if (value.is_null()) {
                           return true;
                       }
                       if (!value.is_string()) {
                           return false;
                       }
                       step.characters = value.get<std::string>();
                       return true;
                   }) &&
        readMember(object, "charactersIgnoringModifiers", [&](const nlohmann::json& value) {
            if (value.is_null()) {
                return true;
            }
            if (!value.is_string()) {
                return false;
            }
            step.charactersIgnoringModifiers = value.get<std::string>();
            return true;
        });
    if (!ok) {
        return std::nullopt;
    }
    return step;
}

// The stored list as a JSON array: stored as its JSON text, or (written by hand) as the array.
std::optional<nlohmann::json> storedArray(const nlohmann::json& stored) {
    // Starts as the stored value itself, which already is the result for a hand-written array. A
    // string is replaced by what it parses to, and anything that is not an array in the end gives
    // none.
    std::optional<nlohmann::json> array = stored;
    if (stored.is_string()) {
        array = parseBoundedJson(stored.get_ref<const std::string&>());
    }
    if (!array || !array->is_array()) {
        return std::nullopt;
    }
    return array;
}

// The largest id of the macro range that any object of stored list data names, readable as a
// macro or not.
std::optional<std::int64_t> largestMacroId(const nlohmann::json& stored) {
    const std::optional<nlohmann::json> array = storedArray(stored);
    if (!array) {
        return std::nullopt;
    }
    std::optional<std::int64_t> largest;
    for (const nlohmann::json& element : *array) {
        // The lookup below on a const object requires that the key exists, so contains() must come
        // first.
        if (!element.is_object() || !element.contains("id")) {
            continue;
        }
        // Only the id is read, not the whole macro, so that a macro damaged elsewhere still keeps
        // its id from being given to another one.
        const std::optional<std::int64_t> id = wholeNumber(element["id"]);
        // An id above the last is never handed out, so it needs no guarding.
        if (id && *id >= KPX_MacroStore::firstMacroId && *id <= KPX_MacroStore::lastMacroId &&
            (!largest || *id > *largest)) {
            largest = id;
        }
    }
    return largest;
}

// The stored step at `index` of a macro's stored steps while `step` is still that step (the same
// key pressed or released), else nullptr.
const nlohmann::json* storedStepAt(const nlohmann::json* storedSteps, std::size_t index,
                                   const ZentrikAppKitKeyInfo& step) {
    // Steps are matched by index alone. If B down is inserted before a stored A down and A up,
    // index 0 compares B with A, index 1 compares A down with A up, and index 2 is past the end,
    // so none of the three takes over stored members.
    if (storedSteps == nullptr || !storedSteps->is_array() || index >= storedSteps->size()) {
        return nullptr;
    }
    const nlohmann::json& stored = (*storedSteps)[index];
    // Comparing the decoded step rather than the JSON makes true and 1 equal for isKeyUp.
    const std::optional<ZentrikAppKitKeyInfo> read = decodeStep(stored);
    if (!read || read->isKeyUp != step.isKeyUp || read->keyCode != step.keyCode) {
        return nullptr;
    }
    return &stored;
}

// Null clears the value and is accepted; a value that is not a whole number also leaves it empty,
// but reports failure, which rejects the macro.
bool readOptionalNumber(const nlohmann::json& value, std::optional<std::int64_t>& out) {
    if (value.is_null()) {
        out.reset();
        return true;
    }
    out = wholeNumber(value);
    return out.has_value();
}

}  // namespace

KPX_MacroStore::KPX_MacroStore(SettingsStore& settings, NotificationCenter& center)
    : settings_(settings), center_(center) {}

// Built on the first call, but no settings are read until a method needs the list.
KPX_MacroStore& KPX_MacroStore::shared() {
    static KPX_MacroStore store(standardUserDefaults(), NotificationCenter::defaultCenter());
    return store;
}

nlohmann::json KPX_MacroStore::encode(const KPX_Macro& macro, const nlohmann::json* stored) {
    const nlohmann::json* storedSteps = profile_json::memberOf(stored, "keys");
    nlohmann::json steps = nlohmann::json::array();
    for (std::size_t index = 0; index < macro.keys.size(); ++index) {
        const ZentrikAppKitKeyInfo& step = macro.keys[index];
        // The unknown members of the matching stored step go in first and the known ones are set
        // over them. A step that no longer matches starts without any.
        nlohmann::json object =
            profile_json::unknownMembers(storedStepAt(storedSteps, index, step), kStepMembers);
        object["isKeyUp"] = step.isKeyUp ? 1 : 0;
        object["keyCode"] = step.keyCode;
        if (step.characters) {
            object["characters"] = *step.characters;
        }
        if (step.charactersIgnoringModifiers) {
            object["charactersIgnoringModifiers"] = *step.charactersIgnoringModifiers;
        }
        steps.push_back(std::move(object));
    }
    nlohmann::json object = profile_json::unknownMembers(stored, kMacroMembers);
    object["id"] = macro.id;
    object["name"] = macro.name;
    object["keys"] = std::move(steps);
    // An unset type or delay is left out instead of written as null; decode() reads both forms as
    // unset.
    if (macro.type) {
        object["type"] = *macro.type;
    }
    if (macro.delay) {
        object["delay"] = *macro.delay;
    }
    return object;
}

std::optional<KPX_Macro> KPX_MacroStore::decode(const nlohmann::json& object) {
    if (!object.is_object()) {
        return std::nullopt;
    }
    KPX_Macro macro;
    const bool ok =
        readMember(object, "id",
                   [&](const nlohmann::json& value) {
                       const auto number = wholeNumber(value);
                       // Only the upper end is checked, because a single loaded id above it would
                       // make uniqueMacroID() refuse to hand out any. Ids below the macro range
                       // are accepted.
                       if (!number || *number > lastMacroId) {
                           return false;
                       }
                       macro.id = *number;
                       return true;
                   }) &&
        readMember(object, "name",
                   [&](const nlohmann::json& value) {
                       if (!value.is_string()) {
                           return false;
                       }
                       macro.name = value.get<std::string>();
                       return true;
                   }) &&
        readMember(
            object, "type",
            [&](const nlohmann::json& value) { return readOptionalNumber(value, macro.type); }) &&
        readMember(
            object, "delay",
            [&](const nlohmann::json& value) { return readOptionalNumber(value, macro.delay); }) &&
        readMember(object, "keys", [&](const nlohmann::json& value) {
            if (!value.is_array()) {
                return false;
            }
            // One unreadable step rejects the whole macro, since dropping only that step would
            // change what the sequence does.
            for (const nlohmann::json& element : value) {
                std::optional<ZentrikAppKitKeyInfo> step = decodeStep(element);
                if (!step) {
                    return false;
                }
                macro.keys.push_back(std::move(*step));
            }
            return true;
        });
    if (!ok) {
        return std::nullopt;
    }
    return macro;
}

void KPX_MacroStore::loadIfNeeded() {
    if (loaded_) {
        return;
    }
    // Set before the work starts: renumbering calls uniqueMacroID(), which calls macroList() and
    // so comes back here. Set at the end, this would recurse without end.
    loaded_ = true;
    const std::optional<nlohmann::json> stored = settings_.value(storageKey);
    if (stored) {
        // Has to run before the copies are searched, so that a copy it sets aside is there to be
        // found and the ids of macros left out count as used.
        readStoredList(*stored);
    }
    // Copies kept in earlier starts count as well: the list stored since then no longer holds
    // what they hold.
    for (const nlohmann::json& copy : setAsideCopies(
             storageKey, [this](std::string_view key) { return settings_.value(key); })) {
        const std::optional<std::int64_t> largest = largestMacroId(copy);
        if (largest && (!largestSetAsideId_ || *largest > *largestSetAsideId_)) {
            largestSetAsideId_ = largest;
        }
    }
    // New ids go above every id known, set aside ones included.
    if (stored) {
        renumberRepeatedIds(*stored);
    }
}

void KPX_MacroStore::renumberRepeatedIds(const nlohmann::json& stored) {
    int renumbered = 0;
    // The ids are changed in place, and uniqueMacroID() scans macros_ anew at each call, so an id
    // just given counts for the next one. Three macros with the id 16711680 end as 16711680,
    // 16711681 and 16711682 when no larger id is known.
    const std::vector<std::size_t> leftWithout = giveRepeatedIdsFreshOnes(
        macros_.size(), [this](std::size_t index) -> std::int64_t& { return macros_[index].id; },
        [this] { return uniqueMacroID(); },
        [&](std::size_t index, std::int64_t repeated) {
            ++renumbered;
            logWarning("Stored macro \"" + macros_[index].name + "\" repeats the id " +
                           std::to_string(repeated) + " of a macro before it; given the id " +
                           std::to_string(macros_[index].id),
                       kTag);
        });
    // Goes from the back so that erasing does not shift the positions still to come: with 2 and 4
    // to remove, 4 goes first and 2 still names the same macro.
    for (auto index = leftWithout.rbegin(); index != leftWithout.rend(); ++index) {
        const auto position = static_cast<std::ptrdiff_t>(*index);
        logWarning("Stored macro \"" + macros_[*index].name + "\" repeats the id " +
                       std::to_string(macros_[*index].id) +
                       " of a macro before it, and no id is left for it; left out",
                   kTag);
        macros_.erase(macros_.begin() + position);
        // Erased along with the macro; otherwise each later macro would be encoded with the
        // unknown members of its neighbour.
        storedObjects_.erase(storedObjects_.begin() + position);
        ++report_.skippedElements;
    }
    // With no repeated id the stored list is left exactly as it was, and loading writes nothing
    // here.
    if (renumbered == 0 && leftWithout.empty()) {
        return;
    }
    report_.renumberedMacros = renumbered;
    // The list as stored is kept before it is written again with the new ids, so that the next
    // start finds the macros under the ids this one hands out.
    if (report_.setAsideKey || setAside(stored)) {
        const std::string text = listText(encodedList());
        // Without room the stored text stays as it is; the new ids then hold in memory only, until
        // a save writes the list.
        if (settings_.hasRoomFor(storageKey, text)) {
            store(text, Writer::application);
        }
    }
}

void KPX_MacroStore::readStoredList(const nlohmann::json& stored) {
    const std::optional<nlohmann::json> array = storedArray(stored);
    if (!array) {
        // The list stays empty in this case, and the next save replaces the stored value, so the
        // raw value is kept first.
        report_.unreadable = true;
        logError("The stored macro list cannot be read as a list", kTag);
        setAside(stored);
        return;
    }
    // Counts stored elements, not accepted ones, so the log names the position in the stored list
    // even after earlier ones were left out.
    std::size_t index = 0;
    for (const nlohmann::json& element : *array) {
        if (std::optional<KPX_Macro> macro = decode(element)) {
            macros_.push_back(std::move(*macro));
            storedObjects_.push_back(element);
        } else {
            ++report_.skippedElements;
            logWarning("Stored macro " + std::to_string(index) + " is not a macro; left out", kTag);
        }
        ++index;
    }
    // Only the text form can have such a tail. The macros read before the NUL are still used, but
    // the tail would be lost with the next save and is reason enough to set the list aside.
    if (stored.is_string()) {
        if (const std::size_t unread = unreadBytesAfterNul(stored.get_ref<const std::string&>());
            unread > 0) {
            report_.unreadTail = true;
            logError("The stored macro list goes on for " + std::to_string(unread) +
                         " bytes after a NUL that ends what can be read",
                     kTag);
        }
    }
    if (report_.unreadTail || report_.skippedElements > 0) {
        setAside(stored);
    }
}

// True means that a copy is in place, either found there already or written and synchronized just
// now. renumberRepeatedIds() overwrites the stored list only after such a result or when a key was
// recorded earlier in the load.
bool KPX_MacroStore::setAside(const nlohmann::json& stored) {
    // Until a save writes the list again, every start reads the same damaged data.
    const SetAsidePlace place = setAsidePlace(
        storageKey, stored, [this](std::string_view key) { return settings_.value(key); });
    report_.setAsideKey = place.key;
    // The same damaged data is met again at each start, and this keeps it from piling up further
    // copies.
    if (place.alreadyKept) {
        logWarning("The stored macro list is already kept under \"" + place.key + "\"", kTag);
        return true;
    }
    settings_.setApplicationValue(place.key, stored);
    if (!settings_.synchronize()) {
        logError("The damaged macro list could not be kept under \"" + place.key + "\"", kTag);
        return false;
    }
    logError("The stored macro list was kept under \"" + place.key + "\"", kTag);
    return true;
}

// The reference is to the live list. saveMacro() may append to it, which can move the elements, so
// pointers into it must not be held across a save.
const std::vector<KPX_Macro>& KPX_MacroStore::macroList() {
    loadIfNeeded();
    return macros_;
}

// Returns a copy, which a caller can edit freely; the list changes only through saveMacro().
std::optional<KPX_Macro> KPX_MacroStore::macro(std::int64_t id) {
    for (const KPX_Macro& stored : macroList()) {
        if (stored.id == id) {
            return stored;
        }
    }
    return std::nullopt;
}

std::vector<KPX_Macro> KPX_MacroStore::allCases() {
    std::vector<KPX_Macro> all = macroList();
    // The add entry is appended to the copy alone, so it does not reach the stored list from here.
    all.push_back(KPX_Macro(KPX_Macro::addEntryId));
    return all;
}

const KPX_MacroStore::LoadReport& KPX_MacroStore::loadReport() {
    // Loading first makes sure that the report describes the stored data and not a load that has
    // yet to happen.
    loadIfNeeded();
    return report_;
}

// Gives the largest known id plus one and does not fill gaps: 16711680 and 16711685 lead to
// 16711686. Nothing is reserved, so two calls without a save in between return the same id.
std::optional<std::int64_t> KPX_MacroStore::uniqueMacroID() {
    std::optional<std::int64_t> largest;
    for (const KPX_Macro& stored : macroList()) {
        largest = std::max(largest.value_or(stored.id), stored.id);
    }
    // Set aside macros count too, because a profile may still store such an id and would otherwise
    // end up naming a different macro.
    if (largestSetAsideId_) {
        largest = std::max(largest.value_or(*largestSetAsideId_), *largestSetAsideId_);
    }
    if (!largest) {
        return firstMacroId;
    }
    if (*largest >= lastMacroId) {
        logError("Every macro id above the stored ones is taken", kTag);
        return std::nullopt;
    }
    // A list whose ids all lie below the macro range still hands out ids of the range.
    return std::max(*largest + 1, firstMacroId);
}

// Every refusal comes before the list is touched, so a failed save leaves memory and settings as
// they were. The macro is taken by reference, and the caller sees its name trimmed even when the
// save is refused.
KPX_MacroStore::SaveResult KPX_MacroStore::saveMacro(KPX_Macro& macro) {
    loadIfNeeded();
    StringUtils::trim(macro.name);
    const auto found = std::find_if(macros_.begin(), macros_.end(),
                                    [&](const KPX_Macro& stored) { return stored.id == macro.id; });
    // The range applies to new macros only; one already in the list can be saved under its id even
    // if that lies below the range. An unlisted macro still carrying the add entry's -1 is
    // refused.
    if (found == macros_.end() && (macro.id < firstMacroId || macro.id > lastMacroId)) {
        logError("宏的ID必须从 uniqueMacroID() 方法获取！", kTag);
        return {SaveError::invalidId};
    }
    // For a new macro this equals macros_.size(), which listTextWith() takes as the sign to
    // append.
    const auto index = static_cast<std::size_t>(found - macros_.begin());
    const std::string text = listTextWith(macro, index);
    if (!settings_.hasRoomFor(storageKey, text)) {
        logError("Macro " + std::to_string(macro.id) +
                     " not saved: the settings file has no room for it",
                 kTag);
        return {SaveError::noRoom};
    }
    // A replaced macro keeps its entry in storedObjects_, from which later writes still take the
    // unknown members.
    if (found != macros_.end()) {
        *found = macro;
    } else {
        macros_.push_back(macro);
        // A null object keeps the two lists the same length; a new macro has no stored members to
        // carry over.
        storedObjects_.emplace_back();
    }
    store(text, Writer::user);
    // Posted last, so that an observer reading the list back finds the saved macro.
    center_.post(std::string(didChangeNotification));
    return {};
}

// Encodes just the macros that were loaded or saved. Elements skipped at load are not in it, so
// writing this list drops them from the storage key.
nlohmann::json KPX_MacroStore::encodedList() const {
    nlohmann::json array = nlohmann::json::array();
    for (std::size_t i = 0; i < macros_.size(); ++i) {
        array.push_back(encode(macros_[i], &storedObjects_[i]));
    }
    return array;
}

std::string KPX_MacroStore::listText(const nlohmann::json& array) {
    // By default the JSON library throws on invalid UTF-8; with this handler the bad bytes of a
    // name are replaced and the list can still be written.
    return array.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Builds the text as it would be after the save without changing macros_, which lets saveMacro()
// check the room first.
std::string KPX_MacroStore::listTextWith(const KPX_Macro& macro, std::size_t index) const {
    nlohmann::json array = encodedList();
    if (index < macros_.size()) {
        array[index] = encode(macro, &storedObjects_[index]);
    } else {
        array.push_back(encode(macro));
    }
    return listText(array);
}

void KPX_MacroStore::store(const std::string& text, Writer writer) {
    // saveMacro() writes as the user, the renumbering during a load as the application.
    if (writer == Writer::user) {
        settings_.setValue(storageKey, text);
    } else {
        settings_.setApplicationValue(storageKey, text);
    }
    // What the disk does not take the settings store keeps, retries and says.
    settings_.synchronize();
}

}  // namespace quorvel
