#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string_view>

#include "Ports/HttpClient.h"
#include "Ports/RunLoop.h"

namespace quorvel {

struct CurlHttpClientSettings {
    std::chrono::milliseconds connectTimeout{std::chrono::seconds(15)};
    // A transfer that moves no byte for `stallTime` is given up, and so is one that averages
    // fewer than `stallBytesPerSecond` over that time.
    std::chrono::milliseconds stallTime{std::chrono::seconds(30)};
    long stallBytesPerSecond = 1;
    // Caps on what a reply body (kept in memory) and a downloaded file may hold.
    std::uint64_t maxResponseBytes = 4u << 20;
    std::uint64_t maxDownloadBytes = 64u << 20;
    long maxRedirects = 5;
    // Where downloads go, made private when missing. Empty: a folder of the client's own that
    // this process holds (downloads-XXXXXX in the instances' folder of the system's temporary
    // directory), so that another instance's start leaves its downloads alone, and that goes
    // with the client.
    std::filesystem::path downloadDirectory;
    // PEM certificates to trust instead of the system's (tests serve https with their own);
    // empty: the system's certificate store.
    std::filesystem::path certificateAuthorities;
};

// The HTTP client over libcurl. One worker thread runs every transfer (curl multi) and posts
// progress and completions to `loop`, which must outlive the client. Destroying the client
// stops the worker, drops the transfers still running and their completions, and removes
// their partial files (and its own download folder, with what is left in it).
class CurlHttpClient final : public HttpClient {
  public:
    explicit CurlHttpClient(RunLoop& loop, CurlHttpClientSettings settings = {});
    ~CurlHttpClient() override;

    HttpTask send(HttpRequest request, DataCompletion completion) override;
    HttpTask download(HttpDownloadRequest request, DownloadProgressHandler progress,
                      DownloadCompletion completion) override;
    std::filesystem::path downloadDirectory() const override;
    NetworkReachability reachability() const override;

    // 127.0.0.0/8, ::1 (in brackets or not) and "localhost".
    static bool isLoopbackHost(std::string_view host);

    class Worker;

  private:
    // The worker, started on first use.
    Worker& worker() const;

    RunLoop& loop_;
    const CurlHttpClientSettings settings_;
    mutable std::once_flag workerStarted_;
    mutable std::shared_ptr<Worker> worker_;
};

}  // namespace quorvel
