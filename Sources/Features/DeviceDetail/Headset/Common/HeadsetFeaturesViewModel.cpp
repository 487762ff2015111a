/*
 * Moves values between three places: the stored profile, the EQ mode the headset reports, and the
 * sliders of the cards, which makeCard() builds on demand. create() fixes the order: copy the
 * record, clamp the profile, save it if it changed, then load the cards. Cards can be made only
 * once a shared_ptr owns the model, because makeCard() calls shared_from_this(). Profile fields
 * are handled as a copied set of values that is read, changed, written back and then saved by
 * saveProfile(). While recordBeforeRepair_ is set, the first save also puts the original record
 * aside.
 */
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturesViewModel.h"

#include <algorithm>

#include "Common/UIKit/Localization.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViewModels.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetNoiseCanceling.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetVoiceTestMic.h"
#include "Features/Manager/Profiles/ProfileManagerBase.h"
#include "Features/Manager/Profiles/ProfileManagersManager.h"
#include "Ports/AudioRecorder.h"
#include "Ports/RunLoop.h"
#include "Utils/AppLanguage.h"
#include "Utils/Console.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

// Voice-EQ sliders: level 2 (quieter) up to level 0 (louder).
constexpr std::uint8_t voiceEQQuieter = 2;
constexpr std::uint8_t voiceEQNoChange = 1;
constexpr std::uint8_t voiceEQLouder = 0;

SilderContentPtr makeSlider(std::int64_t lower, std::int64_t upper, std::int64_t start) {
    return std::make_shared<SilderContent>(start, std::nullopt, SliderValueRange{lower, upper});
}

void addPreset(SilderContent& content, std::int64_t value, const char* key, const char* text) {
    content.presetValues.emplace_back(value, L(key, text), true);
}

void setSingleSlider(FeatureCardSingleSliderViewModel& card, std::int64_t lower, std::int64_t upper,
                     std::int64_t start) {
    card.content->valueRange = {lower, upper};
    card.content->value = start;
}

// Gives null for a missing card and for a card of another class than Card. reloadFromProfile() and
// reloadSoundEQ() use the accessors' results unchecked, which holds because makeCard() builds
// exactly the expected class for each of those cards. Changing the class in one of its cases means
// changing the accessor too.
template <typename Card>
std::shared_ptr<Card> typed(const FeatureCardViewModelPtr& card) {
    return std::dynamic_pointer_cast<Card>(card);
}

}  // namespace

// Failures end in the log and are not passed back, since the saver returns nothing. A caller such
// as storeProfileValues() therefore reports success even when the manager is absent or refuses the
// profile. This saver looks the manager up in the shared registry, whatever registry the model was
// given.
HeadsetProfileSaver profileManagersSaver() {
    return [](const ProfilePtr& profile) {
        if (!profile) {
            return;
        }
        ProfileManagerBase* manager = ProfileManagersManager::shared().manager(*profile);
        if (manager == nullptr) {
            logError("No profile manager for the profile's device type");
            return;
        }
        if (const auto problem = manager->upsert(profile)) {
            logError("The profile could not be stored");
        }
    };
}

std::shared_ptr<HeadsetFeaturesViewModel> HeadsetFeaturesViewModel::create(
    const HeadsetScreenTraits& traits, ProfilePtr profile, Services services) {
    if (traits.registerColors != nullptr) {
        traits.registerColors();
    }
    auto model = std::make_shared<HeadsetFeaturesViewModel>(Passkey{}, traits, std::move(profile),
                                                            std::move(services));
    // Whatever is stored while the screen opens is a repair (this normalisation, or a line's
    // cards mending a value they cannot show): the record as it was goes aside first.
    if (model->profile_) {
        // The copy has to be taken before normalizeProfile(), which writes the clamped values into
        // this same profile object.
        model->recordBeforeRepair_ = model->profile_->toJson();
    }
    if (model->normalizeProfile()) {
        logInfo("A damaged stored profile was brought into range");
        model->saveProfile();
    }
    // Clamping comes before this load because some values, such as the hear-yourself volume, go
    // into their slider here without a range check.
    model->reloadFromProfile();
    // Ends the opening phase. Left set, the copy would be put aside by the first ordinary save of
    // a user's change, as if that save were a repair.
    model->recordBeforeRepair_.reset();
    return model;
}

