/*
 * Turns a press and move on a tile into a drag and reports its course in two ways: through the
 * source's own signals, and through notifications under the channel's names with a
 * FunctionDragSession as sender. eventFilter() detects the gesture, and startDrag() blocks in the
 * runner until the drag is over, while DragMoveTracker passes the pointer's moves to the session.
 * The order is dragWillBegin, the begin notification, the moves, dragWillEnd, the end
 * notification.
 */
#include "Common/UIKit/FunctionDragSource.h"

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <string>
#include <utility>

#include "Features/Common/Core/NotificationCenter.h"
#include "Utils/Console.h"

namespace quorvel {
namespace {

// Reports the pointer's moves during Qt's drag loop. Qt's drag manager filters the
// application's events and swallows the moves, so this filter goes in once the loop runs:
// filters installed later see events first.
class DragMoveTracker final : public QObject {
  public:
    explicit DragMoveTracker(FunctionDragSession& session) : session_(session) {}

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::MouseMove) {
            session_.move();
        }
        // Only listens: the event goes on to the other filters and its receiver.
        return false;
    }

  private:
    FunctionDragSession& session_;
};

Qt::DropAction runQtDrag(QDrag& drag, FunctionDragSession& session) {
    DragMoveTracker tracker(session);
    // The zero timer fires once exec() runs its event loop. With the tracker as context the call
    // is dropped if the tracker goes first, and the tracker's end also removes the filter.
    QTimer::singleShot(0, &tracker, [&tracker] { qApp->installEventFilter(&tracker); });
    return drag.exec(Qt::CopyAction, Qt::CopyAction);
}

FunctionDragSource::DragRunner& dragRunner() {
    static FunctionDragSource::DragRunner runner = runQtDrag;
    return runner;
}

}  // namespace

FunctionDragSession::FunctionDragSession(FunctionDragChannel channel, DraggedFunction function,
                                         NotificationCenter& center)
    : channel_(std::move(channel)), function_(std::move(function)), center_(center) {}

std::string FunctionDragSession::description() const {
    std::string text("drag of ");
    text.append(function_.line).append(" function ").append(std::to_string(function_.code));
    if (result_) {
        text += *result_ == Qt::CopyAction ? ", dropped" : ", not dropped";
    }
    return text;
}

void FunctionDragSession::begin() {
    if (phase_ != Phase::ready) {
        return;
    }
    // Set before posting, so an observer that calls begin() again changes nothing.
    phase_ = Phase::running;
    center_.post(channel_.willBeginName, this);
}

void FunctionDragSession::move() {
    if (phase_ == Phase::running) {
        center_.post(channel_.movedName, this);
    }
}

void FunctionDragSession::end(Qt::DropAction action) {
    if (phase_ == Phase::ended) {
        return;
    }
    phase_ = Phase::ended;
    // The result is in place before the post, so observers find the outcome in description().
    result_ = action;
    center_.post(channel_.didEndName, this);
}

FunctionDragSource::FunctionDragSource(QWidget* tile, FunctionDragChannel channel,
                                       DraggedFunction function, NotificationCenter& center)
    : QObject(tile),
      tile_(tile),
      channel_(std::move(channel)),
      function_(std::move(function)),
      center_(center) {
    if (tile != nullptr) {
        tile->installEventFilter(this);
    }
}

FunctionDragSource::FunctionDragSource(QWidget* tile, FunctionDragChannel channel,
                                       DraggedFunction function)
    : FunctionDragSource(tile, std::move(channel), std::move(function),
                         NotificationCenter::defaultCenter()) {}

FunctionDragSource::DragRunner FunctionDragSource::setDragRunner(DragRunner runner) {
    DragRunner previous = std::move(dragRunner());
    // An empty runner brings back Qt's own drag; the previous one is returned so that a caller can
    // restore it.
    dragRunner() = runner ? std::move(runner) : DragRunner(runQtDrag);
    return previous;
}

QPixmap FunctionDragSource::preview() const {
    if (previewFactory_) {
        return previewFactory_();
    }
    return tile_ ? tile_->grab() : QPixmap();
}

Qt::DropAction FunctionDragSource::startDrag() {
    if (dragging_ || tile_ == nullptr) {
        return Qt::IgnoreAction;
    }
    dragging_ = true;
    // The drag loop runs the event loop: the palette, its tile and this source may be gone when
    // it returns (the screen closed meanwhile). The drag and the session belong to this call.
    const QPointer<FunctionDragSource> self(this);
    // Until the drag is handed to the event loop below, the anchor deletes it if something throws.
    QObject anchor;
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): `anchor`, its Qt parent, owns it.
    auto* drag = new QDrag(&anchor);
    drag->setMimeData(makeFunctionDragData(function_).release());
    const QPixmap picture = preview();
    if (!picture.isNull()) {
        drag->setPixmap(picture);
        // Puts the pointer at the middle of the picture, measured in points: 160 by 60 pixels at
        // ratio 2 are 80 by 30 points, which gives the hot spot 40, 15.
        const QSizeF half = picture.deviceIndependentSize() / 2;
        drag->setHotSpot(QPointF(half.width(), half.height()).toPoint());
    }
    FunctionDragSession session(channel_, function_, center_);
    writeStandardOutputLine("Drag: sessionWillBegin");
    emit dragWillBegin();
    session.begin();
    // A copy, so that setDragRunner() called during the drag does not replace the function being
    // run.
    const DragRunner runner = dragRunner();
    const Qt::DropAction action = runner(*drag, session);
    // Deleted by the event loop, after the platform's drag has let go of it.
    drag->setParent(nullptr);
    drag->deleteLater();
    writeStandardOutputLine("Drag: willEndWith");
    if (self) {
        emit dragWillEnd(action);
        dragging_ = false;
    }
    writeStandardOutputLine("Drag: didEndWith");
    // Posted even when the source is gone, so that observers who heard the begin also hear the
    // end.
    session.end(action);
    return action;
}

bool FunctionDragSource::eventFilter(QObject* watched, QEvent* event) {
    if (watched != tile_) {
        return false;
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                pressPosition_ = mouse->position().toPoint();
            }
            break;
        }
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // With a start distance of 10, a press at 5, 5 becomes a drag at 11, 9, as 6 + 4
            // reaches it.
            if (pressPosition_ && (mouse->buttons() & Qt::LeftButton) &&
                (mouse->position().toPoint() - *pressPosition_).manhattanLength() >=
                    QApplication::startDragDistance()) {
                // Cleared first, since startDrag() runs an event loop in which more moves may
                // arrive. Once it returns, this source may be gone, so no member is touched after
                // it.
                pressPosition_.reset();
                startDrag();
                return true;
            }
            break;
        }
        case QEvent::MouseButtonRelease:
            pressPosition_.reset();
            break;
        default:
            break;
    }
    return false;
}

}  // namespace quorvel
