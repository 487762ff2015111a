/*
 * Turns a profile's stored integers into headset commands for four headset lines. Each sync method
 * confirms the record's class before casting it and gives up, with nothing sent, when there is no
 * sender. A full push logs the raw values, sends the five value commands clamped to the line's
 * compile-time limits, and sends the controls last as checked key codes. Outside Corvane the
 * controls step is a method of its own, which repeats the checks because it can be called alone.
 */
#include "Features/Manager/Profiles/Headset/HeadsetProfileManagers.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Device/Headset/Common/HeadsetCMDDataConversions.h"
#include "Device/Headset/Common/HeadsetLineRegistry.h"
#include "Device/Headset/Corvane/HeadsetCorvaneCMDEnums.h"
#include "Device/Headset/Pallix/HeadsetPallixCMDEnums.h"
#include "Device/Headset/Pallix/HeadsetPallixCMDUtils.h"
#include "Device/Headset/Rondel3/HeadsetRondel3CMDEnums.h"
#include "Device/Headset/Rondel3/HeadsetRondel3CMDUtils.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

// byteIn caps upper limits with this, so its narrowing cast cannot wrap 256 to 0.
constexpr std::int64_t byteMax = 255;

// The ranges a line's headset takes, from the line's range enumerations; a value without a range
// enumeration is held to one byte.
struct HeadsetPushLimits {
    // Limits are in the units the profile stores, and both ends are allowed values. Each minimum
    // must not exceed its maximum, because std::clamp requires that.
    std::int64_t hearYourselfMin;
    std::int64_t hearYourselfMax;
    std::int64_t micMin;
    std::int64_t micMax;
    std::int64_t safeHearingMin;
    std::int64_t safeHearingMax;
    std::int64_t soundEQMin;
    std::int64_t soundEQMax;
    // In slider units like the limits around it; customEQBands scales it before sending.
    std::int16_t soundEQDefault;
    std::int64_t voiceEQMin;
    std::int64_t voiceEQMax;
};

// Evaluated at compile time, so a line whose enumerations lack one of these names fails to build
// instead of failing during a push.
template <HeadsetSubtype Line>
constexpr HeadsetPushLimits lineLimits() {
    using Enums = HeadsetLineEnums<Line>;
    // The value-initialised argument only selects the allCasesOf overload. The cases are searched
    // for their smallest and largest raw values, so their declared order does not matter.
    constexpr auto safeHearing = allCasesOf(typename Enums::SafeHearing{});
    return {
        .hearYourselfMin = Enums::hearYourselfMin,
        .hearYourselfMax = Enums::hearYourselfMax,
        .micMin = enumRawValue(Enums::MicLevelRange::min),
        .micMax = enumRawValue(Enums::MicLevelRange::max),
        .safeHearingMin = enumRawValue(*std::min_element(safeHearing.begin(), safeHearing.end())),
        .safeHearingMax = enumRawValue(*std::max_element(safeHearing.begin(), safeHearing.end())),
        .soundEQMin = enumRawValue(Enums::SoundEQRange::min),
        .soundEQMax = enumRawValue(Enums::SoundEQRange::max),
        .soundEQDefault = enumRawValue(Enums::SoundEQRange::defaultValue),
        .voiceEQMin = enumRawValue(Enums::YourVoiceEQRange::min),
        .voiceEQMax = enumRawValue(Enums::YourVoiceEQRange::max),
    };
}

// One constant per line with static storage, so the references pushLimits returns stay valid.
template <HeadsetSubtype Line>
constexpr HeadsetPushLimits pushLimitsOf = lineLimits<Line>();

// The record's type alone picks the overload; this is how the shared Pallix and Tamber template
// finds its line's limits.
const HeadsetPushLimits& pushLimits(const HPX_Profile& /*line*/) {
    return pushLimitsOf<HeadsetSubtype::pallix>;
}
const HeadsetPushLimits& pushLimits(const HTB_Profile& /*line*/) {
    return pushLimitsOf<HeadsetSubtype::tamber>;
}

// The exact length a stored custom EQ list must have to be sent.
constexpr std::size_t customEQBandCount =
    static_cast<std::size_t>(enumRawValue(HeadsetCMDSoundEQFrequencyEnum::count));
// Slider units to command units: 3 is sent as 300 and -3 as -300.
constexpr std::int64_t eqScale = 100;

