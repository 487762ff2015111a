/*
 * Drives CurlHttpClient, directly and through APIManager, against real servers on loopback inside
 * the test process. Server handlers run on the server's threads, while the client's callbacks
 * arrive when the test turns its ManualRunLoop. The usual path is therefore to register handlers,
 * make a client, start a transfer whose callback fills an optional, and run the loop until it is
 * filled. Many tests also list the download folder afterwards, because a transfer that fails, is
 * cancelled or is dropped must leave no file in it.
 */
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Features/Manager/Network/APIManager.h"
#include "Platform/Linux/CurlHttpClient.h"
#include "Support/ChildProcess.h"
#include "Support/DesktopTestFiles.h"
#include "Support/EventDeadline.h"
#include "Support/LoopbackHttpServer.h"
#include "Support/ManualRunLoop.h"
#include "Support/ScratchFolder.h"
#include "Support/SelfSignedIdentity.h"
#include "Support/WithheldLibrary.h"
#include "Utils/HeldFolder.h"
#include "Utils/OnDemandLibraries.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

// An HTTP(S) server inside the test process, on 127.0.0.1 and a free port. Handlers that stall
// wait for release(), which the destructor calls, so a test never hangs on its own server.
using LoopbackServer = LoopbackHttpServer;

using testing::readTextFile;

// Byte i is (i * 131 + seed) modulo 256, so seed 1 starts 1, 132, 7. As 131 is odd, a run of 256
// bytes holds each value once, and content that is shifted or cut shows up in a comparison.
// Different seeds below 256 give contents that differ at every position.
std::string patternBytes(std::size_t size, unsigned seed) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<char>((i * 131 + seed) & 0xFF);
    }
    return bytes;
}

class CurlHttpClientTest : public ::testing::Test {
  protected:
    CurlHttpClientTest() {
        loop.makeMain();
        downloads = root / "downloads";
    }
    // The client goes first, while the loop it was given, the download folder and the server still
    // exist.
    ~CurlHttpClientTest() override { client.reset(); }

    // Uses the fixture's folder unless the settings name one. A second call replaces the client,
    // and the old one is destroyed only after the new one has been built; references returned
    // earlier are then no longer valid.
    CurlHttpClient& makeClient(CurlHttpClientSettings settings = {}) {
        if (settings.downloadDirectory.empty()) {
            settings.downloadDirectory = downloads;
        }
        client = std::make_unique<CurlHttpClient>(loop, std::move(settings));
        return *client;
    }

    // Turns the loop until the callback has filled the slot; false means that it never did. A slot
    // that is used again must be reset first, or the value left from the previous transfer would
    // satisfy the wait.
    template <typename T>
    bool waitFor(const std::optional<T>& slot) {
        return loop.runUntil([&] { return slot.has_value(); });
    }

    ManualRunLoop loop;
    testing::ScratchFolder root{"curl"};
    fs::path downloads;
    LoopbackServer server;
    std::unique_ptr<CurlHttpClient> client;
};

