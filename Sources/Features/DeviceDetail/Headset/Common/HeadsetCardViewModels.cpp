/*
 * Carries the values of the headset cards between their sliders or buttons, the current profile
 * and the device. A change made on a card is clamped or checked, stored in the profile if the
 * features model can be reached, and then sent through the card's link; the volume card goes to
 * the system volume instead. The two equalizer cards work together: choosing a type on one loads
 * the bands and the editable state of the other. Where profile and device use different forms of a
 * value, the conversion happens just before sending.
 */
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViewModels.h"

#include <algorithm>
#include <array>

#include "Common/UIKit/Localization.h"
#include "Features/Common/Core/SystemVolumeManager.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViews.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturesViewModel.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetMicOpenCheck.h"
#include "Utils/Console.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

// Modes 0 and 1 are the fixed gaming and music curves; this is the one mode whose bands can be
// edited, and also the highest that selectType accepts.
constexpr std::uint8_t customMode = 2;
// First payload byte of a preset choice and of edited custom bands.
constexpr std::uint8_t presetFirstByte = 1;
constexpr std::uint8_t bandEditFirstByte = 0;

// A card without a title shows the suffix alone, with no leading space.
QString withOffSuffix(const std::optional<QString>& title, const char* key) {
    const QString suffix = L(key, "Off");
    return title ? *title + QLatin1Char(' ') + suffix : suffix;
}

// Going through the unsigned type keeps the low eight bits of negative values too: -1 becomes 255,
// and 300 becomes 44.
std::uint8_t lowByte(std::int64_t value) {
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) & 0xFFU);
}

// The product is formed in 64 bits and clamped before narrowing: -15 becomes -1500, while 400
// would give 40000 and is held at 32767.
std::int16_t hundredfold(std::int64_t value) {
    // Every value reaching here lies within a slider's range; the clamp keeps a damaged one
    // from wrapping around.
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(value * 100, INT16_MIN, INT16_MAX));
}

}  // namespace

// A model can exist without a card, and a card without a body, so each is tested before use.
void redrawCard(const FeatureCardViewModel& model) {
    if (FeatureCardView* card = model.cardView.data()) {
        card->updateTitle();
        if (FeatureCardContentView* body = card->contentView()) {
            body->reload();
        }
    }
}

// The kinds follow the slider order of the voice card, bass, mids, highs; any number above 1
// counts as highs.
QString voiceEQKindTitle(std::uint8_t kind) {
    switch (kind) {
        case 0:
            return L("headset_voice_eq_kind_bass", "Bass");
        case 1:
            return L("headset_voice_eq_kind_mids", "Mids");
        default:
            return L("headset_voice_eq_kind_highs", "Highs");
    }
}

// Levels count downwards in steps of 15: level 0 is 0 and level 2 is -30.
std::int64_t voiceEQLevelValue(std::uint8_t level) {
    return static_cast<std::int64_t>(level) * -15;
}

QString soundEQModeTitle(const HeadsetScreenTraits& traits, std::uint8_t mode) {
    switch (mode) {
        case 0:
            // The string copies give L terminated text and live until the call has returned.
            return L(std::string(traits.gamingTitleKey).c_str(),
                     std::string(traits.gamingTitle).c_str());
        case 1:
            return L("headset_preset_eq_music", "Music");
        default:
            return L("headset_eq_mode_custom", "Custom");
    }
}

// Both tables share one order, so an index picks the text and the key of the same band. An index
// past the end gives an empty title.
QString soundEQBandTitle(std::size_t band) {
    static constexpr std::array<const char*, 9> texts{"32", "64", "125", "500", "1k",
                                                      "2k", "4k", "8k",  "16k"};
    static constexpr std::array<const char*, 9> keys{
        "headset_eq_segment_32",  "headset_eq_segment_64", "headset_eq_segment_125",
        "headset_eq_segment_500", "headset_eq_segment_1k", "headset_eq_segment_2k",
        "headset_eq_segment_4k",  "headset_eq_segment_8k", "headset_eq_segment_16k"};
    return band < texts.size() ? L(keys[band], texts[band]) : QString();
}

