#include "CloseButtonLock.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QVariant>
#include <QWindow>

#include "ModulePin.h"

namespace quorvel::kitbridge {
namespace {

constexpr char lockObjectName[] = "quorvelCloseLock";
constexpr char flagsBeforeLockProperty[] = "quorvelFlagsBeforeCloseLock";

class CloseRequestRefusal final : public QObject {
  public:
    explicit CloseRequestRefusal(QWindow* window) : QObject(window) {
        setObjectName(QString::fromLatin1(lockObjectName));
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Only a GUI application has windows; a plain QCoreApplication (or none) has none to ask about.
bool hasWindows() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

bool isNormalWindow(const QWindow* window) {
    const Qt::WindowType type = window->type();
    return type == Qt::Window || type == Qt::Dialog;
}

// The Linux form of the application's main window: the focused top-level window when it is a
// normal window, else the first normal top-level window, shown ones first.
QWindow* mainWindow() {
    if (!hasWindows()) {
        return nullptr;
    }
    QWindow* focused = QGuiApplication::focusWindow();
    if (focused != nullptr && focused->isTopLevel() && focused->type() == Qt::Window) {
        return focused;
    }
    QWindow* firstHidden = nullptr;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!isNormalWindow(window)) {
            continue;
        }
        if (window->isVisible()) {
            return window;
        }
        if (firstHidden == nullptr) {
            firstHidden = window;
        }
    }
    return firstHidden;
}

void lock(QWindow* window) {
    if (window->findChild<CloseRequestRefusal*>(QString::fromLatin1(lockObjectName),
                                                Qt::FindDirectChildrenOnly) != nullptr) {
        return;
    }
    keepPluginLoaded();
    const Qt::WindowFlags before = window->flags();
    window->setProperty(flagsBeforeLockProperty, QVariant::fromValue(before.toInt()));
    Qt::WindowFlags flags = before;
    if (!flags.testFlag(Qt::CustomizeWindowHint)) {
        // Without the customize hint the window manager draws its default buttons; name the
        // default ones but the close button.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinMaxButtonsHint;
    }
    flags &= ~Qt::WindowCloseButtonHint;
    window->setFlags(flags);
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): the window, its Qt parent, owns it.
    window->installEventFilter(new CloseRequestRefusal(window));
}

void unlock(QWindow* window) {
    auto* refusal = window->findChild<CloseRequestRefusal*>(QString::fromLatin1(lockObjectName),
                                                            Qt::FindDirectChildrenOnly);
    if (refusal == nullptr) {
        return;
    }
    window->removeEventFilter(refusal);
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): a Qt child leaves its parent when deleted.
    delete refusal;
    const QVariant before = window->property(flagsBeforeLockProperty);
    if (before.isValid()) {
        window->setFlags(Qt::WindowFlags::fromInt(before.toInt()));
        window->setProperty(flagsBeforeLockProperty, QVariant{});
    }
}

}  // namespace

void setCloseButtonEnabled(bool enabled) {
    if (enabled) {
        // The lock goes from whichever window holds it, even when another window is main now.
        if (hasWindows()) {
            for (QWindow* window : QGuiApplication::topLevelWindows()) {
                unlock(window);
            }
        }
        return;
    }
    if (QWindow* window = mainWindow()) {
        lock(window);
    }
}

}  // namespace quorvel::kitbridge