TEST_F(CurlHttpClientTest, RepliesBecomeResultsByStatusCodeAndBody) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        bool suc;
        // Nullopt leaves the text unchecked. That differs from an empty string, which demands an
        // empty description, as in the case "empty body".
        std::optional<std::string> errDesc;
    };
    // The order matters: the checks at the end of the test pick results by index, so a case
    // inserted in the middle shifts them. Index 0 is "code as number", 7 "msg as number", 8 and 9
    // the two "errors" forms, 10 "error text", 13 "array body" and 19 "data as list".
    const std::vector<Case> cases = {
        {"code as number",
         200,
         R"({"code":200,"data":{"version":"1.0.2.3","name":"n","md5":"m"}})",
         true,
         {}},
        {"code as text", 200, R"({"code":"200"})", true, {}},
        {"result flag", 200, R"({"result":1})", true, {}},
        {"any 2xx status", 201, R"({"code":200})", true, {}},
        {"failing code outvotes result", 200, R"({"code":500,"result":1})", false,
         R"({"code":500,"result":1})"},
        {"code as word", 200, R"({"code":"ok","msg":"bad request"})", false, "bad request"},
        {"code out of range", 200, R"({"code":1e400,"msg":"m"})", false, std::nullopt},
        {"msg as number", 200, R"({"code":0,"msg":5})", false, "5"},
        {"errors list", 200, R"({"errors":[{"msg":"a"},{"message":"b"}]})", false, "a"},
        {"errors object", 200, R"({"errors":{"msg":"x"}})", false, "x"},
        {"error text", 200, R"({"error":"boom"})", false, "boom"},
        {"empty body", 200, "", false, ""},
        {"not JSON", 200, "<html>oops</html>", false, "<html>oops</html>"},
        {"array body", 200, "[1,2]", false, "[1,2]"},
        {"not UTF-8", 200, "\xff\xfe", false, "Request Failed"},
        {"403 with code 200", 403, R"({"code":200})", false, "Invalid Response"},
        {"404", 404, R"({"code":200})", false, "Invalid Response"},
        {"404 with server message", 404, R"({"error":"not here"})", false, "not here"},
        {"500", 500, R"({"code":500})", false, "Invalid Response"},
        {"data as list", 200, R"({"code":200,"data":[{"version":"1"}]})", true, {}},
    };
    // The number in the path selects the case: a request for "case/7" is answered with the status
    // and body of cases[7].
    server->Post(R"(/zk/Ota/case/(\d+))",
                 [&](const httplib::Request& request, httplib::Response& response) {
                     const auto& testCase = cases.at(std::stoul(request.matches[1]));
                     response.status = testCase.status;
                     response.set_content(testCase.body, "application/json");
                 });
    makeClient();
    const APIManager manager(server.url("/zk/Ota"), client.get());
    // One at a time: the test server's listen backlog is small.
    std::vector<std::optional<APIResult<FirmwareInfoAPIData>>> results(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // POST returns something that tests false when no request was started, so that is caught
        // here and not by a wait that cannot end well. The index is captured by value because the
        // callback runs after this statement.
        ASSERT_TRUE(manager.POST<FirmwareInfoAPIData>(
            "case/" + std::to_string(i), {}, true, {}, true,
            [&results, i](auto reply) { results[i] = std::move(reply); }));
        ASSERT_TRUE(waitFor(results[i])) << cases[i].name;
    }

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& result = *results[i];
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(result.suc(), cases[i].suc);
        if (cases[i].errDesc) {
            EXPECT_EQ(result.errDesc(), *cases[i].errDesc);
        }
        // A result that counts as failed still carries the HTTP response, with the status that the
        // server sent: 404 stays visible beside "Invalid Response".
        ASSERT_TRUE(result.resp().has_value());
        EXPECT_EQ(result.resp()->response->statusCode, cases[i].status);
    }
    EXPECT_EQ(results[0]->data()->version, "1.0.2.3");
    EXPECT_EQ(results[0]->data()->md5, "m");
    // A numeric message is turned into text, 5 into "5", and serves both as the info and as the
    // error description.
    EXPECT_EQ(results[7]->info(), "5");
    // A list under "errors" keeps both entries although the description shows just the first, "a".
    // An object in the same place gives no list, only the single server error "x".
    EXPECT_EQ(results[8]->serverErrors().size(), 2u);
    EXPECT_TRUE(results[9]->serverErrors().empty());
    EXPECT_EQ(results[9]->serverError()->message, "x");
    EXPECT_EQ(results[10]->serverError()->message, "boom");
    EXPECT_EQ(results[13]->array(), nlohmann::json::parse("[1,2]"));
    // A list under "data" fills dataList and leaves data empty, while the result still counts as a
    // success.
    EXPECT_FALSE(results[19]->data().has_value());
    EXPECT_EQ(results[19]->dataList()->size(), 1u);
}

TEST_F(CurlHttpClientTest, EachLineSendsItsFirmwareRequestBody) {
    struct Received {
        std::string path;
        std::string contentType;
        nlohmann::json body;
    };
    // The handler appends on a server thread and the test body reads on its own, so both take this
    // lock.
    std::mutex mutex;
    std::vector<Received> received;
    const auto record = [&](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock{mutex};
        // With exceptions switched off, a malformed body becomes a discarded value and does not
        // throw inside the server's thread. Such a value equals no expected body, so the
        // comparison below fails and prints it.
        received.push_back({request.path, request.get_header_value("Content-Type"),
                            nlohmann::json::parse(request.body, nullptr, false)});
        response.set_content(R"({"code":200,"data":{"version":"1.0.0.1"}})", "application/json");
    };
    server->Post("/zk/Ota/getProOta", record);
    server->Post("/zk/Ota/getDongleOta", record);
    makeClient();
    const APIManager manager(server.url("/zk/Ota"), client.get());

    // Starts one request and waits for its reply before the next begins, which makes the order of
    // `received` the order of the calls. A failed ASSERT leaves only this lambda and the test body
    // continues; a request that was never sent is then caught by the count of five below.
    const auto awaitReply = [&](auto start) {
        std::optional<APIResult<FirmwareInfoAPIData>> reply;
        ASSERT_TRUE(start([&](auto result) { reply = std::move(result); }));
        ASSERT_TRUE(waitFor(reply));
        EXPECT_TRUE(reply->suc());
        EXPECT_EQ(reply->data()->version, "1.0.0.1");
    };
    FirmwareAPIParams corvane;
    corvane.language = "美版";
    // The optional flag decides the language in the body. As the expected list shows, no value
    // gives an empty text, true gives 欧版 and false gives 美版.
    awaitReply([&](auto done) { return manager.getProOta(std::nullopt, done); });
    awaitReply([&](auto done) { return manager.getProOta(true, done); });
    awaitReply([&](auto done) { return manager.getDongleOta(false, done); });
    // These two requests go to the same paths but pass their own parameters to POST, so the bodies
    // come from FirmwareAPIParams and not from the manager's getProOta and getDongleOta.
    awaitReply([&](auto done) {
        return manager.POST<FirmwareInfoAPIData>("getProOta", corvane.parameters(), true, {}, true,
                                                 done);
    });
    awaitReply([&](auto done) {
        return manager.POST<FirmwareInfoAPIData>("getDongleOta", FirmwareAPIParams().parameters(),
                                                 true, {}, true, done);
    });

    // The body expected from the manager's own two methods: model 4, and zero in the four
    // provider, producer and platform fields.
    const auto rondel3 = [](const char* language) {
        return nlohmann::json{
            {"type", 1},     {"proDuctType", 1},  {"model", 4},         {"solutionProvider", 0},
            {"producer", 0}, {"platformType", 0}, {"platformModel", 0}, {"language", language}};
    };
    // The body expected from FirmwareAPIParams as constructed: 1 in each numeric field, and an
    // empty language unless one is set.
    const auto plain = [](const char* language) {
        return nlohmann::json{
            {"type", 1},     {"proDuctType", 1},  {"model", 1},         {"solutionProvider", 1},
            {"producer", 1}, {"platformType", 1}, {"platformModel", 1}, {"language", language}};
    };
    const std::lock_guard lock{mutex};
    // The loop below indexes `received` by the expected list, so a missing request has to end the
    // test here.
    ASSERT_EQ(received.size(), 5u);
    const std::vector<std::pair<std::string, nlohmann::json>> expected = {
        {"/zk/Ota/getProOta", rondel3("")},        {"/zk/Ota/getProOta", rondel3("欧版")},
        {"/zk/Ota/getDongleOta", rondel3("美版")}, {"/zk/Ota/getProOta", plain("美版")},
        {"/zk/Ota/getDongleOta", plain("")},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(received[i].path, expected[i].first);
        EXPECT_EQ(received[i].body, expected[i].second) << received[i].body.dump();
        EXPECT_EQ(received[i].contentType, "application/json");
    }
}

