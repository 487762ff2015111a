#include "Common/UIKit/ViewHierarchy.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QScrollArea>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <utility>
#include <vector>

#include "Common/Base/BaseViewController.h"

namespace quorvel {
namespace {
QPointer<BaseViewController>& registeredRoot() {
    static QPointer<BaseViewController> root;
    return root;
}

// Watches one view for its next paint, then goes.
class NextPaintWatch final : public QObject {
  public:
    NextPaintWatch(QWidget* view, std::function<void()> then)
        : QObject(view), then_(std::move(then)) {
        view->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && then_) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(watched, std::exchange(then_, {}), Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

  private:
    std::function<void()> then_;
};

// Gives one control the focus again as its window becomes active, then goes. Qt tells the window
// that it is active before it passes the focus on, so the focus given here arrives with its own
// reason, and Qt's finds it already there.
class FocusOnActivation final : public QObject {
  public:
    FocusOnActivation(QWidget* control, Qt::FocusReason reason)
        : QObject(control), control_(control), window_(control->window()), reason_(reason) {
        window_->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::WindowActivate) {
            window_->removeEventFilter(this);
            if (window_->focusWidget() == control_ && control_->isVisible()) {
                control_->setFocus(reason_);
            }
            deleteLater();
        }
        return false;
    }