std::string lineColorName(const HeadsetScreenTraits& traits, std::string_view suffix) {
    return "c_" + std::string(traits.notificationPrefix) + std::string(suffix);
}

// Each band takes two bytes, the hundredfold value as 16-bit two's complement with the low byte
// first. Band 3 becomes 300, or 2C 01; band -3 becomes -300, or D4 FE.
Bytes soundEQBandBytes(const std::vector<std::int64_t>& bands) {
    Bytes bytes;
    bytes.reserve(bands.size() * 2);
    for (const std::int64_t band : bands) {
        const auto value = static_cast<std::uint16_t>(hundredfold(band));
        bytes.push_back(static_cast<std::uint8_t>(value & 0xFFU));
        bytes.push_back(static_cast<std::uint8_t>(value >> 8U));
    }
    return bytes;
}

// MARK: Safe Hearing

HeadsetSafeHearingViewModel::HeadsetSafeHearingViewModel(
    const std::shared_ptr<FeaturesViewModel>& features, std::optional<QString> cardTitleText,
    HeadsetCardLink link)
    : FeatureCardSingleSliderViewModel(features, std::move(cardTitleText)),
      link_(std::move(link)) {}

// The slider runs against the levels: position 0 is level 2 (db85), position 1 is level 1 (db95)
// and position 2 is level 0 (non). Any other position gives no level, which also keeps the name
// lookup in applySliderValue within its table.
std::optional<std::uint8_t> HeadsetSafeHearingViewModel::levelFor(std::int64_t position) {
    if (position < 0 || position > 2) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(2 - position);
}

void HeadsetSafeHearingViewModel::applySliderValue() {
    const auto level = levelFor(content->value);
    if (!level) {
        return;
    }
    static constexpr std::array<const char*, 3> names{"non", "db95", "db85"};
    writeStandardOutputLine(std::string("syncValuesToDevice value = ") + names[*level]);
    // The profile is updated only if the features model can be reached; the device gets the level
    // either way.
    if (const auto features = headsetFeatures(*this)) {
        features->storeProfileValues([&](auto& values) { values.safeHearingLevel = *level; });
    }
    link_.device->SendSafeHearingSetCMD(*level);
}

FeatureCardContentViewClass HeadsetSafeHearingViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<HeadsetSafeHearingView>();
}

std::optional<QString> HeadsetSafeHearingViewModel::cardTitle() const {
    if (isTitleDimmed()) {
        return withOffSuffix(title, "headset_feature_safe_hearing_title_suffix_off");
    }
    return title;
}

// An invalid position yields an empty optional, which differs from level 0, so it does not show as
// off.
bool HeadsetSafeHearingViewModel::isTitleDimmed() const {
    return levelFor(content->value) == std::optional<std::uint8_t>(0);
}

// MARK: Volume

HeadsetVolumeViewModel::HeadsetVolumeViewModel(const std::shared_ptr<FeaturesViewModel>& features,
                                               std::optional<QString> cardTitleText)
    : FeatureCardSingleSliderViewModel(features, std::move(cardTitleText)) {}

// The first known system volume is kept and returned from then on, until an update or the slider
// replaces it. While none is known nothing is kept, so the next call asks again.
HeadsetVolumeViewModel::Volume HeadsetVolumeViewModel::value() {
    if (!value_) {
        if (const std::optional<int> known = SystemVolumeManager::shared().knownVolume()) {
            value_ = Volume{Volume::Kind::value, *known};
        }
    }
    return value_.value_or(Volume{});
}

void HeadsetVolumeViewModel::updateFromSystemVolume() {
    const SystemVolumeManager& manager = SystemVolumeManager::shared();
    content->disableMode = !manager.isAvailable();
    // Without a sound output the card keeps the volume it showed. One opened since takes the last
    // volume the application knew, and with none known it shows no volume: never a silence that
    // nobody set.
    if (content->disableMode && value_) {
        return;
    }
    // This point is reached with an output present, or without one when the card has no volume
    // yet. An unknown volume leaves both the kept value and the slider untouched.
    const std::optional<int> volume = manager.knownVolume();
    if (!volume) {
        return;
    }
    value_ = Volume{Volume::Kind::value, *volume};
    content->value = *volume;
}

