/*
 * Draws 16 random bytes from one generator shared by the whole process, under a mutex, then stamps
 * the version and variant bits on them and prints them as hex.
 */
#include "Utils/Uuid.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <random>

namespace quorvel {

std::string makeUuidString() {
    static std::mutex mutex;
    static std::mt19937_64 engine{[] {
        std::random_device device;
        std::seed_seq seed{device(), device(), device(), device(), device(), device()};
        return std::mt19937_64{seed};
    }()};
    std::array<std::uint8_t, 16> bytes{};
    {
        const std::lock_guard lock{mutex};
        for (std::size_t i = 0; i < bytes.size(); i += 8) {
            std::uint64_t word = engine();
            for (std::size_t k = 0; k < 8; ++k) {
                bytes[i + k] = static_cast<std::uint8_t>(word >> (8U * k));
            }
        }
    }
    // The high nibble becomes 4 and the low one stays random: 0xB7 turns into 0x47.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0FU) | 0x40U);
    // The top two bits become 10, so 0xFF turns into 0xBF and the digit is 8, 9, A or B.
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3FU) | 0x80U);
    std::array<char, 37> text{};
    std::snprintf(text.data(), text.size(),
                  "%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8],
                  bytes[9], bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    // 32 digits and 4 hyphens; the 37th char is snprintf's terminator.
    return {text.data(), 36};
}

}  // namespace quorvel
