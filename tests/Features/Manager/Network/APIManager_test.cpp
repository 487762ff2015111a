/*
 * Checks how API requests are addressed, sent and answered, using a fake HTTP client and a run
 * loop that moves only when told to. The plain tests cover address resolution, log texts, the
 * choice of base address and the firmware records, none of which need a client. The fixture tests
 * follow a request from POST to the client's list of requests, then feed a reply back and run the
 * loop, since completions are delivered there and not during the call. A request can therefore be
 * cancelled at two different moments, and failures found before sending still arrive through the
 * loop.
 */
#include "Features/Manager/Network/APIManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "Features/Manager/Network/APIModels.h"
#include "Ports/SettingsStore.h"
#include "Support/FakeHttpClient.h"
#include "Support/ManualRunLoop.h"
#include "Support/ScratchFolder.h"

namespace quorvel {
namespace {

// A path is resolved as a relative reference against the base, and anything that would leave the
// base's host or scheme gives nullopt instead of an address.
TEST(APIManagerTest, RequestPathsResolveBelowTheBaseAddressOnly) {
    struct Case {
        std::string base;
        std::string path;
        std::optional<std::string> expected;
    };
    // The base counts as a folder whether or not it ends in a slash: "/zk/Ota" plus "getProOta"
    // keeps "Ota", where plain reference resolution would replace that last segment. Dot segments
    // stop at the root, so three steps up from "/zk/Ota/" give "/x", and a leading slash replaces
    // the whole path. A space in the path, a base that is no address and a base without a host are
    // refused.
    const Case cases[] = {
        {"https://api.zentrik.com/zk/Ota", "getDongleOta",
         "https://api.zentrik.com/zk/Ota/getDongleOta"},
        {"https://api.zentrik.com/zk/Ota/", "getProOta",
         "https://api.zentrik.com/zk/Ota/getProOta"},
        {"http://127.0.0.1:8080/zk/Ota", "getProOta?x=1",
         "http://127.0.0.1:8080/zk/Ota/getProOta?x=1"},
        {"https://h", "getProOta", "https://h/getProOta"},
        {"https://h/zk/Ota", "../../../x", "https://h/x"},
        {"https://h/zk/Ota", "/root", "https://h/root"},
        // A path can never point the request at another server or scheme.
        {"https://h/zk/Ota", "https://evil.example/x", std::nullopt},
        {"https://h/zk/Ota", "//evil.example/x", std::nullopt},
        {"https://h/zk/Ota", "javascript:alert(1)", std::nullopt},
        {"https://h/zk/Ota", "get Pro", std::nullopt},
        {"not an address", "getProOta", std::nullopt},
        {"https:///nohost", "getProOta", std::nullopt},
    };
    for (const auto& testCase : cases) {
        const APIManager manager(testCase.base);
        EXPECT_EQ(manager.url(testCase.path), testCase.expected)
            << testCase.base << " + " << testCase.path;
    }
}

TEST(APIManagerTest, LogTextsAndDurations) {
    // The scheme and the query are dropped while host, port and path stay, so values passed in a
    // query do not reach the log.
    EXPECT_EQ(APIManager::logURL("https://h:8080/zk/Ota/getProOta?token=secret"),
              "h:8080/zk/Ota/getProOta");
    EXPECT_EQ(APIManager::logURL(std::nullopt), "");
    // Durations under a second are shown in whole milliseconds, longer ones in seconds with three
    // decimals. Milliseconds are cut, not rounded: 0.9996 s is 999.6 ms and shows as "999ms",
    // where rounding would give "1000ms".
    EXPECT_EQ(APIManager::durationText(0.25), "250ms");
    EXPECT_EQ(APIManager::durationText(2.0), "2.000s");
    EXPECT_EQ(APIManager::durationText(0.9996), "999ms");
}

TEST(APIManagerTest, BaseAddressComesFromEnvironmentThenSettingsThenDefault) {
    // The environment belongs to the whole process, so the variable is removed first, in case the
    // shell running the tests has set it, and again at the end so that later tests do not inherit
    // it. The string copy supplies the terminated name that setenv and unsetenv need.
    const std::string variable(APIManager::serverAddressEnvironmentVariable);
    ::unsetenv(variable.c_str());
    InMemorySettingsStore settings;
    EXPECT_EQ(APIManager::configuredAPIUrl(&settings), "https://api.zentrik.com/zk/Ota");
    settings.setValue(APIManager::serverAddressSettingsKey, "https://staging.zentrik.com/");
    // A configured address names only the server; the API path is added to it. The trailing slash
    // in the setting must not lead to a double slash.
    EXPECT_EQ(APIManager::configuredAPIUrl(&settings), "https://staging.zentrik.com/zk/Ota");
    ::setenv(variable.c_str(), "http://127.0.0.1:5000", 1);
    // The setting is still stored at this point, so this shows that the environment wins over it
    // and not merely that it is read.
    EXPECT_EQ(APIManager::configuredAPIUrl(&settings), "http://127.0.0.1:5000/zk/Ota");
    ::unsetenv(variable.c_str());
}

// Members are declared in order of dependence: the client uses the loop and a folder below the
// scratch folder, and the manager keeps the client's address.
class APIManagerRequestTest : public ::testing::Test {
  protected:
    // Completions are delivered on the main run loop, so this loop has to take that role before a
    // request is made; otherwise runPending would have nothing to deliver.
    APIManagerRequestTest() { loop.makeMain(); }

