#pragma once

#include <QLayout>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <vector>

namespace quorvel {

// The places of a flow of items: rows from the left, a row holding as many items as fit with the
// minimum spacing, its items then spread out to both edges (one item alone starts at the left).
std::vector<QRectF> flowLayoutFrames(const std::vector<QSizeF>& sizes, double contentWidth,
                                     double minimumInteritemSpacing, double minimumLineSpacing);

// Packs each row of `frames` to the left: an item further than `maximumInteritemSpacing` from its
// predecessor (as already moved) moves left to that distance, unless it would then reach beyond
// `contentWidth`. Items that start a row stay where they are.
void leftAlignFrames(std::vector<QRectF>& frames, double maximumInteritemSpacing,
                     double contentWidth);

// A flow layout that packs the items of a row to the left with a bounded gap, for lists of
// choices such as the cursor speeds.
class LeftAlignmentFlowLayout : public QLayout {
    Q_OBJECT
  public:
    explicit LeftAlignmentFlowLayout(QWidget* parent = nullptr);
    ~LeftAlignmentFlowLayout() override;

    double minimumInteritemSpacing() const { return minimumInteritemSpacing_; }
    void setMinimumInteritemSpacing(double spacing);
    double minimumLineSpacing() const { return minimumLineSpacing_; }
    void setMinimumLineSpacing(double spacing);
    // The largest gap between neighbours of a row; until set, the minimum spacing as it is at
    // the first read, kept from then on.
    double maximumInteritemSpacing() const;
    void setMaximumInteritemSpacing(double spacing);

    // The places of the items for a content width, as laid out.
    std::vector<QRectF> layoutAttributesForElements(double contentWidth) const;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect& rect) override;
    Qt::Orientations expandingDirections() const override { return {}; }

  private:
    std::vector<QSizeF> itemSizes() const;

    std::vector<QLayoutItem*> items_;
    double minimumInteritemSpacing_ = 10;
    double minimumLineSpacing_ = 10;
    mutable std::optional<double> maximumInteritemSpacing_;
};

}  // namespace quorvel
