#include "Common/UIKit/PressableView.h"

namespace quorvel {

PressableView::PressableView(QWidget* parent) : QAbstractButton(parent) {
    // The style sheet's background and border (the ring) are drawn under the children.
    setAttribute(Qt::WA_StyledBackground, true);
    setFocusPolicy(Qt::StrongFocus);
}

void PressableView::paintEvent(QPaintEvent* /*event*/) {}

}  // namespace quorvel
