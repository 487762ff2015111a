/*
 * Names the Rondel 3 command handler and declares its instantiation extern, so including files
 * rely on the one source file.
 */
#pragma once

#include "Device/Headset/Common/HeadsetCMDHandler.h"
#include "Device/Headset/Rondel3/HRD_DataModel.h"
#include "Device/Headset/Rondel3/HeadsetRondel3CMDParserUtil.h"

namespace quorvel {

using HeadsetRondel3CMDHandler = HeadsetCMDHandler<HeadsetSubtype::rondel3>;

extern template class HeadsetCMDHandler<HeadsetSubtype::rondel3>;

}  // namespace quorvel
