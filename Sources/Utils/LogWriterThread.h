#pragma once

// The spdlog side of logging; included only by the logging sources, never by a public header.

#include <spdlog/details/log_msg_buffer.h>
#include <spdlog/sinks/sink.h>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace quorvel::logging_detail {

// The logger's own thread: it hands the messages that any thread queues to the sinks, in the
// order they were queued. While nothing is queued it sleeps with no time-out, so an idle process
// is never woken by its logging (spdlog's thread pool looks at its queue every ten seconds). The
// queue holds `capacity` messages; a caller waits while it is full, so none is lost. A sink that
// fails (a full disk under the log files) is told on standard error once for a stretch of
// failures, as it begins, and once as a line goes through it again, with how many were lost.
class LogWriterThread {
  public:
    LogWriterThread(std::vector<spdlog::sink_ptr> sinks, std::size_t capacity);
    // Writes what is still queued, then ends the thread.
    ~LogWriterThread();
    LogWriterThread(const LogWriterThread&) = delete;
    LogWriterThread& operator=(const LogWriterThread&) = delete;

    void post(const spdlog::details::log_msg& message);
    // Returns once the message, and everything queued before it, has gone through every sink
    // and the sinks have been flushed.
    void postAndWait(const spdlog::details::log_msg& message);
    // Returns once everything queued before has gone through every sink and the sinks have been
    // flushed.
    void flush();

  private:
    struct Entry {
        std::optional<spdlog::details::log_msg_buffer> message;
        bool flushAfter = false;
        std::uint64_t number = 0;
    };

    // The number of the entry once it is queued.
    std::uint64_t enqueue(std::optional<spdlog::details::log_msg_buffer> message, bool flushAfter);
    void waitUntilWritten(std::uint64_t number);
    void run();
    void write(const Entry& entry);

    const std::vector<spdlog::sink_ptr> sinks_;
    // For each sink, used by the thread alone: the lines lost in its stretch of failures; none
    // while it writes.
    std::vector<std::optional<std::uint64_t>> linesLost_;
    const std::size_t capacity_;
    std::mutex mutex_;
    // The thread waits on it for entries or its end.
    std::condition_variable queued_;
    // Callers wait on it for room in the queue or for their entry to be written.
    std::condition_variable progressed_;
    std::deque<Entry> entries_;
    std::uint64_t queuedCount_ = 0;
    std::uint64_t writtenCount_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace quorvel::logging_detail
