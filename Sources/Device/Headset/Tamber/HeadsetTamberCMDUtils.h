#pragma once

#include <cstdint>

#include "Device/Headset/Common/HeadsetFirmwareUpdateItems.h"
#include "Device/Headset/Tamber/HeadsetTamberCMDEnums.h"
#include "Utils/ByteUtils.h"

namespace quorvel {

// The firmware-update forms the Rondel 3 and Tamber updates use: the software-version query with
// the firmware file's size and the data blocks.
class HeadsetTamberCMDBuilderUtil : public HeadsetLineFirmwareUpdateCMDs<true> {
  public:
    HeadsetTamberCMDBuilderUtil() = delete;
};

class HeadsetTamberCMDDataUtil {};
class HeadsetTamberCMDEnumUtil {};
class HeadsetTamberCMDFieldUtil {};

}  // namespace quorvel
