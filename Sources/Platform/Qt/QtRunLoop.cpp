/*
 * Runs tasks and timers on the Qt event loop of the thread that constructs the object. Everything
 * hangs on one context object: posted tasks are queued to it and timers are its children. Timers
 * asked for on another thread are posted to the loop first, and a token shared with the handle
 * carries cancellation across.
 */
#include "Platform/Qt/QtRunLoop.h"

#include <QMetaObject>
#include <QTimer>
#include <chrono>

namespace quorvel {

// The context and the stored thread id both come from the constructing thread, so isLoopThread()
// agrees with where tasks run.
QtRunLoop::QtRunLoop() : context_(new QObject), loopThread_(std::this_thread::get_id()) {}

QtRunLoop::~QtRunLoop() {
    if (installedAsMain_) {
        setMainRunLoop(nullptr);
    }
    delete context_.data();
}

void QtRunLoop::makeMain() {
    setMainRunLoop(this);
    installedAsMain_ = true;
}

void QtRunLoop::post(Task task) {
    // invokeMethod with a queued connection is safe from any thread; the context lives on the
    // loop's thread, so the task runs there.
    QMetaObject::invokeMethod(
        context_.data(), [task = std::move(task)] { task(); }, Qt::QueuedConnection);
}

TimerHandle QtRunLoop::startTimer(Duration interval, bool repeats, Task task) {
    auto token = std::make_shared<TimerToken>();
    auto shared = std::make_shared<Task>(std::move(task));
    if (isLoopThread()) {
        scheduleTimer(interval, repeats, token, std::move(shared));
    } else {
        // QTimer must be started on its own thread, so creation is queued. The interval therefore
        // counts from when the loop takes up this task, not from the call.
        post([this, interval, repeats, token, shared] {
            scheduleTimer(interval, repeats, token, shared);
        });
    }
    return TimerHandle(token);
}

void QtRunLoop::scheduleTimer(Duration interval, bool repeats, std::shared_ptr<TimerToken> token,
                              std::shared_ptr<Task> task) {
    // The handle may have been cancelled while the request was still queued.
    if (token->cancelled) {
        return;
    }
    auto* timer = new QTimer(context_.data());
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(!repeats);
    const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(interval);
    // Parts of a millisecond are cut off and negative intervals become 0, which fires at the next
    // turn of the loop.
    timer->setInterval(std::chrono::milliseconds(std::max<std::int64_t>(0, milliseconds.count())));
    QObject::connect(timer, &QTimer::timeout, timer, [timer, repeats, token, task] {
        // A cancelled handle only flips its token; the timer notices at its next tick and goes.
        if (token->cancelled) {
            timer->stop();
            timer->deleteLater();
            return;
        }
        if (!repeats) {
            // Set before the task runs, so the token already reads as finished inside it.
            // deleteLater() keeps the timer, and with it this lambda, alive during the call.
            token->finished = true;
            timer->deleteLater();
        }
        (*task)();
    });
    timer->start();
}

RunLoop::TimePoint QtRunLoop::now() const {
    return Clock::now();
}

bool QtRunLoop::isLoopThread() const {
    return std::this_thread::get_id() == loopThread_;
}

}  // namespace quorvel
