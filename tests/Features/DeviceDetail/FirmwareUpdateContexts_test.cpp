/*
 * Drives the firmware update contexts of four headset lines and two mouse lines through creation,
 * server check, version comparison, digest verification, download and upgrade. A typical test
 * builds a recorder and a context on the fixture's fake HTTP client and manual run loop, answers
 * the check with a record, begins an upgrade, completes the download by hand and then runs the
 * loop. The recorder collects announcements, printed lines and completions in one list, so the
 * expected event lists fix their order as well as their content. Upgrades that reach the engine
 * write to a simulated update-mode device, whose stored image is compared with the bytes served.
 * The order matters throughout: an upgrade from the server needs a record from an earlier check,
 * and answers are addressed by the index of their request or download.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "Device/Managers/HeadsetCorvaneDeviceManager.h"
#include "Device/Managers/HeadsetPallixDeviceManager.h"
#include "Device/Managers/HeadsetRondel3DeviceManager.h"
#include "Device/Managers/HeadsetTamberDeviceManager.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "Features/DeviceDetail/Headset/Corvane/Common/Firmware/HCV_FirmwareUpdateContext.h"
#include "Features/DeviceDetail/Headset/Pallix/Common/Firmware/HPX_FirmwareUpdateContext.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/Firmware/HRD_FirmwareUpdateContext.h"
#include "Features/DeviceDetail/Headset/Tamber/Common/Firmware/HTB_FirmwareUpdateContext.h"
#include "Features/DeviceDetail/Mouse/Corvane/Common/Firmware/MCV_FirmwareUpdateContext.h"
#include "Features/DeviceDetail/Mouse/Tamber/Common/Firmware/MTB_FirmwareUpdateContext.h"
#include "Features/Manager/Network/APIManager.h"
#include "Simulated/SimulatedUpdateModeDevice.h"
#include "Support/FakeFirmwareDeviceManagerHooks.h"
#include "Support/FakeHttpClient.h"
#include "Support/FirmwareContextRecorder.h"
#include "Support/FirmwareTestFolder.h"
#include "Support/ManualRunLoop.h"
#include "Support/VirtualClock.h"
#include "Support/WithheldLibrary.h"
#include "Utils/Md5.h"
#include "Utils/OnDemandLibraries.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Events = std::vector<std::string>;
using Target = SimulatedUpdateModeDevice::Target;

// Copies byte for byte, zero bytes included, because the iterator pair gives the length. The
// digest function and the fake client take strings while images are built as Bytes.
std::string text(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// Digits pass through unchanged, so an upper-cased hexadecimal digest differs from the original
// only in its letters a to f.
std::string upper(std::string value) {
    std::transform(value.begin(), value.end(), value.begin(),
                   [](char c) { return static_cast<char>(std::toupper(c)); });
    return value;
}

// An image whose MD5 digest starts with a zero digit, so a server that drops leading zeros shows.
// `prepare` adjusts each candidate (a type byte) before its digest is taken.
Bytes imageWithLeadingZeroDigest(std::size_t size,
                                 const std::function<void(Bytes&)>& prepare = {}) {
    // About one digest in sixteen starts with a zero digit, so 256 different candidates leave a
    // chance of less than one in a million that none fits.
    for (int seed = 0; seed < 256; ++seed) {
        Bytes image = FirmwareTestFolder::pattern(size, static_cast<std::uint8_t>(seed));
        if (prepare) {
            // The change is made before the digest is taken, so the image returned already carries
            // it. A caller that altered the image afterwards would get another digest and could
            // lose the leading zero.
            prepare(image);
        }
        if (Md5::hexOf(text(image)).front() == '0') {
            return image;
        }
    }
    // ADD_FAILURE is used because the ASSERT macros need a function returning void. The test is
    // marked as failed but goes on with the empty image returned below.
    ADD_FAILURE() << "no image with a leading zero in its digest";
    return {};
}

// Builds the body of a successful reply. The code 200 in it belongs to the server's own envelope
// and is separate from the HTTP status, which is passed to respond; without a digest the md5 key
// is left out altogether, not sent as null.
std::string recordReply(const std::string& version, const std::string& name,
                        const std::optional<std::string>& md5) {
    // A braced list of pairs that each begin with a string becomes a JSON object in
    // nlohmann::json, not an array.
    nlohmann::json data{{"version", version}, {"name", name}, {"tip", "Fixes."}};
    if (md5) {
        data["md5"] = *md5;
    }
    return nlohmann::json{{"code", 200}, {"data", data}}.dump();
}

// Builds a data model holding only the versions given. A nullopt argument leaves its field
// untouched, so the model has no version record there, which is a different case from a record
// with too few bytes such as {1, 0, 2}.
template <typename Model>
std::shared_ptr<Model> modelWith(std::optional<Bytes> device, std::optional<Bytes> dongle = {}) {
    auto model = std::make_shared<Model>();
    model->update([&](auto& fields) {
        if (device) {
            fields.deviceVersionData = std::make_shared<const HeadsetVersionInfoData>(
                HeadsetVersionInfoData{std::move(device)});
        }
        if (dongle) {
            fields.dongleVersionData = std::make_shared<const HeadsetVersionInfoData>(
                HeadsetVersionInfoData{std::move(dongle)});
        }
    });
    return model;
}

// Lets tests start a check the same way for each line, although the signatures differ: contexts
// that choose the edition by version take the current version first. For the others curVersion is
// dropped. The returned task is empty when the context refuses the check.
template <typename Context>
std::optional<HttpTask> check(Context& context, typename Context::CheckCompletion completion = {},
                              std::optional<Bytes> curVersion = std::nullopt) {
    // The choice has to be made at compile time, because the call in the other branch does not fit
    // the checkUpdate of the context in hand.
    if constexpr (Context::serverCheck == FirmwareServerCheck::editionByVersion) {
        return context.checkUpdate(curVersion, std::move(completion));
    } else {
        return context.checkUpdate(std::move(completion));
    }
}

// Holds the fakes that a context works against. Contexts receive plain pointers to these members,
// which stay valid for the whole test body because the fixture outlives the body's local
// variables.
class FirmwareContextTest : public ::testing::Test {
  protected:
    // Done in the constructor, so the loop is already the main one when a test body creates its
    // first context.
    FirmwareContextTest() { loop.makeMain(); }

    template <typename Context>
    typename Context::Environment environment(FirmwareContextRecorder<Context>& recorder) {
        // The upgrade manager is not set here; make adds it, and tests that change other fields,
        // such as the timeout or the size limit, do so on the returned copy before creating the
        // context.
        typename Context::Environment env;
        env.api = &api;
        env.http = &http;
        env.runLoop = &loop;
        env.notifications = &center;
        env.standardOutput = recorder.standardOutput();
        // No device unless a test gives one (the default reads the line's shared device manager).
        env.dataModel = [] { return nullptr; };
        return env;
    }

    // Creates a context on the fixture's fakes. Tests whose run ends before the engine is needed,
    // for example during the download, leave the manager out; the ones that pass a manager keep
    // ownership of it.
    template <typename Context>
    std::shared_ptr<Context> make(typename Context::Kind kind,
                                  FirmwareContextRecorder<Context>& recorder,
                                  typename Context::UpgradeManager* manager = nullptr) {
        auto env = environment(recorder);
        env.upgradeManager = manager;
        return Context::create(kind, std::move(env));
    }

    // Answers the context's check with a record naming `name` and `md5`.
    template <typename Context>
    void giveRecord(Context& context, const std::string& version, const std::string& name,
                    const std::optional<std::string>& md5) {
        // The ASSERT at the end of this helper returns only from the helper, not from the calling
        // test, so a check that went wrong is reported but the test continues.
        check(context);
        // The client keeps requests from earlier checks and other contexts too, so the one just
        // sent is the last in the list, not number 0.
        http.respond(http.requests().size() - 1, 200, recordReply(version, name, md5));
        loop.runPending();
        ASSERT_EQ(context.state(), Context::State::checked);
    }

    // Waits for the end of a run, not for its success: failed and upgraded both stop the wait, so
    // callers check the outcome themselves. It must follow the start of an upgrade, since an idle
    // or checked context would count as ended at once.
    template <typename Context>
    bool runUntilEnded(const Context& context) {
        return loop.runUntil([&] { return context.state() != Context::State::upgrading; });
    }

    // Reads the folder itself instead of asking the client, so anything a download leaves behind
    // shows up, whatever its name. Tests expect an empty list after a run, successful or not.
    std::vector<std::string> downloadFolderFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(http.downloadDirectory())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    // The declaration order is needed: http is built from the loop and the folder, and api from
    // http, so each comes after what it uses. Destruction runs the other way round and takes api
    // away first.
    ManualRunLoop loop;
    FirmwareTestFolder folder;
    FakeHttpClient http{loop, folder.path() / "downloads"};
    APIManager api{"https://api.example.com/zk/Ota", &http};
    NotificationCenter center;

    // The simulated devices and the upgrade managers are given this same clock, so both sides of
    // an exchange agree on the time.
    VirtualClock clock;
    SimulatedUSBDFUProvider usb;
    FakeFirmwareDeviceManagerHooks hooks;
};

// --- creation ---

template <typename Context>
class NewFirmwareContextTest : public FirmwareContextTest {};

using AllContexts = ::testing::Types<HCV_FirmwareUpdateContext, HRD_FirmwareUpdateContext,
                                     HTB_FirmwareUpdateContext, HPX_FirmwareUpdateContext,
                                     MTB_FirmwareUpdateContext, MCV_FirmwareUpdateContext>;
// Instantiates the creation test once for each of the six context types, so a new line is covered
// by adding it to AllContexts.
TYPED_TEST_SUITE(NewFirmwareContextTest, AllContexts);

TYPED_TEST(NewFirmwareContextTest, StartsIdleWithAnIdOfItsOwn) {
    // In a typed test the fixture is a dependent base class, so its members are reached through
    // this-> and would not be found without it.
    FirmwareContextRecorder<TypeParam> recorder(this->center);
    const auto dongle = this->make(TypeParam::Kind::dongle, recorder);
    const auto headset = this->make(TypeParam::Kind::headset, recorder);

    EXPECT_EQ(dongle->kind(), TypeParam::Kind::dongle);
    EXPECT_EQ(headset->state(), TypeParam::State::idle);
    EXPECT_FALSE(headset->isUpgrading());
    EXPECT_EQ(headset->progress(), 0);
    // Each line has a status enumeration of its own, so the raw value is compared to keep the
    // expectation the same for all six.
    EXPECT_EQ(rawValue(headset->upgradeStatus()), 0);
    EXPECT_FALSE(headset->info());
    EXPECT_FALSE(headset->lastError());
    EXPECT_EQ(headset->id().size(), 36u);
    // An id equal to its own upper-case form contains no lower-case letters.
    EXPECT_EQ(headset->id(), upper(headset->id()));
    // The id also names the downloaded file, so two contexts of one line must not share it.
    EXPECT_NE(dongle->id(), headset->id());
}

// --- server check ---

TEST_F(FirmwareContextTest, EachLineAsksForItsTargetWithItsOwnParameters) {
    // The body expected from the Corvane, Tamber and Pallix contexts; only the language differs
    // between them. Keys are compared exactly as spelled, so proDuctType with its odd capital is
    // part of what a request must carry.
    const nlohmann::json defaults{
        {"type", 1},     {"proDuctType", 1},  {"model", 1},         {"solutionProvider", 1},
        {"producer", 1}, {"platformType", 1}, {"platformModel", 1}, {"language", ""}};
    // Takes the body by value, so the shared defaults and rondel3 objects stay unchanged from case
    // to case.
    auto withLanguage = [](nlohmann::json body, const std::string& language) {
        body["language"] = language;
        return body;
    };
    // Rondel 3 sends a set of its own: model is 4 and the provider, producer and platform fields
    // are 0 where the other lines send 1.
    const nlohmann::json rondel3{
        {"type", 1},     {"proDuctType", 1},  {"model", 4},         {"solutionProvider", 0},
        {"producer", 0}, {"platformType", 0}, {"platformModel", 0}, {"language", ""}};
    // The start function delays the check until the loop below has counted the requests. Building
    // the contexts while filling the table would send everything up front, and no request could be
    // matched to its case.
    struct Case {
        const char* name;
        std::function<void()> start;
        std::string path;
        nlohmann::json body;
    };
    // Declared before the table because the start functions hold references to the recorders and
    // run later.
    FirmwareContextRecorder<HCV_FirmwareUpdateContext> hcv(center);
    FirmwareContextRecorder<HTB_FirmwareUpdateContext> htb(center);
    FirmwareContextRecorder<HPX_FirmwareUpdateContext> hpx(center);
    FirmwareContextRecorder<HRD_FirmwareUpdateContext> hrd(center);
    using HCV = HCV_FirmwareUpdateContext;
    using HTB = HTB_FirmwareUpdateContext;
    using HPX = HPX_FirmwareUpdateContext;
    using HRD = HRD_FirmwareUpdateContext;
    const std::vector<Case> cases{
        {"Corvane headset", [&] { check(*make(HCV::Kind::headset, hcv)); }, "getProOta",
         withLanguage(defaults, "美版")},
        {"Corvane dongle", [&] { check(*make(HCV::Kind::dongle, hcv)); }, "getDongleOta",
         withLanguage(defaults, "美版")},
        {"Tamber headset", [&] { check(*make(HTB::Kind::headset, htb)); }, "getProOta", defaults},
        {"Pallix dongle", [&] { check(*make(HPX::Kind::dongle, hpx)); }, "getDongleOta", defaults},
        {"Rondel 3, EU version",
         [&] {
             check(*make(HRD::Kind::headset, hrd), {}, Bytes{0, 1, 2, 3});
         },
         "getProOta", withLanguage(rondel3, "欧版")},
        {"Rondel 3, US version",
         [&] {
             check(*make(HRD::Kind::dongle, hrd), {}, Bytes{1, 0, 0, 1});
         },
         "getDongleOta", withLanguage(rondel3, "美版")},
        {"Rondel 3, other version", [&] { check(*make(HRD::Kind::headset, hrd), {}, Bytes{2}); },
         "getProOta", rondel3},
        {"Rondel 3, no version", [&] { check(*make(HRD::Kind::headset, hrd)); }, "getProOta",
         rondel3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = http.requests().size();
        // The context made by start is a temporary and is gone when start returns. The request it
        // sent stays in the client's list, which is what gets examined.
        c.start();
        // Exactly one request must have gone out, and already within the call. The check is fatal
        // because back() would otherwise show the request of the previous case.
        ASSERT_EQ(http.requests().size(), before + 1);
        const auto& request = http.requests().back().request;
        EXPECT_EQ(request.url, "https://api.example.com/zk/Ota/" + c.path);
        EXPECT_EQ(request.method, "POST");
        // Both sides are compared as parsed JSON, so key order and spacing in the sent text do not
        // matter.
        EXPECT_EQ(nlohmann::json::parse(request.body), c.body);
    }
}

// Sends seven checks through one context, a good one first and then six that fail in different
// ways. This shows that a failure replaces the state, the outcome and the error but not the
// record.
TEST_F(FirmwareContextTest, ACheckKeepsTheRecordOrTheErrorOfItsReply) {
    FirmwareContextRecorder<HCV_FirmwareUpdateContext> recorder(center);
    const auto context = make(HCV_FirmwareUpdateContext::Kind::headset, recorder);
    using State = HCV_FirmwareUpdateContext::State;
    // Stores the address of the context handed to each completion, to show that it is the very
    // context that was asked.
    std::vector<std::pair<bool, const HCV_FirmwareUpdateContext*>> completions;
    auto completion = [&](bool success, HCV_FirmwareUpdateContext& checked) {
        completions.emplace_back(success, &checked);
    };

    // The completion is passed as a named object and so copied, which lets the same one serve the
    // later checks as well.
    const auto task = context->checkUpdate(completion);
    ASSERT_TRUE(task);
    EXPECT_EQ(context->task(), task);
    // Nothing has answered yet, so state and outcome must both say that the check is under way.
    EXPECT_EQ(context->state(), State::checking);
    EXPECT_EQ(context->checkOutcome(), FirmwareCheckOutcome::checking);
    http.respond(0, 200, recordReply("1.0.2.3", "https://files.example.com/a.bin", "abc"));
    loop.runPending();
    EXPECT_EQ(context->state(), State::checked);
    EXPECT_EQ(context->checkOutcome(), FirmwareCheckOutcome::answered);
    ASSERT_TRUE(context->info());
    EXPECT_EQ(context->info()->version, "1.0.2.3");
    EXPECT_EQ(context->info()->tip, "Fixes.");

    // A case with a transport value never gets a reply, so its status and body go unused. An empty
    // error means the wording is left open, and only the presence of some error is required.
    struct Failure {
        const char* name;
        int status;
        std::string body;
        std::string error;
        FirmwareCheckOutcome outcome;
        std::optional<HttpErrorKind> transport;  // the transfer failed before any answer
    };
    using Outcome = FirmwareCheckOutcome;
    const std::vector<Failure> failures{
        {"server refuses", 200, R"({"code":500,"msg":"No firmware"})", "No firmware",
         Outcome::serverError, std::nullopt},
        {"success without a record", 200, R"({"code":200,"msg":"Nothing"})", "Nothing",
         Outcome::serverError, std::nullopt},
        {"not a 2xx status", 403, R"({"code":200,"data":{"version":"9.9.9.9"}})", "",
         Outcome::serverError, std::nullopt},
        {"no connection", 0, "", "", Outcome::unreachable, HttpErrorKind::cannotConnect},
        {"no answer in time", 0, "", "", Outcome::unreachable, HttpErrorKind::timedOut},
        {"address refused", 0, "", "", Outcome::notStarted, HttpErrorKind::insecureURL},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        // Starts again from the checked state the first time and from the failed state after that,
        // so neither may block a new check.
        context->checkUpdate(completion);
        if (failure.transport) {
            http.fail(http.requests().size() - 1, HttpError{*failure.transport, "no", {}});
        } else {
            http.respond(http.requests().size() - 1, failure.status, failure.body);
        }
        loop.runPending();
        EXPECT_EQ(context->state(), State::failed);
        EXPECT_EQ(context->checkOutcome(), failure.outcome);
        ASSERT_TRUE(context->lastError());
        if (!failure.error.empty()) {
            EXPECT_EQ(*context->lastError(), failure.error);
        }
        // The record of the earlier successful check stays.
        EXPECT_EQ(context->info()->version, "1.0.2.3");
    }
    // One success and six failures make seven entries: each check is answered exactly once and in
    // the order asked.
    EXPECT_EQ(completions, (std::vector<std::pair<bool, const HCV_FirmwareUpdateContext*>>{
                               {true, context.get()},
                               {false, context.get()},
                               {false, context.get()},
                               {false, context.get()},
                               {false, context.get()},
                               {false, context.get()},
                               {false, context.get()}}));
}

// At most one check of a context counts. Starting another cancels the transport of the first and
// also cuts off its completion, so an answer that still arrives cannot overwrite the newer
// question.
TEST_F(FirmwareContextTest, ASecondCheckCancelsTheFirstWhoseCompletionNeverComes) {
    FirmwareContextRecorder<HTB_FirmwareUpdateContext> recorder(center);
    const auto context = make(HTB_FirmwareUpdateContext::Kind::dongle, recorder);
    std::vector<std::string> completions;

    context->checkUpdate([&](bool, auto&) { completions.push_back("first"); });
    context->checkUpdate([&](bool, auto&) { completions.push_back("second"); });
    EXPECT_TRUE(http.requests()[0].state->isCancelled());
    // Answers the cancelled request on purpose, as a reply may already be on its way when the
    // cancel happens.
    http.respond(0, 200, recordReply("0.0.0.1", "https://files.example.com/old.bin", "aa"));
    loop.runPending();
    EXPECT_TRUE(completions.empty());
    // The state belongs to the second check, which is still open, so the late answer must neither
    // end it nor leave a record.
    EXPECT_EQ(context->state(), HTB_FirmwareUpdateContext::State::checking);
    EXPECT_FALSE(context->info());

    http.respond(1, 200, recordReply("0.0.0.2", "https://files.example.com/new.bin", "bb"));
    loop.runPending();
    EXPECT_EQ(completions, (std::vector<std::string>{"second"}));
    EXPECT_EQ(context->info()->version, "0.0.0.2");
}

// A check does not keep its context alive. Dropping the last reference while the request is open
// means the completion is never called, in contrast to an upgrade, whose caller is answered even
// then.
TEST_F(FirmwareContextTest, AReleasedContextIgnoresTheAnswerToItsCheck) {
    FirmwareContextRecorder<HRD_FirmwareUpdateContext> recorder(center);
    auto context = make(HRD_FirmwareUpdateContext::Kind::headset, recorder);
    bool called = false;
    context->checkUpdate(Bytes{1, 0, 0, 0}, [&](bool, auto&) { called = true; });
    context.reset();
    http.respond(0, 200, recordReply("1.0.0.1", "https://files.example.com/a.bin", "aa"));
    loop.runPending();
    EXPECT_FALSE(called);
}

// Covers both directions of the rule that a check and an upgrade exclude each other: beginning an
// upgrade cancels the open check, and a check asked for during an upgrade is turned down.
TEST_F(FirmwareContextTest, ACheckIsRefusedWhileAnUpgradeRunsAndAnUpgradeEndsARunningCheck) {
    FirmwareContextRecorder<HCV_FirmwareUpdateContext> recorder(center);
    const auto context = make(HCV_FirmwareUpdateContext::Kind::dongle, recorder);
    giveRecord(*context, "0.0.0.9", "https://files.example.com/a.bin", Md5::hexOf("x"));
    bool checkAnswered = false;
    context->checkUpdate([&](bool, auto&) { checkAnswered = true; });

    context->beginUpgrade({}, recorder.completion(context));
    // Request 0 was the check that supplied the record, so index 1 is the one still open when the
    // upgrade begins.
    EXPECT_TRUE(http.requests()[1].state->isCancelled());
    http.respond(1, 200, recordReply("0.0.1.0", "https://files.example.com/b.bin", "bb"));
    loop.runPending();
    EXPECT_FALSE(checkAnswered);
    EXPECT_EQ(context->state(), HCV_FirmwareUpdateContext::State::upgrading);

    // An empty result is the sign of refusal. The request count staying at 2 shows that nothing
    // was sent either.
    EXPECT_FALSE(context->checkUpdate([&](bool, auto&) { checkAnswered = true; }));
    EXPECT_EQ(http.requests().size(), 2u);
    EXPECT_TRUE(context->isUpgrading());
    EXPECT_EQ(context->info()->version, "0.0.0.9");
    // The check given up for the upgrade is not left as if it were still asking.
    EXPECT_EQ(context->checkOutcome(), FirmwareCheckOutcome::none);
}

// --- version logic ---

TEST_F(FirmwareContextTest, TheDeviceVersionIsComparedWithTheServersRecord) {
    // Each case gives the versions on both sides and the three things derived from them: whether
    // there is an update, the version text shown and the log line.
    struct Case {
        const char* name;
        std::shared_ptr<const HCV_DataModel> model;
        HCV_FirmwareUpdateContext::Kind kind;
        std::string serverVersion;
        bool hasNewVersion;
        std::string currentVersion;
        FirmwareLogLine line;
    };
    using Kind = HCV_FirmwareUpdateContext::Kind;
    const auto v1022 = modelWith<HCV_DataModel>(Bytes{1, 0, 2, 2}, Bytes{0, 0, 3, 1});
    const std::vector<Case> cases{
        {"newer on the server",
         v1022,
         Kind::headset,
         "1.0.2.3",
         true,
         "1.0.2.2",
         {LogFlag::warning, "Headset固件检测到新版本: v1.0.2.3, 当前版本: v1.0.2.2"}},
        {"the same",
         v1022,
         Kind::headset,
         "1.0.2.2",
         false,
         "1.0.2.2",
         {LogFlag::info, "Headset固件已经是最新的, 当前版本: v1.0.2.2"}},
        {"older on the server",
         v1022,
         Kind::headset,
         "1.0.1.9",
         false,
         "1.0.2.2",
         {LogFlag::info, "Headset固件已经是最新的, 当前版本: v1.0.2.2"}},
        {"the dongle's own version",
         v1022,
         Kind::dongle,
         "0.0.3.2",
         true,
         "0.0.3.1",
         {LogFlag::warning, "Dongle固件检测到新版本: v0.0.3.2, 当前版本: v0.0.3.1"}},
        {"three version bytes",
         modelWith<HCV_DataModel>(Bytes{1, 0, 2}),
         Kind::headset,
         "1.0.2.3",
         false,
         "",
         {LogFlag::info, "Headset固件已经是最新的, 当前版本: v"}},
        {"no version record",
         modelWith<HCV_DataModel>(std::nullopt),
         Kind::headset,
         "1.0.2.3",
         false,
         "",
         {LogFlag::info, "Headset固件已经是最新的, 当前版本: v"}},
        {"no data model",
         nullptr,
         Kind::headset,
         "1.0.2.3",
         false,
         "",
         {LogFlag::info, "Headset固件已经是最新的, 当前版本: v"}},
        {"a server version of three numbers",
         v1022,
         Kind::headset,
         "1.0.3",
         false,
         "1.0.2.2",
         {LogFlag::info, "Headset固件已经是最新的, 当前版本: v1.0.2.2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FirmwareContextRecorder<HCV_FirmwareUpdateContext> recorder(center);
        auto env = environment(recorder);
        // The lambda keeps its own shared pointer to the model, so the provider stays valid
        // however long the context holds it. It replaces the provider from environment, which
        // returns no model.
        env.dataModel = [model = c.model] { return model; };
        const auto context = HCV_FirmwareUpdateContext::create(c.kind, env);
        EXPECT_FALSE(context->hasNewVersion());  // no record yet

        giveRecord(*context, c.serverVersion, "https://files.example.com/a.bin", "aa");

        EXPECT_EQ(context->hasNewVersion(), c.hasNewVersion);
        EXPECT_EQ(context->currentVersionText(), c.currentVersion);
        // The log line is worked out from this summary alone, so the test fills it from the
        // context's own answers and thereby checks the comparison and the wording together.
        FirmwareCheckSummary summary;
        summary.checked = true;
        summary.headset = c.kind == Kind::headset;
        summary.serverVersion = context->info()->version;
        summary.hasNewVersion = context->hasNewVersion();
        summary.currentVersionText = context->currentVersionText();
        EXPECT_EQ(firmwareCheckResultLine(summary), c.line);
    }
}

// Each model holds only the version its context should read, the headset's for Tamber and the
// dongle's for Pallix. Looking in the other field would find no version at all.
TEST_F(FirmwareContextTest, TamberAndPallixContextsReadTheirOwnLinesVersion) {
    FirmwareContextRecorder<HTB_FirmwareUpdateContext> htbRecorder(center);
    auto htbEnv = environment(htbRecorder);
    htbEnv.dataModel = [model = modelWith<HTB_DataModel>(Bytes{2, 0, 0, 1})] { return model; };
    const auto tamber =
        HTB_FirmwareUpdateContext::create(HTB_FirmwareUpdateContext::Kind::headset, htbEnv);
    FirmwareContextRecorder<HPX_FirmwareUpdateContext> hpxRecorder(center);
    auto hpxEnv = environment(hpxRecorder);
    hpxEnv.dataModel = [model = modelWith<HPX_DataModel>({}, Bytes{0, 1, 0, 0})] { return model; };
    const auto pallix =
        HPX_FirmwareUpdateContext::create(HPX_FirmwareUpdateContext::Kind::dongle, hpxEnv);

    EXPECT_EQ(tamber->currentVersionBytes(), (Bytes{2, 0, 0, 1}));
    EXPECT_EQ(pallix->currentVersionText(), "0.1.0.0");
    giveRecord(*pallix, "0.1.0.1", "https://files.example.com/a.bin", "aa");
    EXPECT_TRUE(pallix->hasNewVersion());
}

// Writes into the shared device managers, which outlive this test, so the values remain
// afterwards. Tests that take their environment from the fixture do not see them, because its
// provider returns no model. Each line gets different numbers, so reading another line's manager
// would show.
TEST_F(FirmwareContextTest, ByDefaultTheLinesOwnSharedDeviceManagerIsRead) {
    auto setVersions = [](auto& manager, Bytes device, Bytes dongle) {
        manager.deviceDataModel()->update([&](auto& fields) {
            fields.deviceVersionData =
                std::make_shared<const HeadsetVersionInfoData>(HeadsetVersionInfoData{device});
            fields.dongleVersionData =
                std::make_shared<const HeadsetVersionInfoData>(HeadsetVersionInfoData{dongle});
        });
    };
    setVersions(HeadsetTamberDeviceManager::shared(), Bytes{2, 0, 0, 1}, Bytes{0, 2, 0, 0});
    setVersions(HeadsetPallixDeviceManager::shared(), Bytes{3, 0, 0, 1}, Bytes{0, 3, 0, 0});
    setVersions(HeadsetRondel3DeviceManager::shared(), Bytes{1, 0, 0, 1}, Bytes{0, 1, 0, 0});
    setVersions(HeadsetCorvaneDeviceManager::shared(), Bytes{1, 0, 2, 2}, Bytes{0, 0, 3, 1});
    FirmwareContextRecorder<HTB_FirmwareUpdateContext> htb(center);
    FirmwareContextRecorder<HPX_FirmwareUpdateContext> hpx(center);
    FirmwareContextRecorder<HRD_FirmwareUpdateContext> hrd(center);
    FirmwareContextRecorder<HCV_FirmwareUpdateContext> hcv(center);
    // An empty provider makes the context fall back to its line's shared manager. The environment
    // is taken by value, so the change is made to a copy.
    auto withoutProvider = [](auto env) {
        env.dataModel = nullptr;
        return env;
    };

    EXPECT_EQ(HTB_FirmwareUpdateContext::create(HTB_FirmwareUpdateContext::Kind::headset,
                                                withoutProvider(environment(htb)))
                  ->currentVersionText(),
              "2.0.0.1");
    EXPECT_EQ(HPX_FirmwareUpdateContext::create(HPX_FirmwareUpdateContext::Kind::dongle,
                                                withoutProvider(environment(hpx)))
                  ->currentVersionText(),
              "0.3.0.0");
    EXPECT_EQ(HRD_FirmwareUpdateContext::create(HRD_FirmwareUpdateContext::Kind::headset,
                                                withoutProvider(environment(hrd)))
                  ->currentVersionText(),
              "1.0.0.1");
    EXPECT_EQ(HCV_FirmwareUpdateContext::create(HCV_FirmwareUpdateContext::Kind::dongle,
                                                withoutProvider(environment(hcv)))
                  ->currentVersionText(),
              "0.0.3.1");
    // Compares the model objects themselves, not just their contents: the default is the shared
    // manager's own model.
    EXPECT_EQ(HTB_FirmwareUpdateContext::deviceDataModel(),
              HeadsetTamberDeviceManager::shared().deviceDataModel());
}

// --- digest ---

TEST_F(FirmwareContextTest, TheDigestMatchesWhateverCaseAndLeadingZerosTheServerGives) {
    // The image must have a digest with a leading zero, or the cases that strip zeros would be the
    // same as the ones that do not.
    const Bytes image = imageWithLeadingZeroDigest(5000);
    const std::string digest = Md5::hexOf(text(image));
    // Removes the whole run of leading zeros, so a digest beginning with 00 would shrink from 32
    // digits to 30.
    const std::string stripped = digest.substr(digest.find_first_not_of('0'));
    struct Case {
        const char* name;
        std::optional<std::string> md5;
        bool matches;
    };
    // Shorter digests are accepted only as far as leading zeros explain the difference. The
    // changed digit keeps the first 31 and swaps the last for a letter it was not, b for an a and
    // a for anything else. The too long case has the same numeric value with 33 digits and is
    // still refused, so comparing the digests as plain numbers would not be enough.
    const std::vector<Case> cases{
        {"as computed", digest, true},
        {"upper case", upper(digest), true},
        {"leading zeros left out", stripped, true},
        {"upper case without leading zeros", upper(stripped), true},
        {"another image's", Md5::hexOf("another image"), false},
        {"one digit changed", digest.substr(0, 31) + (digest.back() == 'a' ? "b" : "a"), false},
        {"not hexadecimal", "zz" + digest.substr(2), false},
        {"too long", "0" + digest, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FirmwareContextRecorder<HRD_FirmwareUpdateContext> recorder(center);
        const auto context = make(HRD_FirmwareUpdateContext::Kind::dongle, recorder);
        giveRecord(*context, "0.1.0.0", "https://files.example.com/a.bin", c.md5);
        // Puts the image where the context expects its download, so verification is tried without
        // a transfer. The stream is a temporary and closes at the end of this statement, which
        // ensures the bytes are written out before they are read.
        std::ofstream(context->downloadedImagePath(), std::ios::binary) << text(image);

        EXPECT_EQ(context->verifyFirmware(), c.matches);
        fs::remove(context->downloadedImagePath());
    }
}

// --- upgrade from the server, with the upgrade engine on a simulated bootloader ---

TEST_F(FirmwareContextTest, AVerifiedServerImageIsWrittenAndTheRunEndsUpgraded) {
    const auto dongle = std::make_shared<SimulatedUpdateModeDevice>(clock, 0x248A, 0x90DB);
    hooks.plugOnAcknowledge(usb, dongle);
    // The context gets a plain pointer to this manager, so the manager is declared first and is
    // destroyed after the test's own reference to the context.
    HeadsetCorvaneFWUpgradeManager manager(hooks, usb, clock);
    FirmwareContextRecorder<HCV_FirmwareUpdateContext> recorder(center);
    const auto context = make(HCV_FirmwareUpdateContext::Kind::dongle, recorder, &manager);
    // Byte 32800 is set while candidates are being searched, so the digest found belongs to the
    // image with that byte in place.
    const Bytes image = imageWithLeadingZeroDigest(40000, [](Bytes& b) { b[32800] = 0; });
    // Drops the leading zero and changes the case at once. The 31 upper-case digits match only if
    // the context allows for both.
    const std::string md5 = upper(Md5::hexOf(text(image)).substr(1));
    giveRecord(*context, "0.0.2.0", "https://files.example.com/fw/dongle.bin", md5);

    context->beginUpgrade(recorder.progressCallback(), recorder.completion(context));
    // The announcement is made inside beginUpgrade itself, before the download has delivered
    // anything.
    EXPECT_EQ(recorder.events, (Events{"will:upgrading"}));
    ASSERT_EQ(http.downloads().size(), 1u);
    EXPECT_EQ(http.downloads()[0].request.url, "https://files.example.com/fw/dongle.bin");
    // The file is named after the context's id, not after the dongle.bin of the address, so
    // downloads of different contexts do not overwrite each other.
    EXPECT_EQ(http.downloads()[0].request.fileName, context->id() + ".bin");
    http.completeDownload(0, text(image));
    ASSERT_TRUE(runUntilEnded(*context));

    // The completion already sees the final state, and the end is announced only after the
    // completion has run.
    EXPECT_EQ(recorder.events,
              (Events{"will:upgrading", "completion:true@upgraded", "did:not upgrading"}));
    // Two entries, one for the announcement at the start and one for that at the end, each with
    // this context as its object.
    EXPECT_EQ(recorder.objects,
              (std::vector<const FirmwareUpdateContext*>{context.get(), context.get()}));
    EXPECT_EQ(context->state(), HCV_FirmwareUpdateContext::State::upgraded);
    EXPECT_EQ(context->upgradeStatus(), HeadsetCorvaneUpgradeStatusEnum::dongleUpgradeFinish);
    EXPECT_EQ(context->progress(), 100);
    ASSERT_FALSE(recorder.progress.empty());
    EXPECT_EQ(recorder.progress.front(), 0);
    EXPECT_EQ(recorder.progress.back(), 100);
    // Progress must not go backwards, but the last two reports are left out of this comparison.
    // The final value is fixed separately as 100.
    EXPECT_TRUE(std::is_sorted(recorder.progress.begin(), recorder.progress.end() - 2));
    // Compares the whole image as the device stored it, so a lost, repeated or misplaced block
    // would show.
    EXPECT_EQ(dongle->image(Target::dongle), image);
    EXPECT_TRUE(dongle->checksumConfirmed(Target::dongle));
    // The image is gone once the run is over.
    EXPECT_TRUE(downloadFolderFiles().empty());
}

// The device takes the image but refuses one item of the exchange, so the run fails only near its
// end, when progress and status already look finished.
TEST_F(FirmwareContextTest, AFailedUpgradeIsNeverReportedAsSuccess) {
    const auto dongle = std::make_shared<SimulatedUpdateModeDevice>(clock, 0x38C2, 0x1005);
    dongle->refuseItem(0x4A);  // the checksum is never confirmed
    hooks.plugOnAcknowledge(usb, dongle);
    HeadsetRondel3FWUpgradeManager manager(hooks, usb, clock);
    FirmwareContextRecorder<HRD_FirmwareUpdateContext> recorder(center);
    const auto context = make(HRD_FirmwareUpdateContext::Kind::dongle, recorder, &manager);
    const Bytes image = FirmwareTestFolder::pattern(6000);
    giveRecord(*context, "0.1.2.4", "https://files.example.com/dongle.bin",
               Md5::hexOf(text(image)));

    context->beginUpgrade(recorder.progressCallback(), recorder.completion(context));
    http.completeDownload(0, text(image));
    ASSERT_TRUE(runUntilEnded(*context));

    // Rondel 3 contexts also print a line at the start and at the end. The start line comes before
    // the first announcement, the end line between the completion and the last announcement.
    EXPECT_EQ(recorder.events,
              (Events{"stdout:升级开始", "will:upgrading", "completion:false@failed",
                      "stdout:升级结束", "did:not upgrading"}));
    EXPECT_EQ(context->lastError(), firmwareUpgradeFailureText(9));
    // The manager's last report is still its finishing status.
    EXPECT_EQ(context->upgradeStatus(), HeadsetRondel3UpgradeStatusEnum::dongleUpgradeFinish);
    // Progress reaches 100 although the run failed, so neither progress nor the upgrade status can
    // stand for success. Only the state and the completion's flag tell.
    EXPECT_EQ(recorder.progress.back(), 100);
    EXPECT_FALSE(dongle->checksumConfirmed(Target::dongle));
    EXPECT_TRUE(downloadFolderFiles().empty());
}

// An image the context cannot verify ends the upgrade before the engine hears of it: one that
// differs from the server's digest, and any image on a system without the digest's library
// (libcrypto, opened at the first digest), which must fail the upgrade, not the process.
class UnverifiedImageTest : public FirmwareContextTest {
  protected:
    // The digest of the image the server meant, written out: on a system without libcrypto no
    // digest is made before the context's own.
    static constexpr const char* meant = "the image the server meant";
    static constexpr const char* meantDigest = "d335f0de3610e4972e319566d2f81692";

    // Serves the given bytes against a record that names the digest of the intended image, then
    // checks that the failure was reported and nothing went further: no call to the hooks, no
    // progress report, not even 0, and no file left. The served bytes and the expected error are
    // the only things the two tests vary.
    void expectNeverReachesTheEngine(const std::string& served, std::string_view error) {
        HeadsetCorvaneFWUpgradeManager manager(hooks, usb, clock);
        FirmwareContextRecorder<HCV_FirmwareUpdateContext> recorder(center);
        const auto context = make(HCV_FirmwareUpdateContext::Kind::headset, recorder, &manager);
        giveRecord(*context, "1.0.2.3", "https://files.example.com/headset.bin", meantDigest);

        context->beginUpgrade(recorder.progressCallback(), recorder.completion(context));
        // Takes the newest download, the one the line above has just started.
        http.completeDownload(http.downloads().size() - 1, served);
        loop.runPending();

        EXPECT_EQ(recorder.events,
                  (Events{"will:upgrading", "completion:false@failed", "did:not upgrading"}));
        EXPECT_EQ(context->lastError(), std::string(error));
        EXPECT_TRUE(hooks.calls().empty());
        EXPECT_FALSE(manager.isUpgrading());
        EXPECT_TRUE(recorder.progress.empty());
        EXPECT_TRUE(downloadFolderFiles().empty());
    }
};

TEST_F(UnverifiedImageTest, AnImageChangedOnTheWayNeverReachesTheEngine) {
    // Checks the written-out digest against a computed one here, where the library can be opened.
    // The test without the library depends on that constant being right.
    ASSERT_EQ(Md5::hexOf(meant), meantDigest);
    expectNeverReachesTheEngine("an image that was changed on the way",
                                FirmwareUpdateError::digestMismatch);
}

TEST_F(UnverifiedImageTest, WithoutTheDigestLibraryNoImageReachesTheEngine) {
    // Serves the intended image itself, so its digest would match. The failure can come only from
    // being unable to compute one.
    testing::withoutLibrary(libcryptoName, [this] {
        expectNeverReachesTheEngine(meant, FirmwareUpdateError::noDigest);
    });
}

// Zero bytes have a perfectly valid MD5 digest, so comparing digests would let an empty download
// through. The size needs a check of its own, made before the engine reports any status.
TEST_F(FirmwareContextTest, AnEmptyImageIsRefusedBeforeAnyStatusEvenWhenItsDigestMatches) {
    HeadsetCorvaneFWUpgradeManager manager(hooks, usb, clock);
    FirmwareContextRecorder<HCV_FirmwareUpdateContext> recorder(center);
    const auto context = make(HCV_FirmwareUpdateContext::Kind::dongle, recorder, &manager);
    giveRecord(*context, "0.0.2.0", "https://files.example.com/fw/dongle.bin", Md5::hexOf(""));

    context->beginUpgrade(recorder.progressCallback(), recorder.completion(context));
    http.completeDownload(0, "");
    ASSERT_TRUE(runUntilEnded(*context));

    EXPECT_EQ(recorder.events,
              (Events{"will:upgrading", "completion:false@failed", "did:not upgrading"}));
    EXPECT_EQ(context->lastError(), std::string(FirmwareUpdateError::emptyImage));
    EXPECT_TRUE(recorder.progress.empty());
    EXPECT_TRUE(hooks.calls().empty());
    EXPECT_FALSE(manager.isUpgrading());
    EXPECT_TRUE(downloadFolderFiles().empty());
}

// An address that is not https ends the upgrade before a download is started. The run is still
// announced from start to end, so listeners see the same sequence as for other failures.
TEST_F(FirmwareContextTest, OnlyAnHttpsAddressIsFetched) {
    // A case without an address leaves the name out of the record entirely. The error text needs
    // only to appear somewhere in the context's message.
    struct Case {
        const char* name;
        std::optional<std::string> address;
        std::string error;
    };
    // Plain http and ftp name a host and are refused for their scheme. The file address has an
    // empty host and fw.bin has no scheme, and both are reported as invalid addresses instead.
    const std::vector<Case> cases{
        {"plain http", "http://files.example.com/fw.bin", "only https is allowed"},
        {"ftp", "ftp://files.example.com/fw.bin", "only https is allowed"},
        {"a local file", "file:///etc/passwd", "is not a valid address"},
        {"not an address", "fw.bin", "is not a valid address"},
        {"no address", std::nullopt, std::string(FirmwareUpdateError::noFirmwareRecord)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FirmwareContextRecorder<HTB_FirmwareUpdateContext> recorder(center);
        const auto context = make(HTB_FirmwareUpdateContext::Kind::dongle, recorder);
        check(*context);
        // Built by hand because recordReply always writes a name, and one case here must do
        // without it.
        nlohmann::json data{{"version", "0.0.0.2"}, {"md5", Md5::hexOf("x")}};
        if (c.address) {
            data["name"] = *c.address;
        }
        http.respond(http.requests().size() - 1, 200,
                     nlohmann::json{{"code", 200}, {"data", data}}.dump());
        loop.runPending();

        context->beginUpgrade({}, recorder.completion(context));
        loop.runPending();

        EXPECT_TRUE(http.downloads().empty());
        EXPECT_EQ(recorder.events,
                  (Events{"stdout:升级开始", "will:upgrading", "completion:false@failed",
                          "stdout:升级结束", "did:not upgrading"}));
        ASSERT_TRUE(context->lastError());
        // On a mismatch the whole message is printed, since the comparison alone would say only
        // that the text was not found.
        EXPECT_NE(context->lastError()->find(c.error), std::string::npos) << *context->lastError();
    }
}

// The limit has to hold at three moments: when the server announces the size, while bytes are
// counted during the transfer, and when the finished file is there. A server may announce no size,
// so no single check would cover the others.
TEST_F(FirmwareContextTest, ATooLargeImageIsRefused) {
    struct Case {
        const char* name;
        std::function<void(FakeHttpClient&)> serve;
    };
    // The limit is 1024 bytes. The first case is refused after 100 bytes because 5000 are
    // announced, the second at 1025 received with no total known, and the third when a file of
    // 1025 bytes arrives without any progress report.
    const std::vector<Case> cases{
        {"announced too large", [](FakeHttpClient& c) { c.reportProgress(0, 100, 5000); }},
        {"grows too large", [](FakeHttpClient& c) { c.reportProgress(0, 1025, std::nullopt); }},
        {"arrives too large",
         [](FakeHttpClient& c) { c.completeDownload(0, std::string(1025, 'x')); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A client for each case makes its download number 0 and gives it a folder of its own.
        FakeHttpClient client(loop, folder.path() / c.name);
        FirmwareContextRecorder<HCV_FirmwareUpdateContext> recorder(center);
        auto env = environment(recorder);
        // Only downloads go through this client. The check still uses the fixture's client, to
        // which api is bound, and that is why giveRecord can answer it as usual.
        env.http = &client;
        env.maxImageBytes = 1024;
        const auto context =
            HCV_FirmwareUpdateContext::create(HCV_FirmwareUpdateContext::Kind::dongle, env);
        giveRecord(*context, "0.0.0.2", "https://files.example.com/a.bin", "aa");
        context->beginUpgrade({}, recorder.completion(context));
        ASSERT_EQ(client.downloads().size(), 1u);

        c.serve(client);
        loop.runPending();

        EXPECT_EQ(recorder.events,
                  (Events{"will:upgrading", "completion:false@failed", "did:not upgrading"}));
        // The limit appears in the message, so the text is built from the same 1024.
        EXPECT_EQ(context->lastError(), firmwareImageTooLargeText(1024));
        // The transfer is stopped, not left to run to its end.
        EXPECT_TRUE(client.downloads()[0].state->isCancelled());
        EXPECT_TRUE(fs::is_empty(client.downloadDirectory()));
    }
}

// The time limit covers the download as a whole. Time moves only when the test advances the loop,
// so ten minutes pass without waiting.
TEST_F(FirmwareContextTest, ADownloadThatTakesTooLongIsGivenUp) {
    FirmwareContextRecorder<HRD_FirmwareUpdateContext> recorder(center);
    auto env = environment(recorder);
    env.downloadTimeout = 10min;
    const auto context =
        HRD_FirmwareUpdateContext::create(HRD_FirmwareUpdateContext::Kind::dongle, env);
    giveRecord(*context, "0.1.0.0", "https://files.example.com/a.bin", "aa");
    context->beginUpgrade({}, recorder.completion(context));
    http.reportProgress(0, 10, 1000);

    // Tests both sides of the limit: at 9 minutes 59 seconds the run goes on, and at exactly 10
    // minutes it is over.
    loop.advance(10min - 1s);
    EXPECT_EQ(context->state(), HRD_FirmwareUpdateContext::State::upgrading);
    loop.advance(1s);

    EXPECT_EQ(context->state(), HRD_FirmwareUpdateContext::State::failed);
    EXPECT_EQ(context->lastError(), std::string(FirmwareUpdateError::downloadTimedOut));
    EXPECT_TRUE(http.downloads()[0].state->isCancelled());
    // What the client reports afterwards changes nothing and leaves no file.
    http.completeDownload(0, "late");
    loop.runPending();
    EXPECT_EQ(recorder.events,
              (Events{"stdout:升级开始", "will:upgrading", "completion:false@failed",
                      "stdout:升级结束", "did:not upgrading"}));
    EXPECT_TRUE(downloadFolderFiles().empty());
    // No timer may be left running, or it could fire for a run that has already ended.
    EXPECT_EQ(loop.activeTimerCount(), 0u);
}

// The transport's message becomes the context's error word for word, and the timer guarding the
// download is stopped along with it.
TEST_F(FirmwareContextTest, AFailedDownloadKeepsItsErrorAndLeavesNothing) {
    FirmwareContextRecorder<HCV_FirmwareUpdateContext> recorder(center);
    const auto context = make(HCV_FirmwareUpdateContext::Kind::headset, recorder);
    giveRecord(*context, "1.0.0.1", "https://files.example.com/a.bin", "aa");
    context->beginUpgrade({}, recorder.completion(context));

    http.failDownload(0, HttpError{HttpErrorKind::timedOut, "The request timed out.", {}});
    loop.runPending();

    EXPECT_EQ(recorder.events,
              (Events{"will:upgrading", "completion:false@failed", "did:not upgrading"}));
    EXPECT_EQ(context->lastError(), "The request timed out.");
    EXPECT_EQ(loop.activeTimerCount(), 0u);
}

// A download does not keep its context alive, but a caller who was promised a completion still
// gets one, with false. The recorder marks it as gone because the context no longer exists by
// then.
TEST_F(FirmwareContextTest, AContextReleasedDuringItsDownloadStillAnswersItsCaller) {
    FirmwareContextRecorder<HRD_FirmwareUpdateContext> recorder(center);
    auto context = make(HRD_FirmwareUpdateContext::Kind::headset, recorder);
    giveRecord(*context, "1.0.0.1", "https://files.example.com/a.bin", "aa");
    context->beginUpgrade({}, recorder.completion(context));
    context.reset();
    loop.runPending();

    // No end announcement: there is no context left to be its object.
    EXPECT_EQ(recorder.events,
              (Events{"stdout:升级开始", "will:upgrading", "completion:false@gone"}));
    EXPECT_TRUE(http.downloads()[0].state->isCancelled());
    // A transfer finishing after the release must not put a file into the folder, as no context is
    // left to remove it.
    http.completeDownload(0, "late");
    loop.runPending();
    EXPECT_TRUE(downloadFolderFiles().empty());
}

// --- upgrade with a local file ---

TEST_F(FirmwareContextTest, ALocalFileIsAnnouncedOnceAndJudgedByTheEnginesRules) {
    // The device and the manager are shared by all four cases, so each failed run must also leave
    // the engine free for the next.
    const auto dongle = std::make_shared<SimulatedUpdateModeDevice>(clock, 0x38C2, 0x1005);
    hooks.plugOnAcknowledge(usb, dongle);
    HeadsetRondel3FWUpgradeManager manager(hooks, usb, clock);
    const Bytes image = FirmwareTestFolder::pattern(3000);
    struct Case {
        const char* name;
        std::string file;
        Events events;
        std::optional<std::string> error;
    };
    // The first two files have the same bytes and differ only in name, so the name decides which
    // one is refused. The empty file has a name of the accepted form, so only its size can be the
    // reason. Each list holds a single start announcement.
    const std::vector<Case> cases{
        {"a dongle image",
         folder.write("QW5283_Dongle_V0.1.2.3_A1B2_D7.bin", image),
         {"stdout:升级开始", "will:upgrading", "completion:true@upgraded", "stdout:升级结束",
          "did:not upgrading"},
         std::nullopt},
        {"a file the rules refuse",
         folder.write("firmware.bin", image),
         {"stdout:升级开始", "will:upgrading", "completion:false@failed", "stdout:升级结束",
          "did:not upgrading"},
         firmwareUpgradeFailureText(2)},
        {"an empty file",
         folder.write("QW5283_Dongle_V0.1.2.4_A1B2_D7.bin", Bytes{}),
         {"stdout:升级开始", "will:upgrading", "completion:false@failed", "stdout:升级结束",
          "did:not upgrading"},
         std::string(FirmwareUpdateError::emptyImage)},
        {"no file",
         (folder.path() / "missing.bin").string(),
         {"stdout:升级开始", "will:upgrading", "completion:false@failed", "stdout:升级结束",
          "did:not upgrading"},
         "The firmware file does not exist: " + (folder.path() / "missing.bin").string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FirmwareContextRecorder<HRD_FirmwareUpdateContext> recorder(center);
        const auto context = make(HRD_FirmwareUpdateContext::Kind::dongle, recorder, &manager);

        context->upgrade(c.file, true, recorder.progressCallback(), recorder.completion(context));
        ASSERT_TRUE(runUntilEnded(*context));

        EXPECT_EQ(recorder.events, c.events);
        EXPECT_EQ(context->lastError(), c.error);
        // Turning one side into a std::string compares the text of the name, not two pointers.
        EXPECT_EQ(fs::exists(c.file), c.name != std::string("no file"));  // never deleted
    }
    // After all four cases the device still holds the image of the first one: the three refused
    // files have written nothing over it.
    EXPECT_EQ(dongle->image(Target::dongle), image);
}

// Tries the two ways an upgrade can collide with a running one: a repeat on the same context, and
// another context that shares the engine. Both are refused, but only the second has a run of its
// own to announce.
TEST_F(FirmwareContextTest, ASecondUpgradeIsRefusedAndLeavesTheRunningOneAlone) {
    const auto dongle = std::make_shared<SimulatedUpdateModeDevice>(clock, 0x38C2, 0x1005);
    hooks.plugOnAcknowledge(usb, dongle);
    hooks.setHeadsetVersion(Bytes{1, 0, 0, 3});
    // Stops the engine at its entry command, so the first upgrade is certainly still running when
    // the others are asked for. Without the hold it could be over before them.
    hooks.holdNextEntryCommand();
    HeadsetRondel3FWUpgradeManager manager(hooks, usb, clock);
    FirmwareContextRecorder<HRD_FirmwareUpdateContext> dongleRecorder(center);
    const auto dongleContext =
        make(HRD_FirmwareUpdateContext::Kind::dongle, dongleRecorder, &manager);
    FirmwareContextRecorder<HRD_FirmwareUpdateContext> headsetRecorder(center);
    const auto headsetContext =
        make(HRD_FirmwareUpdateContext::Kind::headset, headsetRecorder, &manager);
    // Each file has the name form of its own kind, so a refusal cannot be put down to the wrong
    // target.
    const auto dongleFile =
        folder.write("QW5283_Dongle_V0.1.2.3_A_B.bin", FirmwareTestFolder::pattern(2000));
    const auto headsetFile =
        folder.write("QW5283_Headphone_V1.0.0.4_A_B.bin", FirmwareTestFolder::pattern(2000));
    Events refusedTwice;

    dongleContext->upgrade(dongleFile, true, {}, dongleRecorder.completion(dongleContext));
    ASSERT_TRUE(hooks.waitUntilHeld());
    // The same context again: refused at once, the running upgrade keeps its callbacks.
    dongleContext->upgrade(dongleFile, true, {},
                           [&](bool ok) { refusedTwice.push_back(ok ? "true" : "false"); });
    // Another context of the line: the engine is busy.
    headsetContext->upgrade(headsetFile, true, {}, headsetRecorder.completion(headsetContext));
    loop.runPending();

    EXPECT_EQ(refusedTwice, (Events{"false"}));
    // The other context goes through a full failed run, with an error and an end announcement. The
    // repeat on the same context only has its own completion called with false.
    EXPECT_EQ(headsetContext->lastError(), std::string(FirmwareUpdateError::busy));
    EXPECT_EQ(headsetRecorder.events.back(), "did:not upgrading");
    EXPECT_TRUE(dongleContext->isUpgrading());

    // The hold must be lifted before waiting for the end, as the engine cannot go on until then.
    hooks.release();
    ASSERT_TRUE(runUntilEnded(*dongleContext));
    EXPECT_EQ(dongleContext->state(), HRD_FirmwareUpdateContext::State::upgraded);
    // Counts the entries to show that the running upgrade answered its caller once, and that the
    // refused repeat did not replace or double its completion.
    EXPECT_EQ(std::count(dongleRecorder.events.begin(), dongleRecorder.events.end(),
                         "completion:true@upgraded"),
              1);
}

// Once the engine is at work, the run itself holds the context until the end, so the caller may
// let go of it. This differs from a run still downloading, which ends when its context is
// released.
TEST_F(FirmwareContextTest, ARunningUpgradeKeepsItsContextUntilItsEnd) {
    const auto dongle = std::make_shared<SimulatedUpdateModeDevice>(clock, 0x38C2, 0x1005);
    hooks.plugOnAcknowledge(usb, dongle);
    HeadsetRondel3FWUpgradeManager manager(hooks, usb, clock);
    FirmwareContextRecorder<HRD_FirmwareUpdateContext> recorder(center);
    auto context = make(HRD_FirmwareUpdateContext::Kind::dongle, recorder, &manager);
    // Watches the context without keeping it alive, so the test can tell when the last owner has
    // gone.
    const std::weak_ptr<HRD_FirmwareUpdateContext> weak = context;

    context->upgrade(
        folder.write("QW5283_Dongle_V0.1.2.3_A_B.bin", FirmwareTestFolder::pattern(900)), true, {},
        recorder.completion(context));
    context.reset();
    // The context can no longer be asked for its state, so the five expected events mark the end
    // instead.
    ASSERT_TRUE(loop.runUntil([&] { return recorder.events.size() == 5; }));

    EXPECT_EQ(recorder.events,
              (Events{"stdout:升级开始", "will:upgrading", "completion:true@upgraded",
                      "stdout:升级结束", "did:not upgrading"}));
    // The reference held by the run is dropped when it ends. One that stayed behind would keep the
    // context in memory for good.
    EXPECT_TRUE(weak.expired());
}

// --- each line drives only its own update-mode device ---

TEST_F(FirmwareContextTest, TheTamberContextUpgradesTheTamberDongleOnly) {
    // The two devices differ only in their last number, 0x1007 against 0x1005, so matching on the
    // first alone would not keep the lines apart.
    const auto tamberDongle = std::make_shared<SimulatedUpdateModeDevice>(clock, 0x38C2, 0x1007);
    const auto rondel3Dongle = std::make_shared<SimulatedUpdateModeDevice>(clock, 0x38C2, 0x1005);
    // The Rondel 3 dongle is present from the start, so it is there to be picked by mistake before
    // the Tamber one appears.
    usb.plug(rondel3Dongle);
    hooks.plugOnAcknowledge(usb, tamberDongle);
    hooks.setHeadsetVersion(Bytes{2, 0, 0, 1});
    HeadsetTamberFWUpgradeManager manager(hooks, usb, clock);
    FirmwareContextRecorder<HTB_FirmwareUpdateContext> recorder(center);
    const auto context = make(HTB_FirmwareUpdateContext::Kind::headset, recorder, &manager);
    const Bytes image = FirmwareTestFolder::pattern(5000);
    giveRecord(*context, "2.0.0.2", "https://files.example.com/headset.bin",
               Md5::hexOf(text(image)));

    context->beginUpgrade({}, recorder.completion(context));
    http.completeDownload(0, text(image));
    ASSERT_TRUE(runUntilEnded(*context));

    EXPECT_EQ(context->state(), HTB_FirmwareUpdateContext::State::upgraded);
    // The headset's image goes through the dongle, which stores it under a target separate from
    // its own.
    EXPECT_EQ(tamberDongle->image(Target::headset), image);
    // Not a single packet may reach the other line's device, not even a query.
    EXPECT_TRUE(rondel3Dongle->packets().empty());
    EXPECT_EQ(context->upgradeStatus(), HeadsetTamberUpgradeStatusEnum::headsetUpgradeFinish);
}

// Expects a context whose line has no update mode to refuse both kinds of upgrade. The environment
// is built here without an api, a manager or a data model, none of which the refusal needs. No
// check is made first either, so the reported error also shows that the missing update mode is
// noticed before the missing record.
template <typename Context>
void expectRefusedForWantOfAnUpdateMode(NotificationCenter& center, FakeHttpClient& http,
                                        ManualRunLoop& loop, const std::string& localFile) {
    for (const bool fromServer : {true, false}) {
        SCOPED_TRACE(fromServer ? "from the server" : "from a local file");
        FirmwareContextRecorder<Context> recorder(center);
        auto env = typename Context::Environment{};
        env.http = &http;
        env.runLoop = &loop;
        env.notifications = &center;
        env.standardOutput = recorder.standardOutput();
        const auto context = Context::create(Context::Kind::headset, env);
        // The client is shared between the calls, so the count is taken before the upgrade and
        // must be the same afterwards.
        const std::size_t downloads = http.downloads().size();

        if (fromServer) {
            context->beginUpgrade(recorder.progressCallback(), recorder.completion(context));
        } else {
            context->upgrade(localFile, true, recorder.progressCallback(),
                             recorder.completion(context));
        }
        loop.runPending();

        EXPECT_EQ(recorder.events,
                  (Events{"stdout:升级开始", "will:upgrading", "completion:false@failed",
                          "stdout:升级结束", "did:not upgrading"}));
        EXPECT_EQ(context->lastError(), std::string(FirmwareUpdateError::noUpdateMode));
        EXPECT_EQ(http.downloads().size(), downloads);
    }
}

TEST_F(FirmwareContextTest, LinesWithoutAnUpdateModeOfTheirOwnRefuseEveryUpgrade) {
    // The file exists and holds 100 bytes, so a missing or empty file cannot be the reason for a
    // refusal.
    const auto file = folder.write("QW5283_Headphone_V1.0.0.4_A_B.bin", Bytes(100, 1));
    {
        // The trace lasts until the end of its block. The separate braces keep one line's name
        // from appearing in the failures of the next.
        SCOPED_TRACE("Pallix");
        expectRefusedForWantOfAnUpdateMode<HPX_FirmwareUpdateContext>(center, http, loop, file);
    }
    {
        SCOPED_TRACE("Tamber mouse");
        expectRefusedForWantOfAnUpdateMode<MTB_FirmwareUpdateContext>(center, http, loop, file);
    }
    {
        SCOPED_TRACE("Corvane mouse");
        expectRefusedForWantOfAnUpdateMode<MCV_FirmwareUpdateContext>(center, http, loop, file);
    }
    EXPECT_TRUE(hooks.calls().empty());
    // A refused upgrade leaves the user's own file in place, unlike a downloaded image, which is
    // removed after the run.
    EXPECT_TRUE(fs::exists(file));
}

}  // namespace
}  // namespace quorvel
