/*
 * Runs HTTP requests and file downloads through libcurl on one worker thread and hands the results
 * to a run loop. send() and download() fill a Transfer and let refusalOf() check it; a refusal is
 * posted at once, the rest is queued for run(), which sets each transfer up in begin(), drives it
 * on the multi handle and closes it in finish(). Results leave through deliverData() or
 * deliverDownload() as closures posted to the loop. One mutex guards the queue and the stop flags.
 * stop() has to join the thread before the Worker is destroyed.
 */
#include "Platform/Linux/CurlHttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "Platform/Linux/NetlinkReachabilityWatcher.h"
#include "Utils/FileDescriptor.h"
#include "Utils/FileUtils.h"
#include "Utils/HeldFolder.h"
#include "Utils/LoopbackHost.h"
#include "Utils/OnDemandLibraries.h"
#include "Utils/Result.h"
#include "Utils/SystemError.h"

namespace quorvel {
namespace {

using Clock = std::chrono::steady_clock;

// Runs when a Transfer is destroyed. An easy handle has to leave the multi handle before it is
// cleaned up, so run() removes each one it had added before letting go of its transfer.
struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct SListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using EasyHandle = std::unique_ptr<CURL, EasyDeleter>;
using SList = std::unique_ptr<curl_slist, SListDeleter>;
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

void initialiseCurlOnce() {
    static std::once_flag once;
    // Process-wide and not thread-safe in itself; libcurl stays initialised until exit.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string lowerCased(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Gives one part of a parsed address, or an empty text when curl has no such part. checkURL()
// builds on that: an https address without a host shows up as an empty host and is refused.
std::string curlPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || text == nullptr) {
        return {};
    }
    std::string result(text);
    // curl allocated the text, so curl has to free it; the copy in result is made first.
    curl_free(text);
    return result;
}

// The address as curl itself will use it, checked against the rule: https anywhere, plain http
// to the loopback address only, nothing else.
struct CheckedURL {
    UrlHandle handle;
    bool loopback = false;
};

// The parsed handle travels on inside the result and begin() gives it to curl through
// CURLOPT_CURLU, so the address that was checked is the one used, with no second parse that could
// read it differently. Text without a scheme gives invalidURL; a well-formed address with a scheme
// or host outside the rule gives insecureURL.
Result<CheckedURL, HttpError> checkURL(const std::string& text) {
    UrlHandle handle(curl_url());
    if (!handle) {
        return HttpError{HttpErrorKind::transportFailed, "Out of memory.", std::nullopt};
    }
    // The explicit length 3 keeps the NUL in the searched set. A NUL has to be refused here
    // because c_str() would end there and curl would check only the front of the text.
    // CURLU_NON_SUPPORT_SCHEME lets curl parse schemes it cannot handle, so they reach the scheme
    // test below and are reported as insecureURL instead of invalidURL.
    if (text.find_first_of(std::string_view("\0\r\n", 3)) != std::string::npos ||
        curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) !=
            CURLUE_OK) {
        return HttpError{HttpErrorKind::invalidURL, "The address \"" + text + "\" is not valid.",
                         std::nullopt};
    }
    const std::string scheme = lowerCased(curlPart(handle.get(), CURLUPART_SCHEME));
    const std::string host = curlPart(handle.get(), CURLUPART_HOST);
    if (scheme == "https" && !host.empty()) {
        return CheckedURL{std::move(handle), false};
    }
    // The loopback flag set here is what later makes begin() allow http for the first request and
    // switch proxies off.
    if (scheme == "http" && CurlHttpClient::isLoopbackHost(host)) {
        return CheckedURL{std::move(handle), true};
    }
    return HttpError{HttpErrorKind::insecureURL,
                     "Refused the address \"" + text +
                         "\": only https is allowed (plain http to the loopback address only).",
                     std::nullopt};
}

// Used on header names and values. A line break would start another header line in the request,
// and a NUL would cut the line short, since curl_slist_append() takes a C string.
bool hasLineBreak(const std::string& text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
}

// Maps a curl result to the error kind callers see. The detail is the transfer's error buffer;
// when it is null or empty, curl's general text for the code stands in. The status is kept where a
// reply had already arrived, so a transfer that breaks off after a 200 still carries that 200.
HttpError errorForCode(CURLcode code, const char* detail, std::optional<int> status) {
    std::string description =
        detail != nullptr && *detail != '\0' ? detail : curl_easy_strerror(code);
    switch (code) {
        case CURLE_OPERATION_TIMEDOUT:
            return {HttpErrorKind::timedOut, "The request timed out. (" + description + ")",
                    status};
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
            return {HttpErrorKind::cannotConnect, description, status};
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return {HttpErrorKind::serverTrustFailed, description, status};
        // checkURL() has already settled the scheme of the first address, so this code is read as
        // a redirect to a scheme that CURLOPT_REDIR_PROTOCOLS_STR does not list.
        case CURLE_UNSUPPORTED_PROTOCOL:
            return {HttpErrorKind::insecureURL,
                    "The server redirected to a refused address. (" + description + ")", status};
        case CURLE_URL_MALFORMAT:
            return {HttpErrorKind::invalidURL, description, status};
        // Comes from CURLOPT_MAXFILESIZE_LARGE, when curl itself sees that the reply exceeds the
        // limit. Replies caught by the count in onBody() get their message from finish() instead.
        case CURLE_FILESIZE_EXCEEDED:
            return {HttpErrorKind::responseTooLarge, "The reply is larger than allowed.", status};
        // Reached in two ways: from curl through CURLOPT_FAILONERROR, and from finish() for a
        // download whose status is outside 200 to 299.
        case CURLE_HTTP_RETURNED_ERROR:
            return {HttpErrorKind::responseValidationFailed,
                    "Response status code was unacceptable: " + std::to_string(status.value_or(0)) +
                        ".",
                    status};
        // onProgress() returns non-zero only for a cancelled task, so this code means
        // cancellation.
        case CURLE_ABORTED_BY_CALLBACK:
            return {HttpErrorKind::cancelled, "Cancelled.", status};
        default:
            return {HttpErrorKind::transportFailed, description, status};
    }
}

