/*
 * Decides whether a profile name is one of its presets and what title to show for it. preset()
 * looks the raw value up in the name's preset list, and displayName() and isCustom() build on the
 * result. Titles go through one process-wide localizer, guarded by a mutex, or come from the
 * tables' fallback text while none is installed.
 */
#include "Features/Manager/Profiles/ProfileName.h"

#include <array>
#include <mutex>
#include <utility>

namespace quorvel {
namespace {

std::mutex localizerMutex;
ProfileTitleLocalizer installedLocalizer;

constexpr std::array headsetPresets{
    ProfileNamePreset{"default", "headset_profile_name_default", "Default"},
    ProfileNamePreset{"gaming", "headset_profile_name_gaming", "Gaming"},
    ProfileNamePreset{"work", "headset_profile_name_work", "Work"},
};
constexpr std::array tamberMousePresets{
    ProfileNamePreset{"default", "mtb_profile_name_default", "Default"},
    ProfileNamePreset{"gaming", "mtb_profile_name_gaming", "Gaming"},
};
constexpr std::array corvaneMousePresets{
    ProfileNamePreset{"default", "mcv_profile_name_default", "Default"},
    ProfileNamePreset{"gaming", "mcv_profile_name_gaming", "Gaming"},
};
constexpr std::array pallixKeyboardPresets{
    ProfileNamePreset{"default", "kpx_profile_name_default", "Default"},
    ProfileNamePreset{"gaming", "kpx_profile_name_gaming", "Gaming"},
};

constexpr std::string_view defaultRawValue = "default";

}  // namespace

void setProfileTitleLocalizer(ProfileTitleLocalizer localizer) {
    const std::lock_guard lock{localizerMutex};
    installedLocalizer = std::move(localizer);
}

const ProfileNamePreset* ProfileName::preset() const {
    for (const ProfileNamePreset& preset : presets_) {
        // The match is exact, case included: "gaming" finds its preset, while "Gaming" finds none
        // and is shown as it stands.
        if (preset.rawValue == rawValue_) {
            return &preset;
        }
    }
    return nullptr;
}

std::string ProfileName::displayName() const {
    const ProfileNamePreset* found = preset();
    if (found == nullptr) {
        return rawValue_;
    }
    ProfileTitleLocalizer localizer;
    {
        // Copied under the lock but called outside it, so a localizer that itself calls
        // displayName() does not lock the same mutex twice.
        const std::lock_guard lock{localizerMutex};
        localizer = installedLocalizer;
    }
    if (localizer) {
        return localizer(found->titleKey, found->fallbackTitle);
    }
    return std::string(found->fallbackTitle);
}

bool ProfileName::isDefault() const {
    // Without a preset list no name is the default, not even "default".
    return !presets_.empty() && rawValue_ == defaultRawValue;
}

bool ProfileName::isCustom() const {
    return preset() == nullptr;
}

namespace profile_name_presets {
// The spans view arrays that live for the whole program, so callers may keep them.
std::span<const ProfileNamePreset> Headset::presets() {
    return headsetPresets;
}
std::span<const ProfileNamePreset> TamberMouse::presets() {
    return tamberMousePresets;
}
std::span<const ProfileNamePreset> CorvaneMouse::presets() {
    return corvaneMousePresets;
}
std::span<const ProfileNamePreset> PallixKeyboard::presets() {
    return pallixKeyboardPresets;
}
}  // namespace profile_name_presets

}  // namespace quorvel