// The traits are kept by reference, and their address is handed on to the cards, so they must
// outlive the model and its cards. An empty saver or device is replaced by the default one; the
// audio and registry pointers may stay null and are resolved where they are used. No card may be
// made in here, as shared_from_this() does not work before construction ends.
HeadsetFeaturesViewModel::HeadsetFeaturesViewModel(Passkey, const HeadsetScreenTraits& traits,
                                                   ProfilePtr profile, Services services)
    : traits_(traits), profile_(std::move(profile)), services_(std::move(services)) {
    if (!services_.saveProfile) {
        services_.saveProfile = profileManagersSaver();
    }
    if (!services_.device) {
        services_.device = sharedHeadsetScreenDevice(traits_.line);
    }
}

HeadsetFeaturesViewModel::~HeadsetFeaturesViewModel() = default;

RunLoop& HeadsetFeaturesViewModel::runLoop() const {
    return services_.runLoop != nullptr ? *services_.runLoop : mainRunLoop();
}

ProfileManagersManager& HeadsetFeaturesViewModel::profileManagers() const {
    return services_.profileManagers != nullptr ? *services_.profileManagers
                                                : ProfileManagersManager::shared();
}

// A card enters the map only after makeCard() has returned, so code that builds a card must not
// ask for that same card, or it would recurse without end. A null result is not kept: a card the
// line lacks is looked for again at each call.
FeatureCardViewModelPtr HeadsetFeaturesViewModel::card(HeadsetCard which) {
    const auto found = cards_.find(which);
    if (found != cards_.end()) {
        return found->second;
    }
    FeatureCardViewModelPtr made = makeCard(which);
    if (made) {
        cards_.emplace(which, made);
    }
    return made;
}

std::shared_ptr<HeadsetSafeHearingViewModel> HeadsetFeaturesViewModel::safeHearing() {
    return typed<HeadsetSafeHearingViewModel>(card(HeadsetCard::safeHearing));
}
std::shared_ptr<HeadsetVolumeViewModel> HeadsetFeaturesViewModel::volume() {
    return typed<HeadsetVolumeViewModel>(card(HeadsetCard::volume));
}
std::shared_ptr<HeadsetVoiceEQViewModel> HeadsetFeaturesViewModel::voiceEQ() {
    return typed<HeadsetVoiceEQViewModel>(card(HeadsetCard::voiceEQ));
}
std::shared_ptr<HeadsetHearYourselfViewModel> HeadsetFeaturesViewModel::hearYourself() {
    return typed<HeadsetHearYourselfViewModel>(card(HeadsetCard::hearYourself));
}
std::shared_ptr<HeadsetMicLevelViewModel> HeadsetFeaturesViewModel::micLevel() {
    return typed<HeadsetMicLevelViewModel>(card(HeadsetCard::micLevel));
}
std::shared_ptr<HeadsetVoiceENCViewModel> HeadsetFeaturesViewModel::envNoiseCanceling() {
    return typed<HeadsetVoiceENCViewModel>(card(HeadsetCard::envNoiseCanceling));
}
std::shared_ptr<HeadsetSoundEQLevelsViewModel> HeadsetFeaturesViewModel::soundEQLevels() {
    return typed<HeadsetSoundEQLevelsViewModel>(card(HeadsetCard::soundEQLevels));
}
std::shared_ptr<HeadsetSoundEQsViewModel> HeadsetFeaturesViewModel::soundEQs() {
    return typed<HeadsetSoundEQsViewModel>(card(HeadsetCard::soundEQs));
}

