#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Ports/HttpClient.h"
#include "Ports/RunLoop.h"

namespace quorvel {

// An HttpClient for core tests: it records what is sent and answers when the test says so,
// posting every report and completion to the run loop the way the real client does (a cancel
// that comes before delivery turns the completion into `cancelled`).
class FakeHttpClient final : public HttpClient {
  public:
    struct SentRequest {
        HttpRequest request;
        DataCompletion completion;
        std::shared_ptr<HttpTaskState> state;
    };
    struct StartedDownload {
        HttpDownloadRequest request;
        DownloadProgressHandler progress;
        DownloadCompletion completion;
        std::shared_ptr<HttpTaskState> state;
    };

    // Downloads land in `downloadDirectory` (made if missing).
    FakeHttpClient(RunLoop& loop, std::filesystem::path downloadDirectory);

    HttpTask send(HttpRequest request, DataCompletion completion) override;
    HttpTask download(HttpDownloadRequest request, DownloadProgressHandler progress,
                      DownloadCompletion completion) override;
    std::filesystem::path downloadDirectory() const override { return downloadDirectory_; }
    NetworkReachability reachability() const override { return reachabilityValue; }

    const std::vector<SentRequest>& requests() const { return requests_; }
    const std::vector<StartedDownload>& downloads() const { return downloads_; }

    void respond(std::size_t index, int status, std::string body, double seconds = 0.01);
    void fail(std::size_t index, HttpError error);
    void reportProgress(std::size_t index, std::uint64_t received,
                        std::optional<std::uint64_t> expected);
    // Writes `contents` under the request's file name and reports success.
    void completeDownload(std::size_t index, const std::string& contents);
    void failDownload(std::size_t index, HttpError error);

    NetworkReachability reachabilityValue = NetworkReachability::reachable;

  private:
    void deliver(std::size_t index, HttpDataResponse response);
    void deliverDownload(std::size_t index, HttpDownloadResponse response);

    RunLoop& loop_;
    std::filesystem::path downloadDirectory_;
    std::vector<SentRequest> requests_;
    std::vector<StartedDownload> downloads_;
};

}  // namespace quorvel
