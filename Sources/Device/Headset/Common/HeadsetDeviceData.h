#pragma once

#include <array>

#include "Device/Common/DeviceCMDRecords.h"
#include "Device/Common/WeakDelegateRef.h"
#include "Utils/DeviceType.h"

namespace quorvel {

// The data-type code a line's handler reports after it stored an answer or a report: which record
// of the line's data model changed. The cases are the same in every line; each line gets a type of
// its own so that one listener can tell the lines apart by overloading.
template <HeadsetSubtype Line>
struct HeadsetDeviceDataType {
    enum class Enum : int {
        invalid = 0,
        headsetDeviceProductInfoGet = 1,
        headsetDeviceVersionInfoGet = 2,
        headsetDongleProductInfoGet = 3,
        headsetDongleVersionInfoGet = 4,
        headsetBatteryInfoGet = 5,
        headsetPlayVolumeGet = 6,
        headsetPlayVolumeSet = 7,
        headsetSafeHearingGet = 8,
        headsetSafeHearingSet = 9,
        headsetMicVolumeGet = 10,
        headsetMicVolumeSet = 11,
        headsetVoiceEQGet = 12,
        headsetVoiceEQSet = 13,
        headsetHearYourselfVolumeGet = 14,
        headsetHearYourselfVolumeSet = 15,
        headsetTouchControlGet = 16,
        headsetTouchControlSet = 17,
        headsetSoundEQGet = 18,
        headsetSoundEQSet = 19,
        headsetSoundEQReport = 20,
        headsetSoundEQCustomGet = 21,
        headsetSoundEQCustomSet = 22,
        headsetMicStatusGet = 23,
        headsetMicStatusReport = 24,
        headsetHearYourselfStatusGet = 25,
        headsetHearYourselfStatusSet = 26,
    };

    friend constexpr auto allCasesOf(Enum) {
        std::array<Enum, 27> cases{};
        for (int i = 0; i < 27; ++i) {
            cases[static_cast<std::size_t>(i)] = static_cast<Enum>(i);
        }
        return cases;
    }
};

// The data-updated listener of one line: told, on the thread that stored the record (a manager's
// writer or reader thread), which record changed.
template <HeadsetSubtype Line>
class HeadsetDeviceDataDelegateOf : public virtual AnyDelegate {
  public:
    virtual void deviceDataUpdated(typename HeadsetDeviceDataType<Line>::Enum dataType) = 0;
};

// The connect-status listener of one line's device manager.
template <HeadsetSubtype Line>
class HeadsetDeviceConnectDelegateOf : public virtual AnyDelegate {
  public:
    virtual void deviceConnectStatusChanged(DeviceConnectStatusEnum status) = 0;
};

}  // namespace quorvel