// Builds a card with its range, marks and a starting value; reloadFromProfile() and
// reloadSoundEQ() later replace the starting values of the cards they cover. Cards that are not
// named in a case go to the line's own maker, so a new shared card needs its case here.
FeatureCardViewModelPtr HeadsetFeaturesViewModel::makeCard(HeadsetCard which) {
    const auto self = shared_from_this();
    const HeadsetCardLink link{&traits_, services_.device};
    switch (which) {
        case HeadsetCard::safeHearing: {
            auto card = std::make_shared<HeadsetSafeHearingViewModel>(
                self, L("headset_feature_card_title_safe_hearing", "Safe Hearing"), link);
            // The slider runs opposite to the stored level: position 2 is no limit and is stored
            // as 0, position 0 is the 85dB limit and is stored as 2.
            setSingleSlider(*card, 0, 2, 2);
            card->content->showDash = true;
            card->content->inverseTrackColor = true;
            addPreset(*card->content, 2, "headset_safe_hearing_no_limit", "No Volume Limit");
            addPreset(*card->content, 1, "headset_safe_hearing_limit_95dB", "95dB Limit");
            addPreset(*card->content, 0, "headset_safe_hearing_limit_85dB", "85dB Limit");
            return card;
        }
        case HeadsetCard::volume: {
            auto card = std::make_shared<HeadsetVolumeViewModel>(
                self, L("headset_feature_card_title_volume", "Volume"));
            // This card has no profile field behind it, and reloadFromProfile() leaves it alone.
            // Its position comes from the card's own value and then from the system volume.
            setSingleSlider(*card, 0, 100, card->value().numeric());
            addPreset(*card->content, 100, "headset_volume_max_level", "Max Volume");
            addPreset(*card->content, 0, "headset_volume_min_level", "Min Volume");
            card->updateFromSystemVolume();
            return card;
        }
        case HeadsetCard::micLevel: {
            auto card = std::make_shared<HeadsetMicLevelViewModel>(
                self, L("headset_feature_card_title_mic_level", "Mic Level"), link);
            const HeadsetSliderRange& range = traits_.micLevel;
            card->size = {246, 560};
            card->contentEdge.setLeft(30);
            setSingleSlider(*card, range.lower, range.upper, range.start);
            addPreset(*card->content, range.upper, "headset_mic_loudest_level", "Loudest");
            addPreset(*card->content, range.lower, "headset_mic_quietest_level", "Quietest");
            return card;
        }
        case HeadsetCard::hearYourself: {
            auto card = std::make_shared<HeadsetHearYourselfViewModel>(
                self, L("headset_feature_card_title_hear_yourself", "Hear Yourself"), link);
            const HeadsetSliderRange& range = traits_.hearYourself;
            // Room for the whole title beside the comment button, and for the longest mark.
            card->size = {290, 560};
            card->contentEdge.setLeft(30);
            card->showCommentsBtn = true;
            setSingleSlider(*card, range.lower, range.upper, range.start);
            addPreset(*card->content, range.upper, "headset_hear_yourself_loudest_level",
                      "Loudest");
            addPreset(*card->content, range.lower, "headset_hear_yourself_off_level",
                      "Hear Yourself Off");
            return card;
        }
        case HeadsetCard::envNoiseCanceling: {
            using ENC = HeadsetVoiceENCViewModel;
            auto card =
                std::make_shared<ENC>(self, L("hrd_feature_card_title_enc", "ENC Level"), link);
            card->size = {266, 560};
            // The slider stands where it stands on the microphone page's other cards.
            card->contentEdge.setLeft(30);
            setSingleSlider(*card, ENC::levelOff, ENC::levelHighest, ENC::levelHighest);
            addPreset(*card->content, ENC::levelHighest, "headset_ENC_strongest_level", "Highest");
            addPreset(*card->content, ENC::levelOff, "headset_ENC_off", "Off");
            return card;
        }
        case HeadsetCard::voiceEQ: {
            auto card = std::make_shared<HeadsetVoiceEQViewModel>(
                self, L("headset_feature_card_title_voice_eq", "Your Voice EQ"), link);
            card->size = {traits_.voiceEQWidth, 560};
            card->contentEdge.setLeft(42);
            // The order of the three sliders matters: bass, mids, highs, the order in which
            // reloadFromProfile() hands the levels to setLevels(). The last one is the highs
            // slider, and it alone carries the marks, which fit all three because they share one
            // range.
            for (std::uint8_t kind = 0; kind < 3; ++kind) {
                auto slider =
                    makeSlider(voiceEQLevelValue(voiceEQQuieter), voiceEQLevelValue(voiceEQLouder),
                               voiceEQLevelValue(voiceEQNoChange));
                slider->title = voiceEQKindTitle(kind);
                card->contents.push_back(slider);
            }
            SilderContent& highs = *card->contents.back();
            highs.showDash = true;
            addPreset(highs, voiceEQLevelValue(voiceEQLouder), "headset_voice_eq_louder_level",
                      "Louder");
            addPreset(highs, voiceEQLevelValue(voiceEQNoChange), "headset_voice_eq_nochange_level",
                      "No Change");
            addPreset(highs, voiceEQLevelValue(voiceEQQuieter), "headset_voice_eq_quieter_level",
                      "Quieter");
            return card;
        }
        case HeadsetCard::soundEQLevels: {
            auto card = std::make_shared<HeadsetSoundEQLevelsViewModel>(
                self, L("headset_feature_card_title_sound_eq_levels", "EQ Levels"), link);
            card->size = {960, 560};
            // The band titles keep clear of the card's lower edge; a reset under the bands keeps
            // them clear of it itself.
            const bool resetUnderBands = traits_.eqResetPlace == HeadsetEQResetPlace::underBands;
            card->contentEdge = QMarginsF(20, 80, 20, resetUnderBands ? 0 : 24);
            for (std::size_t band = 0; band < eqBandCount; ++band) {
                auto slider =
                    makeSlider(traits_.eqBandLower, traits_.eqBandUpper, traits_.eqBandDefault);
                slider->title = soundEQBandTitle(band);
                card->contents.push_back(slider);
            }
            // Until the headset reports its mode the card is headed with the first mode: its
            // bands show that mode's curve, not the line's flat custom default.
            const std::vector<std::int64_t> bands = bandValues(card->mode());
            for (std::size_t band = 0; band < eqBandCount && band < bands.size(); ++band) {
                card->contents[band]->value = bands[band];
            }
            SilderContent& first = *card->contents.front();
            first.presetValuesOnLeft = true;
            addPreset(first, traits_.eqBandUpper, "headset_sound_eq_louder_level", "Louder");
            addPreset(first, traits_.eqBandLower, "headset_sound_eq_quieter_level", "Quieter");
            return card;
        }
        case HeadsetCard::soundEQs: {
            auto card = std::make_shared<HeadsetSoundEQsViewModel>(
                self, L("headset_feature_card_title_sound_EQs", "Sound EQs"), link);
            card->size = {260, 560};
            card->contentEdge.setLeft(44);
            card->list.assign(traits_.eqModes.begin(), traits_.eqModes.end());
            // Until the headset reports its mode, the buttons select the mode the levels card
            // shows: the two cards never disagree.
            card->value = soundEQLevels()->mode();
            return card;
        }
        case HeadsetCard::testMic:
            return std::make_shared<HeadsetVoiceTestMicViewModel>(
                self, link,
                services_.audio != nullptr ? services_.audio : installedAudioRecorder());
        default:
            // Null here means that the line has no such card, and card() passes that on to its
            // caller.
            return traits_.makeLineCard != nullptr ? traits_.makeLineCard(which, *this) : nullptr;
    }
}

