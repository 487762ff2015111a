#pragma once

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPoint>
#include <QPointF>
#include <QPointer>
#include <QWidget>
#include <optional>

namespace quorvel::testing {

// The events a drag brings the views it passes, sent one by one; each call says whether the view
// took its event. Qt keeps the view that took a drag's entry as the drag's target, and sends it
// every later move and drop of the application, whatever view they are sent to, until a drop or
// a leave ends the drag. A drag begun here and not ended is ended with a leave when the object
// goes, as the window system does when a drag ends anywhere but on a drop: no later drag, of
// this test or the next, is sent to a view that is gone.
class DragEvents {
  public:
    explicit DragEvents(const QMimeData* data) : data_(data) {}
    ~DragEvents() {
        if (open_ && entered_) {
            leave(entered_);
        }
    }
    DragEvents(const DragEvents&) = delete;
    DragEvents& operator=(const DragEvents&) = delete;

    // At `at` in the view, or at its centre.
    bool enter(QWidget* view, std::optional<QPoint> at = {}) {
        QDragEnterEvent event(at.value_or(view->rect().center()), Qt::CopyAction, data_,
                              Qt::LeftButton, {});
        if (send(view, event)) {
            open_ = true;
            entered_ = view;
        }
        return event.isAccepted();
    }
    bool move(QWidget* view, std::optional<QPoint> at = {}) {
        QDragMoveEvent event(at.value_or(view->rect().center()), Qt::CopyAction, data_,
                             Qt::LeftButton, {});
        return send(view, event);
    }
    void leave(QWidget* view) {
        QDragLeaveEvent event;
        QCoreApplication::sendEvent(view, &event);
        open_ = false;
    }
    // The action the view took the drop with; IgnoreAction when it refused it.
    Qt::DropAction drop(QWidget* view, std::optional<QPointF> at = {}) {
        QDropEvent event(at.value_or(QPointF(view->rect().center())), Qt::CopyAction, data_,
                         Qt::LeftButton, {});
        const bool taken = send(view, event);
        open_ = false;
        return taken ? event.dropAction() : Qt::IgnoreAction;
    }

  private:
    static bool send(QWidget* view, QEvent& event) {
        event.ignore();
        QCoreApplication::sendEvent(view, &event);
        return event.isAccepted();
    }

    const QMimeData* data_;
    bool open_ = false;
    QPointer<QWidget> entered_;
};

}  // namespace quorvel::testing