HttpError cancelledError() {
    return {HttpErrorKind::cancelled, "Cancelled.", std::nullopt};
}

bool isSuccessStatus(long status) {
    return status >= 200 && status < 300;
}

// The file a download is written to until it is complete. Where the system allows, it has no
// name until then (O_TMPFILE): a download broken off in any way, with the process killed or
// ended under it too, leaves nothing behind. Elsewhere it is a hidden file beside the final one,
// removed unless it was moved into place.
class PartialFile {
  public:
    // A file for `fileName` in `folder`; none, with errno set, when it cannot be made.
    static std::shared_ptr<PartialFile> create(const std::filesystem::path& folder,
                                               const std::string& fileName) {
        // Only a file that /proc can name is ever given a name again.
        if (::access("/proc/self/fd", X_OK) == 0) {
            // O_TMPFILE takes the folder, not a file name, and needs write access in the flags.
            // Where the file system does not support it the open fails, the descriptor is invalid
            // and the named variant below is used.
            FileDescriptor nameless(
                openRetrying(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
            if (nameless.valid()) {
                return std::make_shared<PartialFile>(std::move(nameless), std::filesystem::path());
            }
        }
        // The hidden file lies in the destination folder itself because rename() cannot cross file
        // systems. For the name a.zip the pattern ends in .a.zip.XXXXXX; mkostemp() replaces the
        // six X in place, so afterwards pattern holds the real path and can be kept as the name.
        std::string pattern = (folder / ("." + fileName + ".XXXXXX")).string();
        FileDescriptor named(::mkostemp(pattern.data(), O_CLOEXEC));
        if (!named.valid()) {
            return nullptr;
        }
        return std::make_shared<PartialFile>(std::move(named), pattern);
    }

    // `name`: the hidden file's path, or empty for a nameless file.
    PartialFile(FileDescriptor fd, std::filesystem::path name)
        : fd_(std::move(fd)), name_(std::move(name)) {}

    // Not copyable: a copy's destructor would unlink the hidden file while the other object still
    // writes to it.
    PartialFile(const PartialFile&) = delete;
    PartialFile& operator=(const PartialFile&) = delete;
    // An empty name means there is nothing to remove: either the file never had one and vanishes
    // when its descriptor closes, or moveInto() has cleared it after the rename.
    ~PartialFile() {
        if (!name_.empty()) {
            ::unlink(name_.c_str());
        }
    }

    int fd() const { return fd_.get(); }
    // Puts the complete file on the disk; false, with errno set, when it cannot.
    bool sync() const { return ::fsync(fd_.get()) == 0; }

    // Gives the complete file `finalPath` as its name, replacing an older file there; false, with
    // errno set, when it cannot.
    bool moveInto(const std::filesystem::path& finalPath) {
        // linkat() does not replace an existing file but fails with EEXIST, so an older file has
        // to go first. That none was there (ENOENT) is the normal case.
        if (name_.empty()) {
            // The folder is this client's alone (held by this process, or the caller's own):
            // nothing else puts a file at this name meanwhile.
            if (::unlink(finalPath.c_str()) != 0 && errno != ENOENT) {
                return false;
            }
            // The descriptor has to be still open here, as its /proc entry is the only path to a
            // nameless file. That entry is a symbolic link, and AT_SYMLINK_FOLLOW makes linkat()
            // link the file behind it rather than the link itself.
            const std::string self = "/proc/self/fd/" + std::to_string(fd_.get());
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, finalPath.c_str(), AT_SYMLINK_FOLLOW) !=
                0) {
                return false;
            }
            if (!fd_.close()) {
                // The file may have lost data: it is not given to anyone.
                const int error = errno;
                ::unlink(finalPath.c_str());
                // unlink() may have changed errno, while the caller builds its message from the
                // reason the close failed.
                errno = error;
                return false;
            }
            return true;
        }
        // Closing comes first so that a late write error keeps the file from getting its final
        // name. rename() then replaces an older file in one step. On failure name_ stays set and
        // the destructor removes the hidden file.
        if (!fd_.close() || ::rename(name_.c_str(), finalPath.c_str()) != 0) {
            return false;
        }
        // From here on the path belongs to no one in this object; with the name still set the
        // destructor would try to unlink it.
        name_.clear();
        return true;
    }

  private:
    FileDescriptor fd_;
    // The hidden file's path while it has one.
    std::filesystem::path name_;
};

}  // namespace

// One transfer, owned by the worker thread from submission to completion.
struct Transfer {
    // Decides which of the two groups of fields further down is in use, which limit applies and
    // which deliver method ends the transfer.
    enum class Kind { data, download };

