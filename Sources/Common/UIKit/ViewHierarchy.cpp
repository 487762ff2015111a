#include "Common/UIKit/ViewHierarchy.h"

#include <QGridLayout>
#include <QScrollArea>
#include <QWidget>

#include "Common/Base/BaseViewController.h"

namespace quorvel {
namespace {
QPointer<BaseViewController>& registeredRoot() {
    static QPointer<BaseViewController> root;
    return root;
}
}  // namespace

void setKeyWindowRootViewController(BaseViewController* root) {
    registeredRoot() = root;
}

BaseViewController* keyWindowRootViewController() {
    return registeredRoot().data();
}

QWidget* keyWindow() {
    BaseViewController* root = keyWindowRootViewController();
    return root != nullptr ? root->window() : nullptr;
}

BaseViewController* parentViewController(const QWidget* view) {
    if (view == nullptr) {
        return nullptr;
    }
    for (QWidget* parent = view->parentWidget(); parent != nullptr;
         parent = parent->parentWidget()) {
        if (auto* controller = qobject_cast<BaseViewController*>(parent)) {
            return controller;
        }
    }
    return nullptr;
}

QScrollArea* firstScrollView(const QWidget* screen) {
    if (screen == nullptr) {
        return nullptr;
    }
    for (QObject* child : screen->children()) {
        if (auto* scroll = qobject_cast<QScrollArea*>(child)) {
            return scroll;
        }
    }
    return nullptr;
}

void addSubview(QWidget* parent, QWidget* child, QMargins insets) {
    if (parent == nullptr || child == nullptr) {
        return;
    }
    auto* layout = qobject_cast<QGridLayout*>(parent->layout());
    if (layout == nullptr && parent->layout() == nullptr) {
        layout = new QGridLayout(parent);
        layout->setSpacing(0);
    }
    if (layout == nullptr) {
        child->setParent(parent);
        child->setGeometry(parent->rect().marginsRemoved(insets));
        return;
    }
    layout->setContentsMargins(insets);
    layout->addWidget(child, 0, 0);
    parent->layout()->activate();
}

}  // namespace quorvel