TEST_F(CurlHttpClientTest, DownloadsLandWholeInThePrivateFolder) {
    // The second file is much shorter than the first. If the replacement only wrote over the old
    // content, 299,000 bytes of the first file would remain and the comparison would fail.
    const std::string first = patternBytes(300'000, 1);
    const std::string second = patternBytes(1'000, 2);
    server->Get("/fw/first.bin", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(first, "application/octet-stream");
    });
    server->Get("/fw/second.bin", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(second, "application/octet-stream");
    });
    server->Get("/fw/missing.bin", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("gone", "text/plain");
    });
    makeClient();

    std::vector<HttpDownloadProgress> progress;
    std::optional<HttpDownloadResponse> done;
    client->download(
        {server.url("/fw/first.bin"), "context.bin", {}},
        [&](const HttpDownloadProgress& report) { progress.push_back(report); },
        [&](HttpDownloadResponse response) { done = std::move(response); });
    ASSERT_TRUE(waitFor(done));
    ASSERT_FALSE(done->error.has_value())
        << static_cast<int>(done->error->kind) << ": " << done->error->description;
    EXPECT_EQ(done->file, downloads / "context.bin");
    EXPECT_EQ(done->receivedBytes, first.size());
    EXPECT_EQ(readTextFile(downloads / "context.bin"), first);
    ASSERT_FALSE(progress.empty());
    // Reports may repeat a count but must not go back, hence greater or equal and not strictly
    // greater.
    for (std::size_t i = 1; i < progress.size(); ++i) {
        EXPECT_GE(progress[i].receivedBytes, progress[i - 1].receivedBytes);
    }
    // The server announces the size with set_content's Content-Length, so the last report can name
    // the full 300,000 bytes as expected.
    EXPECT_EQ(progress.back().expectedBytes, first.size());
    // The mask keeps only the bits of group and others; none of them may be set on the folder that
    // the client made.
    EXPECT_EQ(fs::status(downloads).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);

    // A new download under the same name replaces the file; a failed one leaves it alone.
    done.reset();
    client->download({server.url("/fw/second.bin"), "context.bin", {}}, nullptr,
                     [&](HttpDownloadResponse response) { done = std::move(response); });
    ASSERT_TRUE(waitFor(done));
    EXPECT_EQ(readTextFile(downloads / "context.bin"), second);

    done.reset();
    client->download({server.url("/fw/missing.bin"), "missing.bin", {}}, nullptr,
                     [&](HttpDownloadResponse response) { done = std::move(response); });
    ASSERT_TRUE(waitFor(done));
    ASSERT_TRUE(done->error.has_value());
    // A 404 is reported as an error that carries the status. The body "gone" must not end up in a
    // file, so the folder still lists just the earlier download.
    EXPECT_EQ(done->error->kind, HttpErrorKind::responseValidationFailed);
    EXPECT_EQ(done->error->statusCode, 404);
    EXPECT_FALSE(done->file.has_value());
    EXPECT_EQ(testing::ScratchFolder::sortedNames(downloads),
              (std::vector<std::string>{"context.bin"}));
}