// Both ends are inclusive, and low must not exceed high. With limits 0 and 10, a value of 12
// returns 10 and logs a warning, while 10 returns 10 silently.
std::int64_t clamped(std::string_view what, std::int64_t value, std::int64_t low,
                     std::int64_t high) {
    const std::int64_t result = std::clamp(value, low, high);
    if (result != value) {
        logWarning("Profile value " + std::string(what) + " " + std::to_string(value) +
                   " is outside " + std::to_string(low) + "..." + std::to_string(high) +
                   "; sent as " + std::to_string(result));
    }
    return result;
}

// Narrows the limits to 0...255 before clamping, so the cast keeps the value. With low -5 and high
// 300, a value of 280 becomes 255 and -3 becomes 0.
std::uint8_t byteIn(std::string_view what, std::int64_t value, std::int64_t low,
                    std::int64_t high) {
    return static_cast<std::uint8_t>(clamped(what, value, std::max<std::int64_t>(low, 0),
                                             std::min<std::int64_t>(high, byteMax)));
}

// Clamps before scaling, so the limits and the warning are in slider units. The limits must stay
// within -327...327 to fit 16 bits: 327 gives 32700, but 328 would give 32800, above the maximum
// of 32767.
std::int16_t eqWordIn(std::string_view what, std::int64_t value, std::int64_t low,
                      std::int64_t high) {
    return static_cast<std::int16_t>(clamped(what, value, low, high) * eqScale);
}

// A key code the line's touch-control enumeration does not know is sent as "no function".
template <typename KeyEnum>
std::uint8_t touchKey(std::int64_t value) {
    // The lookup is only a membership test; the byte sent is the stored number itself.
    if (enumFromRawValue<KeyEnum>(value)) {
        return static_cast<std::uint8_t>(value);
    }
    logWarning("Touch-control key " + std::to_string(value) + " is unknown; sent as none");
    return 0;
}

// The list is used whole or not at all. A wrong length, including an empty list, is not padded or
// cut, because a band is known only by its position.
Bytes customEQBands(const std::vector<std::int64_t>& bands, const HeadsetPushLimits& limits) {
    std::vector<std::int16_t> words;
    if (bands.size() == customEQBandCount) {
        for (const std::int64_t band : bands) {
            words.push_back(eqWordIn("custom EQ band", band, limits.soundEQMin, limits.soundEQMax));
        }
    } else {
        logWarning("Custom EQ with " + std::to_string(bands.size()) +
                   " bands; the line's default bands are sent");
        // Scaled here because the default does not pass through eqWordIn; a default of 2 would
        // make every word 200.
        words.assign(customEQBandCount, static_cast<std::int16_t>(limits.soundEQDefault * eqScale));
    }
    return HeadsetCMDDataConversions::int16ArrayToBytes(words);
}

// The values 1 and -2 give "[1, -2]", and an empty list gives "[]".
std::string listText(const std::vector<std::int64_t>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(values[i]);
    }
    return text + "]";
}

// Steps 2 to 7 of every line's push: the log line, then the five value commands in order.
template <typename Record>
void pushValues(const Record& profile, const std::string& controlsText,
                const HeadsetPushLimits& limits, HeadsetCommandSender& sender) {
    // Shows the values as stored, before clamping; a warning logged after it tells which value was
    // sent instead.
    logInfo("提交Profile到设备，参数: [\"HearYourself\": " +
            std::to_string(profile.hearYourselfVolume) +
            ", \"MicVolume\": " + std::to_string(profile.micVolume) +
            ", \"SafeHearingLevel\": " + std::to_string(profile.safeHearingLevel) +
            ", \"VoiceEQBass\": " + std::to_string(profile.bass) + ", \"VoiceEQMids\": " +
            std::to_string(profile.mids) + ", \"VoiceEQHighs\": " + std::to_string(profile.highs) +
            ", \"customEQs\": " + listText(profile.eqCustomData) +
            ", \"Controls\": " + controlsText + "]");
    // The profile is const and clamped values are not written back, so an out-of-range value is
    // warned about again at each push.
    sender.SendHearYourselfVolumeSetCMD(byteIn("hearYourselfVolume", profile.hearYourselfVolume,
                                               limits.hearYourselfMin, limits.hearYourselfMax));
    sender.SendMicVolumeSetCMD(
        byteIn("micVolume", profile.micVolume, limits.micMin, limits.micMax));
    sender.SendSafeHearingSetCMD(byteIn("safeHearingLevel", profile.safeHearingLevel,
                                        limits.safeHearingMin, limits.safeHearingMax));
    sender.SendSoundEQCustomSetCMD(customEQBands(profile.eqCustomData, limits));
    // C++ does not fix the order in which arguments are evaluated, so warnings for bass, mids and
    // highs may be logged in any order.
    sender.SendVoiceEQSetCMD(
        eqWordIn("bass", profile.bass, limits.voiceEQMin, limits.voiceEQMax),
        eqWordIn("mids", profile.mids, limits.voiceEQMin, limits.voiceEQMax),
        eqWordIn("highs", profile.highs, limits.voiceEQMin, limits.voiceEQMax));
}

