/*
 * Runs keyed, eased animations as child objects of their owner, so the owner's child list is the
 * only record of what is running. A start call first stops the animation under the same key, then
 * arms two main run loop timers: a repeating one for in-between frames and a single one for the
 * end. Whichever timer first sees the duration over ends the animation, and its object is deleted
 * later from the event loop.
 */
#include "Common/UIKit/ViewAnimation.h"

#include <QGraphicsOpacityEffect>
#include <algorithm>
#include <chrono>

namespace quorvel {
namespace {

constexpr auto kFrameInterval = std::chrono::milliseconds(16);

QString objectNameFor(const QString& key) {
    return QStringLiteral("viewAnimation:") + key;
}

ViewAnimation* findAnimation(QObject* owner, const QString& key) {
    if (owner == nullptr) {
        return nullptr;
    }
    return owner->findChild<ViewAnimation*>(objectNameFor(key), Qt::FindDirectChildrenOnly);
}

}  // namespace

ViewAnimation::ViewAnimation(QObject* owner, double seconds, std::function<void(double)> step,
                             std::function<void()> completion)
    : QObject(owner),
      start_(mainRunLoop().now()),
      duration_(std::chrono::duration_cast<RunLoop::Duration>(
          std::chrono::duration<double>(std::max(seconds, 0.0)))),
      step_(std::move(step)),
      completion_(std::move(completion)) {}

void ViewAnimation::start(QObject* owner, const QString& key, double seconds,
                          std::function<void(double)> step, std::function<void()> completion) {
    if (owner == nullptr) {
        return;
    }
    // Comes before the duration check, so a zero-length call also replaces a running animation,
    // and does so without creating an object.
    stop(owner, key);
    if (seconds <= 0) {
        if (step) {
            step(1.0);
        }
        if (completion) {
            completion();
        }
        return;
    }
    auto* animation = new ViewAnimation(owner, seconds, std::move(step), std::move(completion));
    animation->setObjectName(objectNameFor(key));
    if (animation->step_) {
        // Shows the starting state at once, instead of one frame interval later.
        animation->step_(0.0);
    }
    QPointer<ViewAnimation> guard(animation);
    animation->timer_ = mainRunLoop().startTimer(kFrameInterval, true, [guard] {
        if (guard != nullptr) {
            guard->frame();
        }
    });
    // The last frame comes on time, whatever the frame rate.
    animation->end_ = mainRunLoop().startTimer(animation->duration_, false, [guard] {
        if (guard != nullptr) {
            guard->finish();
        }
    });
}

void ViewAnimation::stop(QObject* owner, const QString& key) {
    if (ViewAnimation* running = findAnimation(owner, key)) {
        running->timer_.cancel();
        running->end_.cancel();
        running->completion_ = nullptr;
        // The object lives on until the event loop deletes it; without its name, a search for the
        // key no longer finds it.
        running->setObjectName(QString());
        running->deleteLater();
    }
}

bool ViewAnimation::isRunning(QObject* owner, const QString& key) {
    return findAnimation(owner, key) != nullptr;
}

double ViewAnimation::ease(double linear) {
    const double t = std::clamp(linear, 0.0, 1.0);
    // Two parabolas that meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
    return t < 0.5 ? 2 * t * t : 1 - ((-2 * t + 2) * (-2 * t + 2)) / 2;
}

void ViewAnimation::frame() {
    const auto elapsed = mainRunLoop().now() - start_;
    // Also keeps the division below from a zero duration, which a tiny positive number of seconds
    // can be cut down to.
    if (elapsed >= duration_) {
        finish();
        return;
    }
    const double linear = std::chrono::duration<double>(elapsed).count() /
                          std::chrono::duration<double>(duration_).count();
    if (step_) {
        step_(ease(linear));
    }
}

void ViewAnimation::finish() {
    if (finished_) {
        return;
    }
    finished_ = true;
    timer_.cancel();
    end_.cancel();
    // Taken out first: the completion may start the next animation under the same key.
    setObjectName(QString());
    auto completion = std::move(completion_);
    if (step_) {
        step_(1.0);
    }
    // Queued before the completion runs; no member is touched after that call.
    deleteLater();
    if (completion) {
        completion();
    }
}

void fadeOpacity(QObject* owner, const QString& key, QGraphicsOpacityEffect* effect, double to,
                 double seconds, std::function<void()> completion) {
    // The completion does not run here, and an animation under the key goes on.
    if (effect == nullptr) {
        return;
    }
    // Read now, so a fade that replaces another goes on from the opacity shown: from 0.4 to 1,
    // eased progress 0.5 gives 0.7.
    const double from = effect->opacity();
    const QPointer<QGraphicsOpacityEffect> target(effect);
    ViewAnimation::start(
        owner, key, seconds,
        [target, from, to](double progress) {
            if (target != nullptr) {
                target->setOpacity(from + (to - from) * progress);
            }
        },
        std::move(completion));
}

}  // namespace quorvel
