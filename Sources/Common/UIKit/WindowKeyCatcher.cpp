#include "Common/UIKit/WindowKeyCatcher.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QWidget>
#include <utility>

namespace quorvel {

WindowKeyCatcher::WindowKeyCatcher(const QWidget& member, Takes takes)
    : member_(member), takes_(std::move(takes)) {
    // Keys reach the focused control, wherever it lies: they are taken on their way there.
    QCoreApplication::instance()->installEventFilter(this);
}

WindowKeyCatcher::~WindowKeyCatcher() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool WindowKeyCatcher::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
        type != QEvent::ShortcutOverride) {
        return false;
    }
    // Only on the way from the window to its widgets: the window's own delivery goes on.
    const auto* target = qobject_cast<const QWidget*>(watched);
    if (target == nullptr || target->window() != member_.window() ||
        qobject_cast<const QMenuBar*>(target) != nullptr ||
        !takes_(*static_cast<const QKeyEvent*>(event))) {
        return false;
    }
    // Accepted, a shortcut override keeps the window's shortcuts from taking the key; the key
    // itself then comes here too.
    event->accept();
    return true;
}

}  // namespace quorvel