// The -1 keeps the text on one line. The replace handler substitutes invalid UTF-8, for instance
// in a stored scene key, where the default handler would throw and end the push before its first
// command.
template <typename Controls>
std::string controlsText(const Controls& controls) {
    return profile_json::Codec<Controls>::encode(controls).dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Pallix and Tamber: the main button's taps on the multi-function set, the volume button's on the
// volume-knob set (no press-and-hold field on the main button, no twist on the volume button:
// both sent as "no function").
template <typename Controls>
void sendVolumeAndMainButtons(const Controls& controls, HeadsetCommandSender& sender) {
    using Key = HPX_CMDTouchControlKeyEnum;
    // Codes of both lines are checked against the Pallix enumeration and packed by the Pallix
    // builder, so a key added there is accepted for Tamber too.
    const std::uint8_t none = enumRawValue(Key::non);
    sender.enqueueSendCMD(HeadsetPallixCMDBuilderUtil::touchControlButtonMultiFunctionSetCMDSend(
        touchKey<Key>(controls.mainBtnTap1x), touchKey<Key>(controls.mainBtnTap2x),
        touchKey<Key>(controls.mainBtnTap3x), none));
    sender.enqueueSendCMD(HeadsetPallixCMDBuilderUtil::touchControlButtonVolumeKnobSetCMDSend(
        touchKey<Key>(controls.volBtnTap1x), touchKey<Key>(controls.volBtnTap2x),
        touchKey<Key>(controls.volBtnTap3x), touchKey<Key>(controls.volBtnPressHold), none));
}

}  // namespace

void HCV_ProfileManager::syncProfileToDevice(const Profile& profile) {
    // Must come before the static_cast, which does not check the class itself.
    if (!acceptsRecord(profile, "syncProfileToDevice")) {
        return;
    }
    const auto& record = static_cast<const HCV_Profile&>(profile);
    // An empty optional also compares unequal, so a record with no type or a non-headset type is
    // refused here too.
    if (record.headsetSubtype() != HeadsetSubtype::corvane) {
        logError("❌检查设备类型: profile " + record.id + " is of " + record.typeVal +
                 ", not the Corvane headset; nothing sent❌");
        return;
    }
    // sender() has already logged the reason when it returns null.
    HeadsetCommandSender* target = sender();
    if (target == nullptr) {
        return;
    }
    pushValues(record, controlsText(record.controls), pushLimitsOf<HeadsetSubtype::corvane>,
               *target);
    // With no controls stored, no default is substituted: the values have gone out, but no
    // touch-control command follows.
    if (record.controls.empty()) {
        return;
    }
    using Key = HCV_CMDTouchControlKeyEnum;
    // Only the first entry is sent.
    const HCV_ButtonControlsProfile& button = record.controls.front();
    target->SendTouchControlSetCMD(touchKey<Key>(button.tap1x), touchKey<Key>(button.tap2x),
                                   touchKey<Key>(button.tap3x));
}

template <typename Self, typename Record>
void VolumeAndMainButtonProfileManager<Self, Record>::syncProfileToDevice(const Profile& profile) {
    // The base class depends on the template parameters, so its members are found only through
    // this->.
    if (!this->acceptsRecord(profile, "syncProfileToDevice")) {
        return;
    }
    HeadsetCommandSender* target = this->sender();
    // Returning here also keeps the missing sender from being logged a second time by the controls
    // step.
    if (target == nullptr) {
        return;
    }
    const auto& record = static_cast<const Record&>(profile);
    pushValues(record, controlsText(record.controls), pushLimits(record), *target);
    // Kept after the values so that the controls are sent last, as in the other lines' pushes.
    syncTouchControlsToDevice(profile);
}

template <typename Self, typename Record>
void VolumeAndMainButtonProfileManager<Self, Record>::syncTouchControlsToDevice(
    const Profile& profile) {
    if (!this->acceptsRecord(profile, "syncTouchControlsToDevice")) {
        return;
    }
    // A copy of the stored "gaming" controls or the line's defaults, so key codes are sent even
    // when the profile stores none.
    const auto controls = gamingControls(static_cast<const Record&>(profile));
    // Logged only when there is a device manager to queue the frames.
    if (HeadsetCommandSender* target = this->sender()) {
        logInfo("send touch control cmd");
        sendVolumeAndMainButtons(controls, *target);
    }
}

