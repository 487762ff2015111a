#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "Device/Headset/Common/HeadsetResponseRecords.h"
#include "Utils/ByteUtils.h"

namespace quorvel {

// The payload layouts shared by every line's parser. Offsets are payload offsets; offset 0 is the
// status byte. A one-byte field past the payload's end reads 0, a two-byte field that is not whole
// reads 0, the MAC is always six bytes (zero-filled), and `version` and the EQ buffers stay absent
// when the payload is too short for them. Nothing outside the payload is read.
class HeadsetPayloadLayouts {
  public:
    HeadsetPayloadLayouts() = delete;

    // Cuts a checked frame into its parts; none for bytes that fail the frame check, for a frame
    // shorter than 6 bytes (LEN 0 to 2) or without the sync bytes.
    static std::optional<HeadsetResourceModel> split(ByteView bytes);

    static HeadsetRecordPtr<HeadsetProductInfoData> productInfo(ByteView payload);
    static HeadsetRecordPtr<HeadsetVersionInfoData> versionInfo(ByteView payload);
    static HeadsetRecordPtr<HeadsetBatteryInfoData> batteryInfo(ByteView payload);
    static HeadsetRecordPtr<HeadsetPlayVolumeData> playVolume(ByteView payload);
    static HeadsetRecordPtr<HeadsetSafeHearingData> safeHearing(ByteView payload);
    static HeadsetRecordPtr<HeadsetMicVolumeData> micVolume(ByteView payload);
    static HeadsetRecordPtr<HeadsetVoiceEQData> voiceEQ(ByteView payload);
    static HeadsetRecordPtr<HeadsetHearYourselfVolumeData> hearYourselfVolume(ByteView payload);
    // `keyCount` keys from offset 1 in the order click, double, triple, press-hold, press-twist.
    static HeadsetRecordPtr<HeadsetTouchControlData> touchControl(ByteView payload,
                                                                  std::size_t keyCount);
    // Type at offset 1, then every remaining byte as the buffer.
    static HeadsetRecordPtr<HeadsetSoundEQData> soundEQ(ByteView payload);
    // Every byte from offset 1 as the buffer; no type.
    static HeadsetRecordPtr<HeadsetSoundEQData> soundEQCustom(ByteView payload);
    static HeadsetRecordPtr<HeadsetMicStatusData> micStatus(ByteView payload);
    static HeadsetRecordPtr<HeadsetHearYourselfStatusData> hearYourselfStatus(ByteView payload);

    // The steps every per-type parse operation takes: nothing for an absent model or another type;
    // a bare record (status 0, no frame, no data) for a frame without payload; otherwise the status
    // byte, the frame and the data record that `layout` makes of the payload.
    template <typename Record, typename Layout>
    static std::optional<Record> parse(const std::shared_ptr<const HeadsetResourceModel>& model,
                                       std::uint8_t responseType, Layout&& layout) {
        if (!model || !model->type || *model->type != responseType) {
            return std::nullopt;
        }
        Record record;
        if (!model->data || model->data->empty()) {
            return record;
        }
        const Bytes& payload = *model->data;
        record.status = payload[0];
        record.resourceModel = model;
        record.data = layout(ByteView(payload));
        return record;
    }
};

}  // namespace quorvel
