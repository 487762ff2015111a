#pragma once

#include <QString>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quorvel {

// Switch distances and sensitivities are whole tenths of a millimetre, shown in millimetres with
// one decimal. A range gives the values a setting may take and the value of a key without record.
struct KPX_TenthsRange {
    std::int64_t lower;
    std::int64_t upper;
    std::int64_t standard;
};
inline constexpr KPX_TenthsRange kActuationDistanceRange{10, 30, 15};
inline constexpr KPX_TenthsRange kRapidTriggerSensitivityRange{0, 10, 5};
inline constexpr KPX_TenthsRange kDKSShallowRange{10, 30, 15};
inline constexpr KPX_TenthsRange kDKSDeepRange{10, 30, 25};

// What the user typed into a millimetre field, in tenths of a millimetre: the text without
// surrounding white space must be one decimal number (sign, digits, point, exponent; no comma,
// nothing else) that is finite as a single-precision number; its tenfold, in single precision, is
// cut toward zero ("1.57" gives 15). A tenfold beyond the 64-bit range gives that range's end,
// which every setting then clamps. None for text that is no such number, empty text included.
std::optional<std::int64_t> parseTenths(std::string_view text);
std::optional<std::int64_t> parseTenths(const QString& text);

struct KPX_Clamped {
    std::int64_t value;
    bool changed;
};
KPX_Clamped clampTenths(std::int64_t value, const KPX_TenthsRange& range);

// "1.5" for 15: the millimetres with one decimal.
QString formatTenths(std::int64_t tenths);

// The state of a switch that stands for several keys.
enum class KPX_CheckBoxState : std::int64_t { off = 0, on = 1, mixed = 2 };

}  // namespace quorvel
