#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// One preset name of a device line: the raw value stored in profiles and the title shown for it.
struct ProfileNamePreset {
    std::string_view rawValue;
    std::string_view titleKey;
    std::string_view fallbackTitle;
};

// Turns a title key into the text of the interface language; the application installs one at
// start-up (the user-interface side owns the translations). Without one the fallback is shown.
using ProfileTitleLocalizer =
    std::function<std::string(std::string_view key, std::string_view fallback)>;
void setProfileTitleLocalizer(ProfileTitleLocalizer localizer);

// The name of a profile. A profile stores only the raw value; the presets of the profile's line
// decide whether the name is a preset and what is shown for it. A name without presets (the base
// kind) is always custom and shown as it stands. Two names are equal when their raw values are.
class ProfileName {
  public:
    explicit ProfileName(std::string rawValue = {}, std::span<const ProfileNamePreset> presets = {})
        : rawValue_(std::move(rawValue)), presets_(presets) {}

    const std::string& rawValue() const { return rawValue_; }
    // The localized title of a preset, any other name exactly as the user gave it.
    std::string displayName() const;
    // True exactly for the "default" preset of a line.
    bool isDefault() const;
    // False for the line's presets (compared case-sensitively), true for any other name.
    bool isCustom() const;

    // A name of the same kind (the same presets) with another raw value.
    ProfileName withRawValue(std::string rawValue) const {
        return ProfileName(std::move(rawValue), presets_);
    }
    std::span<const ProfileNamePreset> presets() const { return presets_; }

    friend bool operator==(const ProfileName& a, const ProfileName& b) {
        return a.rawValue_ == b.rawValue_;
    }

  private:
    const ProfileNamePreset* preset() const;

    std::string rawValue_;
    std::span<const ProfileNamePreset> presets_;
};

// The name class of one device line: a ProfileName bound to the line's presets, with the line's
// shared preset instances in their order.
template <typename Line>
class LineProfileName : public ProfileName {
  public:
    explicit LineProfileName(std::string rawValue = {})
        : ProfileName(std::move(rawValue), Line::presets()) {}

    static const std::vector<LineProfileName>& defaultNames() {
        static const std::vector<LineProfileName> names = [] {
            std::vector<LineProfileName> made;
            for (const ProfileNamePreset& preset : Line::presets()) {
                made.emplace_back(std::string(preset.rawValue));
            }
            return made;
        }();
        return names;
    }
};

namespace profile_name_presets {
// "default", "gaming", "work", shared by the headset lines; each line derives a tag of its own
// from it beside its profile record.
struct Headset {
    static std::span<const ProfileNamePreset> presets();
};
struct TamberMouse {
    static std::span<const ProfileNamePreset> presets();
};
struct CorvaneMouse {
    static std::span<const ProfileNamePreset> presets();
};
struct PallixKeyboard {
    static std::span<const ProfileNamePreset> presets();
};
}  // namespace profile_name_presets

using MTB_ProfileName = LineProfileName<profile_name_presets::TamberMouse>;
using MCV_ProfileName = LineProfileName<profile_name_presets::CorvaneMouse>;
using KPX_ProfileName = LineProfileName<profile_name_presets::PallixKeyboard>;

}  // namespace quorvel