    Kind kind = Kind::data;
    // Shared with the caller's HttpTask and with the closures posted to the run loop, which can
    // outlive this object.
    std::shared_ptr<HttpTaskState> state;
    // Declared before the easy handle and so destroyed after it: curl refers to this URL handle
    // through CURLOPT_CURLU.
    CheckedURL url;
    EasyHandle easy;
    // curl does not copy the header list, so it has to stay alive as long as the transfer runs.
    SList headerList;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    Clock::time_point started = Clock::now();
    Clock::time_point lastActivity = Clock::now();
    // The byte counts at the last progress call. onProgress() compares against them to tell real
    // movement from a call that merely repeats the old numbers.
    curl_off_t seenDown = 0;
    curl_off_t seenUp = 0;
    std::uint64_t limit = 0;
    // Body bytes accepted by onBody(); it never exceeds limit.
    std::uint64_t received = 0;
    bool tooLarge = false;
    // Set when writing the download file failed; finish() takes a non-empty text as the sign of
    // that.
    std::string writeError;
    HttpHeaders responseHeaders;

    // Data requests.
    HttpRequest request;
    HttpClient::DataCompletion dataCompletion;
    std::string body;

    // Downloads.
    HttpDownloadRequest downloadRequest;
    std::shared_ptr<const HttpClient::DownloadProgressHandler> progress;
    HttpClient::DownloadCompletion downloadCompletion;
    std::filesystem::path finalPath;
    std::shared_ptr<PartialFile> partial;
    RunLoop* loop = nullptr;
    std::uint64_t lastReportedBytes = 0;
    // Starts at -1 so that the first report, at 0 percent, counts as a change.
    int lastReportedPercent = -1;
};

// Held by shared_ptr so that task states can refer to it weakly. Apart from wakeups, the multi
// handle is used by the thread in run() alone between construction and destruction.
class CurlHttpClient::Worker : public std::enable_shared_from_this<Worker> {
  public:
    Worker(RunLoop& loop, CurlHttpClientSettings settings)
        : loop_(loop),
          settings_(std::move(settings)),
          unavailability_(libcurl().unavailability()),
          missingLibrary_(libcurl().missingLibrary()) {
        // libcurl is loaded on demand, so no curl function may be called before it is known to be
        // available. If it is not, or if curl_multi_init() fails, multi_ stays null;
        // startFailure(), start() and wake() go by that.
        if (!unavailability_) {
            initialiseCurlOnce();
            multi_ = curl_multi_init();
        }
        // A quarter of the stall time, kept between 50 and 1000 ms. A stall time of 2000 ms gives
        // checks every 500 ms, one of 100 ms gives 50 rather than 25, and one of 60000 ms gives
        // 1000.
        pollInterval_ = std::clamp(static_cast<long>(settings_.stallTime.count() / 4), 50L, 1000L);
    }

    ~Worker() {
        if (multi_ != nullptr) {
            curl_multi_cleanup(multi_);
        }
    }

    void start() {
        if (multi_ != nullptr) {
            thread_ = std::thread([this] { run(); });
        }
    }

    // The flag is set before the wakeup, so the woken loop sees it at the top of its next pass and
    // leaves. The lock is released before wake(), which takes the same non-recursive mutex, and
    // before join(), since run() needs the mutex to read the flag.
    void stop() {
        {
            const std::lock_guard lock{mutex_};
            stopping_ = true;
        }
        wake();
        if (thread_.joinable()) {
            thread_.join();
        }
    }

    // May be called from other threads: curl_multi_wakeup() is the one multi function curl allows
    // for that. A wakeup sent while the worker is not polling makes its next poll return at once,
    // so nothing is lost between reading the queue and going to sleep. Once stoppedPolling_ is set
    // no more are sent.
    void wake() {
        const std::lock_guard lock{mutex_};
        if (multi_ != nullptr && !stoppedPolling_) {
            curl_multi_wakeup(multi_);
        }
    }

    std::shared_ptr<HttpTaskState> makeState() {
        // A weak reference, since a task may be kept longer than the client. A strong one would
        // also form a cycle: the worker's queue holds transfers, these hold the state, and the
        // state would hold the worker.
        std::weak_ptr<Worker> weak = weak_from_this();
        return std::make_shared<HttpTaskState>([weak] {
            if (const auto worker = weak.lock()) {
                worker->wake();
            }
        });
    }

    // Why no transfer can start: libcurl cannot be loaded, or its transfers cannot be set up.
    std::optional<HttpError> startFailure() const {
        if (multi_ != nullptr) {
            return std::nullopt;
        }
        return HttpError{HttpErrorKind::clientUnavailable,
                         unavailability_
                             ? "The HTTP client could not start: " + *unavailability_ + "."
                             : std::string("The HTTP client could not start."),
                         std::nullopt, missingLibrary_};
    }

    // Hands the transfer to the worker thread; the caller must not touch it afterwards. The lock
    // ends before wake() because wake() takes it again.
    void submit(std::unique_ptr<Transfer> transfer) {
        if (auto failure = startFailure()) {
            postFailure(std::move(transfer), std::move(*failure));
            return;
        }
        {
            const std::lock_guard lock{mutex_};
            if (!stopping_) {
                pending_.push_back(std::move(transfer));
            }
        }
        wake();
    }

