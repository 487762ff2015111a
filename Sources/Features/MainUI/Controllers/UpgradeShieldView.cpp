#include "Features/MainUI/Controllers/UpgradeShieldView.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>

namespace quorvel {

UpgradeShieldView::UpgradeShieldView(QWidget* window) : QWidget(window) {
    setObjectName(QStringLiteral("upgradeShieldView"));
    setAttribute(Qt::WA_NoSystemBackground);
    // Keys reach the focused control, wherever it lies: they are taken on their way there.
    QCoreApplication::instance()->installEventFilter(this);
}

UpgradeShieldView::~UpgradeShieldView() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool UpgradeShieldView::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease &&
        type != QEvent::ShortcutOverride) {
        return false;
    }
    const auto* target = qobject_cast<const QWidget*>(watched);
    if (isHidden() || target == nullptr || target->window() != window()) {
        return false;
    }
    // Accepted, a shortcut override keeps the window's shortcuts from taking the key; the key
    // itself then comes here too.
    event->accept();
    return true;
}

}  // namespace quorvel