    ManualRunLoop loop;
    testing::ScratchFolder folder;
    FakeHttpClient client{loop, std::filesystem::path(folder.path()) / "downloads"};
    APIManager manager{"https://api.zentrik.com/zk/Ota", &client};
};

TEST_F(APIManagerRequestTest, PostSendsTheParametersAsJSONAndHandsOverTheTypedReply) {
    // Stays empty until the completion has run, which lets the test tell "not called yet" from
    // "called with a failure".
    std::optional<APIResult<FirmwareInfoAPIData>> result;
    const auto task = manager.POST<FirmwareInfoAPIData>(
        "getProOta", nlohmann::json{{"type", 1}, {"language", "美版"}}, true, {{"X-Trace", "1"}},
        true, [&](APIResult<FirmwareInfoAPIData> reply) { result = std::move(reply); });
    ASSERT_TRUE(task.has_value());
    ASSERT_EQ(client.requests().size(), 1u);
    const HttpRequest& sent = client.requests()[0].request;
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.url, "https://api.zentrik.com/zk/Ota/getProOta");
    EXPECT_EQ(sent.timeout, std::chrono::seconds(30));
    // The body is parsed before it is compared, so neither key order nor the escaping of the
    // non-ASCII text matters.
    EXPECT_EQ(nlohmann::json::parse(sent.body),
              (nlohmann::json{{"type", 1}, {"language", "美版"}}));
    // Looks for the exact pair anywhere in the list, so the order of the headers and the presence
    // of others do not matter.
    EXPECT_NE(std::find(sent.headers.begin(), sent.headers.end(),
                        std::pair<std::string, std::string>{"Content-Type", "application/json"}),
              sent.headers.end());

