#pragma once

#include <QDrag>
#include <QPointF>
#include <QWidget>

#include "Common/UIKit/FunctionDragSource.h"
#include "UiSupport/DragEvents.h"

namespace quorvel::testing {

// Plays every drag of a function through: it moves over `target` to `point` and lets go there.
class DropAt {
  public:
    DropAt(QWidget* target, QPointF point) {
        previous_ = FunctionDragSource::setDragRunner(
            [target, point](QDrag& drag, FunctionDragSession& session) {
                session.move();
                DragEvents events(drag.mimeData());
                events.enter(target, point.toPoint());
                // As on X11, a target that refused the pointer gets no drop: the drag leaves it.
                if (!events.move(target, point.toPoint())) {
                    return Qt::IgnoreAction;
                }
                return events.drop(target, point);
            });
    }
    DropAt(const DropAt&) = delete;
    DropAt& operator=(const DropAt&) = delete;
    ~DropAt() { FunctionDragSource::setDragRunner(previous_); }

  private:
    FunctionDragSource::DragRunner previous_;
};

}  // namespace quorvel::testing
