/*
 * Filters a line edit's input while the restriction is on: the event handlers accept what they
 * refuse and return, and pass everything else to QLineEdit. Accepting matters, since an ignored
 * key or mouse event would travel on to the parent widget.
 */
#include "Common/UIKit/RestrictedTextField.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace quorvel {

RestrictedTextField::RestrictedTextField(QWidget* parent) : QLineEdit(parent) {
    // The flag starts out true, but the call is still needed: QLineEdit accepts drops by default.
    setMenuRestricted(true);
}

void RestrictedTextField::setMenuRestricted(bool restricted) {
    restricted_ = restricted;
    setAcceptDrops(!restricted);
    setDragEnabled(!restricted);
}

bool RestrictedTextField::canPerformAction(EditAction /*action*/) const {
    return !restricted_;
}

void RestrictedTextField::keyPressEvent(QKeyEvent* event) {
    if (restricted_) {
        static constexpr QKeySequence::StandardKey refused[] = {
            QKeySequence::Copy,      QKeySequence::Cut,  QKeySequence::Paste,
            QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo};
        for (const QKeySequence::StandardKey key : refused) {
            // matches() compares with the platform's own bindings for each action, so no key
            // combination is spelled out here.
            if (event->matches(key)) {
                event->accept();
                return;
            }
        }
        // Shift+Insert and Ctrl+Insert paste and copy on Linux.
        if (event->key() == Qt::Key_Insert) {
            // Insert is refused with or without modifiers.
            event->accept();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

void RestrictedTextField::mousePressEvent(QMouseEvent* event) {
    // The press is swallowed as well as the release, so the base class sees neither half of a
    // middle click.
    if (restricted_ && event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void RestrictedTextField::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the primary selection on X11.
    if (restricted_ && event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void RestrictedTextField::contextMenuEvent(QContextMenuEvent* event) {
    if (restricted_) {
        event->accept();
        return;
    }
    QLineEdit::contextMenuEvent(event);
}

}  // namespace quorvel
