/*
 * Names the Corvane handler and stops including files from instantiating it implicitly;
 * HeadsetCorvaneCMDHandler.cpp supplies the definition.
 */
#pragma once

#include "Device/Headset/Common/HeadsetCMDHandler.h"
#include "Device/Headset/Corvane/HCV_DataModel.h"
#include "Device/Headset/Corvane/HeadsetCorvaneCMDParserUtil.h"

namespace quorvel {

using HeadsetCorvaneCMDHandler = HeadsetCMDHandler<HeadsetSubtype::corvane>;

extern template class HeadsetCMDHandler<HeadsetSubtype::corvane>;

}  // namespace quorvel