// Clamps a copy of the fields and writes it back only when something differs, so an intact profile
// is neither rewritten nor saved. A profile of another line is left untouched and counts as
// unchanged. A newly clamped field must also join the comparison below, or its repair is lost when
// it is the only change.
bool HeadsetFeaturesViewModel::normalizeProfile() {
    auto values = profileValues();
    if (!values) {
        return false;
    }
    const HeadsetProfileFields::Values before = *values;
    values->safeHearingLevel = std::clamp<std::int64_t>(values->safeHearingLevel, 0, 2);
    values->micVolume =
        std::clamp(values->micVolume, traits_.micLevel.lower, traits_.micLevel.upper);
    // The stored volume is base minus a slider value.
    values->hearYourselfVolume = std::clamp(values->hearYourselfVolume,
                                            traits_.hearYourselfBase - traits_.hearYourself.upper,
                                            traits_.hearYourselfBase - traits_.hearYourself.lower);
    // The profile keeps slider values for the voice EQ, not the level numbers 0 to 2. The quieter
    // level has the higher number but gives the lower bound, and std::clamp needs its bounds in
    // that order.
    const auto voiceLower = voiceEQLevelValue(voiceEQQuieter);
    const auto voiceUpper = voiceEQLevelValue(voiceEQLouder);
    values->bass = std::clamp(values->bass, voiceLower, voiceUpper);
    values->mids = std::clamp(values->mids, voiceLower, voiceUpper);
    values->highs = std::clamp(values->highs, voiceLower, voiceUpper);
    values->eqCustomData = normalizedBands(values->eqCustomData);
    // A profile without this level stays without it; reloadFromProfile() takes the absence as the
    // sign that there is no such card to load.
    if (values->enc) {
        values->enc = std::clamp(*values->enc, HeadsetVoiceENCViewModel::levelOff,
                                 HeadsetVoiceENCViewModel::levelHighest);
    }
    const bool changed = before.safeHearingLevel != values->safeHearingLevel ||
                         before.micVolume != values->micVolume ||
                         before.hearYourselfVolume != values->hearYourselfVolume ||
                         before.bass != values->bass || before.mids != values->mids ||
                         before.highs != values->highs ||
                         before.eqCustomData != values->eqCustomData || before.enc != values->enc;
    if (changed) {
        traits_.profileFields().write(profile_, *values);
    }
    return changed;
}

