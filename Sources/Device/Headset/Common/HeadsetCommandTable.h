#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "Device/Headset/Common/HeadsetCMDEnums.h"
#include "Device/Headset/Common/HeadsetDeviceData.h"
#include "Utils/DeviceType.h"

namespace quorvel {

// How an answer's payload is cut into its record (see HeadsetPayloadLayouts).
enum class HeadsetPayloadLayout : std::uint8_t {
    none,
    productInfo,
    versionInfo,
    batteryInfo,
    playVolume,
    safeHearing,
    micVolume,
    voiceEQ,
    hearYourselfVolume,
    // As many keys as the line's multi-function touch has.
    multiFunctionKeys,
    // The five keys of the volume knob.
    volumeKnobKeys,
    soundEQ,
    soundEQCustom,
    micStatus,
    hearYourselfStatus,
};

// The record of a line's data model that an answer replaces.
enum class HeadsetDataSlot : std::uint8_t {
    none,
    deviceProduct,
    deviceVersion,
    dongleProduct,
    dongleVersion,
    batteryInfo,
    playVolume,
    safeHearing,
    micVolume,
    voiceEQ,
    hearYourselfVolume,
    multiFunctionTouch,
    volumeKnobTouch,
    soundEQ,
    soundEQCustom,
    micStatus,
};

// Under the online rule an offline answer (status 2) marks the headset offline and clears the
// record, and any other status marks it online; `asIs` leaves the online state alone. A failed
// answer (status 0) never replaces a stored record under either rule.
enum class HeadsetStoringRule : std::uint8_t { onlineRule, asIs };

// The data-updated code a handler reports once it stored an answer. Every line's
// HeadsetDeviceDataType<Line>::Enum has the same cases with the same raw values; the table names
// them by the first line's.
using HeadsetDataUpdatedCode = HeadsetDeviceDataType<HeadsetSubtype::corvane>::Enum;

// What a successful answer repeats of its request: `length` bytes of the request's payload from
// `requestOffset` come back in the answer's payload (status byte first) from `answerOffset`. An
// answer of the same code that carries other bytes there answers an earlier request, or tells a
// value the headset kept instead of the one asked for.
struct HeadsetAnswerEcho {
    // As `length`: the rest of the request's payload, however long the request is (the key lists
    // differ in length between the lines).
    static constexpr std::uint8_t REST_OF_REQUEST = 0xFF;

    std::uint8_t requestOffset = 0;
    std::uint8_t answerOffset = 0;
    // Zero: the answer repeats nothing that tells requests of its code apart.
    std::uint8_t length = 0;
};

// A set of headset lines, the table's line column.
class HeadsetLineSet {
  public:
    constexpr HeadsetLineSet() = default;
    constexpr HeadsetLineSet(std::initializer_list<HeadsetSubtype> lines) {
        for (const HeadsetSubtype line : lines) {
            bits_ = static_cast<std::uint8_t>(bits_ | bit(line));
        }
    }
    static constexpr HeadsetLineSet all() {
        HeadsetLineSet set;
        for (const HeadsetSubtype line : allCases<HeadsetSubtype>()) {
            set.bits_ = static_cast<std::uint8_t>(set.bits_ | bit(line));
        }
        return set;
    }
    constexpr bool contains(HeadsetSubtype line) const { return (bits_ & bit(line)) != 0; }

