#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Utils/Outlines/VectorPath.h"

namespace quorvel {

// Why path data was refused: the byte offset where reading stopped and what was wrong there.
struct SvgPathError {
    std::size_t offset = 0;
    std::string reason;
};

struct SvgPathParseResult {
    VectorPath path;
    std::optional<SvgPathError> error;

    bool ok() const { return !error.has_value(); }
};

// Longest path data accepted; our outlines are a few kilobytes.
inline constexpr std::size_t kMaxSvgPathDataLength = 1 << 20;

// Reads the path data of an SVG `d` attribute: every command (M L H V C S Q T A Z) in absolute
// and relative form, implicit repetition of a command's arguments, numbers written together
// ("1.5.5", "1-2") and arc flags without separators. Quadratic curves become the equal cubic
// curves and elliptical arcs become cubic curves of at most a quarter turn each. Data with any
// fault is refused as a whole (an empty path with the error), never drawn up to the fault.
SvgPathParseResult parseSvgPathData(std::string_view data);

// Reads the numbers of an attribute like viewBox (separated by white space and/or one comma);
// none when the text holds anything else.
std::optional<std::vector<double>> parseSvgNumberList(std::string_view text);

}  // namespace quorvel