// May run again after opening, when the profile is no longer freshly clamped, so some values are
// checked against their range and a card keeps its previous value if the check fails. With a
// profile of another line only the profile part is skipped: the line's own cards and the EQ cards
// are still refreshed.
void HeadsetFeaturesViewModel::reloadFromProfile() {
    const auto values = profileValues();
    if (values) {
        if (values->safeHearingLevel >= 0 && values->safeHearingLevel <= 2) {
            // Turns the stored level into the slider position: stored 0 gives 2, no limit, and
            // stored 2 gives 0, the 85dB limit.
            safeHearing()->content->value = 2 - values->safeHearingLevel;
        }
        writeStandardOutputLine("Mic Level: " + std::to_string(values->micVolume));
        if (auto mic = micLevel(); mic->content->valueRange.contains(values->micVolume)) {
            mic->content->value = values->micVolume;
        }
        voiceEQ()->setLevels(values->bass, values->mids, values->highs);
        // Stored volume and slider run in opposite directions around the base. With a base of 100
        // and a slider from 0 to 20, for example, the stored range is 80 to 100, and a stored 85
        // puts the slider at 15.
        hearYourself()->content->value = traits_.hearYourselfBase - values->hearYourselfVolume;
        // Only a line whose profile keeps the level has the card to load it into.
        if (values->enc) {
            if (auto enc = envNoiseCanceling(); enc->content->valueRange.contains(*values->enc)) {
                enc->content->value = *values->enc;
            }
        }
    } else {
        logError("The detail screen's profile is not of its headset line");
    }
    if (traits_.reloadLineCards != nullptr) {
        traits_.reloadLineCards(*this);
    }
    reloadSoundEQ(services_.device ? services_.device->soundEQData() : nullptr);
}