    // The folder downloads go to, ready for one; when it cannot be made, a folder where no
    // download lies.
    std::filesystem::path downloadDirectory() {
        // Stays empty when readyDownloadFolder() reports a problem, so a path is put together from
        // the settings instead. Asking for the folder also creates it if needed.
        std::filesystem::path folder;
        if (readyDownloadFolder(folder)) {
            return settings_.downloadDirectory.empty()
                       ? instanceFoldersIn(systemTemporaryDirectory())
                       : settings_.downloadDirectory;
        }
        return folder;
    }

    void postFailure(std::unique_ptr<Transfer> transfer, HttpError error);

  private:
    void run();
    std::optional<HttpError> begin(Transfer& transfer);
    std::optional<HttpError> prepareDownloadFile(Transfer& transfer);
    std::optional<std::string> readyDownloadFolder(std::filesystem::path& folder);
    void finish(std::unique_ptr<Transfer> transfer, CURLcode code);
    void deliverData(std::unique_ptr<Transfer> transfer, std::optional<HttpError> error);
    void deliverDownload(std::unique_ptr<Transfer> transfer, std::optional<HttpError> error);

    // curl calls these three through plain function pointers, so they are static and get their
    // Transfer back through the context pointer set in begin(). They run on the worker thread,
    // inside curl_multi_perform().
    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* context);
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* context);
    static int onProgress(void* context, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t);

    RunLoop& loop_;
    const CurlHttpClientSettings settings_;
    const std::optional<std::string> unavailability_;
    const std::optional<std::string> missingLibrary_;
    CURLM* multi_ = nullptr;
    std::thread thread_;
    // Guards pending_, stopping_ and stoppedPolling_. multi_ needs no guard for its value, which
    // is fixed once the constructor is done.
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> pending_;
    bool stopping_ = false;
    bool stoppedPolling_ = false;
    long pollInterval_ = 1000;  // ms; short enough to notice a stall in time
    // curl_multi_poll takes an int of milliseconds: about 24 days, woken early by every change.
    static constexpr long idleWait = std::numeric_limits<int>::max();
    // The default download folder, made on first use; the worker thread and the callers of
    // downloadDirectory() share it.
    std::mutex folderMutex_;
    std::optional<HeldFolder> heldFolder_;
};

// One pass takes in new transfers, drops cancelled ones, lets curl work, finishes what is done,
// ends stalled ones and then sleeps. Transfers in active are the ones attached to the multi
// handle, and each is removed from it before it is given up.
void CurlHttpClient::Worker::run() {
    std::vector<std::unique_ptr<Transfer>> active;
    while (true) {
        std::vector<std::unique_ptr<Transfer>> incoming;
        {
            const std::lock_guard lock{mutex_};
            if (stopping_) {
                // Set under the same lock that wake() takes, so no wakeup can be sent after the
                // loop has been left.
                stoppedPolling_ = true;
                break;
            }
            // Swapping empties the queue in one short step, so that file creation and curl setup
            // in begin() do not hold up threads that are submitting.
            incoming.swap(pending_);
        }
        for (auto& transfer : incoming) {
            if (transfer->state->isCancelled()) {
                postFailure(std::move(transfer), cancelledError());
            } else if (auto failure = begin(*transfer)) {
                postFailure(std::move(transfer), std::move(*failure));
            } else if (curl_multi_add_handle(multi_, transfer->easy.get()) == CURLM_OK) {
                active.push_back(std::move(transfer));
            } else {
                postFailure(std::move(transfer),
                            {HttpErrorKind::transportFailed, "Cannot start the transfer.", {}});
            }
        }
        for (auto it = active.begin(); it != active.end();) {
            // Catches a cancellation right after the wakeup it causes. One that arrives while curl
            // is working is caught by onProgress() instead, and both end as the same kind of
            // error.
            if ((*it)->state->isCancelled()) {
                curl_multi_remove_handle(multi_, (*it)->easy.get());
                postFailure(std::move(*it), cancelledError());
                it = active.erase(it);
            } else {
                ++it;
            }
        }
        int running = 0;
        curl_multi_perform(multi_, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            if (message->msg != CURLMSG_DONE) {
                continue;
            }
            const auto found = std::find_if(
                active.begin(), active.end(),
                [&](const auto& transfer) { return transfer->easy.get() == message->easy_handle; });
            // The result is copied out first because the message is no longer valid once its
            // handle has been removed from the multi handle.
            const CURLcode code = message->data.result;
            curl_multi_remove_handle(multi_, message->easy_handle);
            if (found != active.end()) {
                // Moved out before the erase, which would otherwise destroy the transfer together
                // with its slot.
                auto transfer = std::move(*found);
                active.erase(found);
                finish(std::move(transfer), code);
            }
        }
        const auto now = Clock::now();
        for (auto it = active.begin(); it != active.end();) {
            // Silence is counted from begin() or from the last change in either byte count, so a
            // connection attempt that moves no bytes falls under it too. This runs after
            // curl_multi_perform(), so data that has just arrived is already taken into account.
            if (now - (*it)->lastActivity > settings_.stallTime) {
                curl_multi_remove_handle(multi_, (*it)->easy.get());
                postFailure(std::move(*it),
                            {HttpErrorKind::timedOut,
                             "The request timed out: no data for " +
                                 std::to_string(settings_.stallTime.count()) + " ms.",
                             std::nullopt});
                it = active.erase(it);
            } else {
                ++it;
            }
        }
        // With nothing to transfer the worker sleeps until a submission, a cancellation or the
        // shutdown wakes it (curl_multi_wakeup); only running transfers need the stall checks.
        long wait = active.empty() ? idleWait : pollInterval_;
        long curlTimeout = -1;
        // curl may need to act sooner than the next stall check, for instance for a retry timer:
        // with an interval of 1000 ms and a curl timeout of 120 the worker sleeps at most 120 ms.
        // A value of -1 means curl has no timer set.
        if (curl_multi_timeout(multi_, &curlTimeout) == CURLM_OK && curlTimeout >= 0) {
            wait = std::min(wait, curlTimeout);
        }
        curl_multi_poll(multi_, nullptr, 0, static_cast<int>(wait), nullptr);
    }
    for (auto& transfer : active) {
        curl_multi_remove_handle(multi_, transfer->easy.get());
    }
    // Dropping the transfers removes their partial files; their completions are not delivered.
}

