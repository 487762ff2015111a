/*
 * Runs the mapping picture card through a drag. setupUI() makes the picture and the layer over it,
 * and refreshUI() places them and starts listening. The begin notification lights all keys,
 * dropUpdated() narrows that to the key under the pointer and remembers it in lastBtnPos_, and
 * performDrop() gives that key the function through setupBtnFunc() and the view model. The end of
 * the drag restores the plain picture.
 */
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KPX_MappingPreviewView.h"

#include <QPointer>
#include <QResizeEvent>

#include "Common/UIKit/DevicePictureView.h"
#include "Common/UIKit/ViewAnimation.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Log.h"
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_FeaturesViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/KPX_KeyHighlightView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KPX_MappingPreviewViewModel.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

using kpx_log::kTag;
constexpr double kAppearanceSeconds = 0.3;
constexpr qreal kDimmedOpacity = 0.7;
// Room around the picture inside the card.
constexpr int kPictureMargin = 20;

}  // namespace

KPX_MappingPreviewView::KPX_MappingPreviewView() = default;

KPX_MappingPreviewView::~KPX_MappingPreviewView() {
    // The drop target was given this view as its delegate, so it goes first, while the view and
    // its child widgets are still whole.
    dropTarget_.reset();
}

std::shared_ptr<KPX_MappingPreviewViewModel> KPX_MappingPreviewView::viewModel() const {
    return std::dynamic_pointer_cast<KPX_MappingPreviewViewModel>(cardViewModel());
}

void KPX_MappingPreviewView::setupUI() {
    FeatureCardContentView::setupUI();
    setObjectName(QStringLiteral("KPX_MappingPreviewView"));
    normalImageView_ = new DevicePictureView(this);
    normalImageView_->setObjectName(QStringLiteral("normalImageView"));
    normalImageView_->setPictureNamed(QStringLiteral("img_kpx"));
    highlightedView_ = new KPX_KeyHighlightView(this);
    // The layer lies on top of the picture, so it is the widget that has to accept the drags.
    highlightedView_->setAcceptDrops(true);
}

void KPX_MappingPreviewView::refreshUI() {
    const auto model = viewModel();
    if (!model) {
        logError("The mapping card has no view model of its kind", kTag);
        return;
    }
    // Placed again, the body keeps its one drop target and its observers.
    if (!dropTarget_) {
        observeDrags();
    }
    layoutPicture();
    // Placing the card starts from the plain picture at once, without a fade.
    setAppearance(false, {}, false);
}

void KPX_MappingPreviewView::observeDrags() {
    const auto model = viewModel();
    const auto features = model ? model->keyboardFeatures() : nullptr;
    // Falls back to the default centre when the view model, its features or their centre is
    // missing.
    NotificationCenter& center = features && features->services().center != nullptr
                                     ? *features->services().center
                                     : NotificationCenter::defaultCenter();
    // Held weakly so that the drop target's check does not keep the view model alive.
    const std::weak_ptr<KPX_MappingPreviewViewModel> weakModel = model;
    dropTarget_ = std::make_unique<FunctionDropTarget>(
        keyboardDragChannel(),
        [weakModel](std::int64_t code) {
            const auto current = weakModel.lock();
            // Only codes that resolve to a function are accepted, which turns away the macro
            // list's add entry.
            return current && current->function(code) != nullptr;
        },
        *this, center);
    dropTarget_->attach(highlightedView_);
    // Becomes null when the view is destroyed, so a late notification does nothing.
    QPointer<KPX_MappingPreviewView> self(this);
    willBeginToken_ =
        center.addObserver(keyboardDragChannel().willBeginName, [self](const Notification&) {
            if (self != nullptr) {
                self->setAppearance(true, KPX_KeyPos::allKeys(), true);
            }
        });
    didEndToken_ =
        center.addObserver(keyboardDragChannel().didEndName, [self](const Notification&) {
            if (self != nullptr) {
                self->setAppearance(false, {}, true);
            }
        });
}

void KPX_MappingPreviewView::resizeEvent(QResizeEvent* event) {
    FeatureCardContentView::resizeEvent(event);
    layoutPicture();
}

