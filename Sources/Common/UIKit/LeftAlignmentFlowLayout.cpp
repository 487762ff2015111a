/*
 * Arranges the items of a Qt layout in rows that wrap at the content width and start at its left
 * edge. flowLayoutFrames() breaks the items into rows and spreads them over the width, then
 * leftAlignFrames() pulls items left where a gap exceeds the maximum; both work on plain geometry
 * and keep no state. heightForWidth() and setGeometry() share layoutAttributesForElements(), so
 * the height reported for a width fits the rows placed at that width. Changes to spacings or items
 * call invalidate() so that Qt asks again.
 */
#include "Common/UIKit/LeftAlignmentFlowLayout.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace quorvel {

// Gives one frame per size, in the same order. Three items 40 wide in a width of 100 with spacing
// 10: two need 90 and fit, a third would need 140, so it starts the next row. The first row's gap
// becomes (100 - 80) / 1 = 20, placing its items at 0 and 60.
std::vector<QRectF> flowLayoutFrames(const std::vector<QSizeF>& sizes, double contentWidth,
                                     double minimumInteritemSpacing, double minimumLineSpacing) {
    std::vector<QRectF> frames(sizes.size());
    std::size_t first = 0;
    double top = 0;
    while (first < sizes.size()) {
        // As many items as fit with the minimum spacing; at least one.
        std::size_t end = first + 1;
        // The first item is taken without a width test, so one wider than the content gets a row
        // of its own and the loop still moves on.
        double used = sizes[first].width();
        while (end < sizes.size() &&
               used + minimumInteritemSpacing + sizes[end].width() <= contentWidth) {
            used += minimumInteritemSpacing + sizes[end].width();
            ++end;
        }
        double rowHeight = 0;
        for (std::size_t index = first; index < end; ++index) {
            rowHeight = std::max(rowHeight, sizes[index].height());
        }
        const std::size_t count = end - first;
        // A row of one item starts at the left edge like every other row: centred, the last
        // item of a list would stand apart from the column the rows above it start.
        double gap = minimumInteritemSpacing;
        if (count > 1) {
            double widths = 0;
            for (std::size_t index = first; index < end; ++index) {
                widths += sizes[index].width();
            }
            gap = std::max(minimumInteritemSpacing,
                           (contentWidth - widths) / static_cast<double>(count - 1));
        }
        double x = 0;
        for (std::size_t index = first; index < end; ++index) {
            // Items of a row share its middle line.
            const double y = top + (rowHeight - sizes[index].height()) / 2;
            // Heights of 20 and 30 in one row put the lower item 5 below the row's top.
            frames[index] = QRectF(QPointF(x, y), sizes[index]);
            x += sizes[index].width() + gap;
        }
        top += rowHeight + minimumLineSpacing;
        first = end;
    }
    return frames;
}

// Works from left to right, as each limit rests on the previous item's new place. Three items 20
// wide, spread to 0, 40 and 80 with a maximum of 10: the second moves to 30, and the third then to
// 60.
void leftAlignFrames(std::vector<QRectF>& frames, double maximumInteritemSpacing,
                     double contentWidth) {
    for (std::size_t index = 1; index < frames.size(); ++index) {
        const double limit = frames[index - 1].right() + maximumInteritemSpacing;
        QRectF& item = frames[index];
        // An item that starts a row is at 0 and so not beyond the limit, which comes from the end
        // of the row above; it stays where it is.
        if (item.left() > limit && limit + item.width() <= contentWidth) {
            item.moveLeft(limit);
        }
    }
}

LeftAlignmentFlowLayout::LeftAlignmentFlowLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
}

// The layout owns its items but not the widgets they wrap; deleting a widget's item leaves the
// widget alive.
LeftAlignmentFlowLayout::~LeftAlignmentFlowLayout() {
    for (QLayoutItem* item : items_) {
        delete item;
    }
}