TEST_F(CurlHttpClientTest, StalledServersTimeOutAndLeaveNoFile) {
    // Stalls before the first byte of the reply, whereas the download below stalls after 1,000 of
    // its 100,000 bytes. The two cover a server that never starts answering and one that stops in
    // the middle.
    server->Post("/zk/Ota/stall", [&](const httplib::Request&, httplib::Response& response) {
        server.stall();
        response.set_content("{}", "application/json");
    });
    server->Get("/stall.bin", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(
            100'000, "application/octet-stream",
            [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                if (offset == 0) {
                    const std::string start(1000, 'x');
                    return sink.write(start.data(), start.size());
                }
                server.stall();
                // Reached only after the stall has ended; false tells httplib to give up the
                // reply, so its thread can finish.
                return false;
            });
    });
    CurlHttpClientSettings settings;
    settings.stallTime = 1s;
    makeClient(settings);
    const APIManager manager(server.url("/zk/Ota"), client.get());

    const auto started = std::chrono::steady_clock::now();
    std::optional<APIResult<FirmwareInfoAPIData>> reply;
    std::optional<HttpDownloadResponse> download;
    manager.POST<FirmwareInfoAPIData>("stall", {}, true, {}, true,
                                      [&](auto result) { reply = std::move(result); });
    client->download({server.url("/stall.bin"), "stalled.bin", {}}, nullptr,
                     [&](HttpDownloadResponse response) { download = std::move(response); });
    // Both transfers run at the same time and the loop waits for both, so the measured time covers
    // the slower one and not their sum.
    ASSERT_TRUE(loop.runUntil([&] { return reply.has_value() && download.has_value(); }));
    // The server stalls until the test ends: only the client's own stall time ends the
    // transfers, and the one it was given, not the far longer one it has by default.
    EXPECT_LT(std::chrono::steady_clock::now() - started, CurlHttpClientSettings{}.stallTime);

    EXPECT_FALSE(reply->suc());
    ASSERT_TRUE(reply->error().has_value());
    EXPECT_EQ(reply->error()->kind, HttpErrorKind::timedOut);
    // No reply came from the server, so the description is the transport error's own text.
    EXPECT_EQ(reply->errDesc(), reply->error()->description);
    ASSERT_TRUE(download->error.has_value());
    EXPECT_EQ(download->error->kind, HttpErrorKind::timedOut);
    // The 1,000 bytes that did arrive must not remain as a partial file.
    EXPECT_TRUE(testing::ScratchFolder::sortedNames(downloads).empty());
}

TEST_F(CurlHttpClientTest, RepliesAndFilesOverTheCapAreRefused) {
    // The server's threads may still be writing a refused reply after the test body ends, so
    // they share the bytes instead of borrowing them.
    const auto big = std::make_shared<const std::string>(patternBytes(5000, 3));
    server->Get("/known.bin", [big](const httplib::Request&, httplib::Response& response) {
        response.set_content(*big, "application/octet-stream");
    });
    // Chunked replies carry no Content-Length, so the client cannot know the size beforehand and
    // has to refuse once the bytes received pass the cap. For known.bin the header already
    // announces 5,000.
    server->Get("/chunked.bin", [big](const httplib::Request&, httplib::Response& response) {
        response.set_chunked_content_provider("application/octet-stream",
                                              [big](std::size_t offset, httplib::DataSink& sink) {
                                                  // The offset grows by 500 with each write, from 0 to
                                                  // 4,500, which makes ten chunks. At 5,000 the
                                                  // provider reports the end.
                                                  if (offset >= big->size()) {
                                                      sink.done();
                                                      return true;
                                                  }
                                                  return sink.write(big->data() + offset, 500);
                                              });
    });
    server->Post("/zk/Ota/big", [&](const httplib::Request&, httplib::Response& response) {
        // Apart from its size this is a valid reply with code 200, so a failure can only come from
        // the cap.
        response.set_content(R"({"code":200,"pad":")" + std::string(5000, 'p') + "\"}",
                             "application/json");
    });
    CurlHttpClientSettings settings;
    // Downloads and in-memory replies have separate caps. Both are 1,000 here, against bodies of
    // 5,000 bytes and slightly more.
    settings.maxDownloadBytes = 1000;
    settings.maxResponseBytes = 1000;
    makeClient(settings);
    const APIManager manager(server.url("/zk/Ota"), client.get());

    std::optional<HttpDownloadResponse> known;
    std::optional<HttpDownloadResponse> chunked;
    std::optional<APIResult<FirmwareInfoAPIData>> reply;
    client->download({server.url("/known.bin"), "known.bin", {}}, nullptr,
                     [&](HttpDownloadResponse response) { known = std::move(response); });
    client->download({server.url("/chunked.bin"), "chunked.bin", {}}, nullptr,
                     [&](HttpDownloadResponse response) { chunked = std::move(response); });
    manager.POST<FirmwareInfoAPIData>("big", {}, true, {}, true,
                                      [&](auto result) { reply = std::move(result); });
    ASSERT_TRUE(loop.runUntil([&] { return known && chunked && reply; }));

    for (const auto* response : {&*known, &*chunked}) {
        ASSERT_TRUE(response->error.has_value());
        EXPECT_EQ(response->error->kind, HttpErrorKind::responseTooLarge);
        EXPECT_FALSE(response->file.has_value());
    }
    EXPECT_FALSE(reply->suc());
    EXPECT_EQ(reply->errDesc(), "Invalid Response Data");
    EXPECT_TRUE(testing::ScratchFolder::sortedNames(downloads).empty());
}

