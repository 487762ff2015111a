#pragma once

#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPointF>
#include <QWidget>

#include "Common/UIKit/FunctionDragSource.h"

namespace quorvel::testing {

// Plays every drag of a function through: it moves over `target` to `point` and lets go there.
class DropAt {
  public:
    DropAt(QWidget* target, QPointF point) {
        previous_ = FunctionDragSource::setDragRunner(
            [target, point](QDrag& drag, FunctionDragSession& session) {
                session.move();
                const QMimeData* data = drag.mimeData();
                QDragEnterEvent enter(point.toPoint(), Qt::CopyAction, data, Qt::LeftButton, {});
                QCoreApplication::sendEvent(target, &enter);
                QDragMoveEvent move(point.toPoint(), Qt::CopyAction, data, Qt::LeftButton, {});
                move.ignore();
                QCoreApplication::sendEvent(target, &move);
                // As in Qt's own drag, a target that refused the pointer gets no drop.
                if (!move.isAccepted()) {
                    return Qt::IgnoreAction;
                }
                QDropEvent drop(point, Qt::CopyAction, data, Qt::LeftButton, {});
                drop.ignore();
                QCoreApplication::sendEvent(target, &drop);
                return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
            });
    }
    DropAt(const DropAt&) = delete;
    DropAt& operator=(const DropAt&) = delete;
    ~DropAt() { FunctionDragSource::setDragRunner(previous_); }

  private:
    FunctionDragSource::DragRunner previous_;
};

}  // namespace quorvel::testing
