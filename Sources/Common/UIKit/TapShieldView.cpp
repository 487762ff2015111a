#include "Common/UIKit/TapShieldView.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>

#include "Utils/Console.h"

namespace quorvel {

TapShieldView::TapShieldView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("shieldView"));
    // The shield is a rule over its parent's area, not a surface: it never paints or takes
    // events itself.
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    qApp->installEventFilter(this);
}

TapShieldView::~TapShieldView() {
    if (qApp != nullptr) {
        qApp->removeEventFilter(this);
    }
}

void TapShieldView::setEnableShield(bool enabled) {
    enabled_ = enabled;
}

bool TapShieldView::covers(const QWidget* widget) const {
    const QWidget* area = parentWidget();
    if (area == nullptr || widget == nullptr) {
        return false;
    }
    return widget == area || area->isAncestorOf(widget);
}

bool TapShieldView::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick) {
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr) {
        return false;
    }
    if (type == QEvent::MouseButtonRelease) {
        if (swallowingRelease_) {
            swallowingRelease_ = false;
            return true;
        }
        return false;
    }
    if (!enabled_ || !covers(widget)) {
        return false;
    }
    if (excluded_ != nullptr && (widget == excluded_ || excluded_->isAncestorOf(widget))) {
        return false;
    }
    writeStandardOutputLine("TapShieldView: shielded tap");
    swallowingRelease_ = true;
    if (handleShieldedTap) {
        handleShieldedTap();
    }
    return true;
}

namespace {
class MouseoverFilter final : public QObject {
  public:
    MouseoverFilter(QWidget* view, std::function<void(bool)> handler)
        : QObject(view), handler_(std::move(handler)) {
        view->setAttribute(Qt::WA_Hover, true);
        view->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Enter) {
            handler_(true);
        } else if (event->type() == QEvent::Leave) {
            handler_(false);
        }
        return false;
    }

  private:
    std::function<void(bool)> handler_;
};
}  // namespace

void addMouseoverHandler(QWidget* view, std::function<void(bool)> handler) {
    if (view == nullptr || !handler) {
        return;
    }
    new MouseoverFilter(view, std::move(handler));
}

}  // namespace quorvel
