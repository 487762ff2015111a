/*
 * Sends mouse and wheel events that land on a view on to the widget lying behind it in the same
 * window. A press looks up its target and stores it in pressTarget_; moves and releases go to that
 * stored widget without a new lookup, while a wheel turn looks up its own target. The target gets
 * a copy of the event with the positions mapped to it, and the copy's accepted state is written
 * back to the original.
 */
#include "Common/UIKit/HitTestView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

namespace quorvel {
namespace {

bool sendMouse(QWidget* target, const QMouseEvent& original) {
    const QPointF local = target->mapFromGlobal(original.globalPosition());
    QMouseEvent copy(original.type(), local,
                     target->window()->mapFromGlobal(original.globalPosition()),
                     original.globalPosition(), original.button(), original.buttons(),
                     original.modifiers(), original.pointingDevice());
    QApplication::sendEvent(target, &copy);
    return copy.isAccepted();
}

bool sendWheel(QWidget* target, const QWheelEvent& original) {
    QWheelEvent copy(target->mapFromGlobal(original.globalPosition()), original.globalPosition(),
                     original.pixelDelta(), original.angleDelta(), original.buttons(),
                     original.modifiers(), original.phase(), original.inverted(), original.source(),
                     original.pointingDevice());
    QApplication::sendEvent(target, &copy);
    return copy.isAccepted();
}

}  // namespace

QWidget* PassthroughRouter::widgetBehind(QWidget* view, const QPointF& globalPos) {
    QWidget* window = view->window();
    // A view that is its own window has nothing behind it to find; route() then returns false and
    // the view handles the event itself.
    if (window == view) {
        return nullptr;
    }
    // childAt() skips a widget with this attribute together with its children. The former value is
    // put back afterwards, so a view that was already transparent stays so.
    const bool wasTransparent = view->testAttribute(Qt::WA_TransparentForMouseEvents);
    view->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    QWidget* found = window->childAt(window->mapFromGlobal(globalPos).toPoint());
    view->setAttribute(Qt::WA_TransparentForMouseEvents, wasTransparent);
    return found != nullptr ? found : window;
}

bool PassthroughRouter::route(QWidget* view, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            pressTarget_ = widgetBehind(view, mouse->globalPosition());
            if (pressTarget_ == nullptr) {
                return false;
            }
            event->setAccepted(sendMouse(pressTarget_, *mouse));
            return true;
        }
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: {
            // Null when no press was routed, and also when the target was destroyed since, as the
            // QPointer clears itself.
            if (pressTarget_ == nullptr) {
                return false;
            }
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Copied before the member is cleared, as the release must still be sent. With two
            // buttons held, the first release still reports the other in buttons(), so the target
            // is kept until the second.
            const QPointer<QWidget> target = pressTarget_;
            if (event->type() == QEvent::MouseButtonRelease && mouse->buttons() == Qt::NoButton) {
                pressTarget_ = nullptr;
            }
            event->setAccepted(sendMouse(target, *mouse));
            return true;
        }
        case QEvent::Wheel: {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            QWidget* target = widgetBehind(view, wheel->globalPosition());
            if (target == nullptr) {
                return false;
            }
            event->setAccepted(sendWheel(target, *wheel));
            return true;
        }
        default:
            return false;
    }
}

}  // namespace quorvel