// The kept value is set along with the system volume, so value() reports the new volume without
// asking the manager again.
void HeadsetVolumeViewModel::applySliderValue() {
    if (content->disableMode) {
        return;
    }
    const int volume = static_cast<int>(content->valueRange.clamp(content->value));
    value_ = Volume{Volume::Kind::value, volume};
    SystemVolumeManager::shared().setSystemVolume(volume);
}

// No reason is given while the slider works; the same flag dims the title.
std::optional<QString> HeadsetVolumeViewModel::unavailableReason() const {
    if (!content->disableMode) {
        return std::nullopt;
    }
    return L("headset_volume_no_sound_server", "No sound server is running.");
}

bool HeadsetVolumeViewModel::isTitleDimmed() const {
    return content->disableMode;
}

FeatureCardContentViewClass HeadsetVolumeViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<HeadsetVolumeView>();
}

// MARK: Mic level

HeadsetMicLevelViewModel::HeadsetMicLevelViewModel(
    const std::shared_ptr<FeaturesViewModel>& features, std::optional<QString> cardTitleText,
    HeadsetCardLink link)
    : FeatureCardSingleSliderViewModel(features, std::move(cardTitleText)),
      link_(std::move(link)) {}

// The profile keeps the full clamped number, while the device gets its low byte.
void HeadsetMicLevelViewModel::applySliderValue() {
    const std::int64_t value = content->valueRange.clamp(content->value);
    if (const auto features = headsetFeatures(*this)) {
        features->storeProfileValues([&](auto& values) { values.micVolume = value; });
    }
    link_.device->SendMicVolumeSetCMD(lowByte(value));
}

FeatureCardContentViewClass HeadsetMicLevelViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<HeadsetMicLevelView>();
}

// MARK: Hear yourself

HeadsetHearYourselfViewModel::HeadsetHearYourselfViewModel(
    const std::shared_ptr<FeaturesViewModel>& features, std::optional<QString> cardTitleText,
    HeadsetCardLink link)
    : FeatureCardSingleSliderViewModel(features, std::move(cardTitleText)),
      link_(std::move(link)) {}

HeadsetHearYourselfViewModel::~HeadsetHearYourselfViewModel() = default;

// The slider is mirrored around the line's base before storing and sending: with a base of 10, for
// example, position 3 would become 7. A check of whether the microphone is open follows, and its
// answer decides between switching the function on and reporting a closed microphone.
void HeadsetHearYourselfViewModel::applySliderValue() {
    const std::int64_t volume =
        link_.traits->hearYourselfBase - content->valueRange.clamp(content->value);
    const auto features = headsetFeatures(*this);
    if (features) {
        features->storeProfileValues([&](auto& values) { values.hearYourselfVolume = volume; });
    }
    link_.device->SendHearYourselfVolumeSetCMD(lowByte(volume));

    RunLoop& loop = features ? features->runLoop() : mainRunLoop();
    auto check = std::make_shared<HeadsetMicOpenCheck>(link_.device, loop);
    // The check is added before it starts, so its entry is there to be removed even if the answer
    // comes at once. The list also keeps a share of it after this method returns, and quick slider
    // changes can leave several checks in it.
    checks_.push_back(check);
    // The callback holds the check weakly, since a strong reference would make the check own
    // itself. It uses this model directly, so it must not run once the model is gone.
    check->start([this, weakCheck = std::weak_ptr(check)](bool open) {
        if (open) {
            link_.device->SendHearYourselfStatusSetCMD(1, HEAR_YOURSELF_STATUS_OPEN_DURATION);
        } else if (onMicClosed) {
            onMicClosed();
        }
        // Removing the entry comes last because it may drop the final share of the check whose
        // callback is running. Other pending checks stay.
        std::erase_if(checks_, [&](const auto& held) { return held == weakCheck.lock(); });
    });
}

FeatureCardContentViewClass HeadsetHearYourselfViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<HeadsetHearYourselfView>();
}

