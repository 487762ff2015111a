/*
 * Formats bytes as spaced hexadecimal pairs, reads small decimal numbers, and trims or shortens
 * UTF-8 text without splitting a code point. Trimming decodes code points from the front, then
 * from the back, and tests each against a set. An invalid byte decodes as a marker that belongs to
 * no set, so trimming stops there and the byte stays. The functions here keep no state between
 * calls.
 */
#include "Utils/StringUtils.h"

#include <algorithm>
#include <array>
#include <vector>

#include "Utils/Md5.h"

namespace quorvel {
namespace {

constexpr std::array<char, 16> kLowerDigits{'0', '1', '2', '3', '4', '5', '6', '7',
                                            '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
constexpr std::array<char, 16> kUpperDigits{'0', '1', '2', '3', '4', '5', '6', '7',
                                            '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};

// A code point never produced by decoding, so it matches no character set.
constexpr char32_t kInvalid = 0xFFFFFFFFU;

struct Decoded {
    char32_t codePoint;
    std::size_t length;
};

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

// Decodes the UTF-8 sequence starting at `at`; an invalid or cut-off sequence decodes as one
// invalid byte.
Decoded decodeForward(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    char32_t value = 0;
    // The smallest code point that needs this many bytes. It lets the last check refuse overlong
    // forms: C0 80 decodes to 0, which is below 0x80.
    char32_t minimum = 0;
    if (lead < 0x80U) {
        return {lead, 1};
    }
    if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
        value = lead & 0x1FU;
        minimum = 0x80;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
        value = lead & 0x0FU;
        minimum = 0x800;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
        value = lead & 0x07U;
        minimum = 0x10000;
    } else {
        return {kInvalid, 1};
    }
    // Checked before the loop so that no byte past the end of the view is read.
    if (at + length > text.size()) {
        return {kInvalid, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(byte)) {
            return {kInvalid, 1};
        }
        // Each continuation byte adds six bits: C3 A9 gives (3 << 6) | 0x29 = 0xE9, "é".
        value = (value << 6U) | (byte & 0x3FU);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return {kInvalid, 1};
    }
    return {value, length};
}

// Decodes the UTF-8 sequence that ends just before `end`.
Decoded decodeBackward(std::string_view text, std::size_t end) {
    // `end` must be above 0, which the loop in `trimWhere` ensures. A sequence has at most four
    // bytes, so the search steps back over at most three continuation bytes.
    std::size_t start = end - 1;
    while (start > 0 && end - start < 4 &&
           isContinuation(static_cast<unsigned char>(text[start]))) {
        --start;
    }
    const Decoded decoded = decodeForward(text, start);
    // The sequence found must reach exactly to `end`. For "A" followed by a stray 0x80 the search
    // lands on "A", whose length 1 stops short of `end`, so the stray byte is reported as invalid.
    if (decoded.codePoint == kInvalid || start + decoded.length != end) {
        return {kInvalid, 1};
    }
    return decoded;
}

bool isWhiteSpaceOrNewline(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

template <typename Predicate>
std::string trimWhere(std::string_view text, Predicate inSet) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        const Decoded decoded = decodeForward(text, begin);
        if (!inSet(decoded.codePoint)) {
            break;
        }
        begin += decoded.length;
    }
    std::size_t end = text.size();
    // Stopping at `begin` makes a text whose characters are all in the set come out empty.
    while (end > begin) {
        const Decoded decoded = decodeBackward(text, end);
        if (!inSet(decoded.codePoint)) {
            break;
        }
        end -= decoded.length;
    }
    return std::string(text.substr(begin, end - begin));
}

}  // namespace

std::string StringUtils::shortened(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return std::string(text);
    }
    // `text[cut]` is the first byte left out; while it is a continuation byte, the cut lies inside
    // a character and moves back. "aé" with a limit of 2 is cut at 1 and gives "a…". The ellipsis
    // comes on top of `maxBytes`.
    std::size_t cut = maxBytes;
    while (cut > 0 && isContinuation(static_cast<unsigned char>(text[cut]))) {
        --cut;
    }
    return std::string(text.substr(0, cut)) + "…";
}

std::string StringUtils::hexString(ByteView bytes) {
    const auto& kDigits = kLowerDigits;
    std::string text;
    // Without this return, the size below would wrap around for no bytes: 0 * 3 - 1 is unsigned.
    if (bytes.empty()) {
        return text;
    }
    text.reserve(bytes.size() * 3 - 1);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i != 0) {
            text.push_back(' ');
        }
        text.push_back(kDigits[bytes[i] >> 4U]);
        text.push_back(kDigits[bytes[i] & 0x0FU]);
    }
    return text;
}

std::uint8_t StringUtils::toUInt8(std::optional<std::string_view> text) {
    if (!text || text->empty()) {
        return 0;
    }
    std::string_view digits = *text;
    if (digits.front() == '+') {
        digits.remove_prefix(1);
    }
    if (digits.empty()) {
        return 0;
    }
    unsigned value = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') {
            return 0;
        }
        value = value * 10U + static_cast<unsigned>(c - '0');
        // Checked after each digit, so a long run of digits cannot overflow `value`: "256" passes
        // 25, reaches 256 and gives 0.
        if (value > 255U) {
            return 0;
        }
    }
    return static_cast<std::uint8_t>(value);
}

std::string StringUtils::hexStringWithPrefix(ByteView bytes, std::string_view prefix) {
    std::string text;
    text.reserve(bytes.size() * (prefix.size() + 3));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i != 0) {
            text.push_back(' ');
        }
        text.append(prefix);
        text.push_back(kUpperDigits[bytes[i] >> 4U]);
        text.push_back(kUpperDigits[bytes[i] & 0x0FU]);
    }
    return text;
}

std::string StringUtils::md5(std::string_view text) {
    return Md5::hexOf(text);
}

std::string StringUtils::trimmed(std::string_view text) {
    return trimWhere(text, isWhiteSpaceOrNewline);
}

std::string StringUtils::trimmed(std::string_view text, std::string_view characters) {
    std::vector<char32_t> set;
    for (std::size_t at = 0; at < characters.size();) {
        const Decoded decoded = decodeForward(characters, at);
        // Invalid bytes in `characters` are skipped, so the marker never enters the set.
        if (decoded.codePoint != kInvalid) {
            set.push_back(decoded.codePoint);
        }
        at += decoded.length;
    }
    return trimWhere(text, [&set](char32_t c) {
        return c != kInvalid && std::find(set.begin(), set.end(), c) != set.end();
    });
}

}  // namespace quorvel
