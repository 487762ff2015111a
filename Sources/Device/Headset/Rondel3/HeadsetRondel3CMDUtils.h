/*
 * Defines the button-key payloads of the Rondel 3 line and the builders that send them. A caller
 * fills a key struct and passes it to a set builder, which flattens it with bytes() and returns
 * the framed request. The byte order is decided in the structs alone; the builders pass it through
 * unchanged. The data class beside them exposes the byte conversions this line uses.
 */
#pragma once

#include <array>
#include <cstdint>

#include "Device/Headset/Common/HeadsetCMDDataConversions.h"
#include "Device/Headset/Common/HeadsetFirmwareUpdateItems.h"
#include "Device/Headset/Rondel3/HeadsetRondel3CMDEnums.h"
#include "Utils/ByteUtils.h"

namespace quorvel {

// The keys of one Rondel 3 button in both scenes, media first, then phone call; raw values of
// HRD_CMDTouchControlKeyEnum. The payload of the multi-function (0x62) and top button (0x6E) sets.
struct HeadsetRondel3ButtonKeys {
    // A key left unset stays 0, which is HRD_CMDTouchControlKeyEnum::none. A set carries all eight
    // keys, so a partly filled struct sends none for the rest instead of leaving them out.
    std::uint8_t mediaClickKey = 0;
    std::uint8_t mediaDoubleClickKey = 0;
    std::uint8_t mediaTripleClickKey = 0;
    std::uint8_t mediaPressHold = 0;
    std::uint8_t phoneClickKey = 0;
    std::uint8_t phoneDoubleClickKey = 0;
    std::uint8_t phoneTripleClickKey = 0;
    std::uint8_t phonePressHold = 0;

    // The order listed here is the payload order, whatever the order of declaration. With
    // mediaClickKey 1 (playPause) and phoneClickKey 8 (answerHangUp) alone, the result is 01 00 00
    // 00 08 00 00 00.
    std::array<std::uint8_t, 8> bytes() const {
        return {mediaClickKey, mediaDoubleClickKey, mediaTripleClickKey, mediaPressHold,
                phoneClickKey, phoneDoubleClickKey, phoneTripleClickKey, phonePressHold};
    }
};

// The keys of the volume up and volume down buttons in both scenes: the payload of 0x6A.
struct HeadsetRondel3VolumeButtonKeys {
    // As with the single-button keys, anything left at 0 is sent as none.
    std::uint8_t btnAddMediaClickKey = 0;
    std::uint8_t btnAddMediaDoubleClickKey = 0;
    std::uint8_t btnAddMediaTripleClickKey = 0;
    std::uint8_t btnAddMediaPressHold = 0;
    std::uint8_t btnMinusMediaClickKey = 0;
    std::uint8_t btnMinusMediaDoubleClickKey = 0;
    std::uint8_t btnMinusMediaTripleClickKey = 0;
    std::uint8_t btnMinusMediaPressHold = 0;
    std::uint8_t btnAddPhoneClickKey = 0;
    std::uint8_t btnAddPhoneDoubleClickKey = 0;
    std::uint8_t btnAddPhoneTripleClickKey = 0;
    std::uint8_t btnAddPhonePressHold = 0;
    std::uint8_t btnMinusPhoneClickKey = 0;
    std::uint8_t btnMinusPhoneDoubleClickKey = 0;
    std::uint8_t btnMinusPhoneTripleClickKey = 0;
    std::uint8_t btnMinusPhonePressHold = 0;

    // Grouped by scene first and by button second: up media at 0 to 3, down media at 4 to 7, up
    // phone at 8 to 11, down phone at 12 to 15. Two HeadsetRondel3ButtonKeys in a row would not
    // match, since they would put the up button's phone keys at 4. For example,
    // btnMinusMediaClickKey 5 (volumeDown) lands at index 4.
    std::array<std::uint8_t, 16> bytes() const {
        return {
            btnAddMediaClickKey,         btnAddMediaDoubleClickKey,   btnAddMediaTripleClickKey,
            btnAddMediaPressHold,        btnMinusMediaClickKey,       btnMinusMediaDoubleClickKey,
            btnMinusMediaTripleClickKey, btnMinusMediaPressHold,      btnAddPhoneClickKey,
            btnAddPhoneDoubleClickKey,   btnAddPhoneTripleClickKey,   btnAddPhonePressHold,
            btnMinusPhoneClickKey,       btnMinusPhoneDoubleClickKey, btnMinusPhoneTripleClickKey,
            btnMinusPhonePressHold};
    }
};

// The true argument selects the same firmware-update forms as the Tamber builder; the Pallix
// builder passes false.
class HeadsetRondel3CMDBuilderUtil : public HeadsetLineFirmwareUpdateCMDs<true> {
  public:
    HeadsetRondel3CMDBuilderUtil() = delete;

    static Bytes encLevelGetCMDSend();
    // A raw value of HRD_CMDEncLevelEnum.
    static Bytes encLevelSetCMDSend(std::uint8_t level);
    // A request with an 8-byte payload.
    static Bytes buildEightByteCMD(std::uint8_t type, const std::array<std::uint8_t, 8>& payload);
    // Takes eight keys over two scenes, where the Pallix builder of the same name takes four. The
    // two are not interchangeable.
    static Bytes touchControlButtonMultiFunctionSetCMDSend(const HeadsetRondel3ButtonKeys& keys);
    static Bytes touchControlButtonTopSetCMDSend(const HeadsetRondel3ButtonKeys& keys);
    static Bytes touchControlButtonVolumeAddMinusGetCMDSend();
    static Bytes touchControlButtonTopGetCMDSend();
    static Bytes touchControlButtonVolumeAddMinusSetCMDSend(
        const HeadsetRondel3VolumeButtonKeys& keys);
};

// The shared conversions are inherited privately, so callers reach only those named in the
// using-declarations. customEQBytes stays internal and is used through defaultCustomEQBytes.
class HeadsetRondel3CMDDataUtil : private HeadsetCMDDataConversions {
  public:
    HeadsetRondel3CMDDataUtil() = delete;

    using HeadsetCMDDataConversions::int16ArrayFromBytes;
    using HeadsetCMDDataConversions::int16ArrayToBytes;
    using HeadsetCMDDataConversions::productInfoString;
    using HeadsetCMDDataConversions::versionString;

    // Nine bands at the line's default, F9 FF nine times.
    static Bytes defaultCustomEQBytes() {
        // The default of -7 is FFF9 as a 16-bit two's complement value, sent low byte first; nine
        // bands make 18 bytes.
        return customEQBytes(enumRawValue(HRD_CMDSoundEQRangeEnum::defaultValue));
    }
};

class HeadsetRondel3CMDEnumUtil {};
class HeadsetRondel3CMDFieldUtil {};

}  // namespace quorvel