TEST_F(CurlHttpClientTest, CancelledTransfersEndQuietly) {
    server->Get("/slow.bin", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(1'000'000, "application/octet-stream",
                                      [&](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          // 100 chunks of 10,000 bytes, each at least 20 ms after
                                          // the last, take 2 seconds or more. That leaves time to
                                          // cancel while the transfer is under way.
                                          const std::string chunk(10'000, 's');
                                          // A true result ends the reply early, so the server's
                                          // thread does not go on feeding a test that is over.
                                          if (server.stall(20ms)) {
                                              return false;
                                          }
                                          return sink.write(chunk.data(), chunk.size());
                                      });
    });
    // Counted on a server thread and polled by the test body, hence atomic.
    std::atomic<int> hits{0};
    server->Post("/zk/Ota/quick", [&](const httplib::Request&, httplib::Response& response) {
        ++hits;
        response.set_content(R"({"code":200})", "application/json");
    });
    makeClient();
    const APIManager manager(server.url("/zk/Ota"), client.get());

    std::optional<HttpDownloadResponse> download;
    int progressCalls = 0;
    // Declared before the call because the progress callback cancels through it. The callback
    // relies on reports being delivered only when the loop runs, by which time the assignment has
    // been made.
    std::optional<HttpTask> task;
    task = client->download(
        {server.url("/slow.bin"), "slow.bin", {}},
        [&](const HttpDownloadProgress&) {
            ++progressCalls;
            task->cancel();
        },
        [&](HttpDownloadResponse response) { download = std::move(response); });
    ASSERT_TRUE(waitFor(download));
    EXPECT_EQ(progressCalls, 1) << "no report after the cancel";
    ASSERT_TRUE(download->error.has_value());
    // A download started on the client does reach its completion after a cancel, with the kind
    // `cancelled`. The manager's request further down behaves differently and stays silent.
    EXPECT_EQ(download->error->kind, HttpErrorKind::cancelled);
    EXPECT_FALSE(download->file.has_value());
    EXPECT_TRUE(task->isFinished());

    // A cancelled server request never reaches its completion, whenever the reply comes.
    bool called = false;
    auto request = manager.POST<FirmwareInfoAPIData>("quick", {}, true, {}, true,
                                                     [&](auto) { called = true; });
    ASSERT_TRUE(request.has_value());
    // The loop does not run meanwhile, so the reply is queued (not delivered) when the cancel
    // comes.
    for (int i = 0; i < 1000 && hits.load() == 0; ++i) {
        std::this_thread::sleep_for(2ms);
    }
    // The handler has counted the request, but its reply may still be on the way; the pause gives
    // it time to arrive before the cancel.
    std::this_thread::sleep_for(50ms);
    request->cancel();
    ASSERT_TRUE(loop.runUntil([&] { return request->isFinished(); }));
    // Runs whatever is still queued after the task has finished. A completion that had slipped
    // past the cancel would be called here and set the flag.
    loop.runPending();
    EXPECT_FALSE(called);
    EXPECT_TRUE(testing::ScratchFolder::sortedNames(downloads).empty());
}

TEST_F(CurlHttpClientTest, OnlyHttpsOrLoopbackHttpIsUsed) {
    makeClient();
    const std::vector<std::pair<std::string, HttpErrorKind>> refused = {
        {"ftp://127.0.0.1/x", HttpErrorKind::insecureURL},
        {"file:///etc/passwd", HttpErrorKind::insecureURL},
        {"gopher://127.0.0.1/x", HttpErrorKind::insecureURL},
        {"http://example.com/x", HttpErrorKind::insecureURL},
        {"HTTP://example.com/x", HttpErrorKind::insecureURL},
        {"http://10.0.0.1/x", HttpErrorKind::insecureURL},
        {"http://127.0.0.1@example.com/x", HttpErrorKind::insecureURL},
        {"http://127.0.0.1.example.com/x", HttpErrorKind::insecureURL},
        {"not an address", HttpErrorKind::invalidURL},
        {"", HttpErrorKind::invalidURL},
    };
    std::vector<std::optional<HttpDataResponse>> sent(refused.size());
    std::vector<std::optional<HttpDownloadResponse>> fetched(refused.size());
    // Each address is tried both as a request and as a download, since both entry points must
    // apply the same rule. The callbacks take the index by value because they run later, in the
    // loop below.
    for (std::size_t i = 0; i < refused.size(); ++i) {
        client->send({"GET", refused[i].first, {}, {}, 1s},
                     [&sent, i](HttpDataResponse response) { sent[i] = std::move(response); });
        client->download(
            {refused[i].first, "x.bin", {}}, nullptr,
            [&fetched, i](HttpDownloadResponse response) { fetched[i] = std::move(response); });
    }
    // Refusals also arrive through the completion callback, so the test waits for all 20 of them.
    ASSERT_TRUE(loop.runUntil([&] {
        return std::all_of(sent.begin(), sent.end(), [](const auto& r) { return r.has_value(); }) &&
               std::all_of(fetched.begin(), fetched.end(),
                           [](const auto& r) { return r.has_value(); });
    }));
    for (std::size_t i = 0; i < refused.size(); ++i) {
        SCOPED_TRACE(refused[i].first);
        ASSERT_TRUE(sent[i]->error.has_value());
        EXPECT_EQ(sent[i]->error->kind, refused[i].second);
        EXPECT_FALSE(sent[i]->response.has_value());
        ASSERT_TRUE(fetched[i]->error.has_value());
        EXPECT_EQ(fetched[i]->error->kind, refused[i].second);
    }

    // File names that would leave the folder are refused too.
    std::vector<std::optional<HttpDownloadResponse>> named(4);
    // A step to the parent folder, a subfolder, an empty name and a leading dot. The array must
    // have as many entries as `named`, whose size bounds the loop.
    const char* names[] = {"../escape.bin", "sub/dir.bin", "", ".hidden"};
    for (std::size_t i = 0; i < named.size(); ++i) {
        client->download(
            {server.url("/x"), names[i], {}}, nullptr,
            [&named, i](HttpDownloadResponse response) { named[i] = std::move(response); });
    }
    ASSERT_TRUE(loop.runUntil([&] {
        return std::all_of(named.begin(), named.end(), [](const auto& r) { return r.has_value(); });
    }));
    for (const auto& response : named) {
        // No handler is registered for "/x", so a request that was sent would have failed with a
        // status error; this kind shows that the name was the reason.
        EXPECT_EQ(response->error->kind, HttpErrorKind::invalidDestination);
    }
    EXPECT_FALSE(fs::exists(root / "escape.bin"));

    // Loopback by name works.
    server->Get("/hello", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("hi", "text/plain");
    });
    std::optional<HttpDataResponse> hello;
    // The address is put together by hand so that the host is the name "localhost" and not a
    // numeric address.
    client->send(
        {"GET", "http://localhost:" + std::to_string(server.port()) + "/hello", {}, {}, 2s},
        [&](HttpDataResponse response) { hello = std::move(response); });
    ASSERT_TRUE(waitFor(hello));
    EXPECT_FALSE(hello->error.has_value());
    EXPECT_EQ(hello->data, "hi");
}