// Creates the download file and the easy handle but does not start anything; run() does so by
// adding the handle. If the file cannot be made, easy stays null, and the deliver methods then
// leave out status and duration.
std::optional<HttpError> CurlHttpClient::Worker::begin(Transfer& transfer) {
    const bool isDownload = transfer.kind == Transfer::Kind::download;
    if (isDownload) {
        if (auto failure = prepareDownloadFile(transfer)) {
            return failure;
        }
    }
    transfer.easy.reset(curl_easy_init());
    CURL* easy = transfer.easy.get();
    if (easy == nullptr) {
        return HttpError{HttpErrorKind::transportFailed, "Cannot start the transfer.", {}};
    }
    transfer.loop = &loop_;
    transfer.lastActivity = Clock::now();
    transfer.limit = isDownload ? settings_.maxDownloadBytes : settings_.maxResponseBytes;
    // Restarted here so that the reported duration leaves out the time in the queue and the making
    // of the file.
    transfer.started = Clock::now();

    // curl keeps this address and those of the error buffer and callback contexts. They stay valid
    // because the Transfer lives on the heap and only the unique_ptr to it is moved around.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
    curl_easy_setopt(easy, CURLOPT_CURLU, transfer.url.handle.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorBuffer);
    // Keeps curl from using signals for timeouts, which would not work reliably in a process with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, transfer.url.loopback ? "http,https" : "https");
    // Stricter than the line above on purpose of the rule: a request that began with http to the
    // loopback address can be redirected to https only.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, settings_.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Left unset, curl uses its default certificate authorities.
    if (!settings_.certificateAuthorities.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, settings_.certificateAuthorities.c_str());
    }
    if (transfer.url.loopback) {
        // Plain text to the loopback address must never travel through a proxy.
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
        curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    }
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(settings_.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, settings_.stallBytesPerSecond);
    // curl averages the speed over several seconds; the worker also watches for silence itself.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME,
                     std::max(1L, static_cast<long>((settings_.stallTime.count() + 999) / 1000)));
    // Lets curl refuse a reply whose announced size is too large before its body arrives. The
    // count in onBody() covers replies that announce no size.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.limit));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Quorvel/" QUORVEL_VERSION);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Worker::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Worker::onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    // Without this curl never calls onProgress(), and then lastActivity would stand still and
    // every longer transfer would be ended as stalled.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);

    const HttpHeaders& headers =
        isDownload ? transfer.downloadRequest.headers : transfer.request.headers;
    // Without this curl would wait for a "100 Continue" before sending larger bodies.
    transfer.headerList.reset(curl_slist_append(nullptr, "Expect:"));
    for (const auto& [name, value] : headers) {
        std::string line = name;
        line += ": ";
        line += value;
        // Appending to an existing list returns the same head pointer. The old ownership is
        // released first, because reset() with that same pointer would free the list just stored.
        if (curl_slist* list = curl_slist_append(transfer.headerList.get(), line.c_str())) {
            (void)transfer.headerList.release();
            transfer.headerList.reset(list);
        }
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer.headerList.get());

    if (isDownload) {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        // Ends a download at a status of 400 or above without passing the error page to onBody(),
        // so it is not written to the file. Data requests leave this off: their callers get the
        // status and the body of such replies.
        curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    } else if (transfer.request.method == "GET") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
        // Every method other than GET is sent as a POST with the body, and CURLOPT_CUSTOMREQUEST
        // then only changes the verb, for example to PUT. The size is given explicitly because a
        // body may contain NUL bytes.
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(transfer.request.body.size()));
        // curl does not copy these bytes, so request.body must stay unchanged until the handle is
        // out of the multi handle; deliverData() moves the request away only after that.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.request.body.data());
        if (transfer.request.method != "POST") {
            curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, transfer.request.method.c_str());
        }
    }
    // A timeout of 0 means no limit on the whole request. Downloads have none either; they end
    // through the connect and stall limits.
    if (!isDownload && transfer.request.timeout.count() > 0) {
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                         static_cast<long>(transfer.request.timeout.count()));
    }
    return std::nullopt;
}

std::optional<HttpError> CurlHttpClient::Worker::prepareDownloadFile(Transfer& transfer) {
    std::filesystem::path folder;
    if (auto problem = readyDownloadFolder(folder)) {
        return HttpError{HttpErrorKind::invalidDestination, std::move(*problem), std::nullopt};
    }
    // download() has already made sure that fileName is a plain file name, so the joined path
    // stays inside the folder.
    transfer.finalPath = folder / transfer.downloadRequest.fileName;
    transfer.partial = PartialFile::create(folder, transfer.downloadRequest.fileName);
    if (!transfer.partial) {
        return HttpError{HttpErrorKind::fileWriteFailed,
                         "Cannot create the download file: " + systemErrorText(errno),
                         std::nullopt};
    }
    return std::nullopt;
}

