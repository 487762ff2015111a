#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/UIKit/FunctionDrag.h"
#include "Features/Common/Core/NotificationCenter.h"

class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QWidget;

namespace quorvel {

enum class DropProposal { copy, cancel };

// The size of a function's title in a button's drop box, centred in it, alike on every line.
constexpr int buttonFunctionTitlePixels = 14;

// One line a drop target writes at a step of a drag over its views; nothing when the text is
// empty. `namesSubject` adds ": " and what the step concerns: the view for the entry, the exit
// and the drop, the drag for its end.
struct DropLogLine {
    constexpr DropLogLine(std::string_view lineText = {}, bool namesWhat = false)
        : text(lineText), namesSubject(namesWhat) {}

    std::string_view text;
    bool namesSubject;
};

// The lines a screen writes, at info level under its tag, as a drag of its line passes over its
// drop targets, in that screen's wording. `canHandle` comes each time the delegate is asked
// whether a view takes the drag; `concluded` and `willAnimate` follow a drop at once, in this
// order, as Qt has no later step for either.
struct DropLog {
    std::string tag;
    DropLogLine canHandle;
    DropLogLine entered;
    DropLogLine exited;
    DropLogLine performed;
    DropLogLine concluded;
    DropLogLine willAnimate;
    DropLogLine ended;

    // "Drop: canHandle", "Drop: sessionDidEnter", "Drop: sessionDidExit", "Drop: performDrop",
    // "Drop: concludeDrop", "Drop: willAnimateDropWith", "Drop: sessionDidEnd".
    static DropLog steps(std::string tag);
    // The same, with the view after the entry and the exit.
    static DropLog stepsAndViews(std::string tag);
    // The same, with the view after the drop ("Drop: performDrop At: ...") and the drag after
    // its end.
    static DropLog stepsViewsAndDrag(std::string tag);
};

// How a drop target's view reads in its log lines: its object name, else its class.
std::string describeDropView(const QWidget* view);

// A point as the log lines write it: "(x, y)".
std::string describePoint(const QPointF& point);

// The line a device picture writes as a dragged function's pointer comes onto one of its buttons
// or keys, named `button`, at `point` in the picture's coordinates.
std::string pictureButtonEnteredLine(std::string_view button, const QPointF& point);

// What a screen does as a dragged function passes over the views it made drop targets. Every
// call names the view of the event.
class FunctionDropDelegate {
  public:
    virtual ~FunctionDropDelegate() = default;

    // The lines the drop target writes for this screen; none by default.
    virtual DropLog dropLog() const { return {}; }

    // Whether the view takes drops at all; a view that takes no input takes none.
    virtual bool canHandleDrop(QWidget* view);
    virtual void dropEntered(QWidget* view);
    // Each move over the view, in its coordinates: copy lets the function be dropped there.
    virtual DropProposal dropUpdated(QWidget* view, const QPointF& position);
    virtual void dropExited(QWidget* view);
    virtual void performDrop(QWidget* view, const DraggedFunction& function);
    // The drag that passed over these views has ended, dropped or not.
    virtual void dropSessionEnded();

  protected:
    FunctionDropDelegate() = default;
    FunctionDropDelegate(const FunctionDropDelegate&) = default;
    FunctionDropDelegate& operator=(const FunctionDropDelegate&) = default;
};

// Makes views drop targets for the functions of one line and tells a delegate what passes over
// them. Data that is not a function dragged in this process, of this line, that the line knows
// (`isKnownFunction`) is refused when it enters, and again should it be dropped, so the views
// never react to it. The end of a drag comes with the line's did-end notification.
class FunctionDropTarget : public QObject {
    Q_OBJECT
  public:
    FunctionDropTarget(FunctionDragChannel channel, FunctionLookup isKnownFunction,
                       FunctionDropDelegate& delegate, NotificationCenter& center,
                       QObject* parent = nullptr);
    FunctionDropTarget(FunctionDragChannel channel, FunctionLookup isKnownFunction,
                       FunctionDropDelegate& delegate, QObject* parent = nullptr);

    // Adds a view; it must outlive this helper or be removed with it (a child view is).
    void attach(QWidget* view);
    std::vector<QWidget*> views() const;

    // The view a drag entered last (kept after it left), and the one it is over now.
    QWidget* lastEnteredView() const { return lastEntered_; }
    QWidget* hoveredView() const { return hovered_; }
    // Whether a drag of this line has entered one of the views and not ended yet.
    bool isSessionActive() const { return sessionActive_; }

    // Where the delegate's drop lines go: the log at info level, unless a test listens.
    using LineWriter = std::function<void(std::string_view tag, std::string_view line)>;
    void setLineWriter(LineWriter writer);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* attachedView(QObject* object) const;
    // The function in dragged data, when the drop is one this target takes; logs a refusal.
    std::optional<DraggedFunction> acceptedFunction(const QMimeData* data,
                                                    std::string_view step) const;
    void dragEntered(QWidget* view, QDragEnterEvent& event);
    void dragMoved(QWidget* view, QDragMoveEvent& event);
    void dragLeft(QWidget* view);
    void dropped(QWidget* view, QDropEvent& event);
    void sessionDidEnd(const Notification& note);
    void writeLog(DropLogLine DropLog::*step, std::string_view subject = {}) const;

    FunctionDragChannel channel_;
    FunctionLookup isKnownFunction_;
    FunctionDropDelegate& delegate_;
    std::vector<QPointer<QWidget>> views_;
    QPointer<QWidget> lastEntered_;
    QPointer<QWidget> hovered_;
    bool sessionActive_ = false;
    NotificationToken didEndToken_;
    LineWriter writeLine_;
};

}  // namespace quorvel
