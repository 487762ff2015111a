/*
 * Keeps the screens in a stacked layout and switches which of them is current. An empty list or a
 * null first entry leaves the present screen on show.
 */
#include "Common/UIKit/PageViewController.h"

#include <QStackedLayout>

#include "Common/Base/BaseViewController.h"

namespace quorvel {

PageViewController::PageViewController(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("pageVC"));
    stack_ = new QStackedLayout(this);
    stack_->setContentsMargins(0, 0, 0, 0);
}

void PageViewController::setViewControllers(const std::vector<BaseViewController*>& controllers,
                                            NavigationDirection /*direction*/, bool /*animated*/) {
    if (controllers.empty() || controllers.front() == nullptr) {
        return;
    }
    BaseViewController* shown = controllers.front();
    // indexOf gives -1 for a screen not yet in the stack; one shown before is only made current
    // again.
    if (stack_->indexOf(shown) < 0) {
        stack_->addWidget(shown);
    }
    stack_->setCurrentWidget(shown);
}

std::vector<BaseViewController*> PageViewController::viewControllers() const {
    // An empty stack has no current widget, so the cast gives null.
    if (auto* current = qobject_cast<BaseViewController*>(stack_->currentWidget())) {
        return {current};
    }
    return {};
}

}  // namespace quorvel
