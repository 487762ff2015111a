#pragma once

#include <mutex>
#include <utility>

#include "Device/Common/DataModel.h"
#include "Device/Headset/Common/HeadsetDataRecords.h"
#include "Utils/DeviceType.h"

namespace quorvel {

// The state every headset line keeps from its headset's answers. A record is absent until the
// headset reported it since the last reset. The touch-control fields differ per line and live in
// each line's own fields type, derived from this one.
struct HeadsetDataModelFields {
    bool isOnline = false;
    HeadsetRecordPtr<HeadsetBatteryInfoData> batteryInfoData;
    HeadsetRecordPtr<HeadsetHearYourselfVolumeData> hearYourselfVolumeData;
    HeadsetRecordPtr<HeadsetMicStatusData> micStatusData;
    HeadsetRecordPtr<HeadsetMicVolumeData> micVolumeData;
    HeadsetRecordPtr<HeadsetPlayVolumeData> playVolumeData;
    HeadsetRecordPtr<HeadsetSafeHearingData> safeHearingData;
    HeadsetRecordPtr<HeadsetSoundEQData> soundEQData;
    HeadsetRecordPtr<HeadsetSoundEQData> soundEQCustomData;
    HeadsetRecordPtr<HeadsetVersionInfoData> deviceVersionData;
    HeadsetRecordPtr<HeadsetProductInfoData> deviceProductData;
    HeadsetRecordPtr<HeadsetVersionInfoData> dongleVersionData;
    HeadsetRecordPtr<HeadsetProductInfoData> dongleProductData;
    HeadsetRecordPtr<HeadsetVoiceEQData> voiceEQData;
    HeadsetRecordPtr<HeadsetHearYourselfStatusData> hearYourselfStatusData;
};

// A headset line's device data model. The handler writes it on a manager's writer and reader
// threads while screens read it on the main thread, so the fields sit behind the model's own lock:
// a reader gets either a single record (an immutable snapshot that later answers replace but never
// change) or, through snapshot(), every field as of one moment.
template <typename Fields>
class HeadsetDataModel : public DataModel {
  public:
    using FieldsType = Fields;

    Fields snapshot() const {
        std::scoped_lock lock(mutex_);
        return fields_;
    }

    // The handler's write: `change` runs on the fields under the lock, so a reader never sees a
    // record without the online state stored with it.
    template <typename Change>
    void update(Change&& change) {
        std::scoped_lock lock(mutex_);
        std::forward<Change>(change)(fields_);
    }

    // Back to the state of a device that has reported nothing: offline, every record absent.
    void reset() {
        std::scoped_lock lock(mutex_);
        fields_ = Fields{};
    }

    bool isOnline() const { return read(&Fields::isOnline); }
    HeadsetRecordPtr<HeadsetBatteryInfoData> batteryInfoData() const {
        return read(&Fields::batteryInfoData);
    }
    HeadsetRecordPtr<HeadsetHearYourselfVolumeData> hearYourselfVolumeData() const {
        return read(&Fields::hearYourselfVolumeData);
    }
    HeadsetRecordPtr<HeadsetMicStatusData> micStatusData() const {
        return read(&Fields::micStatusData);
    }
    HeadsetRecordPtr<HeadsetMicVolumeData> micVolumeData() const {
        return read(&Fields::micVolumeData);
    }
    HeadsetRecordPtr<HeadsetPlayVolumeData> playVolumeData() const {
        return read(&Fields::playVolumeData);
    }
    HeadsetRecordPtr<HeadsetSafeHearingData> safeHearingData() const {
        return read(&Fields::safeHearingData);
    }
    HeadsetRecordPtr<HeadsetSoundEQData> soundEQData() const { return read(&Fields::soundEQData); }
    HeadsetRecordPtr<HeadsetSoundEQData> soundEQCustomData() const {
        return read(&Fields::soundEQCustomData);
    }
    HeadsetRecordPtr<HeadsetVersionInfoData> deviceVersionData() const {
        return read(&Fields::deviceVersionData);
    }
    HeadsetRecordPtr<HeadsetProductInfoData> deviceProductData() const {
        return read(&Fields::deviceProductData);
    }
    HeadsetRecordPtr<HeadsetVersionInfoData> dongleVersionData() const {
        return read(&Fields::dongleVersionData);
    }
    HeadsetRecordPtr<HeadsetProductInfoData> dongleProductData() const {
        return read(&Fields::dongleProductData);
    }
    HeadsetRecordPtr<HeadsetVoiceEQData> voiceEQData() const { return read(&Fields::voiceEQData); }
    HeadsetRecordPtr<HeadsetHearYourselfStatusData> hearYourselfStatusData() const {
        return read(&Fields::hearYourselfStatusData);
    }

  protected:
    // `field` may name a member of Fields or of its base.
    template <typename Value, typename Owner>
    Value read(Value Owner::*field) const {
        std::scoped_lock lock(mutex_);
        return static_cast<const Owner&>(fields_).*field;
    }

  private:
    mutable std::mutex mutex_;
    Fields fields_;
};

// Each line's data model header names its model type and where its touch-control records live.
template <HeadsetSubtype Line>
struct HeadsetLineDataModel;

}  // namespace quorvel
