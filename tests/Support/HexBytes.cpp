/*
 * Makes test bytes from hex text, dropping spaces before pairing digits, or by counting up; an odd
 * digit count records a non-fatal gtest failure and the caller goes on with empty bytes.
 */
#include "Support/HexBytes.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace quorvel::test {

Bytes hexBytes(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (c != ' ') {
            digits.push_back(c);
        }
    }
    Bytes bytes;
    if (digits.size() % 2 != 0) {
        ADD_FAILURE() << "odd hex text: " << text;
        return bytes;
    }
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        std::size_t used = 0;
        const std::string pair = digits.substr(i, 2);
        const unsigned long value = std::stoul(pair, &used, 16);
        // stoul stops quietly at the first non-hex character: "5G" gives 5 with `used` 1, so only
        // the count exposes it.
        if (used != 2) {
            ADD_FAILURE() << "bad hex pair " << pair << " in " << text;
            return {};
        }
        bytes.push_back(static_cast<std::uint8_t>(value));
    }
    return bytes;
}

Bytes sequence(std::size_t count, std::uint8_t first) {
    Bytes bytes(count);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

}  // namespace quorvel::test
