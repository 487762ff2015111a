/*
 * Shows a stack of screens one at a time under a bar with a back button and the top screen's
 * title. The list of controllers holds the order, while a stacked layout holds the same widgets
 * and displays the last one. Push and pop change both together and then refresh the bar, which is
 * worked out anew from the list. The list does not own the screens: it holds guarded pointers that
 * turn null when a screen is destroyed elsewhere, so readers go through viewControllers(), which
 * skips those.
 */
#include "Common/Base/BaseNavigationController.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "Common/UIKit/ElidedLabel.h"
#include "Common/UIKit/Images.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"

namespace quorvel {
namespace {
constexpr int kBarHeight = 56;
}  // namespace

BaseNavigationController::BaseNavigationController(BaseViewController* root, QWidget* parent)
    : BaseViewController(parent) {
    setObjectName(QStringLiteral("BaseNavigationController"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    navigationBar_ = new QWidget(this);
    navigationBar_->setObjectName(QStringLiteral("navigationBar"));
    navigationBar_->setFixedHeight(kBarHeight);
    auto* bar = new QHBoxLayout(navigationBar_);
    bar->setContentsMargins(12, 0, 12, 0);
    backButton_ = new QPushButton(L("navigation_back", "Back"), navigationBar_);
    backButton_->setObjectName(QStringLiteral("backButton"));
    backButton_->setProperty("role", QStringLiteral("barButton"));
    backButton_->setCursor(Qt::PointingHandCursor);
    connect(backButton_, &QPushButton::clicked, this, [this] { popViewController(true); });
    bar->addWidget(backButton_, 0, Qt::AlignLeft | Qt::AlignVCenter);
    titleLabel_ = new ElidedLabel(navigationBar_);
    titleLabel_->setObjectName(QStringLiteral("navigationTitleLabel"));
    titleLabel_->setAlignment(Qt::AlignCenter);
    bar->addWidget(titleLabel_, 1);
    // Keeps the title centred across the bar.
    bar->addSpacing(backButton_->sizeHint().width());
    layout->addWidget(navigationBar_);

    auto* content = new QWidget(this);
    stack_ = new QStackedLayout(content);
    layout->addWidget(content, 1);

    // Pushed last, since a push needs the stack, the title label and the back button. Without a
    // root the stack starts empty.
    if (root != nullptr) {
        pushViewController(root, false);
    }
}

void BaseNavigationController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupAppearance();
}

void BaseNavigationController::setupAppearance() {
    const QSize side(18, 18);
    // The tint is drawn into the icon, so a palette change has to build it again; changeEvent()
    // does so.
    backButton_->setIcon(
        tintedIconNamed("icon_navigation_back", namedColor("c_navigation_bar_button"), side));
    backButton_->setIconSize(side);
}

void BaseNavigationController::pushViewController(BaseViewController* controller,
                                                  bool /*animated*/) {
    if (controller == nullptr) {
        return;
    }
    controllers_.emplace_back(controller);
    // The layout gives the screen a new parent, the content widget, which deletes it with this
    // controller unless a pop does so earlier.
    stack_->addWidget(controller);
    stack_->setCurrentWidget(controller);
    refreshBar();
}

bool BaseNavigationController::popViewController(bool /*animated*/) {
    // The root is never popped; the caller learns from false that nothing changed.
    if (controllers_.size() < 2) {
        return false;
    }
    QPointer<BaseViewController> top = controllers_.back();
    controllers_.pop_back();
    // The next screen is made current before the old one leaves the layout, so that the layout
    // does not choose a replacement itself.
    if (BaseViewController* next = topViewController()) {
        stack_->setCurrentWidget(next);
    }
    if (top != nullptr) {
        // Removal from the layout neither hides nor deletes the widget, so both are done here. The
        // deletion waits for the event loop, as the pop may have been called from the screen's own
        // code.
        stack_->removeWidget(top);
        top->hide();
        top->deleteLater();
    }
    refreshBar();
    return true;
}

std::vector<BaseViewController*> BaseNavigationController::viewControllers() const {
    std::vector<BaseViewController*> controllers;
    for (const auto& controller : controllers_) {
        if (controller != nullptr) {
            controllers.push_back(controller.data());
        }
    }
    return controllers;
}

BaseViewController* BaseNavigationController::topViewController() const {
    const auto controllers = viewControllers();
    return controllers.empty() ? nullptr : controllers.back();
}

void BaseNavigationController::refreshBar() {
    BaseViewController* top = topViewController();
    titleLabel_->setFullText(top != nullptr ? top->windowTitle() : QString());
    // Back shows from the second live screen on: hidden with one, visible with two.
    backButton_->setVisible(viewControllers().size() > 1);
}

void BaseNavigationController::changeEvent(QEvent* event) {
    BaseViewController::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        setupAppearance();
    }
}

}  // namespace quorvel
