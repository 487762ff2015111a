// Feeds arbitrary bytes to what reads our outline files: as SVG path data, then as a whole SVG
// document whose paths are read in turn. Whatever parses is flattened and hit-tested, so that a
// hostile outline can neither read out of bounds nor run away in the curve code.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Utils/Outlines/FilledShape.h"
#include "Utils/Outlines/SvgOutlineDocument.h"
#include "Utils/Outlines/SvgPathData.h"

namespace {

using namespace quorvel;

void exercise(std::string_view data) {
    const SvgPathParseResult parsed = parseSvgPathData(data);
    if (!parsed.ok()) {
        return;
    }
    const Rect bounds = parsed.path.bounds();
    const FilledShape shape(parsed.path.scaled(0.5, 2), 0.05);
    (void)shape.contains(bounds.center());
    (void)shape.intersects({bounds.x, bounds.y, bounds.width / 2, bounds.height / 3});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    exercise(text);
    std::string error;
    if (const auto document = readSvgOutlineDocument(text, error)) {
        for (const auto& path : document->paths) {
            exercise(path.data);
        }
    }
    return 0;
}
