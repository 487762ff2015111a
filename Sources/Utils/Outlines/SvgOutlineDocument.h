#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Utils/Outlines/Geometry.h"

namespace quorvel {

// The parts of one of our SVG outline files that the outlines need: the view box and the paths
// that carry an id, in document order, with their path data not yet read.
struct SvgOutlineDocument {
    struct NamedPathData {
        std::string id;
        std::string data;
    };

    Rect viewBox;
    std::vector<NamedPathData> paths;
};

// Largest outline file accepted; ours are some tens of kilobytes.
inline constexpr std::size_t kMaxSvgOutlineFileSize = 8 << 20;

// Reads the document; none with `error` set when the text is no well-formed SVG document, has no
// usable viewBox, or moves its paths with transforms, which outlines do not use (honouring them
// halfway would put a button where it is not).
std::optional<SvgOutlineDocument> readSvgOutlineDocument(std::string_view text, std::string& error);

}  // namespace quorvel