// Checked for every download: a folder removed meanwhile is made again.
std::optional<std::string> CurlHttpClient::Worker::readyDownloadFolder(
    std::filesystem::path& folder) {
    // Returns the problem as text, or nothing with the path in folder. A configured folder is used
    // as it is; otherwise one held folder serves all downloads of this worker.
    const std::filesystem::path& own = settings_.downloadDirectory;
    if (!own.empty()) {
        if (own.has_parent_path()) {
            // The error is ignored because a missing parent makes the next step fail, and that
            // step reports it.
            std::error_code ignored;
            std::filesystem::create_directories(own.parent_path(), ignored);
        }
        if (auto problem = FileUtils::ensurePrivateDirectory(own.string())) {
            return problem;
        }
        folder = own;
        return std::nullopt;
    }
    // Held through the check and the making, so that the worker thread and a caller of
    // downloadDirectory() cannot both make a folder.
    const std::lock_guard lock{folderMutex_};
    if (!heldFolder_ || heldFolder_->isGone()) {
        Result<HeldFolder> made =
            HeldFolder::make(instanceFoldersIn(systemTemporaryDirectory()), downloadsFolderPrefix);
        if (!made) {
            return "Cannot make the download folder: " + made.error().text();
        }
        heldFolder_ = std::move(*made);
    }
    folder = heldFolder_->path();
    return std::nullopt;
}

// Returning fewer bytes than were offered makes curl end the transfer with a write error. The real
// reason is left in tooLarge or writeError, where finish() looks before it considers curl's code.
std::size_t CurlHttpClient::Worker::onBody(char* data, std::size_t size, std::size_t count,
                                           void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    const std::size_t length = size * count;
    // Written as a subtraction so that the sum cannot overflow; the first test keeps limit -
    // length from wrapping below zero. With a limit of 100 and 90 received, 10 more bytes pass (90
    // > 90 is false) and 20 are refused (90 > 80).
    if (length > transfer.limit || transfer.received > transfer.limit - length) {
        transfer.tooLarge = true;
        return 0;
    }
    transfer.received += length;
    if (transfer.kind == Transfer::Kind::data) {
        transfer.body.append(data, length);
        return length;
    }
    if (!writeAll(transfer.partial->fd(), data, length)) {
        transfer.writeError = systemErrorText(errno);
        return 0;
    }
    return length;
}

// Called once per header line, line end included. A name and its value are split at the first
// colon, so a value may contain further colons. The blank line that ends the headers has no colon
// and is passed over.
std::size_t CurlHttpClient::Worker::onHeader(char* data, std::size_t size, std::size_t count,
                                             void* context) {
    auto& transfer = *static_cast<Transfer*>(context);
    const std::size_t length = size * count;
    std::string_view line(data, length);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.remove_suffix(1);
    }
    if (line.starts_with("HTTP/")) {
        // A new status line: the headers of an earlier (redirect) reply no longer apply.
        transfer.responseHeaders.clear();
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        auto value = line.substr(colon + 1);
        while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) {
            value.remove_prefix(1);
        }
        // Bounds the memory a server can claim: from the 201st header on, lines are dropped, but
        // the transfer goes on.
        if (transfer.responseHeaders.size() < 200) {
            transfer.responseHeaders.emplace_back(std::string(line.substr(0, colon)),
                                                  std::string(value));
        }
    }
    // The full length is returned even for skipped lines, since any other number would make curl
    // end the transfer.
    return length;
}

// Called by curl repeatedly, also when nothing has moved. It does three jobs in turn: ending a
// cancelled transfer, noting activity for the stall check in run(), and reporting download
// progress.
int CurlHttpClient::Worker::onProgress(void* context, curl_off_t total, curl_off_t now, curl_off_t,
                                       curl_off_t uploaded) {
    auto& transfer = *static_cast<Transfer*>(context);
    if (transfer.state->isCancelled()) {
        return 1;  // ends the transfer at once with CURLE_ABORTED_BY_CALLBACK
    }
    // Uploaded bytes count as well, so a request that is still sending a large body is not taken
    // for stalled.
    if (now != transfer.seenDown || uploaded != transfer.seenUp) {
        transfer.seenDown = now;
        transfer.seenUp = uploaded;
        transfer.lastActivity = Clock::now();
    }
    if (transfer.kind != Transfer::Kind::download || !transfer.progress || now <= 0 ||
        transfer.loop == nullptr) {
        return 0;
    }
    HttpDownloadProgress progress;
    progress.receivedBytes = static_cast<std::uint64_t>(now);
    if (total > 0) {
        progress.expectedBytes = static_cast<std::uint64_t>(total);
    }
    // One report per whole percent, or per 256 KiB when the size is unknown, so that a fast
    // transfer does not flood the run loop.
    if (progress.expectedBytes) {
        // Whole percent, rounded down: 5 of 1000 bytes is 0, 10 of 1000 is 1. Equal values are
        // skipped, which allows about a hundred reports for one reply.
        const int percent =
            static_cast<int>(progress.receivedBytes * 100 / *progress.expectedBytes);
        if (percent == transfer.lastReportedPercent) {
            return 0;
        }
        transfer.lastReportedPercent = percent;
    } else if (progress.receivedBytes - transfer.lastReportedBytes < (256u << 10) &&
               transfer.lastReportedBytes != 0) {
        return 0;
    }
    transfer.lastReportedBytes = progress.receivedBytes;
    // The closure takes shares of the state and the handler rather than the Transfer, which may be
    // gone when it runs. The flags are read again on the loop so that a report still waiting there
    // is dropped after a cancellation or the completion.
    transfer.loop->post([state = transfer.state, handler = transfer.progress, progress] {
        if (!state->isCancelled() && !state->isFinished()) {
            (*handler)(progress);
        }
    });
    return 0;
}

