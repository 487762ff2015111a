#pragma once

#include "Device/Headset/Common/HeadsetCMDParser.h"

namespace quorvel {

using HeadsetRondel3ResourceModel = HeadsetLineResourceModel<HeadsetSubtype::rondel3>;
using HeadsetRondel3CMDParserUtil = HeadsetCMDParser<HeadsetSubtype::rondel3>;

}  // namespace quorvel