// libcurl is opened with the first request; on a system without it every request says so.
TEST_F(CurlHttpClientTest, WithoutLibcurlEveryRequestEndsSayingTheClientCouldNotStart) {
    int served = 0;
    server->Get("/x", [&](const httplib::Request&, httplib::Response& response) {
        ++served;
        response.set_content("x", "text/plain");
    });
    testing::withoutLibrary(libcurlName, [&] {
        std::optional<HttpDataResponse> sent;
        std::optional<HttpDownloadResponse> fetched;
        // Made while the library is withheld. The library is looked for at the first request, so
        // making the client succeeds and the errors come through the callbacks.
        makeClient();
        client->send({"GET", server.url("/x"), {}, {}, 2s},
                     [&](HttpDataResponse response) { sent = std::move(response); });
        client->download({server.url("/x"), "x.bin", {}}, nullptr,
                         [&](HttpDownloadResponse response) { fetched = std::move(response); });
        ASSERT_TRUE(waitFor(sent));
        ASSERT_TRUE(waitFor(fetched));
        // This client ends while the library is still withheld; the request after the block is
        // made by a new one.
        client.reset();
        for (const std::optional<HttpError>& error : {sent->error, fetched->error}) {
            ASSERT_TRUE(error.has_value());
            EXPECT_EQ(error->kind, HttpErrorKind::clientUnavailable);
            // Only the beginning is compared, because the text in the parentheses depends on the
            // system. The library's name is also available on its own in missingLibrary.
            EXPECT_TRUE(error->description.starts_with(
                "The HTTP client could not start: libcurl.so.4 cannot be loaded ("))
                << error->description;
            EXPECT_EQ(error->missingLibrary, "libcurl.so.4");
        }
        EXPECT_FALSE(fetched->file.has_value());
        // Neither the request nor the download may have reached the server's handler.
        EXPECT_EQ(served, 0);
    });

    // Once the library can be had, a new client works.
    std::optional<HttpDataResponse> later;
    makeClient().send({"GET", server.url("/x"), {}, {}, 2s},
                      [&](HttpDataResponse response) { later = std::move(response); });
    ASSERT_TRUE(waitFor(later));
    EXPECT_FALSE(later->error.has_value());
    EXPECT_EQ(later->data, "x");
}

TEST(CurlHttpClientLoopbackTest, LoopbackHostsAreTheLoopbackRangeOnly) {
    for (const char* host : {"127.0.0.1", "127.255.255.254", "[::1]", "::1", "LocalHost"}) {
        EXPECT_TRUE(CurlHttpClient::isLoopbackHost(host)) << host;
    }
    for (const char* host : {"128.0.0.1", "[::2]", "localhost.example.com", "0.0.0.0", "",
                             "[::ffff:127.0.0.1]", "10.0.0.1"}) {
        EXPECT_FALSE(CurlHttpClient::isLoopbackHost(host)) << host;
    }
}

