#pragma once

#include <QObject>
#include <QPointer>
#include <thread>

#include "Ports/RunLoop.h"

namespace quorvel {

// The main run loop on the Qt event loop of the thread that makes it (the GUI thread): posted
// tasks are queued events, timers are QTimers. Nothing polls: an idle loop costs nothing.
class QtRunLoop final : public RunLoop {
  public:
    QtRunLoop();
    ~QtRunLoop() override;

    void post(Task task) override;
    [[nodiscard]] TimerHandle startTimer(Duration interval, bool repeats, Task task) override;
    TimePoint now() const override;
    bool isLoopThread() const override;

    // Installs this loop as the process's main run loop for its lifetime.
    void makeMain();

  private:
    void scheduleTimer(Duration interval, bool repeats, std::shared_ptr<TimerToken> token,
                       std::shared_ptr<Task> task);

    // Receives the queued tasks and parents the timers; deleted with the loop, which drops
    // whatever is still queued.
    QPointer<QObject> context_;
    std::thread::id loopThread_;
    bool installedAsMain_ = false;
};

}  // namespace quorvel
