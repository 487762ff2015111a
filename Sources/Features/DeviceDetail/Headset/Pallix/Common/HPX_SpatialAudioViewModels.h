#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "Features/DeviceDetail/Base/FeatureCardViewModel.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/ProfileSaving.h"
#include "Features/Manager/Profiles/Headset/Pallix/HPX_Profile.h"

namespace quorvel {

// None for a stored value outside the modes (sound 0...6, stereo 0...3).
std::optional<HPX_DTSSoundModeEnum> dtsSoundModeFromRaw(std::int64_t raw);
std::optional<HPX_DTSStereoModeEnum> dtsStereoModeFromRaw(std::int64_t raw);
// The title of a mode; Off has none (an empty text).
QString title(HPX_DTSSoundModeEnum mode);
QString title(HPX_DTSStereoModeEnum mode);

class HPX_SpatialAudioLevelsViewModel;

enum class HPX_SpatialAudioOptionsGroup { soundMode, stereoMode };

// One choice of the spatial-audio card: a surround sound mode or a super stereo mode.
struct HPX_SpatialAudioOption {
    HPX_SpatialAudioOptionsGroup group = HPX_SpatialAudioOptionsGroup::soundMode;
    HPX_DTSSoundModeEnum sound = HPX_DTSSoundModeEnum::Off;
    HPX_DTSStereoModeEnum stereo = HPX_DTSStereoModeEnum::Off;

    static HPX_SpatialAudioOption ofSound(HPX_DTSSoundModeEnum mode) {
        return {HPX_SpatialAudioOptionsGroup::soundMode, mode, HPX_DTSStereoModeEnum::Off};
    }
    static HPX_SpatialAudioOption ofStereo(HPX_DTSStereoModeEnum mode) {
        return {HPX_SpatialAudioOptionsGroup::stereoMode, HPX_DTSSoundModeEnum::Off, mode};
    }
    friend bool operator==(const HPX_SpatialAudioOption&, const HPX_SpatialAudioOption&) = default;
};

QString title(HPX_SpatialAudioOptionsGroup group);
// The options a group offers, in mode order; Off is never offered.
std::vector<HPX_SpatialAudioOption> options(HPX_SpatialAudioOptionsGroup group);
QString title(const HPX_SpatialAudioOption& option);

// The spatial-audio card: the switch and the chosen modes. It lives in the profile's spatial-audio
// record only; nothing of it goes to the headset.
class HPX_SpatialAudioViewModel final : public FeatureCardViewModel {
  public:
    explicit HPX_SpatialAudioViewModel(const std::shared_ptr<FeaturesViewModel>& features);

    bool on = false;
    HPX_DTSSoundModeEnum sound = HPX_DTSSoundModeEnum::Off;
    HPX_DTSStereoModeEnum stereo = HPX_DTSStereoModeEnum::Off;
    // Saves the profile after a change; none saves through the profile managers.
    ProfileSaver saveProfile;
    // The level sliders that the switch turns on and off with it.
    std::weak_ptr<HPX_SpatialAudioLevelsViewModel> levelsCard;

    FeatureCardContentViewClass contentViewClass() const override;

    // Takes the stored settings; a stored mode outside the modes reads as Off.
    void load(const HPX_SpatialAudioProfile& dts);
    void select(const HPX_SpatialAudioOption& option);
    // Whether an option is the chosen one of its group.
    bool isSelected(const HPX_SpatialAudioOption& option) const;
    // Writes the switch and the modes into the profile and saves it; false (nothing stored) when
    // there is no Pallix profile.
    bool store() const;
};

// The nine spatial-audio level sliders, taken and stored in the profile's spatial-audio record;
// they take input only while spatial audio is on.
class HPX_SpatialAudioLevelsViewModel final : public FeatureCardMultiSliderViewModel {
  public:
    static constexpr std::size_t bandCount = 9;

    explicit HPX_SpatialAudioLevelsViewModel(const std::shared_ptr<FeaturesViewModel>& features);

    bool isOn = false;
    ProfileSaver saveProfile;

    FeatureCardContentViewClass contentViewClass() const override;

    // Takes the stored switch and levels (0 for a level the record lacks).
    void load(const HPX_SpatialAudioProfile& dts);
    // Shows every slider as taking input or not, as `isOn` says.
    void applyOnState();
    std::vector<std::int64_t> levels() const;
    // Every slider back to 0.
    void resetLevels();
    // Writes the levels into the profile and saves it; false when there is no Pallix profile.
    bool store() const;
};

// Fills both spatial-audio cards from the stored settings.
void reloadSpatialAudio(const HPX_SpatialAudioProfile& dts, HPX_SpatialAudioViewModel& card,
                        HPX_SpatialAudioLevelsViewModel& levels);

}  // namespace quorvel
