/*
 * Gives Corvane code its line-specific command builder, tests for received type and status bytes,
 * and the default custom EQ payload. The tests compare a raw byte with an enumerator of the shared
 * command enumerations: the type tests suit the type of a split frame, the status tests the status
 * of a parsed record. The classes used here are stateless groups of static functions, so calls
 * need no setup or order.
 */
#pragma once

#include <cstdint>

#include "Device/Headset/Common/HeadsetCMDDataConversions.h"
#include "Device/Headset/Common/HeadsetFirmwareUpdateItems.h"
#include "Device/Headset/Corvane/HeadsetCorvaneCMDEnums.h"
#include "Utils/ByteUtils.h"

namespace quorvel {

// Adds the multi-function key command with Corvane's three keys to what the base offers. The
// Pallix command of the same name takes four keys, which is why this one belongs to the line.
class HeadsetCorvaneCMDBuilderUtil : public HeadsetLineFirmwareUpdateCMDs<false> {
  public:
    HeadsetCorvaneCMDBuilderUtil() = delete;

    // Single, double and triple tap, raw values of HCV_CMDTouchControlKeyEnum.
    static Bytes touchControlButtonMultiFunctionSetCMDSend(std::uint8_t clickKey,
                                                           std::uint8_t doubleClickKey,
                                                           std::uint8_t tripleClickKey);
};

// Tests on a received command byte or status byte.
class HeadsetCorvaneCMDEnumUtil {
  public:
    HeadsetCorvaneCMDEnumUtil() = delete;

    // Compares raw values instead of casting the byte to the enumeration, so a byte that matches
    // no enumerator simply gives false. The named type tests below all go through here.
    static constexpr bool isCMDType(std::uint8_t byte, HCV_CMDTypeEnum type) {
        return byte == enumRawValue(type);
    }

