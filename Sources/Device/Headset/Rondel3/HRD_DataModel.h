/*
 * Extends the shared headset data with four touch-control records and gives each a const getter
 * that passes a member pointer to the base model's read, so the getters never touch the fields
 * directly. The specialization near the end ties the model to its line: code written against
 * HeadsetSubtype::rondel3 finds it as HeadsetLineDataModel<HeadsetSubtype::rondel3>::type.
 */
#pragma once

#include "Device/Headset/Common/HeadsetDataModel.h"
#include "Device/Headset/Common/HeadsetDeviceData.h"

namespace quorvel {

// No answer fills the Rondel 3 button records; they are only ever cleared.
struct HRD_DataModelFields : HeadsetDataModelFields {
    HeadsetRecordPtr<HeadsetTouchControlData> buttonTopTouchControlData;
    HeadsetRecordPtr<HeadsetTouchControlData> buttonVolumeAddTouchControlData;
    HeadsetRecordPtr<HeadsetTouchControlData> buttonVolumeMinusTouchControlData;
    HeadsetRecordPtr<HeadsetTouchControlData> buttonPowerTouchControlData;
};

class HRD_DataModel : public HeadsetDataModel<HRD_DataModelFields> {
  public:
    HeadsetRecordPtr<HeadsetTouchControlData> buttonTopTouchControlData() const {
        return read(&HRD_DataModelFields::buttonTopTouchControlData);
    }
    HeadsetRecordPtr<HeadsetTouchControlData> buttonVolumeAddTouchControlData() const {
        return read(&HRD_DataModelFields::buttonVolumeAddTouchControlData);
    }
    HeadsetRecordPtr<HeadsetTouchControlData> buttonVolumeMinusTouchControlData() const {
        return read(&HRD_DataModelFields::buttonVolumeMinusTouchControlData);
    }
    HeadsetRecordPtr<HeadsetTouchControlData> buttonPowerTouchControlData() const {
        return read(&HRD_DataModelFields::buttonPowerTouchControlData);
    }
};

// Only the model type is given here. The Tamber counterpart also hands out references to its touch
// records so that they can be stored into; this line has no such accessors.
template <>
struct HeadsetLineDataModel<HeadsetSubtype::rondel3> {
    using type = HRD_DataModel;
};

using HeadsetRondel3DeviceDataTypeEnum = HeadsetDeviceDataType<HeadsetSubtype::rondel3>::Enum;
using HeadsetRondel3DeviceDataDelegate = HeadsetDeviceDataDelegateOf<HeadsetSubtype::rondel3>;
using HeadsetRondel3DeviceConnectDelegate = HeadsetDeviceConnectDelegateOf<HeadsetSubtype::rondel3>;

}  // namespace quorvel
