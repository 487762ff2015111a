/*
 * Names the Tamber command handler and declares its instantiation extern, so including files rely
 * on the one source file.
 */
#pragma once

#include "Device/Headset/Common/HeadsetCMDHandler.h"
#include "Device/Headset/Tamber/HTB_DataModel.h"
#include "Device/Headset/Tamber/HeadsetTamberCMDParserUtil.h"

namespace quorvel {

using HeadsetTamberCMDHandler = HeadsetCMDHandler<HeadsetSubtype::tamber>;

extern template class HeadsetCMDHandler<HeadsetSubtype::tamber>;

}  // namespace quorvel
