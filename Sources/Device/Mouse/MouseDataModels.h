#pragma once

#include "Device/Common/DataModel.h"
#include "Device/Headset/Common/HeadsetDataRecords.h"

namespace quorvel {

// The mouse lines keep the same identity records as a headset. Nothing talks to a mouse, so
// nothing fills them; each detail screen gets a fresh model and owns it alone.
struct MouseDataModelFields {
    HeadsetRecordPtr<HeadsetVersionInfoData> deviceVersionData;
    HeadsetRecordPtr<HeadsetProductInfoData> deviceProductData;
    HeadsetRecordPtr<HeadsetVersionInfoData> dongleVersionData;
    HeadsetRecordPtr<HeadsetProductInfoData> dongleProductData;
};

class MTB_DataModel : public DataModel, public MouseDataModelFields {};
class MCV_DataModel : public DataModel, public MouseDataModelFields {};

}  // namespace quorvel