TEST_F(CurlHttpClientTest, DownloadFolderMustBeOurs) {
    // A folder with loose permissions is tightened; a symbolic link is refused.
    fs::create_directories(downloads);
    // Mode 0744: group and others can read the folder, which the first download must take away.
    fs::permissions(downloads,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    const fs::path link = root / "link";
    fs::create_directory_symlink(downloads, link);
    server->Get("/f.bin", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("data", "application/octet-stream");
    });
    makeClient();
    std::optional<HttpDownloadResponse> done;
    client->download({server.url("/f.bin"), "f.bin", {}}, nullptr,
                     [&](HttpDownloadResponse response) { done = std::move(response); });
    ASSERT_TRUE(waitFor(done));
    EXPECT_FALSE(done->error.has_value());
    EXPECT_EQ(fs::status(downloads).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);

    CurlHttpClientSettings settings;
    // The link leads to the very folder that was accepted a moment ago, so the refusal can only be
    // due to the link itself.
    settings.downloadDirectory = link;
    makeClient(settings);
    done.reset();
    client->download({server.url("/f.bin"), "g.bin", {}}, nullptr,
                     [&](HttpDownloadResponse response) { done = std::move(response); });
    ASSERT_TRUE(waitFor(done));
    ASSERT_TRUE(done->error.has_value());
    EXPECT_EQ(done->error->kind, HttpErrorKind::invalidDestination);
    // g.bin must not have been written through the link into the real folder.
    EXPECT_EQ(testing::ScratchFolder::sortedNames(downloads), (std::vector<std::string>{"f.bin"}));
}

TEST_F(CurlHttpClientTest, DestroyingTheClientDropsTransfersAndTheirFiles) {
    // A chunk every 10 ms, within the client's cap: a client that waited for the transfer would
    // take minutes, longer than the deadline a busy machine's slowest drop stays within.
    server->Get("/endless.bin", [&](const httplib::Request&, httplib::Response& response) {
        // 60,000,000 bytes in chunks of 4,096 make 14,649 chunks; at 10 ms each, the whole
        // transfer takes about two and a half minutes.
        response.set_content_provider(60'000'000, "application/octet-stream",
                                      [&](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          const std::string chunk(4096, 'e');
                                          return !server.stall(10ms) &&
                                                 sink.write(chunk.data(), chunk.size());
                                      });
    });
    makeClient();
    bool progressed = false;
    bool completed = false;
    client->download(
        {server.url("/endless.bin"), "endless.bin", {}},
        [&](const HttpDownloadProgress&) { progressed = true; },
        [&](HttpDownloadResponse) { completed = true; });
    // Waits for the first report, so that the client is destroyed in the middle of a running
    // transfer and not before it has begun.
    ASSERT_TRUE(loop.runUntil([&] { return progressed; }));
    const auto started = std::chrono::steady_clock::now();
    client.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - started, testing::eventDeadline);
    // Gives a completion left in the queue the chance to run. None may, because the client that
    // would report it is gone.
    loop.runPending();
    EXPECT_FALSE(completed);
    EXPECT_TRUE(testing::ScratchFolder::sortedNames(downloads).empty());
}

// While a download runs its file has no name in the folder, so that a process killed or ended
// in the middle of it leaves nothing there.
TEST_F(CurlHttpClientTest, ADownloadHasNoFileInTheFolderUntilItIsComplete) {
    // A chunk every 10 ms until released, then the rest at once.
    server->Get("/slow.bin", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(1'000'000, "application/octet-stream",
                                      [&](std::size_t, std::size_t left, httplib::DataSink& sink) {
                                          server.stall(10ms);
                                          // The last chunk is cut to what is left: after 244
                                          // chunks of 4,096 bytes, 576 of the 1,000,000 remain.
                                          // Writing more than the announced length would spoil the
                                          // reply.
                                          const std::string chunk(std::min<std::size_t>(left, 4096),
                                                                  's');
                                          return sink.write(chunk.data(), chunk.size());
                                      });
    });
    makeClient();
    std::uint64_t received = 0;
    std::optional<HttpDownloadResponse> done;
    client->download(
        {server.url("/slow.bin"), "slow.bin", {}},
        [&](const HttpDownloadProgress& report) { received = report.receivedBytes; },
        [&](HttpDownloadResponse response) { done = std::move(response); });
    // Bytes have arrived but the reply is far from complete: at 10 ms per chunk it needs more than
    // two seconds. The empty listing that follows therefore describes a running download.
    ASSERT_TRUE(loop.runUntil([&] { return received > 0; }));
    EXPECT_TRUE(testing::ScratchFolder::sortedNames(downloads).empty());

    server.release();
    ASSERT_TRUE(waitFor(done));
    ASSERT_FALSE(done->error.has_value()) << done->error->description;
    EXPECT_EQ(testing::ScratchFolder::sortedNames(downloads),
              (std::vector<std::string>{"slow.bin"}));
    EXPECT_EQ(fs::file_size(downloads / "slow.bin"), 1'000'000u);
}

