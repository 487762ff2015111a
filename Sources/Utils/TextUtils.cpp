/*
 * Counts and cuts text by grapheme cluster or UTF-16 unit, and derives Latin sort keys and plain
 * telephone numbers. Functions that need Unicode rules convert UTF-8 to an ICU string, work on
 * UTF-16 offsets and convert back; the filters for digits and telephone numbers work on bytes. The
 * character functions share one list of boundaries, and both sort keys start from the same
 * transliteration. The ICU objects are created on first use in each thread and reused there.
 */
#include "Utils/TextUtils.h"

#include <unicode/brkiter.h>
#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <memory>
#include <vector>

namespace quorvel {
namespace {

icu::UnicodeString fromUtf8(std::string_view text) {
    // ICU replaces ill-formed UTF-8 with U+FFFD, so results converted back may differ from the
    // input bytes.
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
}

std::string toUtf8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

// The UTF-16 offsets at which the text's characters start, and its end.
std::vector<std::int32_t> characterBoundaries(const icu::UnicodeString& text) {
    // Each thread keeps its own iterator: ICU iterators are not shared between threads.
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        // Runs once per thread: after a failure the pointer stays null and that thread keeps using
        // the code point fallback.
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    std::vector<std::int32_t> boundaries;
    if (!iterator) {
        // Without ICU's data every code point counts as a character.
        for (std::int32_t at = 0; at < text.length(); at = text.moveIndex32(at, 1)) {
            boundaries.push_back(at);
        }
        boundaries.push_back(text.length());
        return boundaries;
    }
    // The iterator still holds the text of the previous call, so it needs the new one before the
    // walk.
    iterator->setText(text);
    for (std::int32_t at = iterator->first(); at != icu::BreakIterator::DONE;
         at = iterator->next()) {
        boundaries.push_back(at);
    }
    // Callers subtract 1 from the size, so the list must never be empty.
    if (boundaries.empty()) {
        boundaries.push_back(0);
    }
    return boundaries;
}

std::optional<std::string> characters(std::string_view text, std::size_t from, std::size_t to) {
    const icu::UnicodeString unicode = fromUtf8(text);
    const auto boundaries = characterBoundaries(unicode);
    // There is one boundary more than there are characters: "ab" has 0, 1 and 2, so the count is
    // 2.
    const std::size_t count = boundaries.size() - 1;
    // Together the two tests also keep `from` within the list. Equal bounds give an empty text,
    // even at the very end.
    if (from > to || to > count) {
        return std::nullopt;
    }
    return toUtf8(unicode.tempSubStringBetween(boundaries[from], boundaries[to]));
}

icu::UnicodeString transliterated(std::string_view text) {
    thread_local std::unique_ptr<icu::Transliterator> transliterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        // The first step writes Chinese as syllables with tone marks, the second reduces them to
        // ASCII: "中国" becomes "zhōng guó", then "zhong guo".
        std::unique_ptr<icu::Transliterator> made(
            icu::Transliterator::createInstance("Han-Latin; Latin-ASCII", UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    icu::UnicodeString unicode = fromUtf8(text);
    // When the transliterator could not be made, the text passes through unchanged.
    if (transliterator) {
        transliterator->transliterate(unicode);
    }
    return unicode;
}

}  // namespace

std::size_t TextUtils::characterCount(std::string_view text) {
    return characterBoundaries(fromUtf8(text)).size() - 1;
}

std::optional<std::string> TextUtils::substring(std::string_view text, std::size_t from,
                                                std::size_t to) {
    return characters(text, from, to);
}

std::optional<std::string> TextUtils::substringThrough(std::string_view text, std::size_t from,
                                                       std::size_t through) {
    // Adding 1 to the largest value would wrap to 0, and a `from` of 0 would then give an empty
    // text instead of none.
    if (through == static_cast<std::size_t>(-1)) {
        return std::nullopt;
    }
    return characters(text, from, through + 1);
}

std::optional<std::string> TextUtils::substringFrom(std::string_view text, std::size_t from) {
    return characters(text, from, characterCount(text));
}

std::size_t TextUtils::utf16Length(std::string_view text) {
    return static_cast<std::size_t>(fromUtf8(text).length());
}

std::optional<std::string> TextUtils::substringUTF16(std::string_view text, std::size_t location,
                                                     std::size_t length) {
    const icu::UnicodeString unicode = fromUtf8(text);
    const auto size = static_cast<std::size_t>(unicode.length());
    // Subtracting after the first test avoids the overflow that `location + length` could have.
    // With 5 units, location 3 and length 3, 3 > 2 gives none.
    if (location > size || length > size - location) {
        return std::nullopt;
    }
    const auto start = static_cast<std::int32_t>(location);
    const auto end = static_cast<std::int32_t>(location + length);
    // A bound between the two halves of a surrogate pair would cut a character in two.
    const auto splits = [&](std::int32_t at) {
        return at > 0 && at < unicode.length() && U16_IS_TRAIL(unicode.charAt(at)) &&
               U16_IS_LEAD(unicode.charAt(at - 1));
    };
    // In "😀a" the emoji takes units 0 and 1, so a bound at 1 is refused while 0, 2 and 3 are
    // accepted.
    if (splits(start) || splits(end)) {
        return std::nullopt;
    }
    return toUtf8(unicode.tempSubStringBetween(start, end));
}

std::string TextUtils::digits(std::string_view text) {
    std::string result;
    // Comparing bytes is enough: those of a multi-byte UTF-8 character are 0x80 or above and never
    // match a digit.
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            result.push_back(c);
        }
    }
    return result;
}

std::string TextUtils::mandarinLatin(std::string_view text) {
    icu::UnicodeString latin = transliterated(text);
    // Spaces of the original text go as well as those between syllables: "你好 World" becomes
    // "nihaoWorld", with its case kept.
    latin.findAndReplace(icu::UnicodeString(u' '), icu::UnicodeString());
    return toUtf8(latin);
}

std::string TextUtils::mandarinInitials(std::string_view text) {
    const icu::UnicodeString latin = transliterated(text);
    // Text the transliteration leaves as it is (Cyrillic, kana, Hangul, emoji) keeps letters of
    // several bytes: each word gives its whole first code point, never a part of one.
    icu::UnicodeString initials;
    bool atWordStart = true;
    for (std::int32_t at = 0; at < latin.length(); at = latin.moveIndex32(at, 1)) {
        const UChar32 c = latin.char32At(at);
        // Only U+0020 starts a new word, and several in a row act as one.
        if (c == u' ') {
            atWordStart = true;
        } else if (atWordStart) {
            initials.append(c);
            atWordStart = false;
        }
    }
    return toUtf8(initials);
}

std::string TextUtils::cleanedPhoneNumber(std::string_view text) {
    std::string cleaned;
    for (const char c : text) {
        if (c != ' ' && c != '-' && c != '(' && c != ')') {
            cleaned.push_back(c);
        }
    }
    // The separators are already gone, so "+8-6" is found too. Each search starts again from the
    // front until none is left.
    for (auto at = cleaned.find("+86"); at != std::string::npos; at = cleaned.find("+86")) {
        cleaned.erase(at, 3);
    }
    return cleaned;
}

bool TextUtils::isPhoneNumber(std::string_view text) {
    const std::string cleaned = cleanedPhoneNumber(text);
    // The empty test must come first, because `front` needs at least one character.
    return !cleaned.empty() && cleaned.front() == '1' && characterCount(cleaned) == 11;
}

}  // namespace quorvel
