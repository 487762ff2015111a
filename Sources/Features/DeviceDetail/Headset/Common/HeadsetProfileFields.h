#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Features/Manager/Profiles/Profile.h"

namespace quorvel {

// The fields that every headset line's profile has, reached through a profile of the line's
// class. `record` answers none for a profile of another class; the cards then store nothing.
class HeadsetProfileFields {
  public:
    struct Values {
        std::int64_t hearYourselfVolume = 0;
        std::int64_t micVolume = 0;
        std::int64_t safeHearingLevel = 0;
        std::vector<std::int64_t> eqCustomData;
        std::int64_t bass = 0;
        std::int64_t mids = 0;
        std::int64_t highs = 0;
        // The noise-cancelling level, on the lines whose profile keeps one (none elsewhere,
        // and then never written).
        std::optional<std::int64_t> enc;
    };

    HeadsetProfileFields() = default;
    HeadsetProfileFields(const HeadsetProfileFields&) = delete;
    HeadsetProfileFields& operator=(const HeadsetProfileFields&) = delete;
    virtual ~HeadsetProfileFields() = default;

    virtual const ProfileClass& profileClass() const = 0;
    bool isLineProfile(const ProfilePtr& profile) const {
        return profile && profileClass().isClassOf(*profile);
    }
    // The values of a profile of the line; none for any other profile.
    virtual std::optional<Values> read(const ProfilePtr& profile) const = 0;
    // Writes `values` into a profile of the line in place; false (nothing written) otherwise.
    virtual bool write(const ProfilePtr& profile, const Values& values) const = 0;
};

template <typename LineProfile>
class HeadsetProfileFieldsOf final : public HeadsetProfileFields {
  public:
    const ProfileClass& profileClass() const override { return LineProfile::recordClass(); }

    std::optional<Values> read(const ProfilePtr& profile) const override {
        const auto* record = as(profile);
        if (record == nullptr) {
            return std::nullopt;
        }
        Values values{record->hearYourselfVolume,
                      record->micVolume,
                      record->safeHearingLevel,
                      record->eqCustomData,
                      record->bass,
                      record->mids,
                      record->highs,
                      std::nullopt};
        if constexpr (keepsENCLevel) {
            values.enc = record->enc;
        }
        return values;
    }

    bool write(const ProfilePtr& profile, const Values& values) const override {
        auto* record = as(profile);
        if (record == nullptr) {
            return false;
        }
        record->hearYourselfVolume = values.hearYourselfVolume;
        record->micVolume = values.micVolume;
        record->safeHearingLevel = values.safeHearingLevel;
        record->eqCustomData = values.eqCustomData;
        record->bass = values.bass;
        record->mids = values.mids;
        record->highs = values.highs;
        if constexpr (keepsENCLevel) {
            if (values.enc) {
                record->enc = *values.enc;
            }
        }
        return true;
    }

  private:
    static constexpr bool keepsENCLevel = requires(LineProfile & record) { record.enc; };

    static LineProfile* as(const ProfilePtr& profile) {
        return dynamic_cast<LineProfile*>(profile.get());
    }
};

// The one instance for `LineProfile`, for a line's traits record.
template <typename LineProfile>
const HeadsetProfileFields& headsetProfileFieldsOf() {
    static const HeadsetProfileFieldsOf<LineProfile> fields;
    return fields;
}

}  // namespace quorvel
