#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Features/Manager/Profiles/Headset/HeadsetProfiles.h"
#include "Features/Manager/Profiles/Profile.h"

namespace quorvel {

// The fields that every headset line's profile has, reached through a profile of the line's
// class. `record` answers none for a profile of another class; the cards then store nothing.
class HeadsetProfileFields {
  public:
    // The settings every line keeps, and the noise-cancelling level on the lines whose profile
    // keeps one (none elsewhere, and then never written).
    struct Values : HeadsetProfileSettings {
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
        Values values{{static_cast<const HeadsetProfileSettings&>(*record)}, std::nullopt};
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
        static_cast<HeadsetProfileSettings&>(*record) =
            static_cast<const HeadsetProfileSettings&>(values);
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
