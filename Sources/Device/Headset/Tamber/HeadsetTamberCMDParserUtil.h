#pragma once

#include "Device/Headset/Common/HeadsetCMDParser.h"

namespace quorvel {

using HeadsetTamberResourceModel = HeadsetLineResourceModel<HeadsetSubtype::tamber>;
using HeadsetTamberCMDParserUtil = HeadsetCMDParser<HeadsetSubtype::tamber>;

}  // namespace quorvel
