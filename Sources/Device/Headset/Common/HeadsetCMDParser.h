/*
 * Turns received bytes into typed records in two steps. parseResourceModel splits the bytes into a
 * frame, shared through a pointer to const, or gives null when they do not split. The caller then
 * hands that pointer to one of the named parse methods, or straight to parseAnswer as
 * HeadsetCMDHandler does. The named methods just pair a record type with an answer code;
 * parseAnswer takes the code's payload layout from headsetCommandTable at compile time, and layout
 * calls the matching cutter of HeadsetPayloadLayouts.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "Device/Headset/Common/HeadsetCMDEnums.h"
#include "Device/Headset/Common/HeadsetCommandTable.h"
#include "Device/Headset/Common/HeadsetFrameCodec.h"
#include "Device/Headset/Common/HeadsetLineTraits.h"
#include "Device/Headset/Common/HeadsetPayloadLayouts.h"
#include "Device/Headset/Common/HeadsetResponseRecords.h"

namespace quorvel {

// A checked frame of one headset line.
template <HeadsetSubtype Line>
struct HeadsetLineResourceModel : HeadsetResourceModel {};

// The decoder of one headset line's answers and reports: first the frame into the line's resource
// model, then one operation per response type the line decodes. Stateless; any thread may call it.
// The operations a line does not decode do not exist for it.
template <HeadsetSubtype Line>
class HeadsetCMDParser {
  public:
    using Traits = HeadsetLineTraits<Line>;
    using ResourceModel = HeadsetLineResourceModel<Line>;
    using ResourceModelPtr = std::shared_ptr<const ResourceModel>;

    // The members are static and work on their arguments, so an object would carry nothing; trying
    // to make one is a compile error.
    HeadsetCMDParser() = delete;

    // Null is the one sign that the bytes did not split, and no reason comes with it.
    // HeadsetCMDHandler::handleResponse returns early on a null frame, so the result can go to it
    // unchecked.
    static ResourceModelPtr parseResourceModel(ByteView bytes) {
        std::optional<HeadsetResourceModel> parts = HeadsetPayloadLayouts::split(bytes);
        if (!parts) {
            return nullptr;
        }
        // The line's model adds no members, so moving the parts into its base fills it completely.
        // Its own type ties the frame to the line: a frame from one line's parser does not compile
        // as the argument of another line's parse methods.
        auto model = std::make_shared<ResourceModel>();
        static_cast<HeadsetResourceModel&>(*model) = std::move(*parts);
        return model;
    }

    // The explicit ByteView selects the overload above; passing `bytes` as it is would pick this
    // same overload again and recurse without end.
    static ResourceModelPtr parseResourceModel(const Bytes& bytes) {
        return parseResourceModel(ByteView(bytes));
    }

    // An absent value gives the same null as bytes that do not split, so a caller that must tell
    // the two apart has to test the optional first.
    static ResourceModelPtr parseResourceModel(const std::optional<Bytes>& bytes) {
        return bytes ? parseResourceModel(ByteView(*bytes)) : nullptr;
    }

    // The frame check; the parse road runs it inside parseResourceModel.
    static std::optional<Bytes> checkFrame(ByteView bytes) requires(Line ==
                                                                    HeadsetSubtype::corvane) {
        return HeadsetFrameCodec::checkFrame(bytes);
    }

    // Constrained to corvane like checkFrame; calling it on another line's parser does not
    // compile. It reports on the bytes alone and builds no frame.
    static bool checkCRC(ByteView bytes) requires(Line == HeadsetSubtype::corvane) {
        return HeadsetFrameCodec::checkCRC(bytes);
    }

    // First of the named methods, which share one pattern: the record type and the answer code are
    // fixed here, while the layout comes from the code's table row. This one and the dongle
    // product answer both use productInfo, so a change to that cutter reaches both.
    static std::optional<HeadsetDeviceProductGetCMDResModel> parseDeviceProductGetCMDResponse(
        const ResourceModelPtr& model) {
        return parseAnswer<HeadsetDeviceProductGetCMDResModel, T::deviceProductGetCMDResponse>(
            model);
    }
    static std::optional<HeadsetDeviceVersionGetCMDResModel> parseDeviceVersionGetCMDResponse(
        const ResourceModelPtr& model) {
        return parseAnswer<HeadsetDeviceVersionGetCMDResModel, T::deviceVersionGetCMDResponse>(
            model);
    }
    static std::optional<HeadsetDongleProductGetCMDResModel> parseDongleProductGetCMDResponse(
        const ResourceModelPtr& model) {
        return parseAnswer<HeadsetDongleProductGetCMDResModel, T::dongleProductGetCMDResponse>(
            model);
    }
    static std::optional<HeadsetDongleVersionGetCMDResModel> parseDongleVersionGetCMDResponse(
        const ResourceModelPtr& model) {
        return parseAnswer<HeadsetDongleVersionGetCMDResModel, T::dongleVersionGetCMDResponse>(
            model);
    }
    static std::optional<HeadsetBatteryInfoGetCMDResModel> parseBatteryInfoGetCMDResponse(
        const ResourceModelPtr& model) {
        return parseAnswer<HeadsetBatteryInfoGetCMDResModel, T::batteryInfoGetCMDResponse>(model);
    }
    static std::optional<HeadsetPlayVolumeGetCMDResModel> parsePlayVolumeGetCMDResponse(
        const ResourceModelPtr& model) {
        return parseAnswer<HeadsetPlayVolumeGetCMDResModel, T::playVolumeGetCMDResponse>(model);
    }
    // Cut like the get answer, so the handler can store it in the same slot. By the row's echo {0,
    // 2, 1}, the volume asked for in request byte 0 comes back in payload byte 2, after the status
    // in byte 0 and the largest volume in byte 1.
    static std::optional<HeadsetPlayVolumeSetCMDResModel> parsePlayVolumeSetCMDResponse(
        const ResourceModelPtr& model) {
        return parseAnswer<HeadsetPlayVolumeSetCMDResModel, T::playVolumeSetCMDResponse>(model);
    }
    static std::optional<HeadsetSafeHearingGetCMDResModel> parseSafeHearingGetCMDResponse(
        const ResourceModelPtr& model) {
        return parseAnswer<HeadsetSafeHearingGetCMDResModel, T::safeHearingGetCMDResponse>(model);
    }
    static std::optional<HeadsetSafeHearingSetCMDResModel> parseSafeHearingSetCMDResponse(
        const ResourceModelPtr& model) {
        return parseAnswer<HeadsetSafeHearingSetCMDResModel, T::safeHearingSetCMDResponse>(model);
    }
    static std::optional<HeadsetMicVolumeGetCMDResModel> parseMicVolumeGetCMDResponse(
        const ResourceModelPtr& model) {
        return parseAnswer<HeadsetMicVolumeGetCMDResModel, T::micVolumeGetCMDResponse>(model);
    }
    static std::optional<HeadsetMicVolumeSetCMDResModel> parseMicVolumeSetCMDResponse(
        const ResourceModelPtr& model) {
        return parseAnswer<HeadsetMicVolumeSetCMDResModel, T::micVolumeSetCMDResponse>(model);
    }
    static std::optional<HeadsetVoiceEQGetCMDResModel> parseVoiceEQGetCMDResponse(
        const ResourceModelPtr& model) {
        return parseAnswer<HeadsetVoiceEQGetCMDResModel, T::voiceEQGetCMDResponse>(model);
    }
    // The row's echo {0, 1, 6} means that payload bytes 1 to 6 repeat the first six bytes of the
    // request, right after the status byte.
    static std::optional<HeadsetVoiceEQSetCMDResModel> parseVoiceEQSetCMDResponse(
        const ResourceModelPtr& model) {
        return parseAnswer<HeadsetVoiceEQSetCMDResModel, T::voiceEQSetCMDResponse>(model);
    }
    static std::optional<HeadsetHearYourselfVolumeGetCMDResModel>
    parseHearYourselfVolumeGetCMDResponse(const ResourceModelPtr& model) {
        return parseAnswer<HeadsetHearYourselfVolumeGetCMDResModel,
                           T::hearYourselfVolumeGetCMDResponse>(model);
    }
    static std::optional<HeadsetHearYourselfVolumeSetCMDResModel>
    parseHearYourselfVolumeSetCMDResponse(const ResourceModelPtr& model) {
        return parseAnswer<HeadsetHearYourselfVolumeSetCMDResModel,
                           T::hearYourselfVolumeSetCMDResponse>(model);
    }

    // The constraint spells out HeadsetCMDTypeEnum because the alias T is declared further down: a
    // method body may use it early, a requires clause may not.
    static std::optional<HeadsetTouchControlGetCMDResModel>
    parseTouchControlButtonMultiFunctionGetCMDResponse(const ResourceModelPtr& model) requires(
        headsetLineDecodes(Line,
                           HeadsetCMDTypeEnum::touchControlButtonMultiFunctionGetCMDResponse)) {
        return parseAnswer<HeadsetTouchControlGetCMDResModel,
                           T::touchControlButtonMultiFunctionGetCMDResponse>(model);
    }
    // The guard tests the get answer's code, while parseAnswer tests the set answer's. They agree
    // because both table rows carry the same line set; keep those two sets equal when a line is
    // added.
    static std::optional<HeadsetTouchControlSetCMDResModel>
    parseTouchControlButtonMultiFunctionSetCMDResponse(const ResourceModelPtr& model) requires(
        headsetLineDecodes(Line,
                           HeadsetCMDTypeEnum::touchControlButtonMultiFunctionGetCMDResponse)) {
        return parseAnswer<HeadsetTouchControlSetCMDResModel,
                           T::touchControlButtonMultiFunctionSetCMDResponse>(model);
    }
    // Available to pallix and tamber by the table's knobLines. Corvane has the multi-function
    // methods but not this pair.
    static std::optional<HeadsetTouchControlGetCMDResModel>
    parseTouchControlButtonVolumeKnobGetCMDResponse(const ResourceModelPtr& model) requires(
        headsetLineDecodes(Line, HeadsetCMDTypeEnum::touchControlButtonVolumeKnobGetCMDResponse)) {
        return parseAnswer<HeadsetTouchControlGetCMDResModel,
                           T::touchControlButtonVolumeKnobGetCMDResponse>(model);
    }
    static std::optional<HeadsetTouchControlSetCMDResModel>
    parseTouchControlButtonVolumeKnobSetCMDResponse(const ResourceModelPtr& model) requires(
        headsetLineDecodes(Line, HeadsetCMDTypeEnum::touchControlButtonVolumeKnobGetCMDResponse)) {
        return parseAnswer<HeadsetTouchControlSetCMDResModel,
                           T::touchControlButtonVolumeKnobSetCMDResponse>(model);
    }

    static std::optional<HeadsetSoundEQGetCMDResModel> parseSoundEQGetCMDResponse(
        const ResourceModelPtr& model) {
        return parseAnswer<HeadsetSoundEQGetCMDResModel, T::soundEQGetCMDResponse>(model);
    }
    static std::optional<HeadsetSoundEQSetCMDResModel> parseSoundEQSetCMDResponse(
        const ResourceModelPtr& model) {
        return parseAnswer<HeadsetSoundEQSetCMDResModel, T::soundEQSetCMDResponse>(model);
    }
    // Reads what the headset sends unasked: the row has no request. It is cut like the get and set
    // answers, but its storing rule is asIs, so when the handler stores it the online state stays
    // as it was.
    static std::optional<HeadsetSoundEQReceiveCMDModel> parseSoundEQCMDReceive(
        const ResourceModelPtr& model) {
        return parseAnswer<HeadsetSoundEQReceiveCMDModel, T::soundEQCMDReceive>(model);
    }
    // Returns the same record type as parseSoundEQGetCMDResponse, yet the payload is cut by
    // soundEQCustom. The answer code decides the layout, not the record type, so swapping the code
    // would still name a valid record but read the bytes differently.
    static std::optional<HeadsetSoundEQGetCMDResModel> parseSoundEQCustomGetCMDResponse(
        const ResourceModelPtr& model) {
        return parseAnswer<HeadsetSoundEQGetCMDResModel, T::soundEQCustomGetCMDResponse>(model);
    }
    // Uses the get record for a set answer, unlike the plain sound EQ pair. The row's echo {0, 1,
    // 18} places the request's first 18 bytes at payload bytes 1 to 18.
    static std::optional<HeadsetSoundEQGetCMDResModel> parseSoundEQCustomSetCMDResponse(
        const ResourceModelPtr& model) {
        return parseAnswer<HeadsetSoundEQGetCMDResModel, T::soundEQCustomSetCMDResponse>(model);
    }
    static std::optional<HeadsetMicStatusGetCMDResModel> parseMicStatusGetCMDResponse(
        const ResourceModelPtr& model) {
        return parseAnswer<HeadsetMicStatusGetCMDResModel, T::micStatusGetCMDResponse>(model);
    }
    // Shares the micStatus layout and slot with the get answer, so a report and a polled answer
    // replace the same stored record.
    static std::optional<HeadsetMicStatusReceiveCMDModel> parseMicStatusCMDReceive(
        const ResourceModelPtr& model) {
        return parseAnswer<HeadsetMicStatusReceiveCMDModel, T::micStatusCMDReceive>(model);
    }

    // The row's slot is none, so HeadsetCMDHandler gives up on this answer before parsing it and
    // tells its listener nothing. Code that needs the value has to call this method itself.
    static std::optional<HeadsetHearYourselfStatusGetCMDResModel>
    parseHearYourselfStatusGetCMDResponse(const ResourceModelPtr& model) requires(
        headsetLineDecodes(Line, HeadsetCMDTypeEnum::HearYourselfStatusGetCMDResponse)) {
        return parseAnswer<HeadsetHearYourselfStatusGetCMDResModel,
                           T::HearYourselfStatusGetCMDResponse>(model);
    }
    static std::optional<HeadsetHearYourselfStatusSetCMDResModel>
    parseHearYourselfStatusSetCMDResponse(const ResourceModelPtr& model) requires(
        headsetLineDecodes(Line, HeadsetCMDTypeEnum::HearYourselfStatusGetCMDResponse)) {
        return parseAnswer<HeadsetHearYourselfStatusSetCMDResModel,
                           T::hearYourselfStatusSetCMDResponse>(model);
    }

  private:
    using T = HeadsetCMDTypeEnum;
    using L = HeadsetPayloadLayout;

  public:
    // The parse of any answer the line decodes, by the command table's payload layout.
    template <typename Record, HeadsetCMDTypeEnum Answer>
    static std::optional<Record> parseAnswer(const ResourceModelPtr& model) requires(
        headsetLineDecodes(Line, Answer)) {
        // Must be a constant because it becomes a template argument below. headsetCommandRow falls
        // back to row 0 for an unknown code, but the requires clause has already ruled such codes
        // out. For batteryInfoGetCMDResponse the result is L::batteryInfo.
        constexpr L kLayout = headsetCommandRow(Answer).layout;
        // The lambda needs no capture, since kLayout serves purely as a template argument. Record
        // is the caller's choice and is not checked against the table here, so a new named method
        // must pair it with the right answer code.
        return HeadsetPayloadLayouts::parse<Record>(
            model, enumRawValue(Answer), [](ByteView payload) { return layout<kLayout>(payload); });
    }

  private:
    // Each instantiation keeps a single branch, which lets the deduced return type differ from
    // layout to layout; with plain ifs the differing types would not compile. A new layout needs a
    // branch here as well as its enum case.
    template <L Layout>
    static auto layout(ByteView payload) {
        if constexpr (Layout == L::productInfo) {
            return HeadsetPayloadLayouts::productInfo(payload);
        } else if constexpr (Layout == L::versionInfo) {
            return HeadsetPayloadLayouts::versionInfo(payload);
        } else if constexpr (Layout == L::batteryInfo) {
            return HeadsetPayloadLayouts::batteryInfo(payload);
        } else if constexpr (Layout == L::playVolume) {
            return HeadsetPayloadLayouts::playVolume(payload);
        } else if constexpr (Layout == L::safeHearing) {
            return HeadsetPayloadLayouts::safeHearing(payload);
        } else if constexpr (Layout == L::micVolume) {
            return HeadsetPayloadLayouts::micVolume(payload);
        } else if constexpr (Layout == L::voiceEQ) {
            return HeadsetPayloadLayouts::voiceEQ(payload);
        } else if constexpr (Layout == L::hearYourselfVolume) {
            return HeadsetPayloadLayouts::hearYourselfVolume(payload);
        } else if constexpr (Layout == L::multiFunctionKeys) {
            // The key count comes from the line's traits, so the same answer code is cut to a
            // different length where lines differ. The branch is instantiated just for lines that
            // decode the row, so other lines' traits need not define the count.
            return HeadsetPayloadLayouts::touchControl(payload, Traits::multiFunctionTouchKeys);
        } else if constexpr (Layout == L::volumeKnobKeys) {
            // Unlike the multi-function touch, the knob's key count is one constant for the lines
            // that have it.
            return HeadsetPayloadLayouts::touchControl(payload, VOLUME_KNOB_KEYS);
        } else if constexpr (Layout == L::soundEQ) {
            return HeadsetPayloadLayouts::soundEQ(payload);
        } else if constexpr (Layout == L::soundEQCustom) {
            return HeadsetPayloadLayouts::soundEQCustom(payload);
        } else if constexpr (Layout == L::micStatus) {
            return HeadsetPayloadLayouts::micStatus(payload);
        } else {
            // The condition depends on Layout, so it is evaluated only when this last branch is
            // chosen. Layout none would fail here, but sendOnly rows do not get this far because
            // headsetLineDecodes rejects them.
            static_assert(Layout == L::hearYourselfStatus, "a decoded answer has a layout");
            return HeadsetPayloadLayouts::hearYourselfStatus(payload);
        }
    }

    // Click, double, triple, press-hold and press-twist.
    static constexpr std::size_t VOLUME_KNOB_KEYS = 5;
};

}  // namespace quorvel
