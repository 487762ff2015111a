#pragma once

#include "Device/Headset/Common/HeadsetCMDParser.h"

namespace quorvel {

using HeadsetPallixResourceModel = HeadsetLineResourceModel<HeadsetSubtype::pallix>;
using HeadsetPallixCMDParserUtil = HeadsetCMDParser<HeadsetSubtype::pallix>;

}  // namespace quorvel
