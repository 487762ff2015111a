#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Device/Headset/Common/HeadsetDataRecords.h"
#include "Utils/ByteUtils.h"

namespace quorvel {

// A checked frame cut into its parts. Each line has its own resource model type (see
// HeadsetLineResourceModel) so that a frame cannot be handed to another line's handler; a response
// record refers to it through this common shape.
struct HeadsetResourceModel {
    std::optional<Bytes> head;
    std::optional<std::uint8_t> length;
    // The response type: the command code of the answer or report.
    std::optional<std::uint8_t> type;
    // The payload; absent for a frame without one. Its byte 0 is the status byte.
    std::optional<Bytes> data;
    std::uint16_t checksum = 0;

    friend bool operator==(const HeadsetResourceModel&, const HeadsetResourceModel&) = default;
};

// The base of every response record: the payload's status byte (failed 0, success 1, offline 2,
// copied without judging it) and the frame it was parsed from.
struct HeadsetBaseDataModel {
    std::uint8_t status = 0;
    std::shared_ptr<const HeadsetResourceModel> resourceModel;
};

template <typename Data>
struct HeadsetDataResModel : HeadsetBaseDataModel {
    using DataType = Data;
    HeadsetRecordPtr<Data> data;
};

struct HeadsetDeviceProductGetCMDResModel : HeadsetDataResModel<HeadsetProductInfoData> {};
struct HeadsetDongleProductGetCMDResModel : HeadsetDataResModel<HeadsetProductInfoData> {};
struct HeadsetDeviceVersionGetCMDResModel : HeadsetDataResModel<HeadsetVersionInfoData> {};
struct HeadsetDongleVersionGetCMDResModel : HeadsetDataResModel<HeadsetVersionInfoData> {};
struct HeadsetBatteryInfoGetCMDResModel : HeadsetDataResModel<HeadsetBatteryInfoData> {};
struct HeadsetPlayVolumeGetCMDResModel : HeadsetDataResModel<HeadsetPlayVolumeData> {};
struct HeadsetPlayVolumeSetCMDResModel : HeadsetDataResModel<HeadsetPlayVolumeData> {};
struct HeadsetSafeHearingGetCMDResModel : HeadsetDataResModel<HeadsetSafeHearingData> {};
struct HeadsetSafeHearingSetCMDResModel : HeadsetDataResModel<HeadsetSafeHearingData> {};
struct HeadsetMicVolumeGetCMDResModel : HeadsetDataResModel<HeadsetMicVolumeData> {};
struct HeadsetMicVolumeSetCMDResModel : HeadsetDataResModel<HeadsetMicVolumeData> {};
struct HeadsetVoiceEQGetCMDResModel : HeadsetDataResModel<HeadsetVoiceEQData> {};
struct HeadsetVoiceEQSetCMDResModel : HeadsetDataResModel<HeadsetVoiceEQData> {};
struct HeadsetHearYourselfVolumeGetCMDResModel
    : HeadsetDataResModel<HeadsetHearYourselfVolumeData> {};
struct HeadsetHearYourselfVolumeSetCMDResModel
    : HeadsetDataResModel<HeadsetHearYourselfVolumeData> {};
struct HeadsetSoundEQGetCMDResModel : HeadsetDataResModel<HeadsetSoundEQData> {};
struct HeadsetSoundEQSetCMDResModel : HeadsetDataResModel<HeadsetSoundEQData> {};
struct HeadsetSoundEQReceiveCMDModel : HeadsetDataResModel<HeadsetSoundEQData> {};
struct HeadsetMicStatusGetCMDResModel : HeadsetDataResModel<HeadsetMicStatusData> {};
struct HeadsetMicStatusReceiveCMDModel : HeadsetDataResModel<HeadsetMicStatusData> {};
struct HeadsetMicStatusSetCMDResModel : HeadsetDataResModel<HeadsetMicStatusData> {};
struct HeadsetHearYourselfStatusGetCMDResModel
    : HeadsetDataResModel<HeadsetHearYourselfStatusData> {};
struct HeadsetHearYourselfStatusSetCMDResModel
    : HeadsetDataResModel<HeadsetHearYourselfStatusData> {};
struct HeadsetENCLevelGetCMDResModel : HeadsetDataResModel<HeadsetENCLevelData> {};
struct HeadsetENCLevelSetCMDResModel : HeadsetDataResModel<HeadsetENCLevelData> {};

// The touch-control records also name the volume buttons' keys; no parser fills those two.
struct HeadsetTouchControlResModel : HeadsetDataResModel<HeadsetTouchControlData> {
    HeadsetRecordPtr<HeadsetTouchControlData> volumeAddData;
    HeadsetRecordPtr<HeadsetTouchControlData> volumeMinusData;
};

struct HeadsetTouchControlGetCMDResModel : HeadsetTouchControlResModel {};
struct HeadsetTouchControlSetCMDResModel : HeadsetTouchControlResModel {};

}  // namespace quorvel
