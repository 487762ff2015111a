/*
 * Extends the shared headset data model with two touch-control records, one for the multi-function
 * button and one for the volume knob, and tells line-generic code where Pallix keeps them.
 */
#pragma once

#include "Device/Headset/Common/HeadsetDataModel.h"
#include "Device/Headset/Common/HeadsetDeviceData.h"

namespace quorvel {

struct HPX_DataModelFields : HeadsetDataModelFields {
    HeadsetRecordPtr<HeadsetTouchControlData> buttonMultiFunctionTouchControlData;
    // Kept apart from the multi-function record although the type is the same, so that an update
    // of one set of keys leaves the other alone.
    HeadsetRecordPtr<HeadsetTouchControlData> buttonVolumeTouchControlData;
};

class HPX_DataModel : public HeadsetDataModel<HPX_DataModelFields> {
  public:
    HeadsetRecordPtr<HeadsetTouchControlData> buttonMultiFunctionTouchControlData() const {
        return read(&HPX_DataModelFields::buttonMultiFunctionTouchControlData);
    }
    HeadsetRecordPtr<HeadsetTouchControlData> buttonVolumeTouchControlData() const {
        return read(&HPX_DataModelFields::buttonVolumeTouchControlData);
    }
};

template <>
struct HeadsetLineDataModel<HeadsetSubtype::pallix> {
    using type = HPX_DataModel;
    // Gives line-generic code one name for a field that each line calls differently; the reference
    // points into f and lives no longer than f.
    static HeadsetRecordPtr<HeadsetTouchControlData>& multiFunctionTouchData(
        HPX_DataModelFields& f) {
        return f.buttonMultiFunctionTouchControlData;
    }
    // Corvane's specialization has no such function, so shared code may name it only in branches
    // compiled for lines with a volume knob.
    static HeadsetRecordPtr<HeadsetTouchControlData>& volumeKnobTouchData(HPX_DataModelFields& f) {
        return f.buttonVolumeTouchControlData;
    }
};

using HeadsetPallixDeviceDataTypeEnum = HeadsetDeviceDataType<HeadsetSubtype::pallix>::Enum;
using HeadsetPallixDeviceDataDelegate = HeadsetDeviceDataDelegateOf<HeadsetSubtype::pallix>;
using HeadsetPallixDeviceConnectDelegate = HeadsetDeviceConnectDelegateOf<HeadsetSubtype::pallix>;

}  // namespace quorvel