// Runs on the worker thread for transfers that fail in run(), and on the calling thread for
// refused requests. Both take the same way through the run loop as a successful result.
void CurlHttpClient::Worker::postFailure(std::unique_ptr<Transfer> transfer, HttpError error) {
    if (transfer->kind == Transfer::Kind::data) {
        deliverData(std::move(transfer), std::move(error));
    } else {
        deliverDownload(std::move(transfer), std::move(error));
    }
}

void CurlHttpClient::Worker::finish(std::unique_ptr<Transfer> transfer, CURLcode code) {
    long status = 0;
    curl_easy_getinfo(transfer->easy.get(), CURLINFO_RESPONSE_CODE, &status);
    const std::optional<int> statusCode =
        status > 0 ? std::optional<int>(static_cast<int>(status)) : std::nullopt;
    std::optional<HttpError> error;
    // The order matters: in these first two cases curl reports only a general write error, so the
    // recorded reason has to be looked at before the code.
    if (transfer->tooLarge) {
        error = HttpError{
            HttpErrorKind::responseTooLarge,
            "The reply is larger than the limit of " + std::to_string(transfer->limit) + " bytes.",
            statusCode};
    } else if (!transfer->writeError.empty()) {
        error = HttpError{HttpErrorKind::fileWriteFailed,
                          "Cannot write the downloaded file: " + transfer->writeError, statusCode};
    } else if (code != CURLE_OK) {
        error = errorForCode(code, transfer->errorBuffer, statusCode);
    } else if (transfer->kind == Transfer::Kind::download && !isSuccessStatus(status)) {
        error = errorForCode(CURLE_HTTP_RETURNED_ERROR, nullptr, statusCode);
    }
    // Done here so that the wait for the disk falls on the worker thread and not on the run loop.
    // A failure turns the finished download into an error before deliverDownload() sees it.
    if (transfer->kind == Transfer::Kind::download && !error && !transfer->partial->sync()) {
        error = HttpError{
            HttpErrorKind::fileWriteFailed,
            std::string("Cannot write the downloaded file: ") + systemErrorText(errno), statusCode};
    }
    if (transfer->kind == Transfer::Kind::data) {
        deliverData(std::move(transfer), std::move(error));
    } else {
        deliverDownload(std::move(transfer), std::move(error));
    }
}

// Reads what it needs from the easy handle while the Transfer still owns it, then moves the rest
// into the closure. The response part is filled whenever a status has arrived, with an error too,
// so a reply broken off halfway comes with the body received so far.
void CurlHttpClient::Worker::deliverData(std::unique_ptr<Transfer> transfer,
                                         std::optional<HttpError> error) {
    HttpDataResponse response;
    if (transfer->easy) {
        long status = 0;
        curl_easy_getinfo(transfer->easy.get(), CURLINFO_RESPONSE_CODE, &status);
        if (status > 0) {
            HttpResponseHead head;
            head.statusCode = static_cast<int>(status);
            char* effective = nullptr;
            if (curl_easy_getinfo(transfer->easy.get(), CURLINFO_EFFECTIVE_URL, &effective) ==
                    CURLE_OK &&
                effective != nullptr) {
                head.url = effective;
            }
            head.headers = std::move(transfer->responseHeaders);
            response.response = std::move(head);
            response.data = std::move(transfer->body);
        }
        response.duration = Clock::now() - transfer->started;
    }
    response.request = std::move(transfer->request);
    response.error = std::move(error);
    loop_.post([state = transfer->state, completion = std::move(transfer->dataCompletion),
                response = std::move(response)]() mutable {
        state->markFinished();
        // The task may have been cancelled between the end of the transfer and this moment.
        // Cancellation then wins over the result, even a successful one.
        if (state->isCancelled()) {
            response.error = cancelledError();
        }
        if (completion) {
            completion(std::move(response));
        }
    });
}

// Works like deliverData(), with the file on top: it travels in the closure without its final name
// and gets that name on the run loop, after the last check for cancellation. A cancelled download
// therefore never appears at finalPath.
void CurlHttpClient::Worker::deliverDownload(std::unique_ptr<Transfer> transfer,
                                             std::optional<HttpError> error) {
    HttpDownloadResponse response;
    response.url = transfer->downloadRequest.url;
    response.receivedBytes = transfer->received;
    if (transfer->easy) {
        long status = 0;
        curl_easy_getinfo(transfer->easy.get(), CURLINFO_RESPONSE_CODE, &status);
        if (status > 0) {
            response.statusCode = static_cast<int>(status);
        }
        response.duration = Clock::now() - transfer->started;
    }
    response.error = std::move(error);
    // Only a complete file travels on; a failed one is gone before its completion can run.
    std::shared_ptr<PartialFile> partial = std::move(transfer->partial);
    if (response.error) {
        partial.reset();
    }
    loop_.post([state = transfer->state, completion = std::move(transfer->downloadCompletion),
                partial = std::move(partial), finalPath = transfer->finalPath,
                response = std::move(response)]() mutable {
        state->markFinished();
        if (state->isCancelled()) {
            response.error = cancelledError();
        } else if (!response.error && partial) {
            if (partial->moveInto(finalPath)) {
                response.file = finalPath;
            } else {
                response.error = HttpError{
                    HttpErrorKind::fileWriteFailed,
                    "Cannot move the downloaded file into place: " + systemErrorText(errno),
                    response.statusCode};
            }
        }
        // Lets go of the file before the completion runs, so that after a cancellation or a failed
        // move the partial file is already removed when the caller hears of it.
        partial.reset();
        if (completion) {
            completion(std::move(response));
        }
    });
}

