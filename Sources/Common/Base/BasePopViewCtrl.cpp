/*
 * Slides a content view in over a dimmed background, and out again before the screen is dismissed.
 * viewDidLoad builds the background and starts from the hidden state, viewDidAppear animates to
 * the shown one, and hide animates back and then dismisses. Each step goes through apply, which
 * records it in presentation_, so a resize can lay out the same moment again and the next
 * animation starts from there.
 */
#include "Common/Base/BasePopViewCtrl.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>

#include "Common/UIKit/ViewAnimation.h"

namespace quorvel {

BasePopViewCtrl::BasePopViewCtrl(QWidget* parent) : BaseViewController(parent) {
    setObjectName(QStringLiteral("BasePopViewCtrl"));
    // Clear: the dimmed background is a view of its own.
    setAttribute(Qt::WA_StyledBackground, false);
}

BasePopViewCtrl::~BasePopViewCtrl() = default;

void BasePopViewCtrl::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupBackgroundView();
    setupPopViewConstraint();
    // This comes after setupBackgroundView because apply skips the opacity while
    // backgroundOpacity_ is still null.
    animateTo({0, 0}, 0, {});
    if (popView != nullptr) {
        popView->setProperty("role", QStringLiteral("popView"));
        popView->setAttribute(Qt::WA_StyledBackground, true);
    }
}

void BasePopViewCtrl::setupBackgroundView() {
    blurBgView_ = new QWidget(this);
    blurBgView_->setObjectName(QStringLiteral("blurBgView"));
    blurBgView_->setAttribute(Qt::WA_StyledBackground, true);
    blurBgView_->setGeometry(rect());
    // Views a subclass made earlier stay above the background.
    blurBgView_->lower();
    blurBgView_->installEventFilter(this);
    backgroundOpacity_ = new QGraphicsOpacityEffect(blurBgView_);
    blurBgView_->setGraphicsEffect(backgroundOpacity_);
    blurBgView_->show();
}

void BasePopViewCtrl::setupPopViewConstraint() {
    if (popView != nullptr) {
        popView->raise();
    }
}

QRect BasePopViewCtrl::popViewFrame() const {
    if (popView == nullptr) {
        return {};
    }
    // Content larger than the pop-up is cut to its size: a 500 by 900 hint in a 400 by 800 pop-up
    // gives 400 by 800 at 0, 0.
    const QSize size = popView->sizeHint().boundedTo(this->size());
    return {QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

void BasePopViewCtrl::apply(const Presentation& presentation) {
    presentation_ = presentation;
    if (backgroundOpacity_ != nullptr) {
        backgroundOpacity_->setOpacity(presentation.background);
    }
    if (popView != nullptr) {
        // Hidden, the content's top sits on the bottom edge; shown, where its frame says.
        const QRect shown = popViewFrame();
        const int hiddenTop = height();
        // In a pop-up 600 high with content 200 high, the shown top is 200; at content 0.5 the top
        // is 600 + (200 - 600) * 0.5 = 400.
        const int top =
            hiddenTop + static_cast<int>((shown.top() - hiddenTop) * presentation.content);
        popView->setGeometry(QRect(QPoint(shown.left(), top), shown.size()));
    }
}

void BasePopViewCtrl::animateTo(const Presentation& target, double seconds,
                                std::function<void()> completion) {
    QPointer<BasePopViewCtrl> guard(this);
    animateState<Presentation>(
        this, QStringLiteral("presentation"), seconds, presentation_, target,
        [guard](const Presentation& step) {
            if (guard != nullptr) {
                guard->apply(step);
            }
        },
        std::move(completion));
}

void BasePopViewCtrl::viewDidAppear() {
    BaseViewController::viewDidAppear();
    animateTo({1, 1}, showSeconds, {});
}

void BasePopViewCtrl::hide(std::function<void()> completion) {
    QPointer<BasePopViewCtrl> guard(this);
    animateTo({0, 0}, hideSeconds, [guard, completion = std::move(completion)] {
        // If the pop-up is destroyed before the slide ends, completion does not run, since dismiss
        // is what receives it.
        if (guard != nullptr) {
            guard->dismiss(true, completion);
        }
    });
}

void BasePopViewCtrl::onTapBgView() {
    if (enableTapToHide) {
        hide();
    }
}

void BasePopViewCtrl::onTapCloseBtn() {
    hide();
}

void BasePopViewCtrl::resizeEvent(QResizeEvent* event) {
    BaseViewController::resizeEvent(event);
    if (blurBgView_ != nullptr) {
        blurBgView_->setGeometry(rect());
    }
    // The frame depends on the pop-up's size, so the current step is placed anew, even halfway
    // through a slide.
    apply(presentation_);
}

bool BasePopViewCtrl::eventFilter(QObject* watched, QEvent* event) {
    if (watched == blurBgView_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        onTapBgView();
        // The release is consumed even when enableTapToHide is off and the tap closes nothing.
        return true;
    }
    return BaseViewController::eventFilter(watched, event);
}

}  // namespace quorvel
