#pragma once

#include <optional>

#include "Utils/AppLanguage.h"

namespace quorvel {

// One row of a table of values that some interface languages need in place of the default: a
// font size, a button width, a card size for the longer translations.
template <typename T>
struct LanguageValue {
    AppLanguage language;
    T value;
};

// The value `table` gives `language`; none when the language keeps the default. The table is any
// range of LanguageValue rows (a std::array of them, usually).
template <typename Table>
constexpr auto valueForLanguage(const Table& table, AppLanguage language)
    -> std::optional<decltype(table.begin()->value)> {
    for (const auto& row : table) {
        if (row.language == language) {
            return row.value;
        }
    }
    return std::nullopt;
}

}  // namespace quorvel