CurlHttpClient::CurlHttpClient(RunLoop& loop, CurlHttpClientSettings settings)
    : loop_(loop), settings_(std::move(settings)) {}

// Waits for the worker thread to end, so nothing uses loop_ from that thread afterwards. Without a
// first request there is no worker and nothing to stop.
CurlHttpClient::~CurlHttpClient() {
    if (worker_) {
        worker_->stop();
    }
}

// Threads that come here at the same time get the same worker: one makes it while the others wait
// in call_once.
CurlHttpClient::Worker& CurlHttpClient::worker() const {
    // libcurl and the TLS library it initialises start with the first request, not with the
    // application: most runs never make one before the window shows, many never at all.
    std::call_once(workerStarted_, [this] {
        worker_ = std::make_shared<Worker>(loop_, settings_);
        worker_->start();
    });
    return *worker_;
}

namespace {

// The first reason a request may not go out: a client that could not start, its address, then
// `ownRefusal` (its kind's own check), then a header with a line break. None when it may go, with
// the checked address in `url`.
std::optional<HttpError> refusalOf(const CurlHttpClient::Worker& worker, const std::string& address,
                                   const HttpHeaders& headers, std::optional<HttpError> ownRefusal,
                                   CheckedURL& url) {
    // Has to come first, because checkURL() already calls libcurl, which may not be loaded.
    if (auto failure = worker.startFailure()) {
        return failure;
    }
    Result<CheckedURL, HttpError> checked = checkURL(address);
    if (!checked) {
        return std::move(checked).error();
    }
    if (ownRefusal) {
        return ownRefusal;
    }
    if (std::any_of(headers.begin(), headers.end(), [](const auto& header) {
            return hasLineBreak(header.first) || hasLineBreak(header.second);
        })) {
        return HttpError{HttpErrorKind::encodingFailed, "A header holds a line break.", {}};
    }
    // The address is handed over only once all checks have passed; a refused transfer keeps an
    // empty URL handle, which is never used.
    url = std::move(*checked);
    return std::nullopt;
}

void submitUnlessRefused(CurlHttpClient::Worker& worker, std::unique_ptr<Transfer> transfer,
                         std::optional<HttpError> refusal) {
    if (refusal) {
        worker.postFailure(std::move(transfer), std::move(*refusal));
    } else {
        worker.submit(std::move(transfer));
    }
}

}  // namespace

HttpTask CurlHttpClient::send(HttpRequest request, DataCompletion completion) {
    auto transfer = std::make_unique<Transfer>();
    transfer->kind = Transfer::Kind::data;
    transfer->state = worker().makeState();
    // Made before the transfer is moved away, and returned even for a refused request, whose error
    // arrives through the completion.
    HttpTask task(transfer->state);
    transfer->dataCompletion = std::move(completion);
    // Checked before the request is moved into the transfer in the next step, since the address
    // and headers are read from it here.
    auto refusal = refusalOf(worker(), request.url, request.headers, std::nullopt, transfer->url);
    transfer->request = std::move(request);
    submitUnlessRefused(worker(), std::move(transfer), std::move(refusal));
    return task;
}

HttpTask CurlHttpClient::download(HttpDownloadRequest request, DownloadProgressHandler progress,
                                  DownloadCompletion completion) {
    auto transfer = std::make_unique<Transfer>();
    transfer->kind = Transfer::Kind::download;
    transfer->state = worker().makeState();
    HttpTask task(transfer->state);
    // An empty handler leaves progress null, and onProgress() then skips reporting altogether.
    if (progress) {
        transfer->progress = std::make_shared<const DownloadProgressHandler>(std::move(progress));
    }
    transfer->downloadCompletion = std::move(completion);
    std::optional<HttpError> badName;
    // The name is tested here but reported only if the address is in order, as refusalOf() looks
    // at the address first.
    if (!isPlainFileName(request.fileName)) {
        badName = HttpError{HttpErrorKind::invalidDestination,
                            "\"" + request.fileName + "\" is not a plain file name.", std::nullopt};
    }
    auto refusal =
        refusalOf(worker(), request.url, request.headers, std::move(badName), transfer->url);
    transfer->downloadRequest = std::move(request);
    submitUnlessRefused(worker(), std::move(transfer), std::move(refusal));
    return task;
}

// Creates the worker, and with it the thread, if no request has been made yet.
std::filesystem::path CurlHttpClient::downloadDirectory() const {
    return worker().downloadDirectory();
}

NetworkReachability CurlHttpClient::reachability() const {
    return currentNetworkReachability();
}

bool CurlHttpClient::isLoopbackHost(std::string_view host) {
    // The qualified name picks the free function; unqualified, the call would find this method
    // again and recurse without end.
    return quorvel::isLoopbackHost(host);
}

}  // namespace quorvel