void LeftAlignmentFlowLayout::setMinimumInteritemSpacing(double spacing) {
    minimumInteritemSpacing_ = spacing;
    invalidate();
}

void LeftAlignmentFlowLayout::setMinimumLineSpacing(double spacing) {
    minimumLineSpacing_ = spacing;
    invalidate();
}

// Without a set maximum, the first call stores the minimum then in force and later calls return
// that stored value, until setMaximumInteritemSpacing() replaces it.
double LeftAlignmentFlowLayout::maximumInteritemSpacing() const {
    if (!maximumInteritemSpacing_) {
        maximumInteritemSpacing_ = minimumInteritemSpacing_;
    }
    return *maximumInteritemSpacing_;
}

void LeftAlignmentFlowLayout::setMaximumInteritemSpacing(double spacing) {
    maximumInteritemSpacing_ = spacing;
    invalidate();
}

std::vector<QSizeF> LeftAlignmentFlowLayout::itemSizes() const {
    std::vector<QSizeF> sizes;
    sizes.reserve(items_.size());
    for (QLayoutItem* item : items_) {
        sizes.emplace_back(item->sizeHint());
    }
    return sizes;
}

std::vector<QRectF> LeftAlignmentFlowLayout::layoutAttributesForElements(
    double contentWidth) const {
    std::vector<QRectF> frames =
        flowLayoutFrames(itemSizes(), contentWidth, minimumInteritemSpacing_, minimumLineSpacing_);
    // A single frame is at the left edge already and has no neighbour to close up to.
    if (frames.size() >= 2) {
        leftAlignFrames(frames, maximumInteritemSpacing(), contentWidth);
    }
    return frames;
}

void LeftAlignmentFlowLayout::addItem(QLayoutItem* item) {
    items_.push_back(item);
    invalidate();
}

int LeftAlignmentFlowLayout::count() const {
    return static_cast<int>(items_.size());
}

// Qt walks a layout by raising the index until it gets null, so an index out of range has to
// answer null.
QLayoutItem* LeftAlignmentFlowLayout::itemAt(int index) const {
    return index >= 0 && index < count() ? items_[static_cast<std::size_t>(index)] : nullptr;
}

// The item passes to the caller, who must delete it; the destructor no longer sees it.
QLayoutItem* LeftAlignmentFlowLayout::takeAt(int index) {
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    QLayoutItem* item = items_[static_cast<std::size_t>(index)];
    items_.erase(items_.begin() + index);
    invalidate();
    return item;
}

// Takes the largest width and the largest height separately: items of 80 x 20 and 30 x 40 give 80
// x 40, plus the margins. This is room for any one item, not for all the rows.
QSize LeftAlignmentFlowLayout::minimumSize() const {
    QSize size;
    for (QLayoutItem* item : items_) {
        size = size.expandedTo(item->minimumSize());
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize LeftAlignmentFlowLayout::sizeHint() const {
    return minimumSize();
}

// Measures to the lowest frame's bottom edge, so no line spacing is added after the last row. The
// fraction is rounded up so that the last row is not cut.
int LeftAlignmentFlowLayout::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    double bottom = 0;
    for (const QRectF& frame :
         layoutAttributesForElements(width - margins.left() - margins.right())) {
        bottom = std::max(bottom, frame.bottom());
    }
    return static_cast<int>(std::ceil(bottom)) + margins.top() + margins.bottom();
}

void LeftAlignmentFlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    const QRect content = rect.marginsRemoved(contentsMargins());
    // There is one frame per item in the order of items_, so one index serves both. The frames
    // start at 0, 0 and are moved to the content's corner.
    const std::vector<QRectF> frames = layoutAttributesForElements(content.width());
    for (std::size_t index = 0; index < items_.size(); ++index) {
        items_[index]->setGeometry(frames[index].translated(content.topLeft()).toRect());
    }
}

}  // namespace quorvel