// Compares the slider position, not the mirrored volume that is stored and sent.
bool HeadsetHearYourselfViewModel::isOff() const {
    return content->value == link_.traits->hearYourself.lower;
}

std::optional<QString> HeadsetHearYourselfViewModel::cardTitle() const {
    return isOff() ? withOffSuffix(title, "headset_feature_hear_yourself_suffix_off") : title;
}

bool HeadsetHearYourselfViewModel::isTitleDimmed() const {
    return isOff();
}

// MARK: Voice EQ

HeadsetVoiceEQViewModel::HeadsetVoiceEQViewModel(const std::shared_ptr<FeaturesViewModel>& features,
                                                 std::optional<QString> cardTitleText,
                                                 HeadsetCardLink link)
    : FeatureCardMultiSliderViewModel(features, std::move(cardTitleText)), link_(std::move(link)) {}

// Fills the sliders without storing or sending anything. The values are assigned by position, so a
// card that does not have exactly three sliders is left alone.
void HeadsetVoiceEQViewModel::setLevels(std::int64_t bass, std::int64_t mids, std::int64_t highs) {
    if (contents.size() != 3) {
        return;
    }
    contents[0]->value = bass;
    contents[1]->value = mids;
    contents[2]->value = highs;
}

void HeadsetVoiceEQViewModel::applySliderValues() {
    if (contents.size() != 3) {
        return;
    }
    const std::int64_t bass = contents[0]->valueRange.clamp(contents[0]->value);
    const std::int64_t mids = contents[1]->valueRange.clamp(contents[1]->value);
    const std::int64_t highs = contents[2]->valueRange.clamp(contents[2]->value);
    if (const auto features = headsetFeatures(*this)) {
        features->storeProfileValues([&](auto& values) {
            values.bass = bass;
            values.mids = mids;
            values.highs = highs;
        });
    }
    // The profile holds the plain slider values, but the device expects them hundredfold: -15 is
    // sent as -1500.
    link_.device->SendVoiceEQSetCMD(hundredfold(bass), hundredfold(mids), hundredfold(highs));
}

FeatureCardContentViewClass HeadsetVoiceEQViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<HeadsetVoiceEQView>();
}

// MARK: EQ levels

HeadsetSoundEQLevelsViewModel::HeadsetSoundEQLevelsViewModel(
    const std::shared_ptr<FeaturesViewModel>& features, std::optional<QString> cardTitleText,
    HeadsetCardLink link)
    : FeatureCardMultiSliderViewModel(features, std::move(cardTitleText)), link_(std::move(link)) {}

// Loads the sliders for a mode without storing or sending. The passed values count only in custom
// mode, where missing ones are replaced by the line's default in every band; mode 0 takes the
// gaming curve and any remaining mode the music curve.
void HeadsetSoundEQLevelsViewModel::setMode(
    std::uint8_t mode, const std::optional<std::vector<std::int64_t>>& values) {
    mode_ = mode;
    std::vector<std::int64_t> bands;
    if (mode == customMode) {
        bands =
            values.value_or(std::vector<std::int64_t>(eqBandCount, link_.traits->eqBandDefault));
    } else {
        bands = mode == 0 ? std::vector<std::int64_t>(gamingEQCurve.begin(), gamingEQCurve.end())
                          : std::vector<std::int64_t>(musicEQCurve.begin(), musicEQCurve.end());
    }
    // The number of sliders and bands may differ: surplus sliders get the default, and surplus
    // bands are ignored.
    for (std::size_t index = 0; index < contents.size(); ++index) {
        contents[index]->value = index < bands.size() ? bands[index] : link_.traits->eqBandDefault;
    }
    // The sliders are locked or released before the redraw, so the body is drawn with the state of
    // the new mode.
    updateDisableMode();
    redrawCard(*this);
}

bool HeadsetSoundEQLevelsViewModel::isEditable() const {
    return mode() == customMode && !firmwareLocked;
}

void HeadsetSoundEQLevelsViewModel::updateDisableMode() {
    const bool inert = !isEditable();
    for (const SilderContentPtr& content : contents) {
        content->disableMode = inert;
    }
}

