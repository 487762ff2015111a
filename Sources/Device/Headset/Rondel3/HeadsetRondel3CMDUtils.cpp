/*
 * Builds Rondel 3 requests by handing a command type and its payload to the Pallix builder, which
 * does the framing for both lines. Gets carry no payload, the ENC level is one byte, and button
 * sets carry 8 or 16 bytes in the order the key structs lay them out.
 */
#include "Device/Headset/Rondel3/HeadsetRondel3CMDUtils.h"

#include "Device/Headset/Pallix/HeadsetPallixCMDUtils.h"

namespace quorvel {
namespace {

using T = HRD_CMDTypeEnum;

}  // namespace

Bytes HeadsetRondel3CMDBuilderUtil::encLevelGetCMDSend() {
    return HeadsetPallixCMDBuilderUtil::buildEmptyCMD(enumRawValue(T::encLevelGetCMDSend));
}

// The level goes out as given, without a check against HRD_CMDEncLevelEnum.
Bytes HeadsetRondel3CMDBuilderUtil::encLevelSetCMDSend(std::uint8_t level) {
    return HeadsetPallixCMDBuilderUtil::buildByteCMD(enumRawValue(T::encLevelSetCMDSend), level);
}

Bytes HeadsetRondel3CMDBuilderUtil::buildEightByteCMD(std::uint8_t type,
                                                      const std::array<std::uint8_t, 8>& payload) {
    // Dereferenced without a check: the builder gives none only for a payload that cannot be
    // framed, and the array type fixes the length at eight, whatever the caller passes.
    return *HeadsetPallixCMDBuilderUtil::buildCMD(type, payload);
}

Bytes HeadsetRondel3CMDBuilderUtil::touchControlButtonMultiFunctionSetCMDSend(
    const HeadsetRondel3ButtonKeys& keys) {
    return buildEightByteCMD(enumRawValue(T::touchControlButtonMultiFunctionSetCMDSend),
                             keys.bytes());
}

Bytes HeadsetRondel3CMDBuilderUtil::touchControlButtonTopSetCMDSend(
    const HeadsetRondel3ButtonKeys& keys) {
    return buildEightByteCMD(enumRawValue(T::touchControlButtonTopSetCMDSend), keys.bytes());
}

Bytes HeadsetRondel3CMDBuilderUtil::touchControlButtonVolumeAddMinusGetCMDSend() {
    return HeadsetPallixCMDBuilderUtil::buildEmptyCMD(
        enumRawValue(T::touchControlButtonVolumeAddMinusGetCMDSend));
}

Bytes HeadsetRondel3CMDBuilderUtil::touchControlButtonTopGetCMDSend() {
    return HeadsetPallixCMDBuilderUtil::buildEmptyCMD(
        enumRawValue(T::touchControlButtonTopGetCMDSend));
}

Bytes HeadsetRondel3CMDBuilderUtil::touchControlButtonVolumeAddMinusSetCMDSend(
    const HeadsetRondel3VolumeButtonKeys& keys) {
    // The length is fixed here too, at sixteen bytes. One request carries both volume buttons, so
    // changing one means filling in the other's keys as well.
    return *HeadsetPallixCMDBuilderUtil::buildCMD(
        enumRawValue(T::touchControlButtonVolumeAddMinusSetCMDSend), keys.bytes());
}

}  // namespace quorvel
