/*
 * Extends the shared headset data with touch-control records for the multi-function button and the
 * volume knob. Readers use the const getters, which go through the base model's read. Code written
 * per line subtype uses the static functions of the specialization instead, which lead to the same
 * records without naming the fields.
 */
#pragma once

#include "Device/Headset/Common/HeadsetDataModel.h"
#include "Device/Headset/Common/HeadsetDeviceData.h"

namespace quorvel {

struct HTB_DataModelFields : HeadsetDataModelFields {
    HeadsetRecordPtr<HeadsetTouchControlData> buttonMultiFunctionTouchControlData;
    HeadsetRecordPtr<HeadsetTouchControlData> buttonVolumeTouchControlData;
};

class HTB_DataModel : public HeadsetDataModel<HTB_DataModelFields> {
  public:
    HeadsetRecordPtr<HeadsetTouchControlData> buttonMultiFunctionTouchControlData() const {
        return read(&HTB_DataModelFields::buttonMultiFunctionTouchControlData);
    }
    HeadsetRecordPtr<HeadsetTouchControlData> buttonVolumeTouchControlData() const {
        return read(&HTB_DataModelFields::buttonVolumeTouchControlData);
    }
};

template <>
struct HeadsetLineDataModel<HeadsetSubtype::tamber> {
    using type = HTB_DataModel;
    // Returns a reference into the given fields, so assigning to it replaces the stored record. It
    // takes no lock itself and is valid only as long as the fields object.
    static HeadsetRecordPtr<HeadsetTouchControlData>& multiFunctionTouchData(
        HTB_DataModelFields& f) {
        return f.buttonMultiFunctionTouchControlData;
    }
    static HeadsetRecordPtr<HeadsetTouchControlData>& volumeKnobTouchData(HTB_DataModelFields& f) {
        return f.buttonVolumeTouchControlData;
    }
};

using HeadsetTamberDeviceDataTypeEnum = HeadsetDeviceDataType<HeadsetSubtype::tamber>::Enum;
using HeadsetTamberDeviceDataDelegate = HeadsetDeviceDataDelegateOf<HeadsetSubtype::tamber>;
using HeadsetTamberDeviceConnectDelegate = HeadsetDeviceConnectDelegateOf<HeadsetSubtype::tamber>;

}  // namespace quorvel
