#pragma once

// Only for adapter tests: they link cpp-httplib.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "Support/EventDeadline.h"

namespace quorvel {

// An HTTP (or, given an httplib::SSLServer, HTTPS) server inside the test process, on 127.0.0.1
// and a free port. Handlers that stall wait for release(), which the destructor calls, so a test
// never hangs on its own server.
class LoopbackHttpServer {
  public:
    explicit LoopbackHttpServer(
        std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server_(std::move(server)) {
        // One request per connection: idle keep-alive connections would hold the server's few
        // threads while other requests wait.
        server_->set_keep_alive_max_count(1);
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_->listen_after_bind(); });
    }
    ~LoopbackHttpServer() {
        release();
        for (int i = 0; i < 2000 && !server_->is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        server_->stop();
        thread_.join();
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    httplib::Server* operator->() { return server_.get(); }
    std::string url(const std::string& path, const std::string& scheme = "http") const {
        return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
    }
    int port() const { return port_; }

    void release() {
        {
            const std::lock_guard lock{mutex_};
            released_ = true;
        }
        changed_.notify_all();
    }
    // Blocks a handler until release() or `limit`; true when released.
    bool stall(std::chrono::milliseconds limit = testing::eventDeadline) {
        std::unique_lock lock{mutex_};
        return changed_.wait_for(lock, limit, [this] { return released_; });
    }

  private:
    std::unique_ptr<httplib::Server> server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
};

}  // namespace quorvel
