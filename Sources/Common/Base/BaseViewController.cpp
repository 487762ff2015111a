#include "Common/Base/BaseViewController.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QEvent>
#include <QKeyEvent>
#include <QMetaObject>
#include <QResizeEvent>
#include <algorithm>

#include "Common/UIKit/InlineQuestion.h"
#include "Common/UIKit/PageCover.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Utils/Console.h"
#include "Utils/Log.h"

namespace quorvel {

BaseViewController::BaseViewController(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_StyledBackground, true);
}

BaseViewController::~BaseViewController() {
    // The concrete class is already gone here; its name was noted while it lived.
    logInfo((className_.isEmpty() ? QStringLiteral("BaseViewController") : className_)
                .append(QStringLiteral(" deinit"))
                .toStdString());
}

QString BaseViewController::screenClassName() const {
    if (className_.isEmpty()) {
        QString name = QString::fromLatin1(metaObject()->className());
        const auto separator = name.lastIndexOf(QStringLiteral("::"));
        className_ = separator >= 0 ? name.mid(separator + 2) : name;
    }
    return className_;
}

void BaseViewController::loadViewIfNeeded() {
    if (viewLoaded_) {
        return;
    }
    viewLoaded_ = true;
    viewDidLoad();
}

void BaseViewController::showEvent(QShowEvent* event) {
    loadViewIfNeeded();
    QWidget::showEvent(event);
    screenClassName();
    appearTimestamp_ = static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    viewWillAppear();
    writeStandardOutputLine("navigationController: nil");
    isAppeared_ = true;
    viewDidAppear();
}

void BaseViewController::hideEvent(QHideEvent* event) {
    isAppeared_ = false;
    viewWillDisappear();
    QWidget::hideEvent(event);
    viewDidDisappear();
}

void BaseViewController::present(BaseViewController* controller, bool /*animated*/,
                                 const std::function<void()>& completion) {
    if (controller == nullptr) {
        return;
    }
    QWidget* host = window();
    if (presented_ != nullptr || host == nullptr) {
        logWarning("Refused to present " + controller->screenClassName().toStdString() + " on " +
                   screenClassName().toStdString() + ": it already presents a screen");
        controller->deleteLater();
        return;
    }
    controller->screenClassName();
    presented_ = controller;
    controller->presenting_ = this;
    controller->focusBeforePresenting_ = host->focusWidget();
    controller->focusIdentityBeforePresenting_ = focusIdentity(host->focusWidget());
    controller->setParent(host);
    controller->pageCover_ = std::make_unique<PageCover>(*controller);
    controller->show();
    controller->raise();
    // A screen that focused a control of its own while it appeared (a text field) keeps it.
    if (!controller->isAncestorOf(host->focusWidget())) {
        giveFocus(controller);
    }
    if (completion) {
        completion();
    }
}

void BaseViewController::dismiss(bool /*animated*/, std::function<void()> completion) {
    if (presented_ == nullptr) {
        if (presenting_ != nullptr) {
            presenting_->dismiss(false, std::move(completion));
        } else if (completion) {
            completion();
        }
        return;
    }
    // Topmost first, as the user would close them.
    std::vector<BaseViewController*> chain = presentedChain();
    std::reverse(chain.begin(), chain.end());
    for (BaseViewController* controller : chain) {
        controller->removeFromPresentation();
    }
    if (completion) {
        completion();
    }
}

QWidget* BaseViewController::focusAfterLeaving() const {
    QWidget* previous = focusBeforePresenting_.data();
    if (previous != nullptr && previous->isVisible() && previous->isEnabled()) {
        return previous;
    }
    if (QWidget* replacement =
            controlWithFocusIdentity(window(), focusIdentityBeforePresenting_, this)) {
        return replacement;
    }
    // Neither: the screen below holds the focus itself, with no control of its own. Left to
    // Qt, the focus would pass on as Tab does to whatever control comes next, one that may close
    // that screen at the next Space.
    QWidget* focus = window() != nullptr ? window()->focusWidget() : nullptr;
    BaseViewController* below = presenting_.data();
    if ((focus == nullptr || isAncestorOf(focus)) && below != nullptr && below->isVisible()) {
        return below;
    }
    return nullptr;
}

void BaseViewController::removeFromPresentation() {
    // The control that had the focus before takes it back: typing goes on where it stopped. It
    // takes it before the screen hides, which would otherwise pass the focus on as Tab does (and
    // with Tab's ring) to whatever comes next.
    QWidget* back = focusAfterLeaving();
    if (presenting_ != nullptr && presenting_->presented_ == this) {
        presenting_->presented_ = nullptr;
    }
    presenting_ = nullptr;
    pageCover_.reset();
    if (back != nullptr) {
        giveFocusBack(back);
    }
    // The control the user came from is gone with what it stood for (a device's card while the
    // device is away): its place is kept until it is made anew.
    if (focusIdentity(back) != focusIdentityBeforePresenting_) {
        keepFocusPlace(window(), focusIdentityBeforePresenting_);
    }
    hide();
    emit didDismiss();
    deleteLater();
}

