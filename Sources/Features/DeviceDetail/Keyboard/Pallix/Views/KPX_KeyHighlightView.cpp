/*
 * Paints the lit keys over the keyboard picture and, for the switch page, turns mouse input into
 * taps and drags. A press stores the anchor, a long enough move starts a drag, and the release
 * reports either the drag's end or a tap. Escape, a lost mouse grab or hiding the view goes
 * through cancelPan(). The three press fields change together: panning_ is set only while pressed_
 * is, and the anchor lasts as long as the press.
 */
#include "Features/DeviceDetail/Keyboard/Pallix/Views/KPX_KeyHighlightView.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "Common/UIKit/FunctionDropTarget.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/OutlinePaths.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Log.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

using kpx_log::kTag;

// A chosen key: the accent laid faintly over the cap and drawn solid around it.
constexpr qreal kChosenKeyTint = 0.3;
constexpr qreal kChosenKeyRim = 2.5;

// Works for a drag in any direction, with no negative size: a press at (50, 40) and a pointer at
// (20, 70) give the origin (20, 40) and a size of 30 by 30.
QRectF spanning(const QPointF& a, const QPointF& b) {
    return {std::min(a.x(), b.x()), std::min(a.y(), b.y()), std::abs(a.x() - b.x()),
            std::abs(a.y() - b.y())};
}

}  // namespace

KPX_KeyHighlightView::KPX_KeyHighlightView(QWidget* parent) : DevicePictureView(parent) {
    setObjectName(QStringLiteral("highlightedView"));
    setPictureNamed(QStringLiteral("img_kpx"));
    // Only the lit keys show: the picture itself lies underneath.
    setPictureOpacity(0);
    setGlowColorName("c_kpx_button_border_shadow");
    setAttribute(Qt::WA_TranslucentBackground);
}

void KPX_KeyHighlightView::paintEvent(QPaintEvent* event) {
    // The base paints first so that the tint and rim lie on top of what it draws.
    DevicePictureView::paintEvent(event);
    const QRectF canvas = canvasRect();
    if (outlines() == nullptr || litOutlines().empty() || canvas.isEmpty()) {
        return;
    }
    QPainterPath keys =
        toPainterPath(outlines()->joinedOutline(litOutlines(), {canvas.width(), canvas.height()}));
    // The outlines are scaled to the canvas size but start at zero, so they have to be moved to
    // where the canvas begins in the view.
    keys.translate(canvas.topLeft());
    const QColor accent = namedColor("c_kpx_accent");
    QColor tint = accent;
    tint.setAlphaF(kChosenKeyTint);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(keys, tint);
    // The pen is centred on the outline, so about 1.25 of its 2.5 width falls inside the key and
    // 1.25 outside.
    painter.strokePath(keys, QPen(accent, kChosenKeyRim));
}

KPX_SwitchKeyHighlightView::KPX_SwitchKeyHighlightView(QWidget* parent)
    : KPX_KeyHighlightView(parent) {
    // A click gives the view keyboard focus, which it needs for Escape to reach keyPressEvent().
    setFocusPolicy(Qt::ClickFocus);
}

void KPX_SwitchKeyHighlightView::report(const Action& action) {
    if (actionHandler) {
        actionHandler(this, action);
    }
}

void KPX_SwitchKeyHighlightView::reportPan(PanState state, const QPointF& location) {
    Action action;
    action.kind = Action::Kind::pan;
    action.state = state;
    action.point = location;
    // A cancel goes out with an empty rectangle. The other steps need the anchor and are dropped
    // without one.
    if (state != PanState::cancel && panBeganPoint_) {
        action.rect = spanning(*panBeganPoint_, location);
    } else if (state != PanState::cancel) {
        return;
    }
    report(action);
}

void KPX_SwitchKeyHighlightView::onHover(const QPointF& point) {
    Action action;
    action.kind = Action::Kind::hover;
    action.point = point;
    report(action);
}

void KPX_SwitchKeyHighlightView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        KPX_KeyHighlightView::mousePressEvent(event);
        return;
    }
    // The drag's rectangle is anchored where the press went down, not where the drag was
    // recognised.
    panBeganPoint_ = event->position();
    pressed_ = true;
    panning_ = false;
    event->accept();
}

void KPX_SwitchKeyHighlightView::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_ || !(event->buttons() & Qt::LeftButton)) {
        KPX_KeyHighlightView::mouseMoveEvent(event);
        return;
    }
    const QPointF location = event->position();
    if (!panning_) {
        const QPointF moved = location - panBeganPoint_.value_or(location);
        // The distance is the sum of both axes. With a drag distance of 10, a move of (4, 5)
        // counts 9 and stays a click, while (6, 5) counts 11 and starts the drag. That move is
        // reported as began only; move steps follow from the next event.
        if (moved.manhattanLength() < QApplication::startDragDistance()) {
            return;
        }
        panning_ = true;
        logInfo("Pan Began, at: " + describePoint(location), kTag);
        reportPan(PanState::began, location);
        return;
    }
    reportPan(PanState::move, location);
}

void KPX_SwitchKeyHighlightView::mouseReleaseEvent(QMouseEvent* event) {
    if (!pressed_ || event->button() != Qt::LeftButton) {
        KPX_KeyHighlightView::mouseReleaseEvent(event);
        return;
    }
    const QPointF location = event->position();
    pressed_ = false;
    if (panning_) {
        panning_ = false;
        logInfo("Pan Ended, at: " + describePoint(location), kTag);
        // Reported before the anchor is cleared, because the final rectangle is measured from it.
        reportPan(PanState::end, location);
        panBeganPoint_.reset();
        return;
    }
    panBeganPoint_.reset();
    // 3: the state of a recognised click.
    logInfo("Tap State: 3, Point: " + describePoint(location), kTag);
    Action action;
    action.kind = Action::Kind::tap;
    action.point = location;
    report(action);
}

void KPX_SwitchKeyHighlightView::cancelPan() {
    if (!pressed_) {
        return;
    }
    const bool wasPanning = panning_;
    // No pointer position comes with a cancel, so the anchor is reported instead. The fields are
    // cleared before the handler runs, so a handler that hides the view does not cancel a second
    // time.
    const QPointF location = panBeganPoint_.value_or(QPointF());
    pressed_ = false;
    panning_ = false;
    panBeganPoint_.reset();
    if (wasPanning) {
        logMessage("Pan Cancelled, at: " + describePoint(location), LogFlag::warning, kTag);
        reportPan(PanState::cancel, location);
    }
}

void KPX_SwitchKeyHighlightView::keyPressEvent(QKeyEvent* event) {
    // Escape is used up only during a drag; otherwise it goes on to the base class.
    if (event->key() == Qt::Key_Escape && panning_) {
        cancelPan();
        event->accept();
        return;
    }
    KPX_KeyHighlightView::keyPressEvent(event);
}

bool KPX_SwitchKeyHighlightView::event(QEvent* event) {
    // The pointer was taken away in the middle of a press (another window, a pop-up).
    if (event->type() == QEvent::UngrabMouse || event->type() == QEvent::Hide) {
        cancelPan();
    }
    return KPX_KeyHighlightView::event(event);
}

}  // namespace quorvel
