/*
 * Holds the state behind two spatial-audio cards, one for the switch and modes and one for the
 * level sliders, and moves it to and from one profile record. Loading copies the record into the
 * view models, edits change only those copies, and each model's store() writes back just its own
 * part. The switch is held by both models but written by the mode card alone, so the two copies
 * have to be kept in step. Free functions turn stored numbers into modes and modes into titles and
 * option lists.
 */
#include "Features/DeviceDetail/Headset/Pallix/Common/HPX_SpatialAudioViewModels.h"

#include <array>

#include "Common/UIKit/Localization.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViewModels.h"

namespace quorvel {
namespace {

constexpr std::int64_t kLevelMin = -12;
constexpr std::int64_t kLevelMax = 12;

// Compares the number with the listed modes instead of casting it, so an unknown number can't
// become an enum value without a name. For stereo, whose modes are 0 to 3, a raw 4 matches nothing
// and gives an empty result.
template <typename Mode>
std::optional<Mode> modeFromRaw(std::int64_t raw) {
    for (const Mode mode : allCasesOf(Mode{})) {
        if (static_cast<std::int64_t>(mode) == raw) {
            return mode;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<HPX_DTSSoundModeEnum> dtsSoundModeFromRaw(std::int64_t raw) {
    return modeFromRaw<HPX_DTSSoundModeEnum>(raw);
}

std::optional<HPX_DTSStereoModeEnum> dtsStereoModeFromRaw(std::int64_t raw) {
    return modeFromRaw<HPX_DTSStereoModeEnum>(raw);
}

QString title(HPX_DTSSoundModeEnum mode) {
    using M = HPX_DTSSoundModeEnum;
    switch (mode) {
        case M::Off:
            return {};
        case M::gaming1:
            return L("hpx_dts_sound_mode_gaming1", "Gaming 1");
        case M::gaming2:
            return L("hpx_dts_sound_mode_gaming2", "Gaming 2");
        case M::gaming3:
            return L("hpx_dts_sound_mode_gaming3", "Gaming 3");
        case M::music:
            return L("hpx_dts_sound_mode_music", "Music");
        case M::moviesAndTV:
            return L("hpx_dts_sound_mode_movies_tv", "Movies and TV");
        case M::voice:
            return L("hpx_dts_sound_mode_voice", "Voice");
    }
    // Reached only if the enum holds a number that is none of its named modes; it then reads as
    // untitled, like Off.
    return {};
}

QString title(HPX_DTSStereoModeEnum mode) {
    using M = HPX_DTSStereoModeEnum;
    switch (mode) {
        case M::Off:
            return {};
        case M::front:
            return L("hpx_dts_stereo_mode_front", "Front");
        case M::wide:
            return L("hpx_dts_stereo_mode_wide", "Wide");
        case M::traditional:
            return L("hpx_dts_stereo_mode_traditional", "Traditional");
    }
    return {};
}

QString title(HPX_SpatialAudioOptionsGroup group) {
    return group == HPX_SpatialAudioOptionsGroup::soundMode
               ? L("hpx_dts_option_sound", "Surround Sound Modes")
               : L("hpx_dts_option_stereo", "DTS Super Stereo Mode");
}

// Off is left out because it means that nothing is chosen in the group, so it has no title to
// show.
std::vector<HPX_SpatialAudioOption> options(HPX_SpatialAudioOptionsGroup group) {
    std::vector<HPX_SpatialAudioOption> offered;
    if (group == HPX_SpatialAudioOptionsGroup::soundMode) {
        for (const HPX_DTSSoundModeEnum mode : allCasesOf(HPX_DTSSoundModeEnum{})) {
            if (mode != HPX_DTSSoundModeEnum::Off) {
                offered.push_back(HPX_SpatialAudioOption::ofSound(mode));
            }
        }
    } else {
        for (const HPX_DTSStereoModeEnum mode : allCasesOf(HPX_DTSStereoModeEnum{})) {
            if (mode != HPX_DTSStereoModeEnum::Off) {
                offered.push_back(HPX_SpatialAudioOption::ofStereo(mode));
            }
        }
    }
    return offered;
}

QString title(const HPX_SpatialAudioOption& option) {
    return option.group == HPX_SpatialAudioOptionsGroup::soundMode ? title(option.sound)
                                                                   : title(option.stereo);
}

HPX_SpatialAudioViewModel::HPX_SpatialAudioViewModel(
    const std::shared_ptr<FeaturesViewModel>& features)
    : FeatureCardViewModel(features, L("hpx_feature_card_title_spatial_audio", "Spatial Audio")) {
    size = {284, 560};
    contentEdge = QMarginsF(25, 0, 25, 0);
}

// A number that names no mode becomes Off here, and a later store() writes that Off over it in the
// profile.
void HPX_SpatialAudioViewModel::load(const HPX_SpatialAudioProfile& dts) {
    on = dts.isOn;
    sound = dtsSoundModeFromRaw(dts.sound).value_or(HPX_DTSSoundModeEnum::Off);
    stereo = dtsStereoModeFromRaw(dts.stereo).value_or(HPX_DTSStereoModeEnum::Off);
}

// Only the option's own group changes: picking a stereo mode keeps the sound mode. Nothing reaches
// the profile until store() is called.
void HPX_SpatialAudioViewModel::select(const HPX_SpatialAudioOption& option) {
    if (option.group == HPX_SpatialAudioOptionsGroup::soundMode) {
        sound = option.sound;
    } else {
        stereo = option.stereo;
    }
}

// Compares only the field of the option's group. The other field is Off in options built by
// ofSound and ofStereo, so comparing both would miss a match whenever each group has a mode
// chosen.
bool HPX_SpatialAudioViewModel::isSelected(const HPX_SpatialAudioOption& option) const {
    return option.group == HPX_SpatialAudioOptionsGroup::soundMode ? option.sound == sound
                                                                   : option.stereo == stereo;
}

// Leaves the record's levels alone, since the sliders' model stores those.
bool HPX_SpatialAudioViewModel::store() const {
    return changeCardProfile<HPX_Profile>(*this, saveProfile, [this](HPX_Profile& profile) {
        profile.dts.isOn = on;
        profile.dts.sound = static_cast<std::int64_t>(sound);
        profile.dts.stereo = static_cast<std::int64_t>(stereo);
    });
}

HPX_SpatialAudioLevelsViewModel::HPX_SpatialAudioLevelsViewModel(
    const std::shared_ptr<FeaturesViewModel>& features)
    : FeatureCardMultiSliderViewModel(features, QString()) {
    size = {940, 560};
    contentEdge = QMarginsF(20, 0, 20, 0);
    showArrow = false;
    // Sliders are added in band order, and load() and levels() rely on that: slider i belongs to
    // entry i of the stored levels.
    for (std::size_t band = 0; band < bandCount; ++band) {
        auto slider = std::make_shared<SilderContent>(0, soundEQBandTitle(band),
                                                      SliderValueRange{kLevelMin, kLevelMax});
        contents.push_back(slider);
    }
    // Only the first slider carries the Louder and Quieter presets, at 12 and -12. Taking the
    // front element needs at least one band.
    SilderContent& first = *contents.front();
    first.presetValuesOnLeft = true;
    first.presetValues.emplace_back(kLevelMax, L("headset_sound_eq_louder_level", "Louder"), true);
    first.presetValues.emplace_back(kLevelMin, L("headset_sound_eq_quieter_level", "Quieter"),
                                    true);
    // The switch is still off at this point, so the sliders start disabled until load() brings a
    // record that is on.
    applyOnState();
}

void HPX_SpatialAudioLevelsViewModel::load(const HPX_SpatialAudioProfile& dts) {
    isOn = dts.isOn;
    // The stored list may have another length than the sliders. With seven stored levels, the
    // sliders at index 7 and 8 get 0; entries past the last slider are ignored.
    for (std::size_t index = 0; index < contents.size(); ++index) {
        contents[index]->value = index < dts.levels.size() ? dts.levels[index] : 0;
    }
    applyOnState();
}

// Has to run after each change of isOn, because the sliders keep their own flag and don't follow
// the switch by themselves.
void HPX_SpatialAudioLevelsViewModel::applyOnState() {
    for (const SilderContentPtr& content : contents) {
        content->disableMode = !isOn;
    }
}

std::vector<std::int64_t> HPX_SpatialAudioLevelsViewModel::levels() const {
    std::vector<std::int64_t> values;
    for (const SilderContentPtr& content : contents) {
        values.push_back(content->value);
    }
    return values;
}

void HPX_SpatialAudioLevelsViewModel::resetLevels() {
    for (const SilderContentPtr& content : contents) {
        content->value = 0;
    }
}

// Replaces the whole stored list, so a shorter one grows to one entry per slider. The switch isn't
// written here, as the mode card's store() does that.
bool HPX_SpatialAudioLevelsViewModel::store() const {
    return changeCardProfile<HPX_Profile>(
        *this, saveProfile,
        [values = levels()](HPX_Profile& profile) { profile.dts.levels = values; });
}

// Loading both from the same record keeps their two copies of the switch equal.
void reloadSpatialAudio(const HPX_SpatialAudioProfile& dts, HPX_SpatialAudioViewModel& card,
                        HPX_SpatialAudioLevelsViewModel& levels) {
    card.load(dts);
    levels.load(dts);
}

}  // namespace quorvel