namespace {

// The screen presented by a screen inside `view` (a page that opened an editor, the device list
// that asks a question), searched in widget order; none when none presents anything. A presented
// screen inside is not searched: it has its own place in the chain.
BaseViewController* presentedInside(const QWidget* view) {
    for (QObject* child : view->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr) {
            continue;
        }
        if (auto* screen = qobject_cast<BaseViewController*>(widget)) {
            if (screen->presentingViewController() != nullptr) {
                continue;
            }
            if (BaseViewController* presented = screen->presentedViewController()) {
                return presented;
            }
        }
        if (BaseViewController* presented = presentedInside(widget)) {
            return presented;
        }
    }
    return nullptr;
}

}  // namespace

BaseViewController* BaseViewController::presentedOverThis() const {
    return presented_ != nullptr ? presented_.data() : presentedInside(this);
}

std::vector<BaseViewController*> BaseViewController::presentedChain() const {
    std::vector<BaseViewController*> chain;
    for (BaseViewController* next = presentedOverThis(); next != nullptr;
         next = next->presentedOverThis()) {
        chain.push_back(next);
    }
    return chain;
}

void BaseViewController::addChildViewController(BaseViewController* child) {
    if (child != nullptr) {
        children_.emplace_back(child);
    }
}

std::vector<BaseViewController*> BaseViewController::childViewControllers() const {
    std::vector<BaseViewController*> children;
    for (const auto& child : children_) {
        if (child != nullptr) {
            children.push_back(child.data());
        }
    }
    return children;
}

BaseViewController* BaseViewController::topVisibleViewController() {
    if (presented_ != nullptr) {
        return presented_->topVisibleViewController();
    }
    const auto children = childViewControllers();
    if (!children.empty()) {
        return children.back();
    }
    return this;
}

BaseViewController* BaseViewController::topPresentedViewController() {
    const std::vector<BaseViewController*> chain = presentedChain();
    return chain.empty() ? this : chain.back();
}

bool BaseViewController::handleEscape() {
    if (BaseViewController* top = topPresentedViewController(); top != this) {
        return top->handleEscape();
    }
    if (closeOverlay()) {
        return true;
    }
    if (presenting_ != nullptr) {
        dismissOnEscape();
        return true;
    }
    return false;
}

bool BaseViewController::closeOverlay() {
    const std::vector<BaseViewController*> children = childViewControllers();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->isVisible() && (*child)->closeOverlay()) {
            return true;
        }
    }
    // A question asked inside the screen is answered with its safe answer before the screen
    // itself would go, wherever the focus is.
    for (InlineQuestion* question : findChildren<InlineQuestion*>()) {
        if (question->isVisible() && question->answerSafely()) {
            return true;
        }
    }
    return false;
}

void BaseViewController::dismissOnEscape() {
    dismiss(true);
}

bool BaseViewController::moveFocus(bool next) {
    if (BaseViewController* top = topPresentedViewController(); top != this) {
        return top->moveFocus(next);
    }
    if (presenting_ != nullptr) {
        return moveFocusWithin(this, next);
    }
    return QWidget::focusNextPrevChild(next);
}

bool BaseViewController::focusNextPrevChild(bool next) {
    return moveFocus(next);
}

bool BaseViewController::pressFocusedButton() {
    QWidget* host = window();
    auto* button = qobject_cast<QAbstractButton*>(host != nullptr ? host->focusWidget() : nullptr);
    if (button == nullptr || !isAncestorOf(button) || !button->isVisible() ||
        !button->isEnabled()) {
        return false;
    }
    button->click();
    return true;
}

void BaseViewController::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && event->key() == Qt::Key_Escape && handleEscape()) {
        event->accept();
        return;
    }
    if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        pressFocusedButton()) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

std::optional<std::string> BaseViewController::unsavedWork() {
    return std::nullopt;
}

bool BaseViewController::askBeforeLeaving(const LeavingAnswer& /*answered*/) {
    return false;
}

bool BaseViewController::askBeforeLeavingPresented(const LeavingAnswer& answered) const {
    const std::vector<BaseViewController*> chain = presentedChain();
    return std::any_of(chain.rbegin(), chain.rend(), [&](BaseViewController* screen) {
        return screen->askBeforeLeaving(answered);
    });
}

std::vector<std::string> BaseViewController::unsavedWorkPresented() const {
    std::vector<std::string> work;
    const std::vector<BaseViewController*> chain = presentedChain();
    for (auto screen = chain.rbegin(); screen != chain.rend(); ++screen) {
        if (std::optional<std::string> held = (*screen)->unsavedWork()) {
            work.push_back(std::move(*held));
        }
    }
    return work;
}

void BaseViewController::menuWillOpenOverPresented() const {
    const std::vector<BaseViewController*> chain = presentedChain();
    for (auto screen = chain.rbegin(); screen != chain.rend(); ++screen) {
        (*screen)->menuWillOpen();
    }
}

void BaseViewController::onTapNaviBackBtn() {
    if (presenting_ != nullptr) {
        presenting_->dismiss(true);
    }
}

}  // namespace quorvel
