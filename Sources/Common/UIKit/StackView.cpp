/*
 * Keeps child widgets in a row or column by holding their order in a vector and filling a
 * QBoxLayout from it. The setters and the calls that change the list store the new state first and
 * then call rebuild, which empties the layout and fills it again from that state. The vector holds
 * plain pointers, so a view has to be taken out here before it is deleted elsewhere.
 */
#include "Common/UIKit/StackView.h"

#include <QBoxLayout>
#include <algorithm>

namespace quorvel {

StackView::StackView(Axis axis, QWidget* parent) : QWidget(parent), axis_(axis) {
    layout_ = new QBoxLayout(
        axis == Axis::horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
}

void StackView::setAxis(Axis axis) {
    if (axis_ == axis) {
        return;
    }
    axis_ = axis;
    layout_->setDirection(axis == Axis::horizontal ? QBoxLayout::LeftToRight
                                                   : QBoxLayout::TopToBottom);
    rebuild();
}

void StackView::setSpacing(int spacing) {
    spacing_ = spacing;
    rebuild();
}

void StackView::setAlignment(Alignment alignment) {
    alignment_ = alignment;
    rebuild();
}

void StackView::setDistribution(Distribution distribution) {
    distribution_ = distribution;
    rebuild();
}

void StackView::setInsets(const QMargins& insets) {
    if (layout_->contentsMargins() != insets) {
        layout_->setContentsMargins(insets);
        rebuild();
    }
}

void StackView::setPacksToStart(bool packs) {
    packsToStart_ = packs;
    rebuild();
}

void StackView::addArrangedSubview(QWidget* view) {
    insertArrangedSubview(view, static_cast<int>(arranged_.size()));
}

void StackView::insertArrangedSubview(QWidget* view, int index) {
    if (view == nullptr) {
        return;
    }
    std::erase(arranged_, view);
    // Clamped after the erase, when the list may be one shorter. With a, b, c arranged, adding a
    // again passes 3, which becomes 2 and gives b, c, a.
    const auto position = std::clamp<std::ptrdiff_t>(index, 0, std::ssize(arranged_));
    arranged_.insert(arranged_.begin() + position, view);
    if (view->parentWidget() != this) {
        view->setParent(this);
    }
    rebuild();
    // Changing a widget's parent hides it, so it has to be shown again. A view its caller had
    // hidden is shown too.
    view->show();
}

void StackView::removeArrangedSubview(QWidget* view) {
    if (std::erase(arranged_, view) > 0) {
        rebuild();
    }
}

void StackView::removeAllArrangedSubviews() {
    const std::vector<QWidget*> views = std::exchange(arranged_, {});
    rebuild();
    for (QWidget* view : views) {
        view->hide();
        view->setParent(nullptr);
        // Deletion waits for the event loop, so a view whose own signal led here outlives its
        // handler; hiding it takes it off the screen at once.
        view->deleteLater();
    }
}

Qt::Alignment StackView::itemAlignment() const {
    const bool horizontal = axis_ == Axis::horizontal;
    switch (alignment_) {
        case Alignment::fill:
            return {};
        case Alignment::leading:
            return horizontal ? Qt::AlignTop : Qt::AlignLeft;
        case Alignment::center:
            return horizontal ? Qt::AlignVCenter : Qt::AlignHCenter;
        case Alignment::trailing:
            return horizontal ? Qt::AlignBottom : Qt::AlignRight;
    }
    return {};
}

void StackView::rebuild() {
    // Deleting a layout item leaves its widget alone, so the views survive each rebuild.
    while (QLayoutItem* item = layout_->takeAt(0)) {
        delete item;
    }
    layout_->setSpacing(spacing_);
    const Qt::Alignment alignment = itemAlignment();
    for (std::size_t index = 0; index < arranged_.size(); ++index) {
        // Goes before each view but the first: three views get two stretches and none at the ends.
        if (index > 0 && distribution_ == Distribution::equalSpacing) {
            layout_->addStretch(1);
        }
        layout_->addWidget(arranged_[index], 0, alignment);
    }
    if (distribution_ == Distribution::fill && packsToStart_) {
        layout_->addStretch(1);
    }
    // Qt tells the layouts around a view of its new size only while the view shows; a stack
    // filled before it shows tells them itself.
    for (QWidget* view = this; view != nullptr && !view->isWindow(); view = view->parentWidget()) {
        if (QLayout* around = view->layout()) {
            around->invalidate();
        }
    }
}

}  // namespace quorvel
