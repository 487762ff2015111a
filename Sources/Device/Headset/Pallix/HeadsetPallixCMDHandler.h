/*
 * Names the Pallix handler and stops including files from instantiating it implicitly;
 * HeadsetPallixCMDHandler.cpp supplies the definition.
 */
#pragma once

#include "Device/Headset/Common/HeadsetCMDHandler.h"
#include "Device/Headset/Pallix/HPX_DataModel.h"
#include "Device/Headset/Pallix/HeadsetPallixCMDParserUtil.h"

namespace quorvel {

using HeadsetPallixCMDHandler = HeadsetCMDHandler<HeadsetSubtype::pallix>;

extern template class HeadsetCMDHandler<HeadsetSubtype::pallix>;

}  // namespace quorvel