    // From here on there is one test per response code. Each looks at the type byte alone and says
    // nothing about whether the command succeeded; that is in the status byte.
    static constexpr bool isDeviceProductGetCMDResponse(std::uint8_t b) {
        return isCMDType(b, HCV_CMDTypeEnum::deviceProductGetCMDResponse);
    }
    static constexpr bool isDeviceVersionGetCMDResponse(std::uint8_t b) {
        return isCMDType(b, HCV_CMDTypeEnum::deviceVersionGetCMDResponse);
    }
    static constexpr bool isDongleProductGetCMDResponse(std::uint8_t b) {
        return isCMDType(b, HCV_CMDTypeEnum::dongleProductGetCMDResponse);
    }
    static constexpr bool isDongleVersionGetCMDResponse(std::uint8_t b) {
        return isCMDType(b, HCV_CMDTypeEnum::dongleVersionGetCMDResponse);
    }
    static constexpr bool isBatteryInfoGetCMDResponse(std::uint8_t b) {
        return isCMDType(b, HCV_CMDTypeEnum::batteryInfoGetCMDResponse);
    }
    static constexpr bool isPlayVolumeGetCMDResponse(std::uint8_t b) {
        return isCMDType(b, HCV_CMDTypeEnum::playVolumeGetCMDResponse);
    }
    static constexpr bool isPlayVolumeSetCMDResponse(std::uint8_t b) {
        return isCMDType(b, HCV_CMDTypeEnum::playVolumeSetCMDResponse);
    }
    static constexpr bool isSafeHearingGetCMDResponse(std::uint8_t b) {
        return isCMDType(b, HCV_CMDTypeEnum::safeHearingGetCMDResponse);
    }
    static constexpr bool isSafeHearingSetCMDResponse(std::uint8_t b) {
        return isCMDType(b, HCV_CMDTypeEnum::safeHearingSetCMDResponse);
    }
    static constexpr bool isMicVolumeGetCMDResponse(std::uint8_t b) {
        return isCMDType(b, HCV_CMDTypeEnum::micVolumeGetCMDResponse);
    }
    static constexpr bool isMicVolumeSetCMDResponse(std::uint8_t b) {
        return isCMDType(b, HCV_CMDTypeEnum::micVolumeSetCMDResponse);
    }
    static constexpr bool isVoiceEQGetCMDResponse(std::uint8_t b) {
        return isCMDType(b, HCV_CMDTypeEnum::voiceEQGetCMDResponse);
    }
    static constexpr bool isVoiceEQSetCMDResponse(std::uint8_t b) {
        return isCMDType(b, HCV_CMDTypeEnum::voiceEQSetCMDResponse);
    }
    static constexpr bool isHearYourselfVolumeGetCMDResponse(std::uint8_t b) {
        return isCMDType(b, HCV_CMDTypeEnum::hearYourselfVolumeGetCMDResponse);
    }
    static constexpr bool isHearYourselfVolumeSetCMDResponse(std::uint8_t b) {
        return isCMDType(b, HCV_CMDTypeEnum::hearYourselfVolumeSetCMDResponse);
    }
    // A get response that passes carries its keys from payload offset 1, in the order click,
    // double, triple.
    static constexpr bool isTouchControlButtonMultiFunctionGetCMDResponse(std::uint8_t b) {
        return isCMDType(b, HCV_CMDTypeEnum::touchControlButtonMultiFunctionGetCMDResponse);
    }
    static constexpr bool isTouchControlButtonMultiFunctionSetCMDResponse(std::uint8_t b) {
        return isCMDType(b, HCV_CMDTypeEnum::touchControlButtonMultiFunctionSetCMDResponse);
    }
    static constexpr bool isSoundEQGetCMDResponse(std::uint8_t b) {
        return isCMDType(b, HCV_CMDTypeEnum::soundEQGetCMDResponse);
    }
    static constexpr bool isSoundEQSetCMDResponse(std::uint8_t b) {
        return isCMDType(b, HCV_CMDTypeEnum::soundEQSetCMDResponse);
    }
    // Tests a code of its own, separate from the get and set responses, so code that wants every
    // sound EQ frame has to ask for this one as well.
    static constexpr bool isSoundEQCMDReceive(std::uint8_t b) {
        return isCMDType(b, HCV_CMDTypeEnum::soundEQCMDReceive);
    }
    // The custom EQ codes are separate from the plain sound EQ codes above; the shared layouts
    // likewise keep a custom form, whose buffer starts at offset 1 with no type before it.
    static constexpr bool isSoundEQCustomGetCMDResponse(std::uint8_t b) {
        return isCMDType(b, HCV_CMDTypeEnum::soundEQCustomGetCMDResponse);
    }
    static constexpr bool isSoundEQCustomSetCMDResponse(std::uint8_t b) {
        return isCMDType(b, HCV_CMDTypeEnum::soundEQCustomSetCMDResponse);
    }
    static constexpr bool isMicStatusGetCMDResponse(std::uint8_t b) {
        return isCMDType(b, HCV_CMDTypeEnum::micStatusGetCMDResponse);
    }
    static constexpr bool isMicStatusCMDReceive(std::uint8_t b) {
        return isCMDType(b, HCV_CMDTypeEnum::micStatusCMDReceive);
    }
    // The enumerator is spelled with a capital H, unlike its set counterpart below; the spelling
    // has to follow the shared enumeration.
    static constexpr bool isHearYourselfStatusGetCMDResponse(std::uint8_t b) {
        return isCMDType(b, HCV_CMDTypeEnum::HearYourselfStatusGetCMDResponse);
    }
    static constexpr bool isHearYourselfStatusSetCMDResponse(std::uint8_t b) {
        return isCMDType(b, HCV_CMDTypeEnum::hearYourselfStatusSetCMDResponse);
    }

    // Also true for a response without payload, because parse leaves the status of such a record
    // at 0, the failed value. An absent resourceModel tells that case from a failure the headset
    // reported.
    static constexpr bool isCMDStatusFailed(std::uint8_t s) {
        return s == enumRawValue(HCV_CMDStatusEnum::failed);
    }
    static constexpr bool isCMDStatusSuccess(std::uint8_t s) {
        return s == enumRawValue(HCV_CMDStatusEnum::success);
    }
    // The three status tests do not cover every byte: a status of 3, for example, fails all of
    // them, so the absence of failed and offline does not mean success.
    static constexpr bool isCMDStatusOffline(std::uint8_t s) {
        return s == enumRawValue(HCV_CMDStatusEnum::offline);
    }
};

class HeadsetCorvaneCMDFieldUtil {};

class HeadsetCorvaneCMDDataUtil {
  public:
    HeadsetCorvaneCMDDataUtil() = delete;

    // Nine bands at the line's default, F9 FF nine times.
    static Bytes defaultCustomEQBytes() {
        // The default is -7, from the line's sound EQ range. As a 16-bit number that is 0xFFF9,
        // stored low byte first as F9 FF, so the nine bands make 18 bytes.
        return HeadsetCMDDataConversions::customEQBytes(
            enumRawValue(HCV_CMDSoundEQRangeEnum::defaultValue));
    }
};

}  // namespace quorvel
