/*
 * Turns Qt's drag events on a set of attached widgets into delegate calls and log lines. An event
 * filter on those widgets picks out enter, move, leave and drop; the dragged data is checked on
 * entry and again on the drop before the delegate hears of either. An accepted entry makes a
 * session active, and it stays active through leaves and drops until the channel's did-end
 * notification arrives. The delegate is held by reference and has to outlive the target.
 */
#include "Common/UIKit/FunctionDropTarget.h"

#include <QDropEvent>
#include <QWidget>
#include <algorithm>
#include <string>

#include "Common/UIKit/FunctionDragSource.h"
#include "Utils/Log.h"

namespace quorvel {

DropLog DropLog::steps(std::string tag) {
    return {.tag = std::move(tag),
            .canHandle = {"Drop: canHandle"},
            .entered = {"Drop: sessionDidEnter"},
            .exited = {"Drop: sessionDidExit"},
            .performed = {"Drop: performDrop"},
            .concluded = {"Drop: concludeDrop"},
            .willAnimate = {"Drop: willAnimateDropWith"},
            .ended = {"Drop: sessionDidEnd"}};
}

// Only the flags differ from steps(): for a view named "pad" the entry line becomes "Drop:
// sessionDidEnter: pad".
DropLog DropLog::stepsAndViews(std::string tag) {
    DropLog log = steps(std::move(tag));
    log.entered.namesSubject = true;
    log.exited.namesSubject = true;
    return log;
}

DropLog DropLog::stepsViewsAndDrag(std::string tag) {
    DropLog log = stepsAndViews(std::move(tag));
    // Replaces the text and the flag together. The colon comes from writeLog, so a view named
    // "pad" gives "Drop: performDrop At: pad".
    log.performed = {"Drop: performDrop At", true};
    log.ended.namesSubject = true;
    return log;
}

std::string describeDropView(const QWidget* view) {
    if (view == nullptr) {
        return "none";
    }
    const QString name = view->objectName();
    if (!name.isEmpty()) {
        return name.toStdString();
    }
    // The class without its namespace.
    const std::string_view className = view->metaObject()->className();
    // In "quorvel::GradientView" the last separator is at 7, so the text from 9 on,
    // "GradientView", is returned. A class outside any namespace keeps its whole name.
    const std::size_t separator = className.rfind("::");
    return std::string(separator == std::string_view::npos ? className
                                                           : className.substr(separator + 2));
}

std::string describePoint(const QPointF& point) {
    return "(" + QString::number(point.x()).toStdString() + ", " +
           QString::number(point.y()).toStdString() + ")";
}

std::string pictureButtonEnteredLine(std::string_view button, const QPointF& point) {
    return "鼠标移动进图片上的按键: " + std::string(button) + ", Point: " + describePoint(point);
}

// A null view counts as able to take drops. Disabling a parent widget disables its children too,
// so views inside a disabled panel refuse as well.
bool FunctionDropDelegate::canHandleDrop(QWidget* view) {
    return view == nullptr || view->isEnabled();
}
void FunctionDropDelegate::dropEntered(QWidget* /*view*/) {}
DropProposal FunctionDropDelegate::dropUpdated(QWidget* /*view*/, const QPointF& /*position*/) {
    return DropProposal::copy;
}
void FunctionDropDelegate::dropExited(QWidget* /*view*/) {}
void FunctionDropDelegate::performDrop(QWidget* /*view*/, const DraggedFunction& /*function*/) {}
void FunctionDropDelegate::dropSessionEnded() {}

FunctionDropTarget::FunctionDropTarget(FunctionDragChannel channel, FunctionLookup isKnownFunction,
                                       FunctionDropDelegate& delegate, NotificationCenter& center,
                                       QObject* parent)
    : QObject(parent),
      channel_(std::move(channel)),
      isKnownFunction_(std::move(isKnownFunction)),
      delegate_(delegate),
      writeLine_([](std::string_view tag, std::string_view line) { logInfo(line, tag); }) {
    // Qt's events for a view stop at the leave or the drop, so a drag let go elsewhere would leave
    // the session active without this observer.
    didEndToken_ = center.addObserver(channel_.didEndName,
                                      [this](const Notification& note) { sessionDidEnd(note); });
}

FunctionDropTarget::FunctionDropTarget(FunctionDragChannel channel, FunctionLookup isKnownFunction,
                                       FunctionDropDelegate& delegate, QObject* parent)
    : FunctionDropTarget(std::move(channel), std::move(isKnownFunction), delegate,
                         NotificationCenter::defaultCenter(), parent) {}

void FunctionDropTarget::attach(QWidget* view) {
    // Attaching the same view twice has no further effect, so views_ holds each living view once.
    if (view == nullptr || attachedView(view) != nullptr) {
        return;
    }
    // Without this Qt would not offer drags to the view, and the filter would have nothing to
    // catch.
    view->setAcceptDrops(true);
    view->installEventFilter(this);
    views_.emplace_back(view);
}

std::vector<QWidget*> FunctionDropTarget::views() const {
    std::vector<QWidget*> result;
    // A destroyed widget leaves a null pointer behind in views_; such entries are passed over
    // here.
    for (const QPointer<QWidget>& view : views_) {
        if (view) {
            result.push_back(view);
        }
    }
    return result;
}

QWidget* FunctionDropTarget::attachedView(QObject* object) const {
    const auto found = std::find_if(views_.begin(), views_.end(),
                                    [object](const auto& view) { return view == object; });
    return found == views_.end() ? nullptr : found->data();
}

void FunctionDropTarget::setLineWriter(LineWriter writer) {
    writeLine_ = std::move(writer);
}

void FunctionDropTarget::writeLog(DropLogLine DropLog::*step, std::string_view subject) const {
    // The delegate is asked anew at each step, so its wording may change during a drag. This copy
    // has to live until the line is written, because `line` refers into it.
    const DropLog log = delegate_.dropLog();
    const DropLogLine& line = log.*step;
    if (line.text.empty()) {
        return;
    }
    std::string text(line.text);
    if (line.namesSubject) {
        text.append(": ").append(subject);
    }
    if (writeLine_) {
        writeLine_(log.tag.empty() ? std::string_view("Default") : std::string_view(log.tag), text);
    }
}

void FunctionDropTarget::sessionDidEnd(const Notification& note) {
    // The hover is cleared even when no session is active here; lastEntered_ is kept.
    hovered_ = nullptr;
    if (!sessionActive_) {
        return;
    }
    // Reset before the delegate is told, so isSessionActive() is already false inside
    // dropSessionEnded(). A repeated did-end without a new entry stops at the check above.
    sessionActive_ = false;
    const auto* session = note.object.pointer<FunctionDragSession>();
    writeLog(&DropLog::ended, session != nullptr ? session->description() : std::string("none"));
    delegate_.dropSessionEnded();
}

std::optional<DraggedFunction> FunctionDropTarget::acceptedFunction(const QMimeData* data,
                                                                    std::string_view step) const {
    DropDecision decision = decideFunctionDrop(data, channel_, isKnownFunction_);
    if (!decision.accepted()) {
        logInfo(std::string(step) + " refused: " + std::string(describe(*decision.refusal)));
    }
    return std::move(decision.function);
}

void FunctionDropTarget::dragEntered(QWidget* view, QDragEnterEvent& event) {
    // Both checks come before any state changes: a refused drag leaves the session flag and the
    // two view pointers as they were, and dropEntered() is not called.
    if (!acceptedFunction(event.mimeData(), "Drag")) {
        event.ignore();
        return;
    }
    writeLog(&DropLog::canHandle);
    if (!delegate_.canHandleDrop(view)) {
        event.ignore();
        return;
    }
    event.setDropAction(Qt::CopyAction);
    event.accept();
    // The state is set before the log line and the delegate call, so within dropEntered() the
    // accessors already describe this entry.
    sessionActive_ = true;
    lastEntered_ = view;
    hovered_ = view;
    writeLog(&DropLog::entered, describeDropView(view));
    delegate_.dropEntered(view);
}

void FunctionDropTarget::dragMoved(QWidget* view, QDragMoveEvent& event) {
    // The data is not decoded again on each move; only the delegate's answer for this position
    // decides, so one view can take the function in some places and not in others.
    if (delegate_.dropUpdated(view, event.position()) == DropProposal::copy) {
        event.setDropAction(Qt::CopyAction);
        event.accept();
    } else {
        event.ignore();
    }
}

void FunctionDropTarget::dragLeft(QWidget* view) {
    // Cleared only if it is still this view: should the entry into a second view be handled before
    // the leave of the first, the hover on the second survives.
    if (hovered_ == view) {
        hovered_ = nullptr;
    }
    writeLog(&DropLog::exited, describeDropView(view));
    delegate_.dropExited(view);
}

void FunctionDropTarget::dropped(QWidget* view, QDropEvent& event) {
    // Qt sends no leave after a drop, so the hover ends here, even if the drop is then refused.
    // The session stays active until sessionDidEnd().
    if (hovered_ == view) {
        hovered_ = nullptr;
    }
    const auto function = acceptedFunction(event.mimeData(), "Drop");
    if (!function) {
        event.ignore();
        return;
    }
    event.setDropAction(Qt::CopyAction);
    event.accept();
    writeLog(&DropLog::performed, describeDropView(view));
    delegate_.performDrop(view, *function);
    writeLog(&DropLog::concluded);
    writeLog(&DropLog::willAnimate);
}

bool FunctionDropTarget::eventFilter(QObject* watched, QEvent* event) {
    QWidget* view = attachedView(watched);
    if (view == nullptr) {
        return false;
    }
    // Returning true keeps these four events from the view's own handlers, including those that
    // were refused. All other events go on to the view untouched.
    switch (event->type()) {
        case QEvent::DragEnter:
            dragEntered(view, *static_cast<QDragEnterEvent*>(event));
            return true;
        case QEvent::DragMove:
            dragMoved(view, *static_cast<QDragMoveEvent*>(event));
            return true;
        case QEvent::DragLeave:
            dragLeft(view);
            return true;
        case QEvent::Drop:
            dropped(view, *static_cast<QDropEvent*>(event));
            return true;
        default:
            return false;
    }
}

}  // namespace quorvel
