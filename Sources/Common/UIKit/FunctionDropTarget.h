#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <optional>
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

// What a screen does as a dragged function passes over the views it made drop targets. Every
// call names the view of the event.
class FunctionDropDelegate {
  public:
    virtual ~FunctionDropDelegate() = default;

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
    void sessionDidEnd();

    FunctionDragChannel channel_;
    FunctionLookup isKnownFunction_;
    FunctionDropDelegate& delegate_;
    std::vector<QPointer<QWidget>> views_;
    QPointer<QWidget> lastEntered_;
    QPointer<QWidget> hovered_;
    bool sessionActive_ = false;
    NotificationToken didEndToken_;
};

}  // namespace quorvel
