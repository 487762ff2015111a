/*
 * Couples an outer scroll area with the lists inside it so that one scrolls up to a limit before
 * the other moves. A binding listens to its view's scroll bars, passes the previous and the
 * current offset to the rule for its role, and carries the answer back to the scroll bar and its
 * policy. The two sides meet only in the shared context, where each rule stores the offset it
 * settled on and reads the one left by the other side. A wheel turn therefore has to reach the
 * outer view before the list handles it.
 */
#include "Common/UIKit/NestedScrolling.h"

#include <QApplication>
#include <QScrollBar>
#include <QWheelEvent>

namespace quorvel {

std::optional<NestedScrollRules::Outcome> NestedScrollRules::outerOffsetChanged(
    NestedScrollContext& context, QPointF old, QPointF now) {
    if (now.y() == old.y()) {
        return std::nullopt;
    }
    Outcome outcome{now, true};
    // With maxOffsetY at 200, a move from 180 to 230 is pinned to 200. A move back from 200 to 150
    // is pinned to 200 too while the list stands at 35.
    if (now.y() >= context.maxOffsetY || context.innerOffset.y() > 0) {
        outcome.offset = QPointF(now.x(), context.maxOffsetY);
        outcome.indicatorShown = false;
    }
    context.outerOffset = outcome.offset;
    return outcome;
}

std::optional<NestedScrollRules::Outcome> NestedScrollRules::innerOffsetChanged(
    NestedScrollContext& context, QPointF old, QPointF now) {
    if (now.y() == old.y()) {
        return std::nullopt;
    }
    Outcome outcome{now, std::nullopt};
    if (context.outerOffset.y() != 0) {
        // The cast drops anything finer than a tenth: against a limit of 200, an outer offset of
        // 199.96 gives 1999 < 2000 and still holds the list.
        const auto tenths = [](double points) { return static_cast<long long>(points * 10); };
        if (tenths(context.outerOffset.y()) < tenths(context.maxOffsetY)) {
            outcome.offset = QPointF(now.x(), 0);
            outcome.indicatorShown = false;
        } else {
            outcome.indicatorShown = true;
        }
    }
    context.innerOffset = outcome.offset;
    return outcome;
}

NestedScrollBinding::NestedScrollBinding(QAbstractScrollArea* view, Role role)
    : QObject(view), view_(view), role_(role) {
    connect(view->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { offsetChanged(); });
    connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { last_ = offset(); });
}

QPointF NestedScrollBinding::offset() const {
    return {static_cast<double>(view_->horizontalScrollBar()->value()),
            static_cast<double>(view_->verticalScrollBar()->value())};
}

void NestedScrollBinding::offsetChanged() {
    const QPointF old = last_;
    const QPointF now = offset();
    // Recorded before any early return, so the next change is measured from here even when no rule
    // ran.
    last_ = now;
    // The pin sets the offset again; that second change finds nothing to do.
    if (pinning_) {
        return;
    }
    NestedScrollContextProvider* source = provider();
    const std::shared_ptr<NestedScrollContext> context =
        source != nullptr ? source->scrollingCtx() : nullptr;
    if (!context) {
        return;
    }
    const auto outcome = role_ == Role::outer
                             ? NestedScrollRules::outerOffsetChanged(*context, old, now)
                             : NestedScrollRules::innerOffsetChanged(*context, old, now);
    if (!outcome) {
        return;
    }
    if (outcome->indicatorShown) {
        view_->setVerticalScrollBarPolicy(*outcome->indicatorShown ? Qt::ScrollBarAsNeeded
                                                                   : Qt::ScrollBarAlwaysOff);
    }
    if (outcome->offset != now) {
        // setValue emits valueChanged before it returns and so re-enters this method; the flag
        // keeps the rules from running on the pin itself.
        pinning_ = true;
        view_->verticalScrollBar()->setValue(static_cast<int>(outcome->offset.y()));
        pinning_ = false;
        last_ = offset();
    }
}

NestedOutterScrollView::NestedOutterScrollView(QWidget* parent)
    : QScrollArea(parent),
      binding_(new NestedScrollBinding(this, NestedScrollBinding::Role::outer)) {}

void shareWheelWithOuterView(QAbstractScrollArea* inner, QWheelEvent* event) {
    for (QWidget* ancestor = inner->parentWidget(); ancestor != nullptr;
         ancestor = ancestor->parentWidget()) {
        if (auto* outer = qobject_cast<NestedOutterScrollView*>(ancestor)) {
            // Only the position needs mapping, into the outer viewport's coordinates. sendEvent
            // delivers before it returns, so the copy may live on the stack.
            QWheelEvent copy(outer->viewport()->mapFromGlobal(event->globalPosition()),
                             event->globalPosition(), event->pixelDelta(), event->angleDelta(),
                             event->buttons(), event->modifiers(), event->phase(),
                             event->inverted(), event->source(), event->pointingDevice());
            QApplication::sendEvent(outer->viewport(), &copy);
            return;
        }
    }
}

}  // namespace quorvel
