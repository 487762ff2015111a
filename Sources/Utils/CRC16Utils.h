#pragma once

#include <cstddef>
#include <cstdint>

#include "Utils/ByteUtils.h"

namespace quorvel {

class CRC16Utils {
  public:
    CRC16Utils() = delete;

    // CRC-16/MODBUS (poly 0x8005 reflected, init 0xFFFF, no final XOR) of bytes[offset,
    // offset+count). A count of 0 or less gives 0xFFFF. A range reaching outside the array is
    // clipped to it, so a caller's mistake yields a wrong check value rather than a read past the
    // buffer.
    static std::uint16_t crc16Modbus(ByteView bytes, std::ptrdiff_t offset, std::ptrdiff_t count);
};

}  // namespace quorvel
