/*
 * Turns typed millimetre text into whole tenths, limits tenths to a setting's range and formats
 * them for display. Parsing knows nothing of the settings' ranges, so its result has to go through
 * clampTenths before it is used as a setting.
 */
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchValues.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "Utils/StringUtils.h"

namespace quorvel {

std::optional<std::int64_t> parseTenths(std::string_view text) {
    const std::string trimmed = StringUtils::trimmed(text);
    std::string_view number = trimmed;
    // A leading plus is a sign like the minus; from_chars takes only the minus.
    if (number.starts_with('+')) {
        number.remove_prefix(1);
        // With the plus removed, from_chars would still accept a minus, and "+-1" would be read as
        // -1.
        if (number.starts_with('-') || number.starts_with('+')) {
            return std::nullopt;
        }
    }
    if (number.empty()) {
        return std::nullopt;
    }
    float value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] =
        std::from_chars(number.data(), end, value, std::chars_format::general);
    // Comparing stop with end rejects trailing text, as in "1.5mm", where parsing stops at the
    // first m.
    if (error != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    const float tenfold = value * 10.0F;
    // A finite value can still overflow when multiplied: 1e38 fits single precision, ten times
    // that does not.
    if (!std::isfinite(tenfold)) {
        return value < 0 ? std::numeric_limits<std::int64_t>::min()
                         : std::numeric_limits<std::int64_t>::max();
    }
    // 2^63 is exact in single precision; anything at or beyond it is out of the 64-bit range.
    constexpr float limit = 9223372036854775808.0F;
    if (tenfold >= limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    // Unlike the upper end, -2^63 itself fits the 64-bit type, hence the strict comparison.
    if (tenfold < -limit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(std::trunc(tenfold));
}

std::optional<std::int64_t> parseTenths(const QString& text) {
    // The temporary string lives until the call has returned, so the view stays valid throughout.
    return parseTenths(std::string_view(text.toStdString()));
}

KPX_Clamped clampTenths(std::int64_t value, const KPX_TenthsRange& range) {
    // For the range 10 to 30, a value of 35 gives 30 with changed set, while 30 comes back
    // unchanged.
    const std::int64_t clamped = std::min(std::max(value, range.lower), range.upper);
    return {clamped, clamped != value};
}

QString formatTenths(std::int64_t tenths) {
    return QString::asprintf("%.1f", static_cast<double>(static_cast<float>(tenths) / 10.0F));
}

}  // namespace quorvel
