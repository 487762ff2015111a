/*
 * Adds one touch-control record to the data model shared by the headset lines and tells
 * line-generic code, through the HeadsetLineDataModel specialization, which model and field
 * Corvane uses.
 */
#pragma once

#include "Device/Headset/Common/HeadsetDataModel.h"
#include "Device/Headset/Common/HeadsetDeviceData.h"

namespace quorvel {

struct HCV_DataModelFields : HeadsetDataModelFields {
    HeadsetRecordPtr<HeadsetTouchControlData> touchControlData;
};

class HCV_DataModel : public HeadsetDataModel<HCV_DataModelFields> {
  public:
    // Goes through read like the shared getters, not straight to the field.
    HeadsetRecordPtr<HeadsetTouchControlData> touchControlData() const {
        return read(&HCV_DataModelFields::touchControlData);
    }
};

template <>
struct HeadsetLineDataModel<HeadsetSubtype::corvane> {
    using type = HCV_DataModel;
    // Returns a reference into f, so assigning to it replaces the stored record; it is valid only
    // as long as f is.
    static HeadsetRecordPtr<HeadsetTouchControlData>& multiFunctionTouchData(
        HCV_DataModelFields& f) {
        return f.touchControlData;
    }
};

using HeadsetCorvaneDeviceDataTypeEnum = HeadsetDeviceDataType<HeadsetSubtype::corvane>::Enum;
using HeadsetCorvaneDeviceDataDelegate = HeadsetDeviceDataDelegateOf<HeadsetSubtype::corvane>;
using HeadsetCorvaneDeviceConnectDelegate = HeadsetDeviceConnectDelegateOf<HeadsetSubtype::corvane>;

}  // namespace quorvel
