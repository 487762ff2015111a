/*
 * Sends the settings that headset lines have in common, working on the HeadsetProfileSettings part
 * of a record so that one compiled function serves different record types. The caller supplies the
 * line's limits and a ready-made controls text, which is only logged; sending the controls is left
 * to the caller. Numbers are clamped, then packed as a byte or a 16-bit EQ word, before their
 * command goes to the sender.
 */
#include "Features/Manager/Profiles/Headset/HeadsetProfilePush.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "Device/Headset/Common/HeadsetCMDDataConversions.h"
#include "Device/Headset/Common/HeadsetCMDEnums.h"
#include "Utils/Log.h"

namespace quorvel::headset_profile_push {
namespace {

constexpr std::int64_t byteMax = 255;

// A custom EQ list of another length is replaced by default bands.
constexpr std::size_t customEQBandCount =
    static_cast<std::size_t>(enumRawValue(HeadsetCMDSoundEQFrequencyEnum::count));
constexpr std::int64_t eqScale = 100;

std::int64_t clamped(std::string_view what, std::int64_t value, std::int64_t low,
                     std::int64_t high) {
    // std::clamp needs low to be no greater than high, so callers must pass an ordered range.
    const std::int64_t result = std::clamp(value, low, high);
    if (result != value) {
        logWarning("Profile value " + std::string(what) + " " + std::to_string(value) +
                   " is outside " + std::to_string(low) + "..." + std::to_string(high) +
                   "; sent as " + std::to_string(result));
    }
    return result;
}

std::uint8_t byteIn(std::string_view what, std::int64_t value, std::int64_t low,
                    std::int64_t high) {
    // The range is cut to what a byte holds before the cast: a limit of 300 acts as 255, and a
    // negative minimum acts as 0.
    return static_cast<std::uint8_t>(clamped(what, value, std::max<std::int64_t>(low, 0),
                                             std::min<std::int64_t>(high, byteMax)));
}

std::int16_t eqWordIn(std::string_view what, std::int64_t value, std::int64_t low,
                      std::int64_t high) {
    // A value of 4 within its limits becomes 400. Limits beyond 327 either way would overflow the
    // 16-bit word once scaled.
    return static_cast<std::int16_t>(clamped(what, value, low, high) * eqScale);
}

Bytes customEQBands(const std::vector<std::int64_t>& bands, const HeadsetPushLimits& limits) {
    std::vector<std::int16_t> words;
    // Bands carry no label, so a short or long list cannot be matched to frequencies and is not
    // sent in part.
    if (bands.size() == customEQBandCount) {
        for (const std::int64_t band : bands) {
            words.push_back(eqWordIn("custom EQ band", band, limits.soundEQMin, limits.soundEQMax));
        }
    } else {
        logWarning("Custom EQ with " + std::to_string(bands.size()) +
                   " bands; the line's default bands are sent");
        // Default bands skip eqWordIn and its clamping, so the scaling is repeated here.
        words.assign(customEQBandCount, static_cast<std::int16_t>(limits.soundEQDefault * eqScale));
    }
    return HeadsetCMDDataConversions::int16ArrayToBytes(words);
}

std::string listText(const std::vector<std::int64_t>& values) {
    std::string text = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        text += (i == 0 ? "" : ", ") + std::to_string(values[i]);
    }
    return text + "]";
}

}  // namespace

void pushValues(const HeadsetProfileSettings& profile, const std::string& controlsText,
                const HeadsetPushLimits& limits, HeadsetCommandSender& sender) {
    // Logged before any command and with unclamped numbers, so the log shows what the profile
    // really holds.
    logInfo("提交Profile到设备，参数: [\"HearYourself\": " +
            std::to_string(profile.hearYourselfVolume) +
            ", \"MicVolume\": " + std::to_string(profile.micVolume) +
            ", \"SafeHearingLevel\": " + std::to_string(profile.safeHearingLevel) +
            ", \"VoiceEQBass\": " + std::to_string(profile.bass) + ", \"VoiceEQMids\": " +
            std::to_string(profile.mids) + ", \"VoiceEQHighs\": " + std::to_string(profile.highs) +
            ", \"customEQs\": " + listText(profile.eqCustomData) +
            ", \"Controls\": " + controlsText + "]");
    // The sending order is part of the push's contract; keep new value commands from changing it.
    sender.SendHearYourselfVolumeSetCMD(byteIn("hearYourselfVolume", profile.hearYourselfVolume,
                                               limits.hearYourselfMin, limits.hearYourselfMax));
    sender.SendMicVolumeSetCMD(
        byteIn("micVolume", profile.micVolume, limits.micMin, limits.micMax));
    sender.SendSafeHearingSetCMD(byteIn("safeHearingLevel", profile.safeHearingLevel,
                                        limits.safeHearingMin, limits.safeHearingMax));
    sender.SendSoundEQCustomSetCMD(customEQBands(profile.eqCustomData, limits));
    // The three values share one command and one pair of limits, but each is clamped separately.
    sender.SendVoiceEQSetCMD(
        eqWordIn("bass", profile.bass, limits.voiceEQMin, limits.voiceEQMax),
        eqWordIn("mids", profile.mids, limits.voiceEQMin, limits.voiceEQMax),
        eqWordIn("highs", profile.highs, limits.voiceEQMin, limits.voiceEQMax));
}

}  // namespace quorvel::headset_profile_push
