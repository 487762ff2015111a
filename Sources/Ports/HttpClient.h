#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvel {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

// Why a transfer failed. The adapters and the server client share one set of kinds so that
// the text shown for a failure depends on the kind alone.
enum class HttpErrorKind {
    invalidURL,                // the address does not parse
    insecureURL,               // not https, and not plain http to the loopback address
    encodingFailed,            // the request body could not be encoded
    cannotConnect,             // name resolution or connection failed
    timedOut,                  // no progress within the connect or transfer time-outs
    serverTrustFailed,         // the server's certificate or host name did not verify
    transportFailed,           // any other failure of the transfer itself
    responseValidationFailed,  // the server answered with a status that is not accepted
    responseTooLarge,          // the reply or the file exceeds the client's size cap
    fileWriteFailed,           // the downloaded file could not be written or moved in place
    invalidDestination,        // the download's file name or folder is not acceptable
    clientUnavailable,         // no HTTP client is installed or it is shutting down
    cancelled,                 // the caller cancelled the transfer
};

struct HttpError {
    HttpErrorKind kind = HttpErrorKind::transportFailed;
    // Human-readable detail of the failure (the underlying library's text where there is one).
    std::string description;
    // The HTTP status, when the failure came after a status line.
    std::optional<int> statusCode;
    // With clientUnavailable: the library this system lacks, without which no client can start.
    std::optional<std::string> missingLibrary = std::nullopt;
};

// Shared between a task handle and the adapter that runs the transfer.
class HttpTaskState {
  public:
    explicit HttpTaskState(std::function<void()> onCancel = {}) : onCancel_(std::move(onCancel)) {}

    // Thread-safe and idempotent. The adapter decides at delivery time, on its run loop,
    // whether a transfer was cancelled, so a cancel that reaches it before the completion
    // runs always wins.
    void cancel() {
        if (!cancelled_.exchange(true) && onCancel_) {
            onCancel_();
        }
    }
    bool isCancelled() const { return cancelled_.load(); }
    bool isFinished() const { return finished_.load(); }
    void markFinished() { finished_.store(true); }

  private:
    std::atomic<bool> cancelled_{false};
    std::atomic<bool> finished_{false};
    const std::function<void()> onCancel_;
};

// Refers to one started transfer, so that its starter can cancel it. Copies refer to the same
// transfer; dropping every handle does not cancel it.
class HttpTask {
  public:
    explicit HttpTask(std::shared_ptr<HttpTaskState> state) : state_(std::move(state)) {}

    void cancel() const { state_->cancel(); }
    bool isCancelled() const { return state_->isCancelled(); }
    // True once the completion was delivered (or dropped because of a cancel).
    bool isFinished() const { return state_->isFinished(); }
    bool operator==(const HttpTask& other) const { return state_ == other.state_; }

  private:
    std::shared_ptr<HttpTaskState> state_;
};

struct HttpRequest {
    std::string method = "POST";  // "GET" or "POST"
    std::string url;
    HttpHeaders headers;
    std::string body;
    // Limit for the whole exchange; the adapter's connect and stall time-outs apply as well.
    std::chrono::milliseconds timeout{std::chrono::seconds(30)};
};

// The status line and headers of a reply.
struct HttpResponseHead {
    int statusCode = 0;
    std::string url;  // the address that answered, after redirects
    HttpHeaders headers;
};

// Everything known about one finished data request.
struct HttpDataResponse {
    HttpRequest request;
    std::optional<HttpResponseHead> response;  // none when no reply was received
    std::optional<std::string> data;           // the body bytes received; none without a reply
    std::chrono::duration<double> duration{};  // time from start to the last byte
    std::optional<HttpError> error;
};

struct HttpDownloadRequest {
    std::string url;
    // The plain file name (no folder) the file gets inside the client's download folder.
    std::string fileName;
    HttpHeaders headers;
};

struct HttpDownloadProgress {
    std::uint64_t receivedBytes = 0;
    std::optional<std::uint64_t> expectedBytes;  // none when the server did not say
};

struct HttpDownloadResponse {
    std::string url;
    std::optional<int> statusCode;
    // The complete file, present only on success. A failed or cancelled download leaves none.
    std::optional<std::filesystem::path> file;
    std::uint64_t receivedBytes = 0;
    std::chrono::duration<double> duration{};
    std::optional<HttpError> error;
};

enum class NetworkReachability { unknown, notReachable, reachable };

// The HTTP client port. Transfers run off the main thread; every progress report and every
// completion is posted to the client's run loop (the main run loop in the application), in
// order, exactly once per transfer. A cancelled transfer completes with `cancelled`. Only https
// with certificate checks is used; plain http is accepted for the loopback address only, and
// any other address is refused with `insecureURL` before anything is sent.
class HttpClient {
  public:
    using DataCompletion = std::function<void(HttpDataResponse)>;
    using DownloadProgressHandler = std::function<void(const HttpDownloadProgress&)>;
    using DownloadCompletion = std::function<void(HttpDownloadResponse)>;

    HttpClient() = default;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    virtual ~HttpClient() = default;

    // Sends one request and collects the reply's body in memory (up to the client's cap).
    virtual HttpTask send(HttpRequest request, DataCompletion completion) = 0;
    // Fetches `request.url` with GET into the download folder. The bytes go to a temporary
    // file that is renamed to `request.fileName` (replacing an older file) only when the
    // transfer is complete and its status is 2xx.
    virtual HttpTask download(HttpDownloadRequest request, DownloadProgressHandler progress,
                              DownloadCompletion completion) = 0;
    // The private (0700) folder that downloads are written to.
    virtual std::filesystem::path downloadDirectory() const = 0;
    virtual NetworkReachability reachability() const = 0;
};

// The process's HTTP client, installed once by main (or by a test fixture).
HttpClient& httpClient();
void setHttpClient(HttpClient* client);
bool hasHttpClient();

// A plain file name that stays inside its folder: not empty, no "/", no NUL, not starting with
// "." (which also rules out "." and ".."), at most 255 bytes.
bool isPlainFileName(std::string_view name);

}  // namespace quorvel