// The member definitions are in this source file, so other translation units link against these
// instantiations. A further record type would also need pushLimits and gamingControls overloads.
template class VolumeAndMainButtonProfileManager<HPX_ProfileManager, HPX_Profile>;
template class VolumeAndMainButtonProfileManager<HTB_ProfileManager, HTB_Profile>;

void HRD_ProfileManager::syncProfileToDevice(const Profile& profile) {
    if (!acceptsRecord(profile, "syncProfileToDevice")) {
        return;
    }
    HeadsetCommandSender* target = sender();
    if (target == nullptr) {
        return;
    }
    const auto& record = static_cast<const HRD_Profile&>(profile);
    pushValues(record, controlsText(record.controls), pushLimitsOf<HeadsetSubtype::rondel3>,
               *target);
    syncTouchControlsToDevice(profile);
}

void HRD_ProfileManager::syncTouchControlsToDevice(const Profile& profile) {
    if (!acceptsRecord(profile, "syncTouchControlsToDevice")) {
        return;
    }
    const auto& record = static_cast<const HRD_Profile&>(profile);
    // Each scene falls back on its own: a profile storing only media controls is sent with the
    // default call controls, such as 9 for a single tap of the top button.
    const HRD_ButtonControlsProfile media = record.controlsFor(HRD_UsageScene::media);
    const HRD_ButtonControlsProfile call = record.controlsFor(HRD_UsageScene::call);
    HeadsetCommandSender* target = sender();
    if (target == nullptr) {
        return;
    }
    // Logged only when there is a device manager to queue the frames.
    logInfo("send touch control cmd");
    using Key = HRD_CMDTouchControlKeyEnum;
    // Triple clicks are fixed at 0 because the profile's controls have no triple-tap field.
    // Designated initialisers must follow the struct's declaration order.
    const HeadsetRondel3ButtonKeys top{.mediaClickKey = touchKey<Key>(media.topBtnTap1x),
                                       .mediaDoubleClickKey = touchKey<Key>(media.topBtnTap2x),
                                       .mediaTripleClickKey = 0,
                                       .mediaPressHold = touchKey<Key>(media.topBtnHold),
                                       .phoneClickKey = touchKey<Key>(call.topBtnTap1x),
                                       .phoneDoubleClickKey = touchKey<Key>(call.topBtnTap2x),
                                       .phoneTripleClickKey = 0,
                                       .phonePressHold = touchKey<Key>(call.topBtnHold)};
    // The power button's keys travel in the multi-function frame below.
    const HeadsetRondel3ButtonKeys power{.mediaClickKey = touchKey<Key>(media.powerBtnTap1x),
                                         .mediaDoubleClickKey = touchKey<Key>(media.powerBtnTap2x),
                                         .mediaTripleClickKey = 0,
                                         .mediaPressHold = touchKey<Key>(media.powerBtnHold),
                                         .phoneClickKey = touchKey<Key>(call.powerBtnTap1x),
                                         .phoneDoubleClickKey = touchKey<Key>(call.powerBtnTap2x),
                                         .phoneTripleClickKey = 0,
                                         .phonePressHold = touchKey<Key>(call.powerBtnHold)};
    // One frame carries tap and hold for plus and minus in both scenes, eight codes in all.
    const HeadsetRondel3VolumeButtonKeys rocker{
        .btnAddMediaClickKey = touchKey<Key>(media.volRockerPlusTap1x),
        .btnAddMediaPressHold = touchKey<Key>(media.volRockerPlusHold),
        .btnMinusMediaClickKey = touchKey<Key>(media.volRockerMinusTap1x),
        .btnMinusMediaPressHold = touchKey<Key>(media.volRockerMinusHold),
        .btnAddPhoneClickKey = touchKey<Key>(call.volRockerPlusTap1x),
        .btnAddPhonePressHold = touchKey<Key>(call.volRockerPlusHold),
        .btnMinusPhoneClickKey = touchKey<Key>(call.volRockerMinusTap1x),
        .btnMinusPhonePressHold = touchKey<Key>(call.volRockerMinusHold)};
    // All codes are resolved by now, so unknown-key warnings precede the first queued frame.
    target->enqueueSendCMD(HeadsetRondel3CMDBuilderUtil::touchControlButtonTopSetCMDSend(top));
    target->enqueueSendCMD(
        HeadsetRondel3CMDBuilderUtil::touchControlButtonMultiFunctionSetCMDSend(power));
    target->enqueueSendCMD(
        HeadsetRondel3CMDBuilderUtil::touchControlButtonVolumeAddMinusSetCMDSend(rocker));
}

}  // namespace quorvel