  private:
    QWidget* control_;
    QPointer<QWidget> window_;
    Qt::FocusReason reason_;
};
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

void makeViewportTransparent(QAbstractScrollArea* scrollView) {
    if (scrollView != nullptr) {
        scrollView->viewport()->setAutoFillBackground(false);
    }
}

void afterNextPaint(QWidget* view, std::function<void()> then) {
    if (view != nullptr && then) {
        new NextPaintWatch(view, std::move(then));  // owned by the view, until the paint
    }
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

namespace {

// Where the focus goes when the control holding it hides or is disabled under it (a group that
// gives way to the list it opened, a header that folds its list away): to the first control of
// the nearest region around it that still shows one, so it stays with what the user acted on and
// moves into what opened there. None when no region inside the container shows a control.
QWidget* nearestControlAround(const QWidget* leaving, const QWidget* container,
                              const std::vector<QWidget*>& controls) {
    for (const QWidget* region = leaving->parentWidget(); region != nullptr && region != container;
         region = region->parentWidget()) {
        const auto inside = std::find_if(controls.begin(), controls.end(),
                                         [region](QWidget* c) { return region->isAncestorOf(c); });
        if (inside != controls.end()) {
            return *inside;
        }
    }
    return nullptr;
}

// Whether Tab stops at `widget` inside `container`: shown, enabled and taking the focus by Tab.
bool isTabStopWithin(const QWidget* widget, const QWidget* container) {
    // isAncestorOf counts the container itself, which is no control inside it.
    return widget != container && container->isAncestorOf(widget) && widget->isVisible() &&
           widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

}  // namespace

QWidget* firstControlWithin(QWidget* container) {
    if (container == nullptr) {
        return nullptr;
    }
    QWidget* window = container->window();
    for (QWidget* widget = window->nextInFocusChain(); widget != nullptr && widget != window;
         widget = widget->nextInFocusChain()) {
        if (isTabStopWithin(widget, container)) {
            return widget;
        }
    }
    return nullptr;
}

void chainTabOrder(const std::vector<QWidget*>& containers) {
    QWidget* previous = nullptr;
    for (QWidget* container : containers) {
        // Taken before any is moved: each goes right after the one before it.
        std::vector<QWidget*> controls;
        QWidget* window = container->window();
        for (QWidget* widget = window->nextInFocusChain(); widget != nullptr && widget != window;
             widget = widget->nextInFocusChain()) {
            if (widget != container && container->isAncestorOf(widget) &&
                widget->focusPolicy() != Qt::NoFocus) {
                controls.push_back(widget);
            }
        }
        for (QWidget* control : controls) {
            if (previous != nullptr) {
                QWidget::setTabOrder(previous, control);
            }
            previous = control;
        }
    }
}

bool moveFocusWithin(QWidget* container, bool next) {
    if (container == nullptr) {
        return false;
    }
    std::vector<QWidget*> controls;
    QWidget* window = container->window();
    QWidget* focused = window->focusWidget();
    // How many controls come before the focused one in the chain, found or not among them.
    std::size_t before = 0;
    // The chain is a ring through the whole window: one turn from the window round to it.
    for (QWidget* widget = window->nextInFocusChain(); widget != nullptr && widget != window;
         widget = widget->nextInFocusChain()) {
        if (widget == focused) {
            before = controls.size();
        }
        if (isTabStopWithin(widget, container)) {
            controls.push_back(widget);
        }
    }
    if (controls.empty()) {
        return true;
    }
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    const auto current = std::find(controls.begin(), controls.end(), focused);
    const bool leaving =
        focused != nullptr && current == controls.end() && container->isAncestorOf(focused);
    if (leaving) {
        if (QWidget* around = nearestControlAround(focused, container, controls)) {
            around->setFocus(reason);
            return true;
        }
    }
    std::size_t index = next ? 0 : controls.size() - 1;
    if (current != controls.end()) {
        const auto at = static_cast<std::size_t>(current - controls.begin());
        index = next ? (at + 1) % controls.size() : (at + controls.size() - 1) % controls.size();
    } else if (leaving) {
        // Else on from where it stood, as Tab would have gone.
        index = next ? before % controls.size() : (before + controls.size() - 1) % controls.size();
    }
    controls[index]->setFocus(reason);
    return true;
}

void giveFocus(QWidget* control, Qt::FocusReason reason) {
    control->setFocus(reason);
    if (!control->isActiveWindow()) {
        new FocusOnActivation(control, reason);
    }
}

void giveFocusBack(QWidget* control) {
    giveFocus(control);
    // A list made anew a moment ago (a macro just saved) has not laid out its entries yet: they
    // would be scrolled to where they were made rather than to where they show.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The nearest area first: scrolling it moves the control within the areas further out.
    for (QWidget* around = control->parentWidget(); around != nullptr && !around->isWindow();
         around = around->parentWidget()) {
        auto* area = qobject_cast<QScrollArea*>(around);
        if (area != nullptr && area->widget() != nullptr && area->widget()->isAncestorOf(control)) {
            area->ensureWidgetVisible(control);
        }
    }
}

namespace {

constexpr const char* kFocusIdentityProperty = "quorvelFocusIdentity";

// Whether a screen is presented over the screen that holds `control`, which covers it then.
bool isCovered(const QWidget* control) {
    BaseViewController* outermost = nullptr;
    for (BaseViewController* screen = parentViewController(control); screen != nullptr;
         screen = parentViewController(screen)) {
        outermost = screen;
    }
    return outermost != nullptr && !outermost->presentedChain().empty();
}

// The place of the user's focus in one window while the control it stands for is away: goes at
// once when the user presses a key or clicks, anywhere in the application, and once the focus is
// back there.
class KeptFocusPlace final : public QObject {
  public:
    static constexpr const char* name = "quorvelKeptFocusPlace";

    KeptFocusPlace(QWidget* window, QString identity)
        : QObject(window), identity_(std::move(identity)) {
        setObjectName(QString::fromLatin1(name));
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~KeptFocusPlace() override { QCoreApplication::instance()->removeEventFilter(this); }
    KeptFocusPlace(const KeptFocusPlace&) = delete;
    KeptFocusPlace& operator=(const KeptFocusPlace&) = delete;

    // The live place kept for `window`; none when none is kept.
    static KeptFocusPlace* of(const QWidget* window) {
        if (window == nullptr) {
            return nullptr;
        }
        // Known by its name: the class has no meta-object of its own to be cast by.
        for (QObject* child : window->findChildren<QObject*>(QString::fromLatin1(name),
                                                             Qt::FindDirectChildrenOnly)) {
            auto* place = static_cast<KeptFocusPlace*>(child);
            if (!place->ended_) {
                return place;
            }
        }
        return nullptr;
    }

    const QString& identity() const { return identity_; }

    // Keeps the place no longer; the object goes on the next turn of the loop.
    void end() {
        if (!ended_) {
            ended_ = true;
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
        }
    }

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) {
            // The user goes on from wherever the focus is now.
            end();
        }
        return false;
    }

  private:
    QString identity_;
    bool ended_ = false;
};

}  // namespace

void keepFocusPlace(QWidget* window, const QString& identity) {
    if (window == nullptr || identity.isEmpty()) {
        return;
    }
    if (KeptFocusPlace* earlier = KeptFocusPlace::of(window)) {
        earlier->end();
    }
    new KeptFocusPlace(window, identity);  // owned by the window, until it ends
}

QString keptFocusPlace(const QWidget* window) {
    const KeptFocusPlace* place = KeptFocusPlace::of(window);
    return place != nullptr ? place->identity() : QString();
}

bool giveKeptFocusBack(QWidget* window) {
    KeptFocusPlace* place = KeptFocusPlace::of(window);
    if (place == nullptr) {
        return false;
    }
    QWidget* control = controlWithFocusIdentity(window, place->identity(), nullptr);
    if (control == nullptr) {
        return false;  // still away
    }
    // A screen the application presented meanwhile (an alert) keeps the focus it took.
    const bool covered = isCovered(control);
    place->end();
    if (covered) {
        return false;
    }
    giveFocusBack(control);
    return true;
}

void setFocusIdentity(QWidget* control, const QString& identity) {
    control->setProperty(kFocusIdentityProperty, identity);
}

QString focusIdentity(const QWidget* control) {
    return control != nullptr ? control->property(kFocusIdentityProperty).toString() : QString();
}

QWidget* controlWithFocusIdentity(const QWidget* root, const QString& identity,
                                  const QWidget* except) {
    if (root == nullptr || identity.isEmpty()) {
        return nullptr;
    }
    for (QWidget* control : root->findChildren<QWidget*>()) {
        if (focusIdentity(control) == identity && control->isVisible() && control->isEnabled() &&
            control->focusPolicy() != Qt::NoFocus &&
            (except == nullptr || (control != except && !except->isAncestorOf(control)))) {
            return control;
        }
    }
    return nullptr;
}

void handFocusOver(const QWidget* leaving, QWidget* to) {
    // The window's focus, which it keeps while another window is active, and gives back as it
    // becomes active again.
    const QWidget* focus = leaving->window()->focusWidget();
    if (to == nullptr || focus == nullptr || (focus != leaving && !leaving->isAncestorOf(focus))) {
        return;
    }
    giveFocus(to);
}

}  // namespace quorvel
