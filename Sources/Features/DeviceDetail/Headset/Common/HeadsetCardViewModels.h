#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Features/DeviceDetail/Base/FeatureCardViewModel.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenDevice.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenTraits.h"

namespace quorvel {

class HeadsetMicOpenCheck;

// What every headset card holds besides its features view model: the line, and the device its
// commands go to (kept by the card, so a card still sends once its features view model is gone).
struct HeadsetCardLink {
    const HeadsetScreenTraits* traits = nullptr;
    HeadsetScreenDevicePtr device;
};

// Redraws the card of a card model, when it has one: its title and its body.
void redrawCard(const FeatureCardViewModel& model);

// The localized bottom title of a voice-EQ slider: 0 bass, 1 mids, anything else highs.
QString voiceEQKindTitle(std::uint8_t kind);
// The value of a voice-EQ level mark: 0 louder (0), 1 no change (-15), 2 quieter (-30).
std::int64_t voiceEQLevelValue(std::uint8_t level);
// The localized name of a sound-EQ mode on `traits`' line.
QString soundEQModeTitle(const HeadsetScreenTraits& traits, std::uint8_t mode);
// The bottom title of an EQ band slider ("32" ... "16k"); empty for any other band.
QString soundEQBandTitle(std::size_t band);

// Safe Hearing: three positions, position = 2 - level (0 no limit, 1 95 dB, 2 85 dB).
class HeadsetSafeHearingViewModel final : public FeatureCardSingleSliderViewModel {
  public:
    HeadsetSafeHearingViewModel(const std::shared_ptr<FeaturesViewModel>& features,
                                std::optional<QString> cardTitleText, HeadsetCardLink link);

    // The level of a slider position; none outside 0...2.
    static std::optional<std::uint8_t> levelFor(std::int64_t position);
    // Stores the level of the slider's position and sends it; nothing for a position without one.
    void applySliderValue();

    FeatureCardContentViewClass contentViewClass() const override;
    std::optional<QString> cardTitle() const override;
    bool isTitleDimmed() const override;

  private:
    HeadsetCardLink link_;
};

// Volume: mirrors and sets the computer's output volume; nothing goes to the headset. Without a
// sound output to read (no sound server) the slider takes no input and the card says why, until
// the output is back.
class HeadsetVolumeViewModel final : public FeatureCardSingleSliderViewModel {
  public:
    // The card's value: a number, or the ends of the scale.
    struct Volume {
        enum class Kind { value, max, min };
        Kind kind = Kind::value;
        int number = 0;
        int numeric() const { return kind == Kind::max ? 100 : (kind == Kind::min ? 0 : number); }
    };

    HeadsetVolumeViewModel(const std::shared_ptr<FeaturesViewModel>& features,
                           std::optional<QString> cardTitleText);

    // Read from the system volume on first use; 0 while no volume was ever known.
    Volume value();
    // Whether the card has a volume to show: false while no volume was ever known.
    bool isValueKnown() const { return value_.has_value(); }
    // The system volume changed, or its output came or went: the card follows.
    void updateFromSystemVolume();
    // The user moved the slider: the system volume follows.
    void applySliderValue();
    // Why the slider takes no input; none while there is a sound output.
    std::optional<QString> unavailableReason() const;

    FeatureCardContentViewClass contentViewClass() const override;
    bool isTitleDimmed() const override;

  private:
    std::optional<Volume> value_;
};

// Mic level: the slider value is the headset's value.
class HeadsetMicLevelViewModel final : public FeatureCardSingleSliderViewModel {
  public:
    HeadsetMicLevelViewModel(const std::shared_ptr<FeaturesViewModel>& features,
                             std::optional<QString> cardTitleText, HeadsetCardLink link);
    void applySliderValue();
    FeatureCardContentViewClass contentViewClass() const override;

  private:
    HeadsetCardLink link_;
};

// Hear yourself: the headset's volume is the line's base minus the slider value. Every change
// also checks the microphone: open, hear yourself is switched on for 30 s; closed or unknown,
// `onMicClosed` shows the tip.
class HeadsetHearYourselfViewModel final : public FeatureCardSingleSliderViewModel {
  public:
    static constexpr std::uint16_t HEAR_YOURSELF_STATUS_OPEN_DURATION = 30;

