/*
 * Creates a child widget of the window that paints no system background; its key catcher's
 * condition holds until the widget is hidden.
 */
#include "Features/MainUI/Controllers/UpgradeShieldView.h"

namespace quorvel {

UpgradeShieldView::UpgradeShieldView(QWidget* window)
    : QWidget(window),
      keyCatcher_(*this, [this](const QKeyEvent& /*key*/) { return !isHidden(); }),
      cover_(*this) {
    setObjectName(QStringLiteral("upgradeShieldView"));
    setAttribute(Qt::WA_NoSystemBackground);
}

}  // namespace quorvel
