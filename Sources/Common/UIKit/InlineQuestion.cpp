/*
 * Runs a question with two answer buttons: it moves the focus in, handles the keys, reports the
 * answer and gives the focus back. Mouse clicks, Return and Escape all end in a button's clicked
 * signal, which leads to finish(), so an answer takes the same path however it is given. asking_
 * guards that path: outside a question, clicks are ignored and keys get QWidget's handling.
 */
#include "Common/UIKit/InlineQuestion.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include "Common/UIKit/ViewHierarchy.h"

namespace quorvel {

InlineQuestion::InlineQuestion(QWidget* parent) : QWidget(parent) {}

// Both buttons must be non-null. Each call adds connections and removes none, so it is meant for
// one call per question widget.
void InlineQuestion::setAnswers(QAbstractButton* safe, QAbstractButton* acting) {
    safe_ = safe;
    acting_ = acting;
    for (QAbstractButton* answer : {safe_, acting_}) {
        answer->setFocusPolicy(Qt::StrongFocus);
        connect(answer, &QAbstractButton::clicked, this,
                [this, acting = answer == acting_] { finish(acting); });
    }
    // The safe answer comes first for Tab, as it is the first one focused.
    setTabOrder(safe_, acting_);
}

void InlineQuestion::ask() {
    QWidget* window = this->window();
    QWidget* focused = window != nullptr ? window->focusWidget() : nullptr;
    // When the focus is already inside the question, the control noted earlier is kept; otherwise
    // the focus would later return to an answer button.
    if (!isAncestorOf(focused)) {
        askedFrom_ = focused;
    }
    asking_ = true;
    if (safe_ != nullptr) {
        safe_->setFocus(Qt::OtherFocusReason);
    }
}

bool InlineQuestion::answerSafely() {
    if (!asking_ || safe_ == nullptr) {
        return false;
    }
    safe_->click();
    return true;
}

void InlineQuestion::finish(bool acting) {
    if (!asking_) {
        return;
    }
    // Cleared before answered() runs, so that a further click during that call is ignored.
    asking_ = false;
    const QPointer<QWidget> back = askedFrom_;
    askedFrom_ = nullptr;
    answered(acting);
    // The answers are about to fade away: left on one of them, the focus would jump to whatever
    // Qt finds next once it hides.
    if (back != nullptr && back->isVisible() && back->isEnabled()) {
        back->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* focused = window()->focusWidget(); isAncestorOf(focused)) {
        focused->clearFocus();
    }
}

void InlineQuestion::keyPressEvent(QKeyEvent* event) {
    // Enter on the number pad arrives with KeypadModifier, which must not count as a modifier
    // here.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (asking_ && plain) {
        switch (event->key()) {
            case Qt::Key_Escape:
                answerSafely();
                event->accept();
                return;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (auto* focused = qobject_cast<QAbstractButton*>(window()->focusWidget());
                    focused == safe_ || focused == acting_) {
                    focused->click();
                    event->accept();
                    return;
                }
                break;
            default:
                break;
        }
    }
    QWidget::keyPressEvent(event);
}

bool InlineQuestion::focusNextPrevChild(bool next) {
    if (asking_ && isVisible()) {
        return moveFocusWithin(this, next);
    }
    return QWidget::focusNextPrevChild(next);
}

}  // namespace quorvel
