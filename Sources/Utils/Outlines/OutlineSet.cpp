/*
 * Reads the asked-for paths out of an SVG text and answers drawing and hit questions about them.
 * Loading from a file ends in fromSvg(), which keeps each outline twice: as a path in canvas units
 * for drawing and as a flattened shape for hits. Hit tests bring the view's point or rectangle to
 * the canvas, while joinedOutline() takes the outlines to the view. The order of outlines_ follows
 * the ids passed in and decides which overlapping outline is found first.
 */
#include "Utils/Outlines/OutlineSet.h"

#include <algorithm>

#include "Utils/FileUtils.h"
#include "Utils/Log.h"
#include "Utils/Outlines/OutlineCanvas.h"
#include "Utils/Outlines/SvgOutlineDocument.h"
#include "Utils/Outlines/SvgPathData.h"

namespace quorvel {
namespace {

// Curves are cut into pieces that stay within this many canvas units of the curve: a twentieth
// of a unit is far below a point on any screen that shows the canvas.
constexpr double kFlatteningTolerance = 0.05;

}  // namespace

// Starts from a new set, so outlines that fromSvg() had gathered before the failure are dropped
// with its local one.
OutlineSet OutlineSet::refused(std::string reason, std::string_view sourceName) {
    logError("Outlines of " + std::string(sourceName) + " refused: " + reason);
    OutlineSet set;
    set.error_ = std::move(reason);
    return set;
}

OutlineSet OutlineSet::fromSvg(std::string_view svgText, const std::vector<std::string>& ids,
                               std::string_view sourceName) {
    std::string error;
    const auto document = readSvgOutlineDocument(svgText, error);
    if (!document) {
        return refused(error, sourceName);
    }
    const Rect& viewBox = document->viewBox;
    // Only the size must match, and exactly; the origin is free, since each path is shifted by it
    // further down.
    if (viewBox.width != kOutlineCanvasSize.width || viewBox.height != kOutlineCanvasSize.height) {
        return refused("its viewBox is " + std::to_string(viewBox.width) + " x " +
                           std::to_string(viewBox.height) + ", not the outline canvas's 900 x 600",
                       sourceName);
    }

    OutlineSet set;
    for (const std::string& id : ids) {
        // Should the document hold an id twice, its first path is taken.
        const auto named = std::find_if(document->paths.begin(), document->paths.end(),
                                        [&id](const auto& path) { return path.id == id; });
        if (named == document->paths.end()) {
            set.missing_.push_back(id);
            continue;
        }
        SvgPathParseResult parsed = parseSvgPathData(named->data);
        if (!parsed.ok()) {
            return refused("the path \"" + id + "\" is malformed at byte " +
                               std::to_string(parsed.error->offset) + ": " + parsed.error->reason,
                           sourceName);
        }
        // Well-formed data that draws nothing counts as a missing outline, while malformed data
        // refuses the whole file.
        if (parsed.path.isEmpty()) {
            set.missing_.push_back(id);
            continue;
        }
        // A view box that does not start at 0, 0 moves the canvas, not the outlines on it.
        VectorPath path = parsed.path.translated(-viewBox.x, -viewBox.y);
        // With a view box starting at 100, 50, the point 130, 70 has become 30, 20 by now. The
        // shape has to be built before the next line moves the path away.
        FilledShape shape(path, kFlatteningTolerance);
        set.outlines_.push_back({id, std::move(path), std::move(shape)});
    }
    return set;
}

OutlineSet OutlineSet::fromFile(const std::string& path, const std::vector<std::string>& ids) {
    const std::int64_t size = FileUtils::fileSize(path);
    // Tested before the cast below: a negative size made unsigned would be huge and be reported as
    // too large.
    if (size < 0) {
        return refused("the file cannot be read", path);
    }
    // Checked before reading, so an oversized file is not loaded into memory.
    if (static_cast<std::uint64_t>(size) > kMaxSvgOutlineFileSize) {
        return refused("the file is too large", path);
    }
    const auto text = FileUtils::readText(path);
    // The file can vanish or become unreadable after its size was taken, so a failed read is
    // handled separately.
    if (!text) {
        return refused("the file cannot be read", path);
    }
    return fromSvg(*text, ids, path);
}

std::vector<std::string> OutlineSet::ids() const {
    std::vector<std::string> result;
    result.reserve(outlines_.size());
    for (const Entry& entry : outlines_) {
        result.push_back(entry.id);
    }
    return result;
}

// The pointer leads into outlines_ and holds only while this set lives and is not assigned to;
// outline() passes the same limit on to its callers.
const OutlineSet::Entry* OutlineSet::find(std::string_view id) const {
    const auto found = std::find_if(outlines_.begin(), outlines_.end(),
                                    [id](const Entry& entry) { return entry.id == id; });
    return found == outlines_.end() ? nullptr : &*found;
}

const VectorPath* OutlineSet::outline(std::string_view id) const {
    const Entry* entry = find(id);
    return entry == nullptr ? nullptr : &entry->path;
}

VectorPath OutlineSet::joinedOutline(const std::vector<std::string>& ids, Size viewSize) const {
    const auto mapping = outlineCanvasMapping(viewSize, "Joining outlines");
    VectorPath joined;
    if (!mapping) {
        return joined;
    }
    // In visiting order, whatever the order of the ids.
    for (const Entry& entry : outlines_) {
        // Walking the entries rather than `ids` means that an id repeated in `ids` does not add
        // its outline again.
        if (std::find(ids.begin(), ids.end(), entry.id) != ids.end()) {
            joined.append(entry.path.scaled(mapping->scaleX, mapping->scaleY));
        }
    }
    return joined;
}

std::optional<std::string> OutlineSet::outlineAt(Point viewPoint, Size viewSize) const {
    const auto mapping = outlineHitTestMapping(viewSize, "Finding the outline under a point");
    if (!mapping) {
        return std::nullopt;
    }
    // In a view of 450 x 300 the point 225, 150 becomes 450, 300, the middle of the canvas.
    const Point point = mapping->toCanvas(viewPoint);
    for (const Entry& entry : outlines_) {
        if (entry.shape.contains(point)) {
            return entry.id;
        }
    }
    return std::nullopt;
}

std::vector<std::string> OutlineSet::outlinesIn(const Rect& viewRect, Size viewSize) const {
    std::vector<std::string> hits;
    const auto mapping = outlineHitTestMapping(viewSize, "Finding the outlines in a rectangle");
    if (!mapping) {
        return hits;
    }
    const Rect rect = mapping->toCanvas(viewRect);
    for (const Entry& entry : outlines_) {
        // Negative widths or heights, as from a drag up or to the left, survive the scaling and
        // are normalized inside intersects().
        if (entry.shape.intersects(rect)) {
            hits.push_back(entry.id);
        }
    }
    return hits;
}

}  // namespace quorvel
