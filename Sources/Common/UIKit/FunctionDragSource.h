#pragma once

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>

#include "Common/UIKit/FunctionDrag.h"

class QDrag;
class QWidget;

namespace quorvel {

class NotificationCenter;

// One drag of a function, from its start to its end, and the notifications that tell the line's
// screens about it: will-begin once, moved any number of times while it runs, did-end once.
// Each notification has the session as object.
class FunctionDragSession {
  public:
    enum class Phase { ready, running, ended };

    FunctionDragSession(FunctionDragChannel channel, DraggedFunction function,
                        NotificationCenter& center);

    const DraggedFunction& function() const { return function_; }
    const FunctionDragChannel& channel() const { return channel_; }
    Phase phase() const { return phase_; }
    // How the drag ended: Qt::CopyAction when a target took the function, else Qt::IgnoreAction.
    std::optional<Qt::DropAction> result() const { return result_; }
    // How the drag reads in a log line: its line, its function and how it ended.
    std::string description() const;

    void begin();
    void move();
    void end(Qt::DropAction action);

  private:
    FunctionDragChannel channel_;
    DraggedFunction function_;
    NotificationCenter& center_;
    Phase phase_ = Phase::ready;
    std::optional<Qt::DropAction> result_;
};

// Makes a widget (a palette tile) the source of drags of one function: pressing it and moving
// the pointer past the platform's drag distance drags the function, copy only, with a picture of
// the tile (or of the preview the line makes) under the pointer. Each drag prints
// "Drag: sessionWillBegin", "Drag: willEndWith" and "Drag: didEndWith" on standard output.
class FunctionDragSource : public QObject {
    Q_OBJECT
  public:
    // Runs a prepared drag to its end and says how it ended. The real one runs Qt's drag loop,
    // which blocks until the user lets go; tests put one in that plays a drag through.
    using DragRunner = std::function<Qt::DropAction(QDrag& drag, FunctionDragSession& session)>;
    using PreviewFactory = std::function<QPixmap()>;

    FunctionDragSource(QWidget* tile, FunctionDragChannel channel, DraggedFunction function,
                       NotificationCenter& center);
    FunctionDragSource(QWidget* tile, FunctionDragChannel channel, DraggedFunction function);

    const DraggedFunction& function() const { return function_; }
    void setPreviewFactory(PreviewFactory factory) { previewFactory_ = std::move(factory); }

    // Drags the function now; returns how the drag ended.
    Qt::DropAction startDrag();

    // The runner of every drag source; returns the one it replaces. The default runs Qt's drag.
    static DragRunner setDragRunner(DragRunner runner);

  signals:
    // Before the will-begin notification (a tile greys its title) and before the did-end one.
    void dragWillBegin();
    void dragWillEnd(Qt::DropAction action);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPixmap preview() const;

    QPointer<QWidget> tile_;
    FunctionDragChannel channel_;
    DraggedFunction function_;
    NotificationCenter& center_;
    PreviewFactory previewFactory_;
    std::optional<QPoint> pressPosition_;
    bool dragging_ = false;
};

// Puts a drag runner in place for its lifetime (tests).
class ScopedFunctionDragRunner {
  public:
    explicit ScopedFunctionDragRunner(FunctionDragSource::DragRunner runner)
        : previous_(FunctionDragSource::setDragRunner(std::move(runner))) {}
    ScopedFunctionDragRunner(const ScopedFunctionDragRunner&) = delete;
    ScopedFunctionDragRunner& operator=(const ScopedFunctionDragRunner&) = delete;
    ~ScopedFunctionDragRunner() { FunctionDragSource::setDragRunner(std::move(previous_)); }

  private:
    FunctionDragSource::DragRunner previous_;
};

}  // namespace quorvel
