#pragma once

#include "Device/Headset/Common/HeadsetCMDParser.h"

namespace quorvel {

using HeadsetCorvaneResourceModel = HeadsetLineResourceModel<HeadsetSubtype::corvane>;
using HeadsetCorvaneCMDParserUtil = HeadsetCMDParser<HeadsetSubtype::corvane>;

}  // namespace quorvel