    HeadsetHearYourselfViewModel(const std::shared_ptr<FeaturesViewModel>& features,
                                 std::optional<QString> cardTitleText, HeadsetCardLink link);
    ~HeadsetHearYourselfViewModel() override;

    void applySliderValue();
    std::function<void()> onMicClosed;

    FeatureCardContentViewClass contentViewClass() const override;
    std::optional<QString> cardTitle() const override;
    bool isTitleDimmed() const override;

  private:
    bool isOff() const;

    HeadsetCardLink link_;
    std::vector<std::shared_ptr<HeadsetMicOpenCheck>> checks_;
};

// Voice EQ: bass, mids and highs, each -30...0; the headset takes each times 100.
class HeadsetVoiceEQViewModel final : public FeatureCardMultiSliderViewModel {
  public:
    HeadsetVoiceEQViewModel(const std::shared_ptr<FeaturesViewModel>& features,
                            std::optional<QString> cardTitleText, HeadsetCardLink link);

    // Sets the three sliders; nothing unless the card has exactly three.
    void setLevels(std::int64_t bass, std::int64_t mids, std::int64_t highs);
    void applySliderValues();
    FeatureCardContentViewClass contentViewClass() const override;

  private:
    HeadsetCardLink link_;
};

// EQ Levels: the nine bands of the selected mode, editable in custom mode only, never while the
// headset's firmware locks the EQ.
class HeadsetSoundEQLevelsViewModel final : public FeatureCardMultiSliderViewModel {
  public:
    HeadsetSoundEQLevelsViewModel(const std::shared_ptr<FeaturesViewModel>& features,
                                  std::optional<QString> cardTitleText, HeadsetCardLink link);

    std::uint8_t mode() const { return mode_.value_or(0); }
    // Sets the mode and its band values (custom: `values`, or the line's default), then
    // redraws the card when it shows.
    void setMode(std::uint8_t mode, const std::optional<std::vector<std::int64_t>>& values);
    // The mode alone, with the bands given by the caller.
    void setModeOnly(std::uint8_t mode) { mode_ = mode; }

    // The firmware lock, decided by the EQ page at each build of its cards and kept across every
    // refresh of the card until the next build.
    bool firmwareLocked = false;
    bool isEditable() const;
    // Makes the sliders inert unless the card is editable.
    void updateDisableMode();

    // A band was edited: stores and sends the nine bands (custom mode, unlocked).
    void applySliderValues();
    // Puts every band back to the line's default, stores and sends (custom mode, unlocked).
    void resetToDefault();

    const HeadsetScreenTraits& traits() const { return *link_.traits; }

    FeatureCardContentViewClass contentViewClass() const override;
    std::optional<QString> cardTitle() const override;

  private:
    HeadsetCardLink link_;
    std::optional<std::uint8_t> mode_;
};

// Sound EQs: the mode buttons.
class HeadsetSoundEQsViewModel final : public FeatureCardViewModel {
  public:
    HeadsetSoundEQsViewModel(const std::shared_ptr<FeaturesViewModel>& features,
                             std::optional<QString> cardTitleText, HeadsetCardLink link);

    std::vector<std::uint8_t> list;
    std::uint8_t value = 0;
    // The firmware lock, decided by the EQ page at each build of its cards: a version record that
    // comes later takes effect at the next build, so buttons that look enabled also work.
    bool firmwareLocked = false;
    // Whether the buttons take taps (not under the firmware lock).
    bool buttonsEnabled() const { return !firmwareLocked; }
    const HeadsetScreenTraits& traits() const { return *link_.traits; }

    // The user chose `mode`: select it, configure the levels card and send.
    void selectType(std::uint8_t mode);
    // Stores the profile's custom bands (normalised) and sends them with the line's first byte.
    void sendCustomEQ();

    FeatureCardContentViewClass contentViewClass() const override;

  private:
    HeadsetCardLink link_;
};

// The name of a colour of the line: "c_<prefix><suffix>", as "c_hcv_sound_eq_mode_title_normal".
std::string lineColorName(const HeadsetScreenTraits& traits, std::string_view suffix);

// The bytes of band values on the wire: each times 100, as a signed 16-bit little-endian number.
Bytes soundEQBandBytes(const std::vector<std::int64_t>& bands);

}  // namespace quorvel
