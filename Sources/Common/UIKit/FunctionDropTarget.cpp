#include "Common/UIKit/FunctionDropTarget.h"

#include <QDropEvent>
#include <QWidget>
#include <algorithm>
#include <string>

#include "Utils/Log.h"

namespace quorvel {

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
      delegate_(delegate) {
    didEndToken_ =
        center.addObserver(channel_.didEndName, [this](const Notification&) { sessionDidEnd(); });
}

FunctionDropTarget::FunctionDropTarget(FunctionDragChannel channel, FunctionLookup isKnownFunction,
                                       FunctionDropDelegate& delegate, QObject* parent)
    : FunctionDropTarget(std::move(channel), std::move(isKnownFunction), delegate,
                         NotificationCenter::defaultCenter(), parent) {}

void FunctionDropTarget::attach(QWidget* view) {
    if (view == nullptr || attachedView(view) != nullptr) {
        return;
    }
    view->setAcceptDrops(true);
    view->installEventFilter(this);
    views_.emplace_back(view);
}

std::vector<QWidget*> FunctionDropTarget::views() const {
    std::vector<QWidget*> result;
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

void FunctionDropTarget::sessionDidEnd() {
    hovered_ = nullptr;
    if (!sessionActive_) {
        return;
    }
    sessionActive_ = false;
    delegate_.dropSessionEnded();
}

bool FunctionDropTarget::eventFilter(QObject* watched, QEvent* event) {
    QWidget* view = attachedView(watched);
    if (view == nullptr) {
        return false;
    }
    switch (event->type()) {
        case QEvent::DragEnter: {
            auto* enter = static_cast<QDragEnterEvent*>(event);
            const DropDecision decision =
                decideFunctionDrop(enter->mimeData(), channel_, isKnownFunction_);
            if (!decision.accepted()) {
                logInfo("Drag refused: " + std::string(describe(*decision.refusal)));
                enter->ignore();
                return true;
            }
            if (!delegate_.canHandleDrop(view)) {
                enter->ignore();
                return true;
            }
            enter->setDropAction(Qt::CopyAction);
            enter->accept();
            sessionActive_ = true;
            lastEntered_ = view;
            hovered_ = view;
            delegate_.dropEntered(view);
            return true;
        }
        case QEvent::DragMove: {
            auto* move = static_cast<QDragMoveEvent*>(event);
            if (delegate_.dropUpdated(view, move->position()) == DropProposal::copy) {
                move->setDropAction(Qt::CopyAction);
                move->accept();
            } else {
                move->ignore();
            }
            return true;
        }
        case QEvent::DragLeave:
            if (hovered_ == view) {
                hovered_ = nullptr;
            }
            delegate_.dropExited(view);
            return true;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (hovered_ == view) {
                hovered_ = nullptr;
            }
            const DropDecision decision =
                decideFunctionDrop(drop->mimeData(), channel_, isKnownFunction_);
            if (!decision.accepted()) {
                logInfo("Drop refused: " + std::string(describe(*decision.refusal)));
                drop->ignore();
                return true;
            }
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            delegate_.performDrop(view, *decision.function);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace quorvel
