#include "KeyboardMonitors.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "DetectableAutoRepeat.h"
#include "HeldKeys.h"
#include "KeyboardGrabEnd.h"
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

using KeyIsUp = std::function<bool(const HeldKeys::Key&)>;

void letGoEverywhere(const KeyIsUp& isUp);

// The modifier keys that `event` says are up: its modifiers are those held as it came, and a
// modifier key down whose modifier is not among them was let go where the application did not
// see it. The event's own modifier, which the event itself changes, says nothing of the kind.
KeyIsUp modifierKeysUpAsOf(const QKeyEvent& event) {
    const std::optional<ZentrikKeyModifier> own = modifierOfKey(event.key());
    const ZentrikModifierFlags held = modifierFlagsOf(event);
    return [own, held](const HeldKeys::Key& key) {
        const std::optional<ZentrikKeyModifier> modifier = modifierOfKey(key.qtKey);
        // Caps Lock is a lock, not a key held down.
        return modifier && *modifier != ZentrikKeyModifier::capslock && modifier != own &&
               (held & modifierMask(*modifier)) == 0;
    };
}

// The keys whose release went to another client's grab of the keyboard, which has ended: the
// keys down that the X server no longer holds.
void letGoOfKeysTheServerLetGo(const KeyboardGrabEnd::KeysHeld& held) {
    letGoEverywhere([&held](const HeldKeys::Key& key) {
        return HeldKeys::isScanCode(key.physical) && key.physical < held.size() &&
               !held.test(key.physical);
    });
}

// One watch of the ends of keyboard grabs for all monitors, while any runs.
std::shared_ptr<KeyboardGrabEnd> sharedGrabEnd() {
    static std::weak_ptr<KeyboardGrabEnd> current;
    std::shared_ptr<KeyboardGrabEnd> held = current.lock();
    if (!held) {
        held = std::make_shared<KeyboardGrabEnd>(letGoOfKeysTheServerLetGo);
        current = held;
    }
    return held;
}

// Reports the keys typed into the application's windows, each held key once: its repeats are
// left out, however the window system sent them. While it runs, X sends held keys as presses
// alone (DetectableAutoRepeat). A key let go where the application could not see it (during
// another client's grab of the keyboard) is reported let go as soon as the application can know
// it: as the grab ends, or by the modifiers of the next key event.
class KeyboardMonitorFilter : public QObject {
  public:
    explicit KeyboardMonitorFilter(QObject* parent)
        : QObject(parent),
          autoRepeat_(DetectableAutoRepeat::acquire()),
          grabEnd_(sharedGrabEnd()) {}

    // Later events are not reported once the monitor has been ended.
    void stop() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

    // The keys down that `isUp` says were let go: each is reported let go.
    void letGo(const KeyIsUp& isUp) {
        const std::vector<HeldKeys::Key> keys = heldKeys_.forget(isUp);
        if (!keys.empty()) {
            letGoOf(keys);
        }
    }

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
            // Before any monitor reports the event itself.
            letGoEverywhere(modifierKeysUpAsOf(key));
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
    // Reports `keys`, which it had reported down, let go, the last pressed first.
    virtual void letGoOf(const std::vector<HeldKeys::Key>& keys) = 0;

  private:
    std::shared_ptr<DetectableAutoRepeat> autoRepeat_;
    std::shared_ptr<KeyboardGrabEnd> grabEnd_;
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
        report(flags);
    }

    // Caps Lock's flag is no key held down: it stays as it is.
    void forgetKeysDown() override { keysOfModifier_.clear(); }

    // A modifier is let go once neither key of its pair holds it any more.
    void letGoOf(const std::vector<HeldKeys::Key>& keys) override {
        ZentrikModifierFlags flags = reported_;
        for (const HeldKeys::Key& key : keys) {
            const std::optional<ZentrikKeyModifier> modifier = modifierOfKey(key.qtKey);
            if (!modifier || *modifier == ZentrikKeyModifier::capslock) {
                continue;
            }
            QSet<quint64>& held = keysOfModifier_[*modifier];
            held.remove(key.physical);
            if (held.isEmpty()) {
                flags &= ~modifierMask(*modifier);
            }
        }
        if (flags != reported_) {
            report(flags);
        }
    }

  private:
    void report(ZentrikModifierFlags flags) {
        reported_ = flags;
        handler_(ZentrikAppKitModifiers::fromModifierFlags(flags));
    }

    ZentrikModifiersHandler handler_;
    std::map<ZentrikKeyModifier, QSet<quint64>> keysOfModifier_;
    bool capsLockOn_ = false;
    // The modifiers as last reported.
    ZentrikModifierFlags reported_ = 0;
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
        const ZentrikAppKitKeyInfo key = keyInfoOf(event);
        const quint64 physical = HeldKeys::physicalKeyOf(event);
        if (key.isKeyUp) {
            pressed_.erase(physical);
        } else {
            pressed_[physical] = key;
        }
        handler_(key);
    }

    void forgetKeysDown() override { pressed_.clear(); }

    void letGoOf(const std::vector<HeldKeys::Key>& keys) override {
        for (const HeldKeys::Key& key : keys) {
            const auto pressed = pressed_.find(key.physical);
            if (pressed == pressed_.end()) {
                continue;
            }
            ZentrikAppKitKeyInfo release = pressed->second;
            release.isKeyUp = true;
            pressed_.erase(pressed);
            handler_(release);
        }
    }

  private:
    ZentrikKeyHandler handler_;
    // What each key down reported as it was pressed, by physical key.
    std::map<quint64, ZentrikAppKitKeyInfo> pressed_;
};

// The monitors by token; bridge objects hold no state, so any of them can end any monitor.
std::map<std::uint64_t, QPointer<KeyboardMonitorFilter>>& monitors() {
    static std::map<std::uint64_t, QPointer<KeyboardMonitorFilter>> registry;
    return registry;
}

// Every monitor lets go of the keys `isUp` names: the keys first, then the modifiers they were
// typed under.
void letGoEverywhere(const KeyIsUp& isUp) {
    for (const bool modifiers : {false, true}) {
        const KeyIsUp ofThisKind = [&isUp, modifiers](const HeldKeys::Key& key) {
            return modifierOfKey(key.qtKey).has_value() == modifiers && isUp(key);
        };
        // A copy: a monitor's handler may end monitors.
        const auto running = monitors();
        for (const auto& [token, monitor] : running) {
            if (monitor != nullptr && !monitor->isStopped()) {
                monitor->letGo(ofThisKind);
            }
        }
    }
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
