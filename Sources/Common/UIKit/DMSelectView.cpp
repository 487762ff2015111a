/*
 * Shows a pressed colour while a press lasts and tells the delegate when it ends. touchesBegan()
 * saves the current background in backupColor_ and puts the selected colour in its place;
 * touchesEnded() and touchesCancelled() both put the saved one back, but only touchesEnded()
 * reports a click. isTouchBegan_ marks the press in between, which hiding the view or deactivating
 * its window cancels.
 */
#include "Common/UIKit/DMSelectView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/Theme.h"

namespace quorvel {

DMSelectView::DMSelectView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
}

void DMSelectView::setBackgroundColor(std::optional<QColor> color) {
    background_ = color;
    update();
}

QColor DMSelectView::selectedBackgroudColor() const {
    return selected_.value_or(namedColor("c_system_background"));
}

void DMSelectView::touchesBegan() {
    backupColor_ = background_;
    setBackgroundColor(selectedBackgroudColor());
    isTouchBegan_ = true;
}

void DMSelectView::touchesEnded() {
    setBackgroundColor(backupColor_);
    // A press cancelled before its button was released arrives here with the flag down and reports
    // no click.
    if (!isTouchBegan_) {
        return;
    }
    // Cleared before the delegate is called, so that a delegate that hides the view does not set
    // off touchesCancelled() through hideEvent().
    isTouchBegan_ = false;
    if (DMSelectViewDelegate* listener = delegate()) {
        listener->selectViewDidClick(this);
    }
}

void DMSelectView::touchesCancelled() {
    setBackgroundColor(backupColor_);
    isTouchBegan_ = false;
}

void DMSelectView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (background_) {
        painter.fillRect(rect(), *background_);
    }
    if (showsKeyboardFocus(this)) {
        painter.setPen(QPen(namedColor("c_focus_ring"), 2));
        // A pen 2 wide reaches 1 to each side of its line, so the inset of 1 keeps the whole ring
        // inside the view.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void DMSelectView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        touchesBegan();
        return;
    }
    QWidget::mousePressEvent(event);
}

void DMSelectView::mouseReleaseEvent(QMouseEvent* event) {
    // A press that ends anywhere, inside the view or not, counts as a click.
    if (event->button() == Qt::LeftButton) {
        touchesEnded();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void DMSelectView::keyPressEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat() &&
        (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
         event->key() == Qt::Key_Enter)) {
        touchesBegan();
        touchesEnded();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DMSelectView::hideEvent(QHideEvent* event) {
    if (isTouchBegan_) {
        touchesCancelled();
    }
    QWidget::hideEvent(event);
}

bool DMSelectView::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate && isTouchBegan_) {
        touchesCancelled();
    }
    return QWidget::event(event);
}

}  // namespace quorvel
