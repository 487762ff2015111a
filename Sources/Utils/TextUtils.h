#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// Text functions of the screens and sorting. Texts are UTF-8; a "character" is what a reader
// sees as one (a grapheme cluster: "é" written with a combining accent, or a flag, is one).
// Ranges outside the text give none instead of stopping the program.
class TextUtils {
  public:
    TextUtils() = delete;

    static std::size_t characterCount(std::string_view text);
    // Characters [from, to): none when from > to or to > the character count.
    static std::optional<std::string> substring(std::string_view text, std::size_t from,
                                                std::size_t to);
    // Characters [from, through]: none when from > through or through >= the character count.
    static std::optional<std::string> substringThrough(std::string_view text, std::size_t from,
                                                       std::size_t through);
    // Characters from `from` to the end: none when from > the character count.
    static std::optional<std::string> substringFrom(std::string_view text, std::size_t from);

    // The length in UTF-16 code units, as text fields and platform ranges count.
    static std::size_t utf16Length(std::string_view text);
    // UTF-16 units [location, location + length): none outside the text or when a bound splits a
    // character written with two units.
    static std::optional<std::string> substringUTF16(std::string_view text, std::size_t location,
                                                     std::size_t length);

    // The decimal digits 0-9 of the text, in order.
    static std::string digits(std::string_view text);

    // Mandarin text in Latin letters for sorting, without tone marks and without the spaces
    // between syllables ("中国" -> "zhongguo"); other text passes through (accents dropped).
    static std::string mandarinLatin(std::string_view text);
    // The first letter of each syllable or word ("中国" -> "zg", "你好 World" -> "nhW").
    static std::string mandarinInitials(std::string_view text);

    // A telephone number without spaces, dashes, round brackets and the prefix "+86".
    static std::string cleanedPhoneNumber(std::string_view text);
    // Whether the cleaned number has eleven characters and starts with "1" (a mobile number).
    static bool isPhoneNumber(std::string_view text);

    static bool isEmptyOrAbsent(const std::optional<std::string_view>& text) {
        return !text || text->empty();
    }
    // The character count of a text, 0 for an absent one.
    static std::size_t length(const std::optional<std::string_view>& text) {
        return text ? characterCount(*text) : 0;
    }
};

}  // namespace quorvel
