#include "Common/UIKit/PressableView.h"

namespace quorvel {

PressableView::PressableView(QWidget* parent) : QAbstractButton(parent) {
    // The style sheet's background and border (the ring) are drawn under the children.
    setAttribute(Qt::WA_StyledBackground, true);
    setFocusPolicy(Qt::StrongFocus);
    // Sized by its layout as a plain view is, its height following its wrapped texts; a button's
    // own policy would keep it at one height.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void PressableView::paintEvent(QPaintEvent* /*event*/) {}

}  // namespace quorvel
