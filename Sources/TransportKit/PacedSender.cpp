/*
 * Runs jobs in order, one step at a time: startNextJob picks the front job, writeCurrentStep runs
 * its write, onWritten judges the result and starts the pause, and advance goes on to the next
 * step or to finishJob. The job queue, step and flags belong to the loop's thread and take no
 * lock; the I/O task queue and stop flag are shared under ioMutex. An I/O thread's result is
 * posted back to the loop, so both modes continue in onWritten.
 */
#include "TransportKit/PacedSender.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace quorvel {

struct PacedSender::Core : std::enable_shared_from_this<PacedSender::Core> {
    Core(RunLoop& l, std::string n, Mode m) : loop(l), name(std::move(n)), mode(m) {}

    RunLoop& loop;
    const std::string name;
    const Mode mode;

    // Loop-thread state.
    std::deque<Job> jobs;
    bool busy = false;
    std::size_t step = 0;
    bool writing = false;
    TimerHandle pause;

    // I/O thread.
    std::mutex ioMutex;
    std::condition_variable ioWake;
    std::deque<std::function<void()>> ioTasks;
    bool stopping = false;
    std::thread ioThread;

    void startNextJob() {
        if (busy || jobs.empty()) {
            return;
        }
        busy = true;
        step = 0;
        writeCurrentStep();
    }

    void writeCurrentStep() {
        // Copied, so that a task on the I/O thread does not refer into the job queue.
        auto write = jobs.front().steps[step].write;
        if (mode == Mode::loopThread) {
            onWritten(write());
            return;
        }
        writing = true;
        std::weak_ptr<Core> weak = shared_from_this();
        const std::lock_guard lock{ioMutex};
        ioTasks.push_back([weak, write = std::move(write), &loop = loop] {
            const int result = write();
            loop.post([weak, result] {
                if (const auto core = weak.lock()) {
                    core->onWritten(result);
                }
            });
        });
        ioWake.notify_one();
    }

    void onWritten(int result) {
        writing = false;
        if (!busy) {
            return;
        }
        if (result != 0) {
            finishJob(result);
            return;
        }
        // The last step's pause counts too: with two steps of 10 ms each, done runs and the next
        // job starts no sooner than 10 ms after the second write.
        const auto pauseAfter = jobs.front().steps[step].pauseAfter;
        if (pauseAfter <= RunLoop::Duration::zero()) {
            advance();
            return;
        }
        std::weak_ptr<Core> weak = shared_from_this();
        pause = loop.startTimer(pauseAfter, false, [weak] {
            if (const auto core = weak.lock()) {
                core->advance();
            }
        });
    }

    void advance() {
        ++step;
        if (step < jobs.front().steps.size()) {
            writeCurrentStep();
        } else {
            finishJob(0);
        }
    }

    void finishJob(int result) {
        // The job is popped and busy cleared before done runs, so done may call enqueue. If that
        // leaves a job in progress, the startNextJob below sees busy and returns.
        auto done = std::move(jobs.front().done);
        jobs.pop_front();
        busy = false;
        if (done) {
            done(result);
        }
        startNextJob();
    }

    void runIo() {
        while (true) {
            std::function<void()> task;
            {
                std::unique_lock lock{ioMutex};
                ioWake.wait(lock, [this] { return stopping || !ioTasks.empty(); });
                // Tested before the queue, so a write still waiting at destruction is not run.
                if (stopping) {
                    return;
                }
                task = std::move(ioTasks.front());
                ioTasks.pop_front();
            }
            task();
        }
    }
};

PacedSender::PacedSender(RunLoop& loop, std::string name, Mode mode)
    : core_(std::make_shared<Core>(loop, std::move(name), mode)) {
    if (mode == Mode::ioThread) {
        // The raw pointer stays valid because the destructor joins this thread before core_ is
        // released.
        core_->ioThread = std::thread([core = core_.get()] { core->runIo(); });
    }
}

PacedSender::~PacedSender() {
    {
        const std::lock_guard lock{core_->ioMutex};
        core_->stopping = true;
    }
    core_->ioWake.notify_all();
    if (core_->ioThread.joinable()) {
        core_->ioThread.join();
    }
    core_->pause.cancel();
}

void PacedSender::enqueue(Job job) {
    if (job.steps.empty()) {
        if (job.done) {
            job.done(0);
        }
        return;
    }
    core_->jobs.push_back(std::move(job));
    core_->startNextJob();
}

bool PacedSender::isIdle() const {
    return !core_->busy && core_->jobs.empty();
}

bool PacedSender::isWriting() const {
    return core_->writing;
}

}  // namespace quorvel
