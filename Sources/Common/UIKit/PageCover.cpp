#include "Common/UIKit/PageCover.h"

#include <QEvent>
#include <QWidget>
#include <deque>

#include "Common/Base/BaseViewController.h"

namespace quorvel {
namespace {

// The screen inside `window` that shows its content; none when the window is a screen itself or
// holds none. The nearest to the window first: the screens inside the page are not searched, nor
// are presented ones or those on their way out.
QWidget* pageInside(const QWidget* window) {
    if (qobject_cast<const BaseViewController*>(window) != nullptr) {
        return nullptr;
    }
    std::deque<const QWidget*> views{window};
    while (!views.empty()) {
        const QWidget* view = views.front();
        views.pop_front();
        for (QObject* child : view->children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            if (widget == nullptr || widget->isWindow() || !widget->isVisibleTo(window)) {
                continue;
            }
            if (const auto* screen = qobject_cast<const BaseViewController*>(widget)) {
                if (screen->presentingViewController() == nullptr) {
                    return widget;
                }
                continue;
            }
            views.push_back(widget);
        }
    }
    return nullptr;
}

}  // namespace

QRect pageGeometry(const QWidget* host) {
    if (!host->isWindow()) {
        return host->rect();
    }
    const QWidget* page = pageInside(host);
    if (page == nullptr) {
        return host->rect();
    }
    return {page->mapTo(host, QPoint(0, 0)), page->size()};
}

PageCover::PageCover(QWidget& overlay) : overlay_(overlay) {
    QWidget* host = overlay_.parentWidget();
    if (host == nullptr) {
        return;
    }
    watched_.emplace_back(host);
    if (host->isWindow()) {
        for (QWidget* view = pageInside(host); view != nullptr && view != host;
             view = view->parentWidget()) {
            watched_.emplace_back(view);
        }
    }
    for (const QPointer<QWidget>& view : watched_) {
        view->installEventFilter(this);
    }
    place();
}

PageCover::~PageCover() {
    for (const QPointer<QWidget>& view : watched_) {
        if (view != nullptr) {
            view->removeEventFilter(this);
        }
    }
}

void PageCover::place() {
    if (QWidget* host = overlay_.parentWidget()) {
        overlay_.setGeometry(pageGeometry(host));
    }
}

bool PageCover::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move) {
        place();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace quorvel
