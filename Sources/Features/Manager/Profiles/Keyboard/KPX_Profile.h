#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "Features/Manager/Profiles/Keyboard/KPX_KeyTypes.h"
#include "Features/Manager/Profiles/Profile.h"
#include "Features/Manager/Profiles/ProfileJson.h"

namespace quorvel {

// The base of every per-key record: the key's id (KPX_KeyPos::keyId), -1 for no key.
struct KPX_KeyProfile {
    std::int64_t keyId = -1;

    static auto jsonFields() {
        return std::tuple{profile_json::field("keyId", &KPX_KeyProfile::keyId)};
    }
    friend bool operator==(const KPX_KeyProfile&, const KPX_KeyProfile&) = default;
};

// A key's new function: a function code in `funct`, or a macro id in `macroId`.
struct KPX_KeyFuncProfile : KPX_KeyProfile {
    std::optional<std::int64_t> funct;
    std::optional<std::int64_t> macroId;

    static auto jsonFields() {
        using R = KPX_KeyFuncProfile;
        return std::tuple_cat(KPX_KeyProfile::jsonFields(),
                              std::tuple{profile_json::field("funct", &R::funct),
                                         profile_json::field("macroId", &R::macroId)});
    }
    friend bool operator==(const KPX_KeyFuncProfile&, const KPX_KeyFuncProfile&) = default;
};

// A key's actuation distance, in tenths of a millimetre.
struct KPX_ActuationDistanceProfile : KPX_KeyProfile {
    std::int64_t distance = 15;

    static auto jsonFields() {
        return std::tuple_cat(
            KPX_KeyProfile::jsonFields(),
            std::tuple{profile_json::field("distance", &KPX_ActuationDistanceProfile::distance)});
    }
    friend bool operator==(const KPX_ActuationDistanceProfile&,
                           const KPX_ActuationDistanceProfile&) = default;
};

// A key's rapid trigger.
struct KPX_RapidTriggerProfile : KPX_KeyProfile {
    bool isEnabled = false;
    // Tenths of a millimetre.
    std::int64_t sensitivity = 5;
    bool isContinuous = false;

    static auto jsonFields() {
        using R = KPX_RapidTriggerProfile;
        return std::tuple_cat(KPX_KeyProfile::jsonFields(),
                              std::tuple{profile_json::field("isEnabled", &R::isEnabled),
                                         profile_json::field("sensitivity", &R::sensitivity),
                                         profile_json::field("isContinuous", &R::isContinuous)});
    }
    friend bool operator==(const KPX_RapidTriggerProfile&,
                           const KPX_RapidTriggerProfile&) = default;
};

// What one dynamic-keystroke phase does: either a key function or a macro, never both. Binding
// one clears the other, and stored data that holds both keeps the macro, as readers always took
// the macro first.
class KPX_DKSPhaseProfile {
  public:
    // A raw value of KPX_DKSPhase.
    std::int64_t phaseValue = 0;

    const std::optional<std::int64_t>& fn() const { return fn_; }
    const std::optional<std::int64_t>& macroId() const { return macroId_; }

    void setFn(std::int64_t code) {
        fn_ = code;
        macroId_.reset();
    }
    void setMacroId(std::int64_t id) {
        macroId_ = id;
        fn_.reset();
    }
    void clear() {
        fn_.reset();
        macroId_.reset();
    }

    static auto jsonFields() {
        using R = KPX_DKSPhaseProfile;
        return std::tuple{profile_json::field("phaseValue", &R::phaseValue),
                          profile_json::field("fn", &R::fn_),
                          profile_json::field("macroId", &R::macroId_)};
    }
    void didDecode() {
        if (macroId_) {
            fn_.reset();
        }
    }
    friend bool operator==(const KPX_DKSPhaseProfile&, const KPX_DKSPhaseProfile&) = default;

  private:
    std::optional<std::int64_t> fn_;
    std::optional<std::int64_t> macroId_;
};

// A key's dynamic keystroke: the functions of its phases and its two trigger distances (tenths of
// a millimetre).
struct KPX_DKSProfile : KPX_KeyProfile {
    std::vector<KPX_DKSPhaseProfile> phases;
    std::int64_t shallow = 15;
    std::int64_t deep = 25;

    // Binds `func` to `phase`: the first record of that phase (records whose phaseValue names no
    // phase are passed over) is changed in place, otherwise a new record is appended.
    void setPhase(KPX_DKSPhase phase, const KPX_KeyFunc& func);

    static auto jsonFields() {
        using R = KPX_DKSProfile;
        return std::tuple_cat(KPX_KeyProfile::jsonFields(),
                              std::tuple{profile_json::field("phases", &R::phases),
                                         profile_json::field("shallow", &R::shallow),
                                         profile_json::field("deep", &R::deep)});
    }
    friend bool operator==(const KPX_DKSProfile&, const KPX_DKSProfile&) = default;
};

// A pair of keys and its two multi-key modes.
struct KPX_MultiKeyInteractionsProfile : KPX_KeyProfile {
    std::int64_t anotherKeyId = -1;
    bool snapTap = false;
    bool rapTap = false;

    // The pair's identity whatever its order: the two ids ascending, joined by "_" ("5_12").
    // Worked out from the current ids on every call, so it never goes stale.
    std::string uniqueId() const;

    static auto jsonFields() {
        using R = KPX_MultiKeyInteractionsProfile;
        return std::tuple_cat(KPX_KeyProfile::jsonFields(),
                              std::tuple{profile_json::field("anotherKeyId", &R::anotherKeyId),
                                         profile_json::field("snapTap", &R::snapTap),
                                         profile_json::field("rapTap", &R::rapTap)});
    }
    friend bool operator==(const KPX_MultiKeyInteractionsProfile&,
                           const KPX_MultiKeyInteractionsProfile&) = default;
};

// One assignment of the mapping page: a key and the function it is given.
using KPX_MappingUnit = std::pair<KPX_KeyPos, std::shared_ptr<const KPX_KeyFunc>>;

// The Pallix keyboard profile (also used by the keyboard's other lines).
class KPX_Profile final : public ProfileRecord<KPX_Profile, KPX_ProfileName> {
  public:
    static constexpr std::string_view className = "KPX_Profile";

    KPX_Profile() = default;
    KPX_Profile(DeviceType type, const ProfileName& name) : ProfileRecord(type, name) {}

    // Each list holds at most one record per key (per key pair for mki), as the pages keep them.
    std::vector<KPX_KeyFuncProfile> mappings;
    std::vector<KPX_ActuationDistanceProfile> distances;
    std::vector<KPX_RapidTriggerProfile> rt;
    std::vector<KPX_DKSProfile> dks;
    std::vector<KPX_MultiKeyInteractionsProfile> mki;

    // One mapping record per assignment, in order: a macro's id in macroId, any other function's
    // code in funct. Assignments without a function are left out.
    static std::vector<KPX_KeyFuncProfile> makeMappings(const std::vector<KPX_MappingUnit>& units);

    static auto jsonFields() {
        using R = KPX_Profile;
        return std::tuple_cat(
            Profile::baseJsonFields(),
            std::tuple{profile_json::field("mappings", &R::mappings),
                       profile_json::field("distances", &R::distances),
                       profile_json::field("rt", &R::rt), profile_json::field("dks", &R::dks),
                       profile_json::field("mki", &R::mki)});
    }
};

}  // namespace quorvel
