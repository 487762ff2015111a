#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "Utils/DeviceType.h"

namespace quorvel {

// What one headset line gives the shared headset screens. The screens (container, pages, cards,
// features view model) exist once; a line is data. A new line provides:
//   1. one `constexpr HeadsetScreenTraits` record (below): names, ranges, conversions, EQ
//      defaults, title and resource names, and its page table;
//   2. its page-group enumeration with a FeatureGroupTraits specialisation that reads the page
//      table (see Corvane/HCV_Screens.h);
//   3. `profileFields`: &headsetProfileFieldsOf<ItsProfile> (HeadsetProfileFields.h);
//   4. its own cards, if any (touch editors, spatial audio), made by `makeLineCard` and reloaded
//      by `reloadLineCards`, both given the features view model, and its named colours
//      (`registerColors`, names "c_<prefix>...");
//   5. its page list (makeFeaturePageConfigs over its groups with makeHeadsetPage) and the
//      registration of its detail screen with the screen factory.
// Everything not named here is shared by every line and must stay so.

class FeatureCardViewModel;
class HeadsetFeaturesViewModel;
class HeadsetProfileFields;

// The cards a headset page can show, in the names of the features view model's fields.
enum class HeadsetCard : std::uint8_t {
    safeHearing,
    volume,
    voiceEQ,
    hearYourself,
    micLevel,
    testMic,
    soundEQLevels,
    soundEQs,
    touchActions,
    touchControls,
    dongleFirmware,
    headsetFirmware,
    // The spatial-audio switch with its modes, and its nine levels (the Pallix line).
    spatialAudio,
    spatialAudioLevels,
    // The environmental noise cancelling (ENC) of the microphone: off or highest.
    envNoiseCanceling,
};

// What moving the ENC card's slider does on a line.
enum class HeadsetENCCardAction : std::uint8_t {
    // Only the slider moves.
    none,
    // The card keeps the level; nothing is stored or sent.
    keepLevel,
    // The level goes into the profile's `enc` and to the headset.
    storeAndSend,
};

// What a page does beyond showing its cards.
enum class HeadsetPageKind : std::uint8_t {
    audio,
    microphone,
    // Refreshes the touch-action card on touch-control answers (codes 16 and 17).
    touches,
    // Follows the EQ mode the headset reports (code 20) and, where the line has it, the firmware
    // lock.
    eq,
    firmware,
};

// One page of a line's detail screen, in page order: its kind, the two images of its button
// and its cards from top to bottom.
struct HeadsetPageLayout {
    HeadsetPageKind kind;
    std::string_view normalIcon;
    std::string_view selectedIcon;
    std::span<const HeadsetCard> cards;
};

// A slider's range and where it starts.
struct HeadsetSliderRange {
    std::int64_t lower;
    std::int64_t upper;
    std::int64_t start;
};

// Where the EQ levels card shows its reset button.
enum class HeadsetEQResetPlace : std::uint8_t {
    // At the end of the card's title row.
    titleRow,
    // Centred under the bands: 40 high, 12 above the card's lower edge, the bands ending 76 above
    // it.
    underBands,
};

// The line's sound-EQ modes as the Sound EQs card lists them, top to bottom (raw values of the
// sound-EQ type: 0 gaming, 1 music, 2 custom).
using HeadsetEQModeList = std::array<std::uint8_t, 3>;

struct HeadsetScreenTraits {
    HeadsetSubtype line;
    // Log tag of the line's cards ("HCV") and prefix of its notifications ("hcv_").
    std::string_view shortName;
    std::string_view notificationPrefix;
    // Where the device card finds the detail screen.
    std::string_view storyboard;
    std::string_view containerIdentifier;

    // The scales below start as the ones most lines share (the Corvane headset's); a line sets
    // only those where its headset differs.

    // Mic level: the slider value is the headset's value.
    HeadsetSliderRange micLevel{50, 255, 50};
    // Hear yourself: the headset's volume is `hearYourselfBase` minus the slider value; the
    // slider's lower end is the "Hear Yourself Off" mark.
    HeadsetSliderRange hearYourself{5, 25, 25};
    std::int64_t hearYourselfBase = 30;
    // Width of the voice-EQ card: 408 rather than 388, since the voice EQ marks ("No Change")
    // need the room in every language.
    double voiceEQWidth = 408;

    // The nine EQ band sliders: range, the value of a band that has none (also the reset value
    // and a new profile's custom bands).
    std::int64_t eqBandLower = -20;
    std::int64_t eqBandUpper = 0;
    std::int64_t eqBandDefault = -7;
    // The EQ levels card's reset button: its place and the named colour of its border.
    HeadsetEQResetPlace eqResetPlace = HeadsetEQResetPlace::titleRow;
    std::string_view eqResetBorderColor = "c_eq_reset_border";
    // First payload byte of the custom bands sent by the Custom button (band edits send 0).
    std::uint8_t customButtonFirstByte;
    HeadsetEQModeList eqModes;
    // The title of the gaming mode: its text id and English text ("Gaming"; the two-button lines
    // say "Voice", under an id of their own).
    std::string_view gamingTitleKey;
    std::string_view gamingTitle;
    // Whether headset firmware "1.0.2.2" locks the EQ cards.
    bool firmwareEQLock;
    // What the ENC card does with the level its slider sets.
    HeadsetENCCardAction encCard = HeadsetENCCardAction::none;

    // The line's pages, in the order of its page-group enumeration.
    std::span<const HeadsetPageLayout> pages;

    // The line's profile fields (profile class and the fields every headset profile has).
    const HeadsetProfileFields& (*profileFields)();
    // The line's own cards: made on first use (none for a card the line does not have) and
    // loaded from the profile after the shared cards.
    std::shared_ptr<FeatureCardViewModel> (*makeLineCard)(HeadsetCard card,
                                                          HeadsetFeaturesViewModel& features);
    void (*reloadLineCards)(HeadsetFeaturesViewModel& features);
    // Registers the line's named colours ("c_hcv_..."); run before any of its cards draws.
    void (*registerColors)();
    // What the touches page does once a button editor stored a changed assignment (none: the
    // card sent it itself).
    void (*controlsDidChange)(HeadsetFeaturesViewModel& features) = nullptr;
};

}  // namespace quorvel