// Leaves both EQ cards as they are when the record is unusable, so they go on agreeing with each
// other. Otherwise mode, bands and buttons change together: for mode 1 the levels card takes the
// music curve, its first band at -8, and the buttons select 1.
void HeadsetFeaturesViewModel::reloadSoundEQ(const HeadsetRecordPtr<HeadsetSoundEQData>& record) {
    if (!record || !record->soundEQType || *record->soundEQType > 2) {
        return;
    }
    const std::uint8_t mode = *record->soundEQType;
    auto levels = soundEQLevels();
    levels->setModeOnly(mode);
    const std::vector<std::int64_t> bands = bandValues(mode);
    for (std::size_t index = 0; index < levels->contents.size(); ++index) {
        // Custom bands come from the profile as stored and may be fewer than the sliders; the
        // remaining sliders take the line's default instead of keeping values of the previous
        // mode.
        levels->contents[index]->value =
            index < bands.size() ? bands[index] : traits_.eqBandDefault;
    }
    levels->updateDisableMode();
    soundEQs()->value = mode;
}

// Every mode other than 0 and 1 is treated as custom, even one above 2, so a caller has to reject
// unknown modes itself, as reloadSoundEQ() does. The custom bands are returned unclamped and in
// their stored number; a profile of another line gives a flat default curve.
std::vector<std::int64_t> HeadsetFeaturesViewModel::bandValues(std::uint8_t mode) const {
    switch (mode) {
        case 0:
            return {gamingEQCurve.begin(), gamingEQCurve.end()};
        case 1:
            return {musicEQCurve.begin(), musicEQCurve.end()};
        default: {
            const auto values = profileValues();
            return values ? values->eqCustomData
                          : std::vector<std::int64_t>(eqBandCount, traits_.eqBandDefault);
        }
    }
}

// Starts from nine default bands and overlays what is given: three bands leave six at the default,
// and a tenth is dropped. An empty list therefore becomes a flat curve.
std::vector<std::int64_t> HeadsetFeaturesViewModel::normalizedBands(
    const std::vector<std::int64_t>& bands) const {
    std::vector<std::int64_t> nine(eqBandCount, traits_.eqBandDefault);
    for (std::size_t index = 0; index < eqBandCount && index < bands.size(); ++index) {
        nine[index] = std::clamp(bands[index], traits_.eqBandLower, traits_.eqBandUpper);
    }
    return nine;
}

std::optional<HeadsetProfileFields::Values> HeadsetFeaturesViewModel::profileValues() const {
    return traits_.profileFields().read(profile_);
}

// The change works on a copy, which is then written back and saved even if nothing differs.
// Nothing is clamped here, so the change itself must keep each value within the line's range. True
// means that the profile was written and handed to the saver, not that storing succeeded.
bool HeadsetFeaturesViewModel::storeProfileValues(
    const std::function<void(HeadsetProfileFields::Values&)>& change) {
    auto values = profileValues();
    if (!values) {
        return false;
    }
    change(*values);
    traits_.profileFields().write(profile_, *values);
    saveProfile();
    return true;
}

// Putting the old record aside comes before the save, which replaces what is stored. The copy is
// dropped after its first use, so a second repair during the same opening does not put a
// half-repaired record aside. A missing manager is logged but does not stop the save.
void HeadsetFeaturesViewModel::saveProfile() {
    if (!profile_ || !services_.saveProfile) {
        return;
    }
    if (recordBeforeRepair_) {
        if (ProfileManagerBase* manager = profileManagers().manager(*profile_)) {
            manager->keepRecordAside(*recordBeforeRepair_);
        } else {
            logError("No profile manager keeps the damaged profile before it is repaired");
        }
        recordBeforeRepair_.reset();
    }
    services_.saveProfile(profile_);
}

// The card refers back to its model only weakly, since the model owns the cards and a strong
// reference would keep both alive forever. Callers must check for null, which also results when
// the model is of another class.
HeadsetFeaturesViewModelPtr headsetFeatures(const FeatureCardViewModel& card) {
    return std::dynamic_pointer_cast<HeadsetFeaturesViewModel>(card.featuresVM.lock());
}

}  // namespace quorvel
