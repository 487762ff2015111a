#pragma once

#include <QtGlobal>
#include <functional>
#include <vector>

class QKeyEvent;

namespace quorvel::kitbridge {

// Which physical keys are down, as one monitor has seen them, so that a held key is one press
// and one release. Window systems send a held key's repeats either marked as such or, as X does
// for a client that asked for it (see DetectableAutoRepeat), as further presses with no release
// between them; both are repeats here, whatever the window system marked.
class HeldKeys {
  public:
    // A key down: the physical key (physicalKeyOf) and the Qt key it typed.
    struct Key {
        quint64 physical = 0;
        int qtKey = 0;
    };

    // Whether the event repeats a key that is held; otherwise it is a press or a release of its
    // own, and is remembered.
    bool isRepeat(const QKeyEvent& event);
    // The releases of keys held while the application lost the keyboard go to another
    // application: those keys count as let go.
    void forgetAll() { down_.clear(); }
    // The keys down that `isUp` says were let go where the application did not see it, the last
    // pressed first: they count as let go from now on.
    std::vector<Key> forget(const std::function<bool(const Key&)>& isUp);

    // One key of the keyboard: the scan code where the platform reports it, else the Qt key.
    static quint64 physicalKeyOf(const QKeyEvent& event);
    // Whether a physical key is the platform's scan code, rather than a Qt key.
    static bool isScanCode(quint64 physical) { return physical < (quint64{1} << 32); }

  private:
    // The keys down, in the order they were pressed.
    std::vector<Key> down_;
};

}  // namespace quorvel::kitbridge
