#pragma once

#include <QWidget>
#include <vector>

class QBoxLayout;

namespace quorvel {

// A row or column of arranged views, the way the screens were laid out: views along one axis with
// a spacing between them, aligned across it. With fill the views share the length by their size
// policies (free room stays after the last view when they are packed to the start); with equal
// spacing the free room is shared out evenly between the views.
class StackView : public QWidget {
    Q_OBJECT
  public:
    enum class Axis { horizontal, vertical };
    // Across the axis: fill stretches every view to the stack's breadth.
    enum class Alignment { fill, leading, center, trailing };
    enum class Distribution { fill, equalSpacing };

    explicit StackView(Axis axis = Axis::horizontal, QWidget* parent = nullptr);

    Axis axis() const { return axis_; }
    void setAxis(Axis axis);
    int spacing() const { return spacing_; }
    void setSpacing(int spacing);
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    Distribution distribution() const { return distribution_; }
    void setDistribution(Distribution distribution);
    // Room kept free around the arranged views.
    void setInsets(const QMargins& insets);
    // With fill: keeps views of fixed size together at the start instead of spreading them.
    void setPacksToStart(bool packs);

    // Adds `view` at the end, or moves it there when it is arranged already.
    void addArrangedSubview(QWidget* view);
    // Puts `view` at `index` (clamped), moving it when it is arranged already.
    void insertArrangedSubview(QWidget* view, int index);
    // Takes `view` out of the arrangement; it stays a child of the stack.
    void removeArrangedSubview(QWidget* view);
    // Takes every view out and deletes it.
    void removeAllArrangedSubviews();
    const std::vector<QWidget*>& arrangedSubviews() const { return arranged_; }

  private:
    void rebuild();
    Qt::Alignment itemAlignment() const;

    Axis axis_;
    int spacing_ = 0;
    Alignment alignment_ = Alignment::fill;
    Distribution distribution_ = Distribution::fill;
    bool packsToStart_ = false;
    std::vector<QWidget*> arranged_;
    QBoxLayout* layout_ = nullptr;
};

}  // namespace quorvel