// Two instances share the temporary folder (two desktop sessions of one user). A start leaves
// another running instance's download, one it has not used yet, and the copy its firmware upgrade
// sends, each in a folder that instance holds; once that instance is killed, the next start
// removes both. What earlier versions left in the folder all their instances shared holds no lock
// that tells whether one of them still runs: every start leaves it.
TEST_F(CurlHttpClientTest, AStartLeavesARunningInstancesFilesAndRemovesAKilledOnes) {
    const std::string image = patternBytes(70000, 3);
    server->Get("/image.bin", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content(image, "application/octet-stream");
    });
    const fs::path temporary = root / "tmp";
    const fs::path instances = instanceFoldersIn(temporary);
    // Stands for the shared folder of earlier versions. It and its file have to survive each of
    // the two cleanups below.
    fs::create_directories(instances / "downloads");
    testing::writeTextFile(instances / "downloads" / "1F0C2A9E.bin", "left");
    // A separate process is needed because it will be killed. TMPDIR makes it put its folders into
    // the scratch folder, where this test looks for them, and not into the real temporary folder.
    testing::ChildProcess other(
        {(testing::buildDirectory() / "bin" / "quorvel_test_download_holder").string(),
         server.url("/image.bin")},
        {"TMPDIR=" + temporary.string()});
    ASSERT_TRUE(other.isStarted());
    // The child reports each path on a line that begins with a keyword. For "download /a/b" the
    // keyword and the space, 9 characters, are cut off and "/a/b" is left. If no such line comes
    // before the deadline, the path is empty.
    const auto said = [&](const std::string& what) {
        const std::string line =
            other.waitForLine([&](const std::string& text) { return text.starts_with(what + " "); },
                              testing::eventDeadline);
        return fs::path(line.empty() ? std::string() : line.substr(what.size() + 1));
    };
    const fs::path download = said("download");
    const fs::path copy = said("copy");
    ASSERT_FALSE(copy.empty()) << ::testing::PrintToString(other.lines());

    // The child is still running, so nothing may be removed, and both files must keep their full
    // content.
    EXPECT_EQ(removeLeftoversOfEarlierRuns(temporary), 0);
    EXPECT_EQ(readTextFile(download), image);
    EXPECT_EQ(readTextFile(copy), image);
    // The shared "downloads" folder and the two that the child holds, one for the download and one
    // for the copy.
    EXPECT_EQ(testing::ScratchFolder::sortedNames(instances.string()).size(), 3u);

    other.killAtOnce();
    // The same call now removes the two folders, since locks end with the process that held them,
    // however it was killed.
    EXPECT_EQ(removeLeftoversOfEarlierRuns(temporary), 2);
    EXPECT_EQ(testing::ScratchFolder::sortedNames(instances.string()),
              std::vector<std::string>{"downloads"});
    EXPECT_EQ(readTextFile(instances / "downloads" / "1F0C2A9E.bin"), "left");
}

// Without a folder of its own in the settings, the client holds one of its own, which goes with
// it. A cleaner of the temporary folder that does not look for locks may remove it meanwhile: the
// next download makes a new one.
TEST_F(CurlHttpClientTest, ADownloadFolderRemovedMeanwhileIsMadeAgain) {
    server->Get("/f.bin", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("data", "application/octet-stream");
    });
    // Made without makeClient, which would fill in the fixture's folder; here the client has to
    // choose one itself.
    client = std::make_unique<CurlHttpClient>(loop);
    const fs::path first = client->downloadDirectory();
    EXPECT_EQ(first.parent_path(), instanceFoldersIn(fs::temp_directory_path()));
    // Plays the part of the cleaner while the client is idle and still believes in its folder.
    fs::remove_all(first);
    std::optional<HttpDownloadResponse> done;
    client->download({server.url("/f.bin"), "f.bin", {}}, nullptr,
                     [&](HttpDownloadResponse response) { done = std::move(response); });
    ASSERT_TRUE(waitFor(done));
    ASSERT_FALSE(done->error.has_value()) << done->error->description;
    // Read before the client is reset, because the file disappears together with the client's
    // folder.
    EXPECT_EQ(readTextFile(*done->file), "data");
    const fs::path second = client->downloadDirectory();
    // The client must now report the folder that the file really went to.
    EXPECT_EQ(done->file->parent_path(), second);
    client.reset();
    EXPECT_FALSE(fs::exists(second));
}

TEST_F(CurlHttpClientTest, UntrustedCertificatesAreRefused) {
    SelfSignedIdentity identity;
    // A server of its own is needed because the fixture's is used over plain HTTP. The certificate
    // is signed by its own key, so no authority that the client knows vouches for it.
    LoopbackServer secure(std::make_unique<httplib::SSLServer>(identity.certificate, identity.key));
    bool served = false;
    secure->Get("/f.bin", [&](const httplib::Request&, httplib::Response& response) {
        served = true;
        response.set_content("data", "application/octet-stream");
    });
    makeClient();
    const APIManager manager(secure.url("/zk/Ota", "https"), client.get());
    std::optional<HttpDownloadResponse> done;
    std::optional<APIResult<FirmwareInfoAPIData>> reply;
    client->download({secure.url("/f.bin", "https"), "f.bin", {}}, nullptr,
                     [&](HttpDownloadResponse response) { done = std::move(response); });
    // No handler exists for this path, and none is needed: the connection must fail in the TLS
    // handshake, before a request is sent.
    manager.getProOta(std::nullopt, [&](auto result) { reply = std::move(result); });
    ASSERT_TRUE(loop.runUntil([&] { return done && reply; }));
    ASSERT_TRUE(done->error.has_value());
    EXPECT_EQ(done->error->kind, HttpErrorKind::serverTrustFailed) << done->error->description;
    // For a failed trust check the manager gives a fixed text, unlike the timeout above, where the
    // transport's description is passed on.
    EXPECT_EQ(reply->errDesc(), "Illegal Request");
    EXPECT_FALSE(served);
    EXPECT_TRUE(testing::ScratchFolder::sortedNames(downloads).empty());
}

}  // namespace
}  // namespace quorvel
