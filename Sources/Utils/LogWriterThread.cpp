#include "Utils/LogWriterThread.h"

#include <pthread.h>

#include <exception>
#include <string>
#include <utility>

#include "Utils/Console.h"

namespace quorvel::logging_detail {

LogWriterThread::LogWriterThread(std::vector<spdlog::sink_ptr> sinks, std::size_t capacity)
    : sinks_(std::move(sinks)),
      linesLost_(sinks_.size()),
      capacity_(capacity),
      thread_([this] { run(); }) {
    // Named, so that it can be told from the others in the process's list of threads; the name
    // fits the 15 characters a thread name holds, which is all that could fail.
    ::pthread_setname_np(thread_.native_handle(), "quorvel-log");
}

LogWriterThread::~LogWriterThread() {
    {
        const std::lock_guard lock{mutex_};
        stopping_ = true;
    }
    queued_.notify_one();
    thread_.join();
}

void LogWriterThread::post(const spdlog::details::log_msg& message) {
    enqueue(spdlog::details::log_msg_buffer(message), false);
}

void LogWriterThread::postAndWait(const spdlog::details::log_msg& message) {
    waitUntilWritten(enqueue(spdlog::details::log_msg_buffer(message), true));
}

void LogWriterThread::flush() {
    waitUntilWritten(enqueue(std::nullopt, true));
}

std::uint64_t LogWriterThread::enqueue(std::optional<spdlog::details::log_msg_buffer> message,
                                       bool flushAfter) {
    std::uint64_t number = 0;
    {
        std::unique_lock lock{mutex_};
        progressed_.wait(lock, [this] { return entries_.size() < capacity_; });
        number = ++queuedCount_;
        entries_.push_back(Entry{std::move(message), flushAfter, number});
    }
    queued_.notify_one();
    return number;
}

void LogWriterThread::waitUntilWritten(std::uint64_t number) {
    std::unique_lock lock{mutex_};
    progressed_.wait(lock, [&] { return writtenCount_ >= number; });
}

void LogWriterThread::run() {
    std::unique_lock lock{mutex_};
    for (;;) {
        queued_.wait(lock, [this] { return !entries_.empty() || stopping_; });
        if (entries_.empty()) {
            return;
        }
        const Entry entry = std::move(entries_.front());
        entries_.pop_front();
        lock.unlock();
        write(entry);
        lock.lock();
        writtenCount_ = entry.number;
        // Room in the queue, and the entry written.
        progressed_.notify_all();
    }
}

void LogWriterThread::write(const Entry& entry) {
    for (std::size_t index = 0; index < sinks_.size(); ++index) {
        const spdlog::sink_ptr& sink = sinks_[index];
        std::optional<std::uint64_t>& lost = linesLost_[index];
        const bool writes = entry.message && sink->should_log(entry.message->level);
        try {
            if (writes) {
                sink->log(*entry.message);
            }
            if (entry.flushAfter) {
                sink->flush();
            }
        } catch (const std::exception& error) {
            // The log itself failed: the console is all that is left to tell, once for the
            // stretch, not for every line it loses.
            if (!lost) {
                lost = 0;
                writeStandardErrorLine(std::string("Log lines not written: ") + error.what() +
                                       "; said again once they are written again");
            }
            if (writes) {
                ++*lost;
            }
            continue;
        }
        if (lost && writes) {
            writeStandardErrorLine("Log lines are written again; " + std::to_string(*lost) +
                                   " were lost");
            lost.reset();
        }
    }
}

}  // namespace quorvel::logging_detail
