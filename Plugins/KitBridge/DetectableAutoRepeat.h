#pragma once

#include <memory>

namespace quorvel::kitbridge {

// While one of these lives, the X server sends a key held down in the application's windows as
// repeated presses and one release when it is let go, rather than as a release and a press for
// every repeat. Qt marks such a pair as a repeat only when both have reached it together, which a
// busy machine often breaks; lone presses of a held key are repeats for certain. Nothing happens
// on other window systems, which mark the repeats they make.
class DetectableAutoRepeat {
  public:
    // The one in force while any holder keeps it, made on the first call.
    static std::shared_ptr<DetectableAutoRepeat> acquire();

    DetectableAutoRepeat();
    ~DetectableAutoRepeat();
    DetectableAutoRepeat(const DetectableAutoRepeat&) = delete;
    DetectableAutoRepeat& operator=(const DetectableAutoRepeat&) = delete;

  private:
    // Whether this object turned it on, and so turns it off again.
    bool turnedOn_ = false;
};

}  // namespace quorvel::kitbridge
