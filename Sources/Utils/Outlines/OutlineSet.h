#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Utils/Outlines/FilledShape.h"
#include "Utils/Outlines/Geometry.h"
#include "Utils/Outlines/VectorPath.h"

namespace quorvel {

// The outlines of a device picture's buttons or keys, read from one SVG file of ours whose
// view box is the 900 by 600 outline canvas and which holds one <path> per button, found by its
// id. Outlines are always visited in the order the ids were asked for, so when two outlines
// overlap the earlier one wins, every time.
//
// A file that cannot be used (unreadable, no SVG, a view box of another size, a path that does
// not parse) is refused as a whole: the set is empty and the reason goes to the log once. An
// id the file does not hold, or whose path draws nothing, just has no outline.
class OutlineSet {
  public:
    OutlineSet() = default;

    static OutlineSet fromSvg(std::string_view svgText, const std::vector<std::string>& ids,
                              std::string_view sourceName);
    static OutlineSet fromFile(const std::string& path, const std::vector<std::string>& ids);
    // An empty set for a file that could not be had at all; logs the reason.
    static OutlineSet refused(std::string reason, std::string_view sourceName);

    bool isEmpty() const { return outlines_.empty(); }
    // Why the file was refused; none when it was read.
    const std::optional<std::string>& error() const { return error_; }
    // The ids that have an outline, in visiting order.
    std::vector<std::string> ids() const;
    // The ids asked for that have none, in the order asked.
    const std::vector<std::string>& missingIds() const { return missing_; }

    // The outline in canvas units; null when the id has none.
    const VectorPath* outline(std::string_view id) const;
    // The outlines of `ids` joined into one path and stretched over a view of `viewSize`; empty
    // for ids without outline and for a view size that is refused (with a line in the log).
    VectorPath joinedOutline(const std::vector<std::string>& ids, Size viewSize) const;

    // The first outline, in visiting order, that holds a point of a view of `viewSize`; none
    // when no outline does, or when the view is refused (it must have the canvas's 3:2 shape).
    std::optional<std::string> outlineAt(Point viewPoint, Size viewSize) const;
    // Every outline that a rectangle of a view of `viewSize` touches, in visiting order.
    std::vector<std::string> outlinesIn(const Rect& viewRect, Size viewSize) const;

  private:
    struct Entry {
        std::string id;
        VectorPath path;
        FilledShape shape;
    };

    const Entry* find(std::string_view id) const;

    std::vector<Entry> outlines_;
    std::vector<std::string> missing_;
    std::optional<std::string> error_;
};

}  // namespace quorvel
