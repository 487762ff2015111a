/*
 * Plays the network for code that uses an HttpClient. send() and download() only record the
 * request with its callbacks and a state shared with the returned task; nothing is answered until
 * the test names the request by its index. The answering methods build a response and post it to
 * the run loop, so callbacks run from the loop and not inside the test's call. Whether a request
 * was cancelled is checked at delivery, so a cancel made after the answer but before the loop runs
 * still counts.
 */
#include "Support/FakeHttpClient.h"

#include <fstream>

namespace quorvel {

FakeHttpClient::FakeHttpClient(RunLoop& loop, std::filesystem::path downloadDirectory)
    : loop_(loop), downloadDirectory_(std::move(downloadDirectory)) {
    // Uses the member, since the parameter of nearly the same name has been moved from.
    std::filesystem::create_directories(downloadDirectory_);
}

HttpTask FakeHttpClient::send(HttpRequest request, DataCompletion completion) {
    auto state = std::make_shared<HttpTaskState>();
    // Entries are never removed, so an index is the order of sending, from 0, and stays valid
    // after the answer. An index not yet sent makes at() throw.
    requests_.push_back({std::move(request), std::move(completion), state});
    return HttpTask(state);
}

HttpTask FakeHttpClient::download(HttpDownloadRequest request, DownloadProgressHandler progress,
                                  DownloadCompletion completion) {
    auto state = std::make_shared<HttpTaskState>();
    downloads_.push_back({std::move(request), std::move(progress), std::move(completion), state});
    return HttpTask(state);
}

void FakeHttpClient::respond(std::size_t index, int status, std::string body, double seconds) {
    HttpDataResponse response;
    response.request = requests_.at(index).request;
    // An HTTP error status such as 404 is still a response here and leaves error unset; fail() is
    // for requests that get no response.
    response.response = HttpResponseHead{status, response.request.url, {}};
    response.data = std::move(body);
    response.duration = std::chrono::duration<double>(seconds);
    deliver(index, std::move(response));
}

void FakeHttpClient::fail(std::size_t index, HttpError error) {
    HttpDataResponse response;
    response.request = requests_.at(index).request;
    response.error = std::move(error);
    deliver(index, std::move(response));
}

void FakeHttpClient::deliver(std::size_t index, HttpDataResponse response) {
    const auto& sent = requests_.at(index);
    // The closure takes copies and no reference to the entry: a completion may send another
    // request, which can make requests_ grow and move its entries.
    loop_.post([state = sent.state, completion = sent.completion, response]() mutable {
        state->markFinished();
        if (state->isCancelled()) {
            response.error = HttpError{HttpErrorKind::cancelled, "Cancelled.", std::nullopt};
        }
        if (completion) {
            completion(std::move(response));
        }
    });
}

void FakeHttpClient::reportProgress(std::size_t index, std::uint64_t received,
                                    std::optional<std::uint64_t> expected) {
    const auto& started = downloads_.at(index);
    loop_.post([state = started.state, progress = started.progress,
                report = HttpDownloadProgress{received, expected}] {
        // Checked when the loop gets to it, so a report that runs after the completion or after a
        // cancel is dropped.
        if (progress && !state->isCancelled() && !state->isFinished()) {
            progress(report);
        }
    });
}

void FakeHttpClient::completeDownload(std::size_t index, const std::string& contents) {
    const auto& started = downloads_.at(index);
    const auto path = downloadDirectory_ / started.request.fileName;
    // The temporary stream closes at the end of this statement, so the file is written before the
    // completion is even posted.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
    HttpDownloadResponse response;
    response.url = started.request.url;
    response.statusCode = 200;
    response.file = path;
    response.receivedBytes = contents.size();
    deliverDownload(index, std::move(response));
}

void FakeHttpClient::failDownload(std::size_t index, HttpError error) {
    HttpDownloadResponse response;
    response.url = downloads_.at(index).request.url;
    response.error = std::move(error);
    deliverDownload(index, std::move(response));
}

void FakeHttpClient::deliverDownload(std::size_t index, HttpDownloadResponse response) {
    const auto& started = downloads_.at(index);
    loop_.post([state = started.state, completion = started.completion, response]() mutable {
        state->markFinished();
        if (state->isCancelled()) {
            if (response.file) {
                // completeDownload() has already written the file, so a cancelled download must
                // delete it to leave nothing behind.
                std::filesystem::remove(*response.file);
            }
            response.file.reset();
            response.error = HttpError{HttpErrorKind::cancelled, "Cancelled.", std::nullopt};
        }
        if (completion) {
            completion(std::move(response));
        }
    });
}

}  // namespace quorvel
