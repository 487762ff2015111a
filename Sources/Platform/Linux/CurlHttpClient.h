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
    // Empty: a private folder under the system's temporary directory.
    std::filesystem::path downloadDirectory;
    // PEM certificates to trust instead of the system's (tests serve https with their own);
    // empty: the system's certificate store.
    std::filesystem::path certificateAuthorities;
};

// The HTTP client over libcurl. One worker thread runs every transfer (curl multi) and posts
// progress and completions to `loop`, which must outlive the client. Destroying the client
// stops the worker, drops the transfers still running and their completions, and removes
// their partial files.
class CurlHttpClient final : public HttpClient {
  public:
    explicit CurlHttpClient(RunLoop& loop, CurlHttpClientSettings settings = {});
    ~CurlHttpClient() override;

    HttpTask send(HttpRequest request, DataCompletion completion) override;
    HttpTask download(HttpDownloadRequest request, DownloadProgressHandler progress,
                      DownloadCompletion completion) override;
    std::filesystem::path downloadDirectory() const override;
    NetworkReachability reachability() const override;

    // Removes everything in the download folder, and gives how many entries went: for the one
    // process that downloads there (the application runs once per desktop session), whatever it
    // finds there as it starts is what an earlier run left, one killed or ended during a download
    // or an update. Nothing is touched unless the folder and the folders it lies in are real
    // folders of this user's; no link is followed.
    int removeLeftoverDownloads() const;

    // <temporary directory>/quorvel-<uid>/downloads
    static std::filesystem::path defaultDownloadDirectory();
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
