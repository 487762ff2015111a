/*
 * Plays the device side of one headset line: a written report comes in, and an answer goes into a
 * queue that feature-report reads drain one entry at a time. A request passes from the public
 * entry point, which takes the lock and logs the report, through the frame check to a large switch
 * that edits a copy of the state and returns the answer's bytes. The copy replaces the real state
 * only when the request is accepted and no failure is being simulated. Per-line differences such
 * as key counts, ranges and optional features come from a profile built from the line registry.
 * One mutex guards the state, both queues and the fault settings, and the private helpers that
 * touch them expect it to be held already.
 */
#include "Simulated/SimulatedHeadset.h"

#include <algorithm>
#include <utility>

#include "Device/Headset/Common/HeadsetCommandTable.h"
#include "Device/Headset/Common/HeadsetFirmwareUpdateItems.h"
#include "Device/Headset/Common/HeadsetFrameCodec.h"
#include "Device/Headset/Common/HeadsetLineRegistry.h"
#include "Utils/ByteUtils.h"

namespace quorvel {
namespace {

using T = HeadsetCMDTypeEnum;
using Items = HeadsetFirmwareUpdateItems;

// Nine bands of two bytes each.
constexpr std::size_t CUSTOM_EQ_LENGTH = 18;
constexpr std::uint8_t STATUS_FAILED = 0;
constexpr std::uint8_t STATUS_SUCCESS = 1;
// Sent for a headset command that arrives while the headset is switched off.
constexpr std::uint8_t STATUS_OFFLINE = 2;

// What one line's headset knows and accepts.
struct LineProfile {
    std::uint16_t vendorId;
    std::uint16_t productId;
    // The number of key bytes a multi-function set must at least carry, and the number its answer
    // returns.
    std::size_t multiFunctionKeys;
    // When false, both volume-knob commands go unanswered instead of being refused; the other
    // feature flags work the same way.
    bool volumeKnob;
    bool topAndVolumeButtons;
    bool encLevel;
    bool spatialAudio;
    // Highest raw key value accepted by the button commands.
    std::uint8_t lastTouchKey;
    // Both microphone bounds are inclusive.
    int micMin;
    int micMax;
    std::int16_t eqDefault;
    // Upper limit for an EQ type in a set command, and the point where the EQ button wraps to 0.
    std::uint8_t lastEQType;
    std::uint8_t productType;
};

// Gives the raw value of the last listed case. The range checks compare with <=, so they are right
// only while the enum's case list is not empty and ends with its highest raw value.
template <typename Enum>
constexpr auto lastRaw() {
    const auto cases = allCasesOf(Enum{});
    return enumRawValue(cases.back());
}

// Collects the compile-time traits of a line and its registry record into plain runtime values, so
// the rest of the code needs no templates.
template <HeadsetSubtype Line>
LineProfile lineProfile() {
    using Enums = HeadsetLineEnums<Line>;
    const HeadsetLineRecord& record = headsetLineRecord(Line);
    // The values are matched to the fields of LineProfile by position, so both lists must keep the
    // same order.
    return {static_cast<std::uint16_t>(record.vendorId),
            static_cast<std::uint16_t>(record.hidProductId),
            Enums::multiFunctionSetKeys,
            Enums::volumeKnob,
            Enums::topAndVolumeButtons,
            Enums::encLevel,
            Enums::spatialAudio,
            lastRaw<typename Enums::TouchControlKey>(),
            enumRawValue(Enums::MicLevelRange::min),
            enumRawValue(Enums::MicLevelRange::max),
            enumRawValue(Enums::SoundEQRange::defaultValue),
            lastRaw<typename Enums::SoundEQType>(),
            record.simulatedProductType};
}

LineProfile profileOf(HeadsetSubtype line) {
    // The first registry line only supplies a starting value; the callback below overwrites it
    // with the profile of the requested line.
    LineProfile profile = lineProfile<headsetLineRegistry.front().line>();
    // Turns the runtime line into a template argument, which lineProfile needs to reach the line's
    // constants.
    withHeadsetLine(line, [&profile]<HeadsetSubtype Line>() { profile = lineProfile<Line>(); });
    return profile;
}

void append(Bytes& out, ByteView bytes) {
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Low byte first, whatever the host's byte order: -200 is 0xFF38 and is appended as 38 FF.
void appendInt16(Bytes& out, std::int16_t value) {
    const auto raw = static_cast<std::uint16_t>(value);
    out.push_back(static_cast<std::uint8_t>(raw & 0xFFU));
    out.push_back(static_cast<std::uint8_t>(raw >> 8U));
}

// Six product bytes followed by six address bytes, 12 in all.
Bytes productLayout(const std::array<std::uint8_t, 6>& product,
                    const std::array<std::uint8_t, 6>& mac) {
    Bytes out(product.begin(), product.end());
    append(out, mac);
    return out;
}

// An empty view counts as valid, so callers check the payload length before they call this.
bool keysValid(ByteView keys, std::uint8_t lastKey) {
    return std::all_of(keys.begin(), keys.end(),
                       [lastKey](std::uint8_t k) { return k <= lastKey; });
}

// These two requests are answered by the dongle itself, so they work normally while the headset is
// off.
bool isDongleCommand(std::uint8_t type) {
    return type == enumRawValue(T::dongleProductGetCMDSend) ||
           type == enumRawValue(T::dongleVersionGetCMDSend);
}

}  // namespace

SimulatedHeadset::SimulatedHeadset(HeadsetSubtype line) : line_(line) {
    const LineProfile profile = profileOf(line);
    const HeadsetLineRecord& record = headsetLineRecord(line);
    // The first byte comes from the registry; the headset and its dongle share it but differ in
    // the second byte.
    state_.deviceProduct = {profile.productType, 0x01, 0x02, 0x03, 0x04, 0x05};
    state_.deviceMac = {0xA0, 0xB1, 0xC2, 0xD3, 0xE4, 0xF5};
    state_.deviceVersion = record.simulatedHeadsetVersion;
    state_.dongleProduct = {profile.productType, 0x21, 0x02, 0x03, 0x04, 0x05};
    state_.dongleMac = {0x10, 0x21, 0x32, 0x43, 0x54, 0x65};
    state_.dongleVersion = record.simulatedDongleVersion;
    // Starts halfway through the line's range, so the initial value is one that a set command
    // would accept.
    state_.micVolume = static_cast<std::uint8_t>((profile.micMin + profile.micMax) / 2);
    Bytes bands;
    // Runs nine times, which fills exactly the 18 bytes that the custom EQ commands expect.
    for (std::size_t i = 0; i < CUSTOM_EQ_LENGTH / 2; ++i) {
        appendInt16(bands, profile.eqDefault);
    }
    state_.customEQBands = std::move(bands);
    // Sized here so that a get before the first set already answers with the line's number of
    // keys.
    state_.multiFunctionKeys = Bytes(profile.multiFunctionKeys, 0);
}

std::uint16_t SimulatedHeadset::vendorId() const {
    return profileOf(line_).vendorId;
}

std::uint16_t SimulatedHeadset::productId() const {
    return profileOf(line_).productId;
}

Bytes SimulatedHeadset::commandReport(ByteView item) {
    Bytes report(REPORT_LENGTH, 0);
    report[0] = REPORT_ID;
    report[1] = FEATURE_ID;
    // An item longer than 29 bytes is left out entirely, not cut short: the report is then 05 03
    // followed by zeros.
    if (item.size() <= MAX_FRAME_IN_REPORT) {
        std::copy(item.begin(), item.end(), report.begin() + 2);
    }
    return report;
}

// Does the work under the lock but calls the update-mode hook after releasing it. The hook may
// then use this headset's own methods, which lock the same non-recursive mutex.
std::optional<Bytes> SimulatedHeadset::answer(ByteView requestReport) {
    std::optional<Bytes> reply;
    std::function<void()> entered;
    {
        std::scoped_lock lock(mutex_);
        // Logged before any check, so reports that get no answer are recorded as well.
        received_.emplace_back(requestReport.begin(), requestReport.end());
        // The 4097th report pushes out the oldest one.
        if (received_.size() > kMaxReceivedReports) {
            received_.pop_front();
        }
        reply = answerLocked(requestReport);
        // Reading the flag also clears it, so one entry command triggers the hook once.
        if (std::exchange(updateModeEntered_, false)) {
            // Copied under the lock, because setUpdateModeEntry may replace the hook from another
            // thread.
            entered = updateModeEntry_;
        }
    }
    if (entered) {
        entered();
    }
    return reply;
}

void SimulatedHeadset::setUpdateModeEntry(std::function<void()> entered) {
    std::scoped_lock lock(mutex_);
    updateModeEntry_ = std::move(entered);
}

// Expects mutex_ to be held. Handles the unframed update-mode commands first, then framed ones,
// and queues the same bytes it returns.
std::optional<Bytes> SimulatedHeadset::answerLocked(ByteView requestReport) {
    // Needs both header bytes and at least one byte after them.
    if (requestReport.size() < 3 || requestReport[0] != REPORT_ID ||
        requestReport[1] != FEATURE_ID) {
        return std::nullopt;
    }
    const ByteView body = requestReport.subspan(2);

    // The update-mode entry travels unframed through the same reports.
    const Bytes dongleEntry = Items::dongleEntryModeCMD();
    const Bytes headsetEntry = Items::headsetEntryModeCMD();
    // Compares only the leading bytes, since the report is padded with zeros after the command.
    const auto startsWith = [body](const Bytes& item) {
        return body.size() >= item.size() && std::equal(item.begin(), item.end(), body.begin());
    };
    // The dongle accepts its own entry command even with the headset off; the headset's command
    // needs the headset on and otherwise falls through to the frame check.
    if (startsWith(dongleEntry) || (startsWith(headsetEntry) && state_.headsetPoweredOn)) {
        const SimulatedAnswerFault fault = takeFault();
        // The reply is the command echoed back without a status byte, so a simulated failure shows
        // as no reply too. Returning here leaves the request flags and the hook untouched.
        if (fault == SimulatedAnswerFault::silent || fault == SimulatedAnswerFault::failed) {
            return std::nullopt;
        }
        const bool dongle = startsWith(dongleEntry);
        (dongle ? state_.dongleUpdateModeRequested : state_.headsetUpdateModeRequested) = true;
        updateModeEntered_ = true;
        Bytes reply = dongle ? dongleEntry : headsetEntry;
        pending_.push_back(reply);
        return reply;
    }

    const std::optional<Bytes> frame = HeadsetFrameCodec::checkFrame(body);
    // Guards the subtraction below, which would wrap around for a frame shorter than its overhead.
    if (!frame || frame->size() < HeadsetFrameCodec::FRAME_OVERHEAD) {
        return std::nullopt;
    }
    const std::uint8_t type = (*frame)[3];
    const ByteView payload =
        ByteView(*frame).subspan(4, frame->size() - HeadsetFrameCodec::FRAME_OVERHEAD);

    // The request runs against a scratch copy only to learn whether the line knows it; the copy is
    // dropped, so a set sent to a headset that is off changes nothing.
    if (!state_.headsetPoweredOn && !isDongleCommand(type)) {
        // Whether the command is known is the headset's business; the dongle only says it is off.
        SimulatedHeadsetState scratch = state_;
        bool invalid = false;
        if (!respond(type, payload, scratch, invalid)) {
            return std::nullopt;
        }
        // Taken after the command is recognised, so unknown commands do not use up the fault
        // count. Here only a silent fault alters the outcome; the others are counted but the
        // offline answer still goes out intact.
        const SimulatedAnswerFault fault = takeFault();
        if (fault == SimulatedAnswerFault::silent) {
            return std::nullopt;
        }
        return queueFrame(headsetAnswerCode(type), Bytes{STATUS_OFFLINE});
    }

    // All changes go to a copy, so a refused, lost or failed command leaves state_ as it was.
    SimulatedHeadsetState next = state_;
    bool invalid = false;
    const std::optional<Bytes> layout = respond(type, payload, next, invalid);
    if (!layout) {
        return std::nullopt;
    }
    // With a silent fault set for one answer, an unknown command leaves it armed and the next
    // known command is the one lost.
    const SimulatedAnswerFault fault = takeFault();
    if (fault == SimulatedAnswerFault::silent) {
        return std::nullopt;
    }
    Bytes answerPayload;
    // A refusal takes precedence over a failed fault and is sent as the status byte alone.
    if (invalid) {
        answerPayload = Bytes{STATUS_FAILED};
    } else if (fault == SimulatedAnswerFault::failed) {
        // Keeps the length of a normal answer: a battery reply of status plus one byte becomes two
        // zeros, the first of which is the failed status.
        answerPayload = Bytes(layout->size() + 1, 0);
    } else {
        // The only place where a framed command takes effect.
        state_ = std::move(next);
        answerPayload.push_back(STATUS_SUCCESS);
        append(answerPayload, *layout);
    }
    std::optional<Bytes> reply =
        HeadsetFrameCodec::buildCMD(headsetAnswerCode(type), answerPayload);
    if (!reply) {
        return std::nullopt;
    }
    // Flipping comes after the state is updated, so an accepted command is applied although its
    // answer arrives damaged. An offset past the end hits the last byte: 40 in a 10-byte reply
    // changes byte 9.
    if (fault == SimulatedAnswerFault::corruptByte) {
        const std::size_t at = std::min(corruptedByteOffset_, reply->size() - 1);
        (*reply)[at] ^= 0xFFU;
    }
    pending_.push_back(*reply);
    return reply;
}

// The answer layout after the status byte for a request the line knows, with `state` changed as
// the request asks; none for a request the line does not answer. `invalid` is set for a request
// whose payload the headset refuses (the answer is then a bare failed status).
std::optional<Bytes> SimulatedHeadset::respond(std::uint8_t type, ByteView payload,
                                               SimulatedHeadsetState& state, bool& invalid) const {
    const LineProfile profile = profileOf(line_);
    // Marks the request as refused and returns an empty layout, which differs from no layout, the
    // sign of an unknown command.
    const auto refuse = [&invalid]() {
        invalid = true;
        return Bytes{};
    };
    const std::optional<T> command = enumFromRawValue<T>(type);
    if (!command) {
        return std::nullopt;
    }
    // Shared by the set and get commands. The bands follow the type byte only when the custom type
    // is selected.
    const auto soundEQLayout = [&state]() {
        Bytes out;
        out.reserve(1 + state.customEQBands.size());
        out.push_back(state.soundEQType);
        if (state.soundEQType == enumRawValue(HeadsetCMDSoundEQTypeEnum::custom)) {
            append(out, state.customEQBands);
        }
        return out;
    };
    switch (*command) {
        case T::deviceProductGetCMDSend:
            return productLayout(state.deviceProduct, state.deviceMac);
        case T::deviceVersionGetCMDSend:
            return Bytes(state.deviceVersion.begin(), state.deviceVersion.end());
        case T::dongleProductGetCMDSend:
            return productLayout(state.dongleProduct, state.dongleMac);
        case T::dongleVersionGetCMDSend:
            return Bytes(state.dongleVersion.begin(), state.dongleVersion.end());
        case T::batteryInfoGetCMDSend:
            return Bytes{state.batteryLevel};
        case T::playVolumeSetCMDSend:
            // Like most set commands here, this falls through to its get, so the answer shows the
            // value actually kept. With a maximum of 100, a request for 120 is stored and answered
            // as 100.
            if (payload.empty()) {
                return refuse();
            }
            state.currentVolume = std::min(payload[0], state.maxVolume);
            [[fallthrough]];
        case T::playVolumeGetCMDSend:
            return Bytes{state.maxVolume, state.currentVolume};
        case T::safeHearingSetCMDSend:
            if (payload.empty() || !enumFromRawValue<HeadsetCMDSafeHearingEnum>(payload[0])) {
                return refuse();
            }
            state.safeHearingLevel = payload[0];
            [[fallthrough]];
        case T::safeHearingGetCMDSend:
            return Bytes{state.safeHearingLevel};
        case T::micVolumeSetCMDSend:
            // Values outside the line's range are refused, whereas a value in range but above
            // micVolumeLimit is lowered.
            if (payload.empty() || payload[0] < profile.micMin || payload[0] > profile.micMax) {
                return refuse();
            }
            // With a limit of 60, a request for 80 is kept as 60; without a limit the value is
            // compared with itself and stays.
            state.micVolume = std::min(payload[0], state.micVolumeLimit.value_or(payload[0]));
            [[fallthrough]];
        case T::micVolumeGetCMDSend:
            return Bytes{state.micVolume};
        case T::voiceEQSetCMDSend:
            // Three 16-bit values; bytes after the sixth are ignored.
            if (payload.size() < 6) {
                return refuse();
            }
            // The cast restores the sign: bytes D4 FE read as 0xFED4 and become -300.
            state.voiceBass = static_cast<std::int16_t>(ByteUtils::getUInt16LE(payload, 0));
            state.voiceMids = static_cast<std::int16_t>(ByteUtils::getUInt16LE(payload, 2));
            state.voiceHighs = static_cast<std::int16_t>(ByteUtils::getUInt16LE(payload, 4));
            [[fallthrough]];
        case T::voiceEQGetCMDSend: {
            Bytes out;
            appendInt16(out, state.voiceBass);
            appendInt16(out, state.voiceMids);
            appendInt16(out, state.voiceHighs);
            return out;
        }
        case T::hearYourselfVolumeSetCMDSend:
            if (payload.empty()) {
                return refuse();
            }
            state.hearYourselfVolume = payload[0];
            [[fallthrough]];
        case T::hearYourselfVolumeGetCMDSend:
            return Bytes{state.hearYourselfVolume};
        case T::touchControlButtonMultiFunctionSetCMDSend: {
            const std::size_t count = profile.multiFunctionKeys;
            // The length test comes first because taking the first count bytes of a shorter view
            // is undefined. Extra bytes are ignored.
            if (payload.size() < count || !keysValid(payload.first(count), profile.lastTouchKey)) {
                return refuse();
            }
            state.multiFunctionKeys.assign(payload.begin(), payload.begin() + count);
            return state.multiFunctionKeys;
        }
        case T::touchControlButtonMultiFunctionGetCMDSend:
            return state.multiFunctionKeys;
        case T::touchControlButtonVolumeKnobSetCMDSend:
        case T::touchControlButtonVolumeKnobGetCMDSend:
            // Set and get share one body so that this test covers both; a line without the knob
            // gives no answer at all.
            if (!profile.volumeKnob) {
                return std::nullopt;
            }
            if (*command == T::touchControlButtonVolumeKnobSetCMDSend) {
                if (payload.size() < state.volumeKnobKeys.size() ||
                    !keysValid(payload.first(state.volumeKnobKeys.size()), profile.lastTouchKey)) {
                    return refuse();
                }
                std::copy_n(payload.begin(), state.volumeKnobKeys.size(),
                            state.volumeKnobKeys.begin());
            }
            return Bytes(state.volumeKnobKeys.begin(), state.volumeKnobKeys.end());
        case T::touchControlButtonVolumeAddMinusSetCMDSend:
        case T::touchControlButtonVolumeAddMinusGetCMDSend:
            if (!profile.topAndVolumeButtons) {
                return std::nullopt;
            }
            if (*command == T::touchControlButtonVolumeAddMinusSetCMDSend) {
                const std::size_t count = state.volumeAddMinusKeys.size();
                // All 16 key bytes must be present and valid before one is copied, so a refused
                // set never leaves a partial mix.
                if (payload.size() < count ||
                    !keysValid(payload.first(count), profile.lastTouchKey)) {
                    return refuse();
                }
                std::copy_n(payload.begin(), count, state.volumeAddMinusKeys.begin());
            }
            return Bytes(state.volumeAddMinusKeys.begin(), state.volumeAddMinusKeys.end());
        case T::touchControlButtonTopSetCMDSend:
        case T::touchControlButtonTopGetCMDSend:
            if (!profile.topAndVolumeButtons) {
                return std::nullopt;
            }
            if (*command == T::touchControlButtonTopSetCMDSend) {
                const std::size_t count = state.topButtonKeys.size();
                if (payload.size() < count ||
                    !keysValid(payload.first(count), profile.lastTouchKey)) {
                    return refuse();
                }
                std::copy_n(payload.begin(), count, state.topButtonKeys.begin());
            }
            return Bytes(state.topButtonKeys.begin(), state.topButtonKeys.end());
        case T::soundEQSetCMDSend: {
            // The type is read from the second payload byte, so at least two are needed.
            if (payload.size() < 2 || payload[1] > profile.lastEQType) {
                return refuse();
            }
            const ByteView bands = payload.subspan(2);
            const bool custom = payload[1] == enumRawValue(HeadsetCMDSoundEQTypeEnum::custom);
            // Bands are optional, but if present they need the custom type and exactly 18 bytes. A
            // valid payload is therefore 2 or 20 bytes long, given a known type.
            if (!bands.empty() && (!custom || bands.size() != CUSTOM_EQ_LENGTH)) {
                return refuse();
            }
            state.soundEQType = payload[1];
            // Selecting the custom type without bands brings back the ones stored earlier.
            if (!bands.empty()) {
                state.customEQBands.assign(bands.begin(), bands.end());
            }
            return soundEQLayout();
        }
        case T::soundEQGetCMDSend:
            return soundEQLayout();
        case T::soundEQCustomSetCMDSend:
            // Stores the bands without selecting the custom type, so soundEQGet leaves them out
            // until that type is chosen.
            if (payload.size() != CUSTOM_EQ_LENGTH) {
                return refuse();
            }
            state.customEQBands.assign(payload.begin(), payload.end());
            [[fallthrough]];
        case T::soundEQCustomGetCMDSend:
            return state.customEQBands;
        case T::micStatusGetCMDSend:
            return Bytes{state.micStatus};
        case T::hearYourselfStatusSetCMDSend:
            // One flag byte and a 16-bit duration: 01 2C 01 switches the status on with a duration
            // of 300. The answer carries only the status.
            if (payload.size() < 3) {
                return refuse();
            }
            state.hearYourselfStatus = payload[0] & 0x01U;
            state.hearYourselfDuration = ByteUtils::getUInt16LE(payload, 1);
            [[fallthrough]];
        case T::hearYourselfStatusGetCMDSend:
            return Bytes{state.hearYourselfStatus};
        case T::spatialAudioStatusSetCMDSend:
        case T::spatialAudioStatusGetCMDSend:
            if (!profile.spatialAudio) {
                return std::nullopt;
            }
            if (*command == T::spatialAudioStatusSetCMDSend) {
                if (payload.empty() || payload[0] > 1) {
                    return refuse();
                }
                state.spatialAudioStatus = payload[0];
            }
            return Bytes{state.spatialAudioStatus};
        case T::encLevelSetCMDSend:
        case T::encLevelGetCMDSend:
            if (!profile.encLevel) {
                return std::nullopt;
            }
            if (*command == T::encLevelSetCMDSend) {
                // Only raw values defined in the enum are accepted.
                if (payload.empty() || !enumFromRawValue<HRD_CMDEncLevelEnum>(payload[0])) {
                    return refuse();
                }
                state.encLevel = payload[0];
            }
            return Bytes{state.encLevel};
        default:
            // Answer codes and the headset's own reports are never requests.
            return std::nullopt;
    }
}

// Returns the fault for the current answer and counts it down. A count of 2 yields the fault
// twice, then none; a negative count is never lowered, so the fault stays until it is replaced.
// Expects mutex_ to be held.
SimulatedAnswerFault SimulatedHeadset::takeFault() {
    const SimulatedAnswerFault fault = fault_;
    if (faultCount_ > 0 && --faultCount_ == 0) {
        fault_ = SimulatedAnswerFault::none;
    }
    return fault;
}

// Builds and queues a frame; when it cannot be built nothing is queued. Expects mutex_ to be held.
std::optional<Bytes> SimulatedHeadset::queueFrame(std::uint8_t type, const Bytes& payload) {
    std::optional<Bytes> frame = HeadsetFrameCodec::buildCMD(type, payload);
    if (frame) {
        pending_.push_back(*frame);
    }
    return frame;
}

Bytes SimulatedHeadset::nextFeatureReport() {
    std::scoped_lock lock(mutex_);
    Bytes report(REPORT_LENGTH, 0);
    if (!pending_.empty()) {
        const Bytes& next = pending_.front();
        // Copied before the pop, which destroys the entry that next refers to. Entries longer than
        // 31 bytes are cut.
        std::copy_n(next.begin(), std::min(next.size(), REPORT_LENGTH), report.begin());
        pending_.pop_front();
    }
    return report;
}

std::size_t SimulatedHeadset::pendingReportCount() const {
    std::scoped_lock lock(mutex_);
    return pending_.size();
}

// The payload has the status and type bytes, plus the 18 band bytes when the type is custom.
// Unlike an answer, it is not subject to the configured fault.
std::optional<Bytes> SimulatedHeadset::pushSoundEQReport() {
    std::scoped_lock lock(mutex_);
    if (!state_.headsetPoweredOn) {
        return std::nullopt;
    }
    Bytes payload;
    payload.reserve(2 + state_.customEQBands.size());
    payload.push_back(STATUS_SUCCESS);
    payload.push_back(state_.soundEQType);
    if (state_.soundEQType == enumRawValue(HeadsetCMDSoundEQTypeEnum::custom)) {
        append(payload, state_.customEQBands);
    }
    return queueFrame(enumRawValue(T::soundEQCMDReceive), payload);
}

// The inner block releases the mutex before pushSoundEQReport locks it again; holding it across
// the call would deadlock.
std::optional<Bytes> SimulatedHeadset::pressEQButton() {
    {
        std::scoped_lock lock(mutex_);
        if (!state_.headsetPoweredOn) {
            return std::nullopt;
        }
        const std::uint8_t last = profileOf(line_).lastEQType;
        // With a last type of 4, pressing at 3 gives 4 and pressing at 4 gives 0.
        state_.soundEQType = state_.soundEQType >= last ? 0 : state_.soundEQType + 1;
    }
    return pushSoundEQReport();
}

std::optional<Bytes> SimulatedHeadset::setMicOpen(bool open) {
    std::scoped_lock lock(mutex_);
    if (!state_.headsetPoweredOn) {
        return std::nullopt;
    }
    state_.micStatus = open ? 1 : 0;
    return queueFrame(enumRawValue(T::micStatusCMDReceive),
                      Bytes{STATUS_SUCCESS, state_.micStatus});
}

// Answers already queued stay readable after the headset is switched off.
void SimulatedHeadset::setHeadsetPoweredOn(bool on) {
    std::scoped_lock lock(mutex_);
    state_.headsetPoweredOn = on;
}

void SimulatedHeadset::setFault(SimulatedAnswerFault fault, int count) {
    std::scoped_lock lock(mutex_);
    // A count of 0 has to clear the fault here, because takeFault only counts down positive values
    // and would otherwise apply it forever.
    fault_ = count == 0 ? SimulatedAnswerFault::none : fault;
    faultCount_ = count;
}

void SimulatedHeadset::setCorruptedByteOffset(std::size_t offset) {
    std::scoped_lock lock(mutex_);
    corruptedByteOffset_ = offset;
}

// Only stores the value; answers are still queued at once, and the reader's side does the waiting.
void SimulatedHeadset::setAnswerDelay(std::chrono::milliseconds delay) {
    std::scoped_lock lock(mutex_);
    answerDelay_ = delay;
}

std::chrono::milliseconds SimulatedHeadset::answerDelay() const {
    std::scoped_lock lock(mutex_);
    return answerDelay_;
}

// Returns a copy, so later commands do not change what the caller holds.
SimulatedHeadsetState SimulatedHeadset::state() const {
    std::scoped_lock lock(mutex_);
    return state_;
}

// The callback runs with the mutex held and must not call this headset's locking methods. Its
// values are stored without the range checks that commands go through.
void SimulatedHeadset::modifyState(const std::function<void(SimulatedHeadsetState&)>& change) {
    std::scoped_lock lock(mutex_);
    change(state_);
}

std::vector<Bytes> SimulatedHeadset::receivedReports() const {
    std::scoped_lock lock(mutex_);
    return {received_.begin(), received_.end()};
}

void SimulatedHeadset::clearReceivedReports() {
    std::scoped_lock lock(mutex_);
    received_.clear();
}

}  // namespace quorvel