    // The first argument is the position of the request in the client's list, the second the HTTP
    // status. The "code" in the body is the server's own result, separate from that status.
    client.respond(
        0, 200,
        R"({"code":200,"data":{"version":"1.0.2.3","name":"https://cdn/x.bin","md5":"ab"}})");
    EXPECT_FALSE(result.has_value()) << "replies arrive on the run loop, never synchronously";
    loop.runPending();
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->suc());
    ASSERT_TRUE(result->data().has_value());
    EXPECT_EQ(result->data()->version, "1.0.2.3");
    EXPECT_TRUE(task->isFinished());
}

TEST_F(APIManagerRequestTest, CancelledRequestNeverCallsItsCompletion) {
    int calls = 0;
    // One completion serves both requests, so a single count shows whether either of them was
    // called.
    auto completion = [&](APIResult<FirmwareInfoAPIData>) { ++calls; };
    // Cancelled before the reply, and cancelled after the reply was queued but before it ran.
    auto early = manager.POST<FirmwareInfoAPIData>("getProOta", {}, true, {}, true, completion);
    auto late = manager.POST<FirmwareInfoAPIData>("getDongleOta", {}, true, {}, true, completion);
    early->cancel();
    client.respond(0, 200, R"({"code":200})");
    client.respond(1, 200, R"({"code":200})");
    // The reply to this request is already queued, so taking the request off the client would not
    // be enough: the queued delivery itself has to notice the cancellation when the loop runs it.
    late->cancel();
    loop.runPending();
    EXPECT_EQ(calls, 0);
}

TEST_F(APIManagerRequestTest, RequestsThatCannotBeMadeFailVisiblyOrNotAtAll) {
    // No address: nothing is sent and there is no completion.
    const APIManager broken("no address", &client);
    bool called = false;
    // No task comes back, which is how a caller learns that it must not wait for a completion. The
    // two failures further down do return a task and report through their completion.
    EXPECT_FALSE(broken.POST<FirmwareInfoAPIData>("getProOta", {}, true, {}, true,
                                                  [&](auto) { called = true; }));

    // Parameters that cannot be encoded as JSON (not UTF-8) end in an error reply.
    std::optional<APIResult<FirmwareInfoAPIData>> encoding;
    // The bytes FF and FE never occur in UTF-8, so the body cannot be written as JSON. The failure
    // comes before sending, which is why the client's list of requests stays empty below.
    EXPECT_TRUE(
        manager.POST<FirmwareInfoAPIData>("getProOta", {{"language", "\xff\xfe"}}, true, {}, true,
                                          [&](auto reply) { encoding = std::move(reply); }));

    // No HTTP client installed at all.
    APIManager orphan("https://api.zentrik.com/zk/Ota");
    std::optional<APIResult<FirmwareInfoAPIData>> noClient;
    EXPECT_TRUE(orphan.POST<FirmwareInfoAPIData>("getProOta", {}, true, {}, true,
                                                 [&](auto reply) { noClient = std::move(reply); }));

    // Runs the loop once for all three attempts, so the flag of the first is checked only after
    // any completion it might have queued had its chance to run.
    loop.runPending();
    EXPECT_FALSE(called);
    EXPECT_TRUE(client.requests().empty());
    ASSERT_TRUE(encoding.has_value());
    EXPECT_FALSE(encoding->suc());
    EXPECT_EQ(encoding->errDesc(), "Encoding Error");
    ASSERT_TRUE(noClient.has_value());
    EXPECT_EQ(noClient->errDesc(), "Invalid Request");
}

TEST(FirmwareAPIRecordsTest, ParametersHoldExactlyTheEightKeys) {
    FirmwareAPIParams params;
    // The keys are compared letter for letter, including the capital D in "proDuctType". JSON
    // objects compare regardless of order, and an extra or missing key makes them unequal. Without
    // changes every number is 1 and the language is an empty text, which is still sent as a key.
    EXPECT_EQ(params.parameters(), (nlohmann::json{{"type", 1},
                                                   {"proDuctType", 1},
                                                   {"model", 1},
                                                   {"solutionProvider", 1},
                                                   {"producer", 1},
                                                   {"platformType", 1},
                                                   {"platformModel", 1},
                                                   {"language", ""}}));
    params.language = "美版";
    EXPECT_EQ(params.parameters()["language"], "美版");
    // Setting the language replaces the value under its key and adds none.
    EXPECT_EQ(params.parameters().size(), 8u);
    // This preset does not keep the defaults of 1: the model is 4 and the four fields from
    // solutionProvider to platformModel are 0.
    EXPECT_EQ(APIManager::rondel3Params(true).parameters(), (nlohmann::json{{"type", 1},
                                                                            {"proDuctType", 1},
                                                                            {"model", 4},
                                                                            {"solutionProvider", 0},
                                                                            {"producer", 0},
                                                                            {"platformType", 0},
                                                                            {"platformModel", 0},
                                                                            {"language", "欧版"}}));
}

TEST(FirmwareAPIRecordsTest, RecordsTakeTextsUnderTheirExactKeys) {
    // Only three of these entries may be taken. "productType" differs from the expected key by one
    // capital letter, "tip" holds a number where a text is needed, and "unknown" matches no field;
    // none of them makes the whole record fail.
    const auto record = FirmwareInfoAPIData::fromJSON({{"version", "1.0.2.3"},
                                                       {"name", "https://cdn/x.bin"},
                                                       {"md5", "abc"},
                                                       {"productType", "lower-case d"},
                                                       {"tip", 5},
                                                       {"unknown", "x"}});
    ASSERT_TRUE(record.has_value());
    // The fields not set here keep their defaults, so the comparison also proves that the rejected
    // entries left no trace.
    FirmwareInfoAPIData expected;
    expected.version = "1.0.2.3";
    expected.name = "https://cdn/x.bin";
    expected.md5 = "abc";
    EXPECT_EQ(*record, expected);
    // Anything but an object is no record at all, which differs from an object whose fields are
    // all missing.
    EXPECT_FALSE(FirmwareInfoAPIData::fromJSON(nlohmann::json::array()).has_value());

    const auto app = AppInfoAPIData::fromJSON({{"appName", "Quorvel"}, {"version", "2.1.0"}});
    ASSERT_TRUE(app.has_value());
    EXPECT_EQ(app->appName, "Quorvel");
    // A missing key leaves the field unset instead of turning it into an empty text.
    EXPECT_FALSE(app->md5.has_value());
}

}  // namespace
}  // namespace quorvel
