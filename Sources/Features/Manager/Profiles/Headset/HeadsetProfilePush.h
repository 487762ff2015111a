#pragma once

// The steps every headset line's profile push shares; each line's manager composes them with its
// own controls step.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "Device/Common/EnumCases.h"
#include "Device/Headset/Common/HeadsetLineRegistry.h"
#include "Features/Manager/Profiles/Headset/HeadsetCommandSender.h"
#include "Features/Manager/Profiles/Headset/HeadsetProfiles.h"
#include "Features/Manager/Profiles/ProfileJson.h"
#include "Utils/Log.h"

namespace quorvel::headset_profile_push {

// The ranges a line's headset takes, from the line's range enumerations; a value without a range
// enumeration is held to one byte.
struct HeadsetPushLimits {
    std::int64_t hearYourselfMin;
    std::int64_t hearYourselfMax;
    std::int64_t micMin;
    std::int64_t micMax;
    std::int64_t safeHearingMin;
    std::int64_t safeHearingMax;
    std::int64_t soundEQMin;
    std::int64_t soundEQMax;
    std::int16_t soundEQDefault;
    std::int64_t voiceEQMin;
    std::int64_t voiceEQMax;
};

template <HeadsetSubtype Line>
constexpr HeadsetPushLimits lineLimits() {
    using Enums = HeadsetLineEnums<Line>;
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

template <HeadsetSubtype Line>
inline constexpr HeadsetPushLimits pushLimitsOf = lineLimits<Line>();

// A key code the line's touch-control enumeration does not know is sent as "no function".
template <typename KeyEnum>
std::uint8_t touchKey(std::int64_t value) {
    if (enumFromRawValue<KeyEnum>(value)) {
        return static_cast<std::uint8_t>(value);
    }
    logWarning("Touch-control key " + std::to_string(value) + " is unknown; sent as none");
    return 0;
}

// The controls as the push's log line shows them.
template <typename Controls>
std::string controlsText(const Controls& controls) {
    return profile_json::Codec<Controls>::encode(controls).dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Steps 2 to 7 of every line's push: the log line, then the five value commands in order.
void pushValues(const HeadsetProfileSettings& profile, const std::string& controlsText,
                const HeadsetPushLimits& limits, HeadsetCommandSender& sender);

// pushValues for a line's record: its controls for the log line, its line's ranges.
template <typename Record>
void pushRecordValues(const Record& record, HeadsetCommandSender& sender) {
    pushValues(record, controlsText(record.controls), pushLimitsOf<Record::line>, sender);
}

}  // namespace quorvel::headset_profile_push
