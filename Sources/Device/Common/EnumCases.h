#pragma once

#include <optional>
#include <type_traits>
#include <utility>

namespace quorvel {

// Enumerations whose raw values travel in frames or records list their cases through an
// `allCasesOf(Enum)` overload found by argument-dependent lookup, so that one look-up serves all of
// them and a raw value outside the list never turns into a case.
template <typename Enum>
requires std::is_enum_v<Enum>
constexpr std::underlying_type_t<Enum> enumRawValue(Enum value) {
    return static_cast<std::underlying_type_t<Enum>>(value);
}

template <typename Enum, typename Raw>
requires std::is_enum_v<Enum> && std::is_integral_v<Raw>
constexpr std::optional<Enum> enumFromRawValue(Raw raw) {
    for (const Enum value : allCasesOf(Enum{})) {
        if (std::cmp_equal(enumRawValue(value), raw)) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace quorvel