void KPX_MappingPreviewView::layoutPicture() {
    // A resize can arrive before setupUI() has made the views.
    if (normalImageView_ == nullptr) {
        return;
    }
    normalImageView_->setGeometry(
        rect().adjusted(kPictureMargin, kPictureMargin, -kPictureMargin, -kPictureMargin));
    // The layer lies exactly over the picture's 3:2 canvas, so its points are the outlines'.
    const QRectF canvas = normalImageView_->canvasRect().translated(normalImageView_->pos());
    // Rounding goes outward to whole pixels: a canvas from (20.4, 30.6) to (320.6, 230.7) gives a
    // layer from (20, 30) to (321, 231), so no edge of the picture is left uncovered.
    highlightedView_->setGeometry(canvas.toAlignedRect());
    highlightedView_->raise();
}

void KPX_MappingPreviewView::setAppearance(bool highlighting, const std::vector<KPX_KeyPos>& btns,
                                           bool animated) {
    const auto model = viewModel();
    if (!model) {
        return;
    }
    model->appearance = {highlighting, btns};
    if (highlighting) {
        model->drawer().highlight(btns, highlightedView_);
    } else {
        model->drawer().removeHighlight(highlightedView_);
    }
    // Starting from the present opacity avoids a jump when a fade is interrupted. From 1.0 to 0.7,
    // a progress of 0.5 gives 0.85; turning back there would fade from 0.85 to 1.0.
    const qreal from = normalImageView_->pictureOpacity();
    const qreal to = highlighting ? kDimmedOpacity : 1.0;
    QPointer<DevicePictureView> picture(normalImageView_);
    ViewAnimation::start(this, QStringLiteral("pictureOpacity"), animated ? kAppearanceSeconds : 0,
                         [picture, from, to](double progress) {
                             if (picture != nullptr) {
                                 picture->setPictureOpacity(from + (to - from) * progress);
                             }
                         });
}

void KPX_MappingPreviewView::setupBtnFunc(const KPX_KeyFuncPtr& func, const KPX_KeyPos& pos) {
    const auto model = viewModel();
    if (!model || !func) {
        return;
    }
    logInfo("设置按键功能。按键：" + pos.description() + ", 功能: " + describeKeyFunc(*func), kTag);
    // The edit goes to the scene the model currently has and is stored before the page is told, so
    // whoever reacts finds the new mapping in place.
    model->update({model->scene, pos, KPX_KeyAction::tap1x, func});
    tellPageCardValueDidChange();
}

DropLog KPX_MappingPreviewView::dropLog() const {
    return DropLog::stepsViewsAndDrag(std::string(kTag));
}

DropProposal KPX_MappingPreviewView::dropUpdated(QWidget* view, const QPointF& position) {
    const auto model = viewModel();
    if (!model || view != highlightedView_) {
        return DropProposal::cancel;
    }
    // The drawer looks keys up by rectangle, so the point becomes a square of side 1 around it:
    // (100, 60) is looked up as (99.5, 59.5) to (100.5, 60.5).
    const std::vector<KPX_KeyPos> keys = model->drawer().keys(
        QRectF(position - QPointF(0.5, 0.5), QSizeF(1, 1)), highlightedView_->size());
    if (!keys.empty()) {
        // Where the point touches two outlines, the one first in reading order wins.
        const KPX_KeyPos& key = keys.front();
        // Updates repeat while the pointer stays on one key; comparing with the last key keeps the
        // fade and the log line from starting over each time.
        if (lastBtnPos_ != key) {
            logInfo(pictureButtonEnteredLine(key.description(), position), kTag);
            setAppearance(true, {key}, true);
        }
        lastBtnPos_ = key;
        return DropProposal::copy;
    }
    // All keys light up again only on the step that leaves a key, not on each move between keys.
    if (lastBtnPos_) {
        logInfo("鼠标移出了图片上的按键", kTag);
        setAppearance(true, KPX_KeyPos::allKeys(), true);
    }
    lastBtnPos_.reset();
    return DropProposal::cancel;
}

void KPX_MappingPreviewView::performDrop(QWidget* view, const DraggedFunction& function) {
    const auto model = viewModel();
    if (!model || view != highlightedView_) {
        return;
    }
    const KPX_KeyFuncPtr func = model->function(function.code);
    // The drop goes to the key remembered by the last dropUpdated(), not to a position of its own.
    // With no key remembered, the drop changes nothing.
    if (!func || !lastBtnPos_) {
        return;
    }
    logInfo("在图片上的按键上执行了拖放, Pos: " + lastBtnPos_->description(), kTag);
    setupBtnFunc(func, *lastBtnPos_);
}

void KPX_MappingPreviewView::dropSessionEnded() {
    setAppearance(false, {}, true);
}

}  // namespace quorvel
