#pragma once

#include <QSet>
#include <QtGlobal>

class QKeyEvent;

namespace quorvel::kitbridge {

// Which physical keys are down, as one monitor has seen them, so that a held key is one press
// and one release. Window systems send a held key's repeats either marked as such or, as X does
// for a client that asked for it (see DetectableAutoRepeat), as further presses with no release
// between them; both are repeats here, whatever the window system marked.
class HeldKeys {
  public:
    // Whether the event repeats a key that is held; otherwise it is a press or a release of its
    // own, and is remembered.
    bool isRepeat(const QKeyEvent& event);
    // The releases of keys held while the application lost the keyboard go to another
    // application: those keys count as let go.
    void forgetAll() { down_.clear(); }

    // One key of the keyboard: the scan code where the platform reports it, else the Qt key.
    static quint64 physicalKeyOf(const QKeyEvent& event);

  private:
    QSet<quint64> down_;
};

}  // namespace quorvel::kitbridge
