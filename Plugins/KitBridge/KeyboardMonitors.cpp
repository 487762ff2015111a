#include "KeyboardMonitors.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "DetectableAutoRepeat.h"
#include "HeldKeys.h"
#include "ModulePin.h"
#include "QtKeyTranslation.h"

namespace quorvel::kitbridge {
namespace {

bool isKeyEvent(const QEvent* event) {
    return event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
}

// A key event is delivered to its window first and then along the widgets; the application's
// event filters see every step. Taking it only at the window reports each key event once.
bool isFirstDelivery(const QObject* watched) {
    return watched->isWindowType();
}

// Reports the keys typed into the application's windows, each held key once: its repeats are
// left out, however the window system sent them. While it runs, X sends held keys as presses
// alone (DetectableAutoRepeat).
class KeyboardMonitorFilter : public QObject {
  public:
    explicit KeyboardMonitorFilter(QObject* parent)
        : QObject(parent), autoRepeat_(DetectableAutoRepeat::acquire()) {}

    // Later events are not reported once the monitor has been ended.
    void stop() { stopped_ = true; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (stopped_) {
            return false;
        }
        if (event->type() == QEvent::ApplicationDeactivate) {
            // The releases of the keys down now go to another application.
            heldKeys_.forgetAll();
            forgetKeysDown();
        } else if (isKeyEvent(event) && isFirstDelivery(watched)) {
            const auto& key = *static_cast<QKeyEvent*>(event);
            if (!heldKeys_.isRepeat(key)) {
                handle(key);
            }
        }
        return false;
    }

    // A press or a release, never a repeat.
    virtual void handle(const QKeyEvent& event) = 0;
    // What the monitor keeps of the keys down, which now count as let go.
    virtual void forgetKeysDown() {}

  private:
    std::shared_ptr<DetectableAutoRepeat> autoRepeat_;
    HeldKeys heldKeys_;
    bool stopped_ = false;
};

class ModifiersMonitor final : public KeyboardMonitorFilter {
  public:
    ModifiersMonitor(QObject* parent, ZentrikModifiersHandler handler)
        : KeyboardMonitorFilter(parent), handler_(std::move(handler)) {}

  protected:
    void handle(const QKeyEvent& event) override {
        const std::optional<ZentrikKeyModifier> modifier = modifierOfKey(event.key());
        if (!modifier) {
            return;
        }
        const bool isPress = event.type() == QEvent::KeyPress;
        if (*modifier == ZentrikKeyModifier::capslock) {
            // Caps Lock is a lock: its flag stays set from one press to the next.
            if (isPress) {
                capsLockOn_ = !capsLockOn_;
            }
        } else {
            // Both keys of a pair report the same modifier, so the modifier is held while
            // either of them is.
            const quint64 physicalKey = HeldKeys::physicalKeyOf(event);
            auto& held = keysOfModifier_[*modifier];
            if (isPress) {
                held.insert(physicalKey);
            } else {
                held.remove(physicalKey);
            }
        }

        ZentrikModifierFlags flags = modifierFlagsOf(event);
        const ZentrikModifierFlags ownMask = modifierMask(*modifier);
        const bool ownPressed = *modifier == ZentrikKeyModifier::capslock
                                    ? capsLockOn_
                                    : !keysOfModifier_[*modifier].isEmpty();
        flags = ownPressed ? (flags | ownMask) : (flags & ~ownMask);
        if (capsLockOn_) {
            flags |= modifierMask(ZentrikKeyModifier::capslock);
        }
        handler_(ZentrikAppKitModifiers::fromModifierFlags(flags));
    }

    // Caps Lock's flag is no key held down: it stays as it is.
    void forgetKeysDown() override { keysOfModifier_.clear(); }

  private:
    ZentrikModifiersHandler handler_;
    std::map<ZentrikKeyModifier, QSet<quint64>> keysOfModifier_;
    bool capsLockOn_ = false;
};

class KeyUpDownMonitor final : public KeyboardMonitorFilter {
  public:
    KeyUpDownMonitor(QObject* parent, ZentrikKeyHandler handler)
        : KeyboardMonitorFilter(parent), handler_(std::move(handler)) {}

  protected:
    void handle(const QKeyEvent& event) override {
        // Modifier keys belong to the modifiers monitor.
        if (modifierOfKey(event.key())) {
            return;
        }
        handler_(keyInfoOf(event));
    }

  private:
    ZentrikKeyHandler handler_;
};

// The monitors by token; bridge objects hold no state, so any of them can end any monitor.
std::map<std::uint64_t, QPointer<KeyboardMonitorFilter>>& monitors() {
    static std::map<std::uint64_t, QPointer<KeyboardMonitorFilter>> registry;
    return registry;
}

ZentrikKeyboardMonitorToken install(KeyboardMonitorFilter* monitor) {
    static std::uint64_t lastToken = 0;
    keepPluginLoaded();
    QCoreApplication::instance()->installEventFilter(monitor);
    const ZentrikKeyboardMonitorToken token{++lastToken};
    monitors().emplace(token.id, monitor);
    return token;
}

}  // namespace

std::optional<ZentrikKeyboardMonitorToken> startModifiersMonitor(ZentrikModifiersHandler handler) {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || !handler) {
        return std::nullopt;
    }
    // Owned by the application object, its Qt parent, so it goes with it.
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory)
    return install(new ModifiersMonitor(application, std::move(handler)));
}

std::optional<ZentrikKeyboardMonitorToken> startKeyUpDownMonitor(ZentrikKeyHandler handler) {
    QCoreApplication* application = QCoreApplication::instance();
    if (application == nullptr || !handler) {
        return std::nullopt;
    }
    // NOLINTNEXTLINE(cppcoreguidelines-owning-memory): the application, its Qt parent, owns it.
    return install(new KeyUpDownMonitor(application, std::move(handler)));
}

void endMonitor(ZentrikKeyboardMonitorToken token) {
    const auto found = monitors().find(token.id);
    if (found == monitors().end()) {
        return;
    }
    if (KeyboardMonitorFilter* monitor = found->second.data()) {
        monitor->stop();
        if (QCoreApplication* application = QCoreApplication::instance()) {
            application->removeEventFilter(monitor);
        }
        // The monitor may be the one whose handler is running right now.
        monitor->deleteLater();
    }
    monitors().erase(found);
}

}  // namespace quorvel::kitbridge
