#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "Ports/RunLoop.h"

class QGraphicsOpacityEffect;

namespace quorvel {

// A timed change of a view's look, driven by the main run loop (virtual time in tests), so a
// screen's slide or fade can be tested by advancing time. An animation belongs to its owner: it
// stops, without completion, when the owner goes; a new animation under the same key replaces a
// running one, which then completes no more.
class ViewAnimation final : public QObject {
    Q_OBJECT
  public:
    // `step` gets the eased progress from 0 to 1 on every frame, 1 last; `completion` runs after
    // the last frame. A duration of zero or less takes the last frame at once.
    static void start(QObject* owner, const QString& key, double seconds,
                      std::function<void(double)> step, std::function<void()> completion = {});
    // Stops the animation of that key under `owner`, leaving the look where it is.
    static void stop(QObject* owner, const QString& key);
    static bool isRunning(QObject* owner, const QString& key);

    // The ease-in-ease-out curve of the animations.
    static double ease(double linear);

  private:
    ViewAnimation(QObject* owner, double seconds, std::function<void(double)> step,
                  std::function<void()> completion);
    void frame();
    void finish();

    RunLoop::TimePoint start_;
    RunLoop::Duration duration_;
    std::function<void(double)> step_;
    std::function<void()> completion_;
    TimerHandle timer_;
    TimerHandle end_;
    bool finished_ = false;
};

// Animates a state value from `from` to `to`, handing each frame's state to `apply`. The state
// type offers `interpolate(from, to, progress)`, found by argument-dependent lookup.
template <typename State>
void animateState(QObject* owner, const QString& key, double seconds, State from, State to,
                  std::function<void(const State&)> apply,
                  const std::function<void()>& completion = {}) {
    ViewAnimation::start(
        owner, key, seconds,
        [from = std::move(from), to = std::move(to), apply = std::move(apply)](double progress) {
            apply(interpolate(from, to, progress));
        },
        completion);
}

// Fades `effect` from its opacity now to `to` over `seconds` (at once for zero), as the animation
// `key` of `owner`; `completion` runs after the last frame. Nothing happens to an effect that is
// gone by then.
void fadeOpacity(QObject* owner, const QString& key, QGraphicsOpacityEffect* effect, double to,
                 double seconds, std::function<void()> completion = {});

}  // namespace quorvel