  private:
    static constexpr std::uint8_t bit(HeadsetSubtype line) {
        return static_cast<std::uint8_t>(1U << static_cast<unsigned>(line));
    }
    std::uint8_t bits_ = 0;
};

// One command of the headsets: the request the application sends (none for what the headset
// reports on its own), the answer's code, how its payload is laid out, where and by which rule
// the handler stores it and the data-updated code it then reports, and the lines that decode the
// answer. A row with slot `none` is parsed on request but never stored.
struct HeadsetCommandRow {
    bool hasRequest;
    HeadsetCMDTypeEnum request;
    HeadsetCMDTypeEnum answer;
    HeadsetPayloadLayout layout;
    HeadsetDataSlot slot;
    HeadsetStoringRule storing;
    HeadsetDataUpdatedCode dataUpdated;
    HeadsetLineSet lines;
    HeadsetAnswerEcho echo{};
};

namespace headset_command_table_detail {

using T = HeadsetCMDTypeEnum;
using L = HeadsetPayloadLayout;
using S = HeadsetDataSlot;
using R = HeadsetStoringRule;
using D = HeadsetDataUpdatedCode;
using H = HeadsetSubtype;

constexpr HeadsetCommandRow row(T request, T answer, L layout, S slot, R storing, D dataUpdated,
                                HeadsetLineSet lines = HeadsetLineSet::all()) {
    return {true, request, answer, layout, slot, storing, dataUpdated, lines};
}

// A row whose answer repeats the value its request sets.
constexpr HeadsetCommandRow echoing(HeadsetCommandRow row, HeadsetAnswerEcho echo) {
    row.echo = echo;
    return row;
}

// What the headset sends on its own.
constexpr HeadsetCommandRow report(T code, L layout, S slot, D dataUpdated) {
    return {false, code, code, layout, slot, R::asIs, dataUpdated, HeadsetLineSet::all()};
}

// A request whose answer no line decodes.
constexpr HeadsetCommandRow sendOnly(T request, T answer) {
    return {true, request, answer, L::none, S::none, R::asIs, D::invalid, HeadsetLineSet{}};
}

}  // namespace headset_command_table_detail

// The headsets' commands. The parsers, the handlers' storing steps, the device managers' answer
// check and the simulated headsets all work from this table: a new command is a row, and a new
// line joins the line column of the rows it decodes.
inline constexpr auto headsetCommandTable = [] {
    using namespace headset_command_table_detail;
    const HeadsetLineSet touchLines{H::corvane, H::pallix, H::tamber};
    const HeadsetLineSet knobLines{H::pallix, H::tamber};
    const HeadsetLineSet hearYourselfStatusLines{H::corvane};
    // A key list comes back as it was set.
    const HeadsetAnswerEcho keys{0, 1, HeadsetAnswerEcho::REST_OF_REQUEST};
    return std::array{
        row(T::deviceProductGetCMDSend, T::deviceProductGetCMDResponse, L::productInfo,
            S::deviceProduct, R::onlineRule, D::headsetDeviceProductInfoGet),
        row(T::deviceVersionGetCMDSend, T::deviceVersionGetCMDResponse, L::versionInfo,
            S::deviceVersion, R::onlineRule, D::headsetDeviceVersionInfoGet),
        row(T::dongleProductGetCMDSend, T::dongleProductGetCMDResponse, L::productInfo,
            S::dongleProduct, R::asIs, D::headsetDongleProductInfoGet),
        row(T::dongleVersionGetCMDSend, T::dongleVersionGetCMDResponse, L::versionInfo,
            S::dongleVersion, R::asIs, D::headsetDongleVersionInfoGet),
        row(T::batteryInfoGetCMDSend, T::batteryInfoGetCMDResponse, L::batteryInfo, S::batteryInfo,
            R::onlineRule, D::headsetBatteryInfoGet),
        row(T::playVolumeGetCMDSend, T::playVolumeGetCMDResponse, L::playVolume, S::playVolume,
            R::onlineRule, D::headsetPlayVolumeGet),
        // The current volume, after the largest one.
        echoing(row(T::playVolumeSetCMDSend, T::playVolumeSetCMDResponse, L::playVolume,
                    S::playVolume, R::onlineRule, D::headsetPlayVolumeSet),
                {0, 2, 1}),
        row(T::safeHearingGetCMDSend, T::safeHearingGetCMDResponse, L::safeHearing, S::safeHearing,
            R::onlineRule, D::headsetSafeHearingGet),
        echoing(row(T::safeHearingSetCMDSend, T::safeHearingSetCMDResponse, L::safeHearing,
                    S::safeHearing, R::onlineRule, D::headsetSafeHearingSet),
                {0, 1, 1}),
        row(T::micVolumeGetCMDSend, T::micVolumeGetCMDResponse, L::micVolume, S::micVolume,
            R::onlineRule, D::headsetMicVolumeGet),
        echoing(row(T::micVolumeSetCMDSend, T::micVolumeSetCMDResponse, L::micVolume, S::micVolume,
                    R::onlineRule, D::headsetMicVolumeSet),
                {0, 1, 1}),
        row(T::voiceEQGetCMDSend, T::voiceEQGetCMDResponse, L::voiceEQ, S::voiceEQ, R::onlineRule,
            D::headsetVoiceEQGet),
        echoing(row(T::voiceEQSetCMDSend, T::voiceEQSetCMDResponse, L::voiceEQ, S::voiceEQ,
                    R::onlineRule, D::headsetVoiceEQSet),
                {0, 1, 6}),
        row(T::hearYourselfVolumeGetCMDSend, T::hearYourselfVolumeGetCMDResponse,
            L::hearYourselfVolume, S::hearYourselfVolume, R::onlineRule,
            D::headsetHearYourselfVolumeGet),
        echoing(row(T::hearYourselfVolumeSetCMDSend, T::hearYourselfVolumeSetCMDResponse,
                    L::hearYourselfVolume, S::hearYourselfVolume, R::onlineRule,
                    D::headsetHearYourselfVolumeSet),
                {0, 1, 1}),
        row(T::touchControlButtonMultiFunctionGetCMDSend,
            T::touchControlButtonMultiFunctionGetCMDResponse, L::multiFunctionKeys,
            S::multiFunctionTouch, R::onlineRule, D::headsetTouchControlGet, touchLines),
        echoing(row(T::touchControlButtonMultiFunctionSetCMDSend,
                    T::touchControlButtonMultiFunctionSetCMDResponse, L::multiFunctionKeys,
                    S::multiFunctionTouch, R::onlineRule, D::headsetTouchControlSet, touchLines),
                keys),
        row(T::touchControlButtonVolumeKnobGetCMDSend,
            T::touchControlButtonVolumeKnobGetCMDResponse, L::volumeKnobKeys, S::volumeKnobTouch,
            R::onlineRule, D::headsetTouchControlGet, knobLines),
        echoing(row(T::touchControlButtonVolumeKnobSetCMDSend,
                    T::touchControlButtonVolumeKnobSetCMDResponse, L::volumeKnobKeys,
                    S::volumeKnobTouch, R::onlineRule, D::headsetTouchControlSet, knobLines),
                keys),
        sendOnly(T::touchControlButtonVolumeAddMinusGetCMDSend,
                 T::touchControlButtonVolumeAddMinusGetCMDResponse),
        echoing(sendOnly(T::touchControlButtonVolumeAddMinusSetCMDSend,
                         T::touchControlButtonVolumeAddMinusSetCMDResponse),
                keys),
        sendOnly(T::touchControlButtonTopGetCMDSend, T::touchControlButtonTopGetCMDResponse),
        echoing(
            sendOnly(T::touchControlButtonTopSetCMDSend, T::touchControlButtonTopSetCMDResponse),
            keys),
        row(T::soundEQGetCMDSend, T::soundEQGetCMDResponse, L::soundEQ, S::soundEQ, R::onlineRule,
            D::headsetSoundEQGet),
        // The EQ type and the custom bands sent with it; the switch sound that leads the request
        // is not repeated.
        echoing(row(T::soundEQSetCMDSend, T::soundEQSetCMDResponse, L::soundEQ, S::soundEQ,
                    R::onlineRule, D::headsetSoundEQSet),
                {1, 1, HeadsetAnswerEcho::REST_OF_REQUEST}),
        report(T::soundEQCMDReceive, L::soundEQ, S::soundEQ, D::headsetSoundEQReport),
        row(T::soundEQCustomGetCMDSend, T::soundEQCustomGetCMDResponse, L::soundEQCustom,
            S::soundEQCustom, R::onlineRule, D::headsetSoundEQCustomGet),
        echoing(row(T::soundEQCustomSetCMDSend, T::soundEQCustomSetCMDResponse, L::soundEQCustom,
                    S::soundEQCustom, R::onlineRule, D::headsetSoundEQCustomSet),
                {0, 1, 18}),
        row(T::micStatusGetCMDSend, T::micStatusGetCMDResponse, L::micStatus, S::micStatus,
            R::onlineRule, D::headsetMicStatusGet),
        report(T::micStatusCMDReceive, L::micStatus, S::micStatus, D::headsetMicStatusReport),
        // Decoded for the line that has it; no step stores it.
        row(T::hearYourselfStatusGetCMDSend, T::HearYourselfStatusGetCMDResponse,
            L::hearYourselfStatus, S::none, R::onlineRule, D::headsetHearYourselfStatusGet,
            hearYourselfStatusLines),
        echoing(row(T::hearYourselfStatusSetCMDSend, T::hearYourselfStatusSetCMDResponse,
                    L::hearYourselfStatus, S::none, R::onlineRule, D::headsetHearYourselfStatusSet,
                    hearYourselfStatusLines),
                {0, 1, 1}),
        sendOnly(T::spatialAudioStatusGetCMDSend, T::spatialAudioStatusGetCMDResponse),
        echoing(sendOnly(T::spatialAudioStatusSetCMDSend, T::spatialAudioStatusSetCMDResponse),
                {0, 1, 1}),
        sendOnly(T::encLevelGetCMDSend, T::encLevelGetCMDResponse),
        echoing(sendOnly(T::encLevelSetCMDSend, T::encLevelSetCMDResponse), {0, 1, 1}),
    };
}();

// The index of the row of an answer or report code; the table's size for a code it does not know.
constexpr std::size_t headsetCommandIndex(std::uint8_t answer) {
    for (std::size_t i = 0; i < headsetCommandTable.size(); ++i) {
        if (enumRawValue(headsetCommandTable[i].answer) == answer) {
            return i;
        }
    }
    return headsetCommandTable.size();
}

// The row of an answer or report code; none for a code the table does not know.
inline const HeadsetCommandRow* headsetCommandByAnswer(std::uint8_t answer) {
    const std::size_t index = headsetCommandIndex(answer);
    return index < headsetCommandTable.size() ? &headsetCommandTable[index] : nullptr;
}

// The row of an answer the table knows.
constexpr const HeadsetCommandRow& headsetCommandRow(HeadsetCMDTypeEnum answer) {
    const std::size_t index = headsetCommandIndex(enumRawValue(answer));
    return headsetCommandTable[index < headsetCommandTable.size() ? index : 0];
}

// Whether `line` decodes the answer or report of code `answer`.
constexpr bool headsetLineDecodes(HeadsetSubtype line, HeadsetCMDTypeEnum answer) {
    const std::size_t index = headsetCommandIndex(enumRawValue(answer));
    return index < headsetCommandTable.size() &&
           headsetCommandTable[index].layout != HeadsetPayloadLayout::none &&
           headsetCommandTable[index].lines.contains(line);
}

// The code that answers a request. A request the table does not know is answered, like every
// request of the protocol, by its own code plus one.
constexpr std::uint8_t headsetAnswerCode(std::uint8_t request) {
    for (const HeadsetCommandRow& row : headsetCommandTable) {
        if (row.hasRequest && enumRawValue(row.request) == request) {
            return enumRawValue(row.answer);
        }
    }
    return static_cast<std::uint8_t>(request + 1);
}

static_assert(
    [] {
        for (std::size_t i = 0; i < headsetCommandTable.size(); ++i) {
            for (std::size_t j = i + 1; j < headsetCommandTable.size(); ++j) {
                if (headsetCommandTable[i].answer == headsetCommandTable[j].answer) {
                    return false;
                }
            }
        }
        return true;
    }(),
    "each answer code has one row");

}  // namespace quorvel
