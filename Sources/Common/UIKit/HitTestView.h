#pragma once

#include <QPointer>
#include <QWidget>

#include "Common/UIKit/StackView.h"

namespace quorvel {

// Hands the presses and wheel turns that land on a pass-through view's own area (not on one of
// its children) to whatever lies behind the view, the way a view without a hit answer lets a
// touch fall through. One press sequence (press, moves, release) goes to the one widget that
// took its press.
class PassthroughRouter {
  public:
    // True when `event`, aimed at `view` itself, went to the widget behind it.
    bool route(QWidget* view, QEvent* event);

    // The widget under `globalPos` when `view` and its children are left out; the window when
    // nothing else is there.
    static QWidget* widgetBehind(QWidget* view, const QPointF& globalPos);

  private:
    QPointer<QWidget> pressTarget_;
};

// Gives a view a pass-through own area: while `passthrough` is set, presses on the view itself
// (not on one of its children) reach what lies behind it.
template <typename Base>
class PassthroughView : public Base {
  public:
    using Base::Base;

    bool passthrough() const { return passthrough_; }
    void setPassthrough(bool passthrough) { passthrough_ = passthrough; }

    // What takes a press at `pos` (own coordinates): the child there, else the view itself, else
    // none; while `passthrough` is set, none in place of the view itself.
    QWidget* hitTest(const QPoint& pos) const {
        if (!this->rect().contains(pos)) {
            return nullptr;
        }
        if (QWidget* child = this->childAt(pos)) {
            return child;
        }
        return passthrough_ ? nullptr : const_cast<PassthroughView*>(this);
    }

  protected:
    bool event(QEvent* event) override {
        if (passthrough_ && router_.route(this, event)) {
            return true;
        }
        return Base::event(event);
    }

  private:
    bool passthrough_ = true;
    PassthroughRouter router_;
};

// A view whose own area lets presses through while its children take them. `passthrough` is set
// after construction; card bodies clear it so that they take presses on their empty areas.
class HitTestView : public PassthroughView<QWidget> {
    Q_OBJECT
    Q_PROPERTY(bool passthrough READ passthrough WRITE setPassthrough)
  public:
    explicit HitTestView(QWidget* parent = nullptr) : PassthroughView<QWidget>(parent) {}
};

// A stack view whose own area lets presses through while its arranged views take them.
class HitTestStackView : public PassthroughView<StackView> {
    Q_OBJECT
    Q_PROPERTY(bool passthrough READ passthrough WRITE setPassthrough)
  public:
    explicit HitTestStackView(Axis axis = Axis::horizontal, QWidget* parent = nullptr)
        : PassthroughView<StackView>(axis, parent) {}
};

}  // namespace quorvel
