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

bool TapShieldView::isInsideExcludedView(const QPointF& globalPosition) const {
    if (excluded_ == nullptr || !excluded_->isVisible()) {
        return false;
    }
    return excluded_->rect().contains(excluded_->mapFromGlobal(globalPosition).toPoint());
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
    // A press that no view under the pointer takes is handed on to the parents, and each step
    // comes by here: the press is judged once, where the pointer is, and its later steps go the
    // way it went.
    const auto* press = static_cast<const QMouseEvent*>(event);
    const PressMark mark{press->timestamp(), press->globalPosition()};
    if (lastLetThrough_ == mark) {
        return false;
    }
    if (isInsideExcludedView(press->globalPosition())) {
        writeStandardOutputLine("此次点击被放行");
        lastLetThrough_ = mark;
        return false;
    }
    writeStandardOutputLine("此次点击被拦截");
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
