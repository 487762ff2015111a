#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Device/Headset/Common/HeadsetCMDEnums.h"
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

    HeadsetCMDParser() = delete;

    static ResourceModelPtr parseResourceModel(ByteView bytes) {
        std::optional<HeadsetResourceModel> parts = HeadsetPayloadLayouts::split(bytes);
        if (!parts) {
            return nullptr;
        }
        auto model = std::make_shared<ResourceModel>();
        static_cast<HeadsetResourceModel&>(*model) = std::move(*parts);
        return model;
    }

    static ResourceModelPtr parseResourceModel(const Bytes& bytes) {
        return parseResourceModel(ByteView(bytes));
    }

    static ResourceModelPtr parseResourceModel(const std::optional<Bytes>& bytes) {
        return bytes ? parseResourceModel(ByteView(*bytes)) : nullptr;
    }

    // The frame check; the parse road runs it inside parseResourceModel.
    static std::optional<Bytes> checkFrame(ByteView bytes) requires(Line ==
                                                                    HeadsetSubtype::corvane) {
        return HeadsetFrameCodec::checkFrame(bytes);
    }

    static bool checkCRC(ByteView bytes) requires(Line == HeadsetSubtype::corvane) {
        return HeadsetFrameCodec::checkCRC(bytes);
    }

    static std::optional<HeadsetDeviceProductGetCMDResModel> parseDeviceProductGetCMDResponse(
        const ResourceModelPtr& model) {
        return parse<HeadsetDeviceProductGetCMDResModel>(model, T::deviceProductGetCMDResponse,
                                                         HeadsetPayloadLayouts::productInfo);
    }
    static std::optional<HeadsetDeviceVersionGetCMDResModel> parseDeviceVersionGetCMDResponse(
        const ResourceModelPtr& model) {
        return parse<HeadsetDeviceVersionGetCMDResModel>(model, T::deviceVersionGetCMDResponse,
                                                         HeadsetPayloadLayouts::versionInfo);
    }
    static std::optional<HeadsetDongleProductGetCMDResModel> parseDongleProductGetCMDResponse(
        const ResourceModelPtr& model) {
        return parse<HeadsetDongleProductGetCMDResModel>(model, T::dongleProductGetCMDResponse,
                                                         HeadsetPayloadLayouts::productInfo);
    }
    static std::optional<HeadsetDongleVersionGetCMDResModel> parseDongleVersionGetCMDResponse(
        const ResourceModelPtr& model) {
        return parse<HeadsetDongleVersionGetCMDResModel>(model, T::dongleVersionGetCMDResponse,
                                                         HeadsetPayloadLayouts::versionInfo);
    }
    static std::optional<HeadsetBatteryInfoGetCMDResModel> parseBatteryInfoGetCMDResponse(
        const ResourceModelPtr& model) {
        return parse<HeadsetBatteryInfoGetCMDResModel>(model, T::batteryInfoGetCMDResponse,
                                                       HeadsetPayloadLayouts::batteryInfo);
    }
    static std::optional<HeadsetPlayVolumeGetCMDResModel> parsePlayVolumeGetCMDResponse(
        const ResourceModelPtr& model) {
        return parse<HeadsetPlayVolumeGetCMDResModel>(model, T::playVolumeGetCMDResponse,
                                                      HeadsetPayloadLayouts::playVolume);
    }
    static std::optional<HeadsetPlayVolumeSetCMDResModel> parsePlayVolumeSetCMDResponse(
        const ResourceModelPtr& model) {
        return parse<HeadsetPlayVolumeSetCMDResModel>(model, T::playVolumeSetCMDResponse,
                                                      HeadsetPayloadLayouts::playVolume);
    }
    static std::optional<HeadsetSafeHearingGetCMDResModel> parseSafeHearingGetCMDResponse(
        const ResourceModelPtr& model) {
        return parse<HeadsetSafeHearingGetCMDResModel>(model, T::safeHearingGetCMDResponse,
                                                       HeadsetPayloadLayouts::safeHearing);
    }
    static std::optional<HeadsetSafeHearingSetCMDResModel> parseSafeHearingSetCMDResponse(
        const ResourceModelPtr& model) {
        return parse<HeadsetSafeHearingSetCMDResModel>(model, T::safeHearingSetCMDResponse,
                                                       HeadsetPayloadLayouts::safeHearing);
    }
    static std::optional<HeadsetMicVolumeGetCMDResModel> parseMicVolumeGetCMDResponse(
        const ResourceModelPtr& model) {
        return parse<HeadsetMicVolumeGetCMDResModel>(model, T::micVolumeGetCMDResponse,
                                                     HeadsetPayloadLayouts::micVolume);
    }
    static std::optional<HeadsetMicVolumeSetCMDResModel> parseMicVolumeSetCMDResponse(
        const ResourceModelPtr& model) {
        return parse<HeadsetMicVolumeSetCMDResModel>(model, T::micVolumeSetCMDResponse,
                                                     HeadsetPayloadLayouts::micVolume);
    }
    static std::optional<HeadsetVoiceEQGetCMDResModel> parseVoiceEQGetCMDResponse(
        const ResourceModelPtr& model) {
        return parse<HeadsetVoiceEQGetCMDResModel>(model, T::voiceEQGetCMDResponse,
                                                   HeadsetPayloadLayouts::voiceEQ);
    }
    static std::optional<HeadsetVoiceEQSetCMDResModel> parseVoiceEQSetCMDResponse(
        const ResourceModelPtr& model) {
        return parse<HeadsetVoiceEQSetCMDResModel>(model, T::voiceEQSetCMDResponse,
                                                   HeadsetPayloadLayouts::voiceEQ);
    }
    static std::optional<HeadsetHearYourselfVolumeGetCMDResModel>
    parseHearYourselfVolumeGetCMDResponse(const ResourceModelPtr& model) {
        return parse<HeadsetHearYourselfVolumeGetCMDResModel>(
            model, T::hearYourselfVolumeGetCMDResponse, HeadsetPayloadLayouts::hearYourselfVolume);
    }
    static std::optional<HeadsetHearYourselfVolumeSetCMDResModel>
    parseHearYourselfVolumeSetCMDResponse(const ResourceModelPtr& model) {
        return parse<HeadsetHearYourselfVolumeSetCMDResModel>(
            model, T::hearYourselfVolumeSetCMDResponse, HeadsetPayloadLayouts::hearYourselfVolume);
    }

    static std::optional<HeadsetTouchControlGetCMDResModel>
    parseTouchControlButtonMultiFunctionGetCMDResponse(const ResourceModelPtr& model) requires(
        Traits::multiFunctionTouchKeys > 0) {
        return parse<HeadsetTouchControlGetCMDResModel>(
            model, T::touchControlButtonMultiFunctionGetCMDResponse, multiFunctionKeys);
    }
    static std::optional<HeadsetTouchControlSetCMDResModel>
    parseTouchControlButtonMultiFunctionSetCMDResponse(const ResourceModelPtr& model) requires(
        Traits::multiFunctionTouchKeys > 0) {
        return parse<HeadsetTouchControlSetCMDResModel>(
            model, T::touchControlButtonMultiFunctionSetCMDResponse, multiFunctionKeys);
    }
    static std::optional<HeadsetTouchControlGetCMDResModel>
    parseTouchControlButtonVolumeKnobGetCMDResponse(const ResourceModelPtr& model) requires(
        Traits::volumeKnobTouch) {
        return parse<HeadsetTouchControlGetCMDResModel>(
            model, T::touchControlButtonVolumeKnobGetCMDResponse, volumeKnobKeys);
    }
    static std::optional<HeadsetTouchControlSetCMDResModel>
    parseTouchControlButtonVolumeKnobSetCMDResponse(const ResourceModelPtr& model) requires(
        Traits::volumeKnobTouch) {
        return parse<HeadsetTouchControlSetCMDResModel>(
            model, T::touchControlButtonVolumeKnobSetCMDResponse, volumeKnobKeys);
    }

    static std::optional<HeadsetSoundEQGetCMDResModel> parseSoundEQGetCMDResponse(
        const ResourceModelPtr& model) {
        return parse<HeadsetSoundEQGetCMDResModel>(model, T::soundEQGetCMDResponse,
                                                   HeadsetPayloadLayouts::soundEQ);
    }
    static std::optional<HeadsetSoundEQSetCMDResModel> parseSoundEQSetCMDResponse(
        const ResourceModelPtr& model) {
        return parse<HeadsetSoundEQSetCMDResModel>(model, T::soundEQSetCMDResponse,
                                                   HeadsetPayloadLayouts::soundEQ);
    }
    static std::optional<HeadsetSoundEQReceiveCMDModel> parseSoundEQCMDReceive(
        const ResourceModelPtr& model) {
        return parse<HeadsetSoundEQReceiveCMDModel>(model, T::soundEQCMDReceive,
                                                    HeadsetPayloadLayouts::soundEQ);
    }
    static std::optional<HeadsetSoundEQGetCMDResModel> parseSoundEQCustomGetCMDResponse(
        const ResourceModelPtr& model) {
        return parse<HeadsetSoundEQGetCMDResModel>(model, T::soundEQCustomGetCMDResponse,
                                                   HeadsetPayloadLayouts::soundEQCustom);
    }
    static std::optional<HeadsetSoundEQGetCMDResModel> parseSoundEQCustomSetCMDResponse(
        const ResourceModelPtr& model) {
        return parse<HeadsetSoundEQGetCMDResModel>(model, T::soundEQCustomSetCMDResponse,
                                                   HeadsetPayloadLayouts::soundEQCustom);
    }
    static std::optional<HeadsetMicStatusGetCMDResModel> parseMicStatusGetCMDResponse(
        const ResourceModelPtr& model) {
        return parse<HeadsetMicStatusGetCMDResModel>(model, T::micStatusGetCMDResponse,
                                                     HeadsetPayloadLayouts::micStatus);
    }
    static std::optional<HeadsetMicStatusReceiveCMDModel> parseMicStatusCMDReceive(
        const ResourceModelPtr& model) {
        return parse<HeadsetMicStatusReceiveCMDModel>(model, T::micStatusCMDReceive,
                                                      HeadsetPayloadLayouts::micStatus);
    }

    static std::optional<HeadsetHearYourselfStatusGetCMDResModel>
    parseHearYourselfStatusGetCMDResponse(const ResourceModelPtr& model) requires(
        Traits::hearYourselfStatus) {
        return parse<HeadsetHearYourselfStatusGetCMDResModel>(
            model, T::HearYourselfStatusGetCMDResponse, HeadsetPayloadLayouts::hearYourselfStatus);
    }
    static std::optional<HeadsetHearYourselfStatusSetCMDResModel>
    parseHearYourselfStatusSetCMDResponse(const ResourceModelPtr& model) requires(
        Traits::hearYourselfStatus) {
        return parse<HeadsetHearYourselfStatusSetCMDResModel>(
            model, T::hearYourselfStatusSetCMDResponse, HeadsetPayloadLayouts::hearYourselfStatus);
    }

  private:
    using T = HeadsetCMDTypeEnum;

    static HeadsetRecordPtr<HeadsetTouchControlData> multiFunctionKeys(ByteView payload) {
        return HeadsetPayloadLayouts::touchControl(payload, Traits::multiFunctionTouchKeys);
    }
    static HeadsetRecordPtr<HeadsetTouchControlData> volumeKnobKeys(ByteView payload) {
        return HeadsetPayloadLayouts::touchControl(payload, 5);
    }

    template <typename Record, typename Layout>
    static std::optional<Record> parse(const ResourceModelPtr& model, HeadsetCMDTypeEnum type,
                                       Layout&& layout) {
        return HeadsetPayloadLayouts::parse<Record>(model, enumRawValue(type),
                                                    std::forward<Layout>(layout));
    }
};

}  // namespace quorvel