// Ignored for presets and while the firmware lock is set, so a preset cannot overwrite the stored
// custom bands. The bands are clamped one by one and then normalized as a set; the normalized set
// is what gets stored and sent. Without a features model the clamped bands go out as they are.
void HeadsetSoundEQLevelsViewModel::applySliderValues() {
    if (!isEditable()) {
        return;
    }
    std::vector<std::int64_t> bands;
    for (const SilderContentPtr& content : contents) {
        bands.push_back(content->valueRange.clamp(content->value));
    }
    const auto features = headsetFeatures(*this);
    if (features) {
        bands = features->normalizedBands(bands);
        features->storeProfileValues([&](auto& values) { values.eqCustomData = bands; });
    }
    std::string line;
    for (const std::int64_t band : bands) {
        // Joins the bands with commas, such as 0,3,-2.
        line += (line.empty() ? "" : ",") + std::to_string(band);
    }
    writeStandardOutputLine(line);
    link_.device->SendSoundEQSetCMD(bandEditFirstByte, customMode, soundEQBandBytes(bands));
}

// A reset takes the same path as a slider change, so the defaults replace the custom bands in the
// profile and on the device as well.
void HeadsetSoundEQLevelsViewModel::resetToDefault() {
    if (!isEditable()) {
        return;
    }
    for (const SilderContentPtr& content : contents) {
        content->value = link_.traits->eqBandDefault;
    }
    applySliderValues();
    updateDisableMode();
}

FeatureCardContentViewClass HeadsetSoundEQLevelsViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<HeadsetSoundEQLevelsView>();
}

std::optional<QString> HeadsetSoundEQLevelsViewModel::cardTitle() const {
    return soundEQModeTitle(*link_.traits, mode());
}

// MARK: Sound EQs

HeadsetSoundEQsViewModel::HeadsetSoundEQsViewModel(
    const std::shared_ptr<FeaturesViewModel>& features, std::optional<QString> cardTitleText,
    HeadsetCardLink link)
    : FeatureCardViewModel(features, std::move(cardTitleText)), link_(std::move(link)) {}

// The choice shows on this card even when the features model cannot be reached, but then neither
// the levels card nor the device is told.
void HeadsetSoundEQsViewModel::selectType(std::uint8_t mode) {
    if (!buttonsEnabled() || mode > customMode) {
        return;
    }
    value = mode;
    redrawCard(*this);
    const auto features = headsetFeatures(*this);
    if (!features) {
        return;
    }
    const auto levels = features->soundEQLevels();
    if (mode == customMode) {
        const auto values = features->profileValues();
        // The levels card first shows the bands as stored; sendCustomEQ then normalizes, stores
        // and sends them. Without profile values both fall back to the line's default bands.
        levels->setMode(mode, values ? std::optional(values->eqCustomData) : std::nullopt);
        sendCustomEQ();
        return;
    }
    levels->setMode(mode, std::nullopt);
    // A preset is sent by its number alone, with no band data.
    link_.device->SendSoundEQSetCMD(presetFirstByte, mode, std::nullopt);
}

void HeadsetSoundEQsViewModel::sendCustomEQ() {
    const auto features = headsetFeatures(*this);
    if (!features) {
        return;
    }
    const auto values = features->profileValues();
    const std::vector<std::int64_t> bands = features->normalizedBands(
        values ? values->eqCustomData
               : std::vector<std::int64_t>(eqBandCount, link_.traits->eqBandDefault));
    // The normalized bands are written back so that the profile holds what the device receives.
    features->storeProfileValues([&](auto& stored) { stored.eqCustomData = bands; });
    // The first byte comes from the line's traits here, whereas an edit on the levels card sends
    // bandEditFirstByte.
    link_.device->SendSoundEQSetCMD(link_.traits->customButtonFirstByte, customMode,
                                    soundEQBandBytes(bands));
}

FeatureCardContentViewClass HeadsetSoundEQsViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<HeadsetSoundEQsView>();
}

}  // namespace quorvel
