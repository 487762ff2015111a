#include "Utils/VersionUtils.h"

#include <array>
#include <charconv>
#include <cstdint>

namespace quorvel {
namespace {

// A part that does not parse, is empty or overflows counts as 0.
std::int64_t partValue(std::string_view part) {
    // from_chars takes a minus but no plus, so one plus is dropped here: "+5" gives 5, while "+-5"
    // gives 0 rather than -5.
    if (!part.empty() && part.front() == '+') {
        part.remove_prefix(1);
        if (!part.empty() && (part.front() == '-' || part.front() == '+')) {
            return 0;
        }
    }
    std::int64_t value = 0;
    const auto* end = part.data() + part.size();
    const auto [ptr, ec] = std::from_chars(part.data(), end, value);
    // Stopping short of the end counts as failure too, so "2b" gives 0, not 2.
    if (ec != std::errc{} || ptr != end) {
        return 0;
    }
    return value;
}

std::optional<std::array<std::int64_t, 4>> splitVersion(std::string_view text) {
    std::array<std::int64_t, 4> parts{};
    std::size_t index = 0;
    std::size_t start = 0;
    while (true) {
        const auto dot = text.find('.', start);
        if (index == parts.size()) {
            return std::nullopt;
        }
        const auto part = text.substr(start, dot == std::string_view::npos ? dot : dot - start);
        parts[index++] = partValue(part);
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    // "1.0.2" ends with three parts and is refused, not padded, while "1.0.2." passes with an
    // empty fourth part worth 0.
    if (index != parts.size()) {
        return std::nullopt;
    }
    return parts;
}

}  // namespace

VersionCompareResult VersionUtils::compare(std::optional<std::string_view> a,
                                           std::optional<std::string_view> b) {
    if (!a || a->empty() || !b || b->empty()) {
        return VersionCompareResult::Invalid;
    }
    const auto left = splitVersion(*a);
    const auto right = splitVersion(*b);
    if (!left || !right) {
        return VersionCompareResult::Invalid;
    }
    for (std::size_t i = 0; i < left->size(); ++i) {
        if ((*left)[i] != (*right)[i]) {
            return (*left)[i] < (*right)[i] ? VersionCompareResult::Low
                                            : VersionCompareResult::High;
        }
    }
    return VersionCompareResult::Equal;
}

std::string VersionUtils::appVersion() {
    return QUORVEL_VERSION;
}

// Low here means that the app is older than `version`.
VersionCompareResult VersionUtils::compareWithAppVersion(std::optional<std::string_view> version) {
    const std::string own = appVersion();
    return compare(own, version);
}

}  // namespace quorvel
