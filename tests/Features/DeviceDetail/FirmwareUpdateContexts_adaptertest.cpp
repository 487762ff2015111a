/*
 * Drives a firmware update from the server's answer to its final state, once to success and three
 * times to a failed download. Each test registers handlers on a loopback server, builds an
 * environment around an HTTP client and an upgrade manager, then calls checkUpdate and
 * beginUpgrade on a context. Both calls finish later, so the test pumps the run loop until the
 * state moves on, and then compares the recorded events with an exact list. Handlers run on the
 * server's threads, so strings they share with the test body are guarded by a mutex.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>

#include "Device/Managers/HeadsetManagerFixture.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "Features/DeviceDetail/Headset/Corvane/Common/Firmware/HCV_FirmwareUpdateContext.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/Firmware/HRD_FirmwareUpdateContext.h"
#include "Features/Manager/Network/APIManager.h"
#include "Platform/Linux/CurlHttpClient.h"
#include "Simulated/SimulatedUpdateModeDevice.h"
#include "Support/BootloaderOnEntry.h"
#include "Support/FakeFirmwareDeviceManagerHooks.h"
#include "Support/FirmwareContextRecorder.h"
#include "Support/FirmwareTestFolder.h"
#include "Support/LoopbackHttpServer.h"
#include "Support/ManualRunLoop.h"
#include "Support/VirtualClock.h"
#include "Utils/Md5.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using Events = std::vector<std::string>;

// Copies by iterator range, so zero bytes inside an image survive. The digest and the served body
// both go through here and so cover the same bytes.
std::string text(const Bytes& bytes) {
    return {bytes.begin(), bytes.end()};
}

// For ASCII text such as hex digests: digits stay as they are, and std::toupper does not accept
// negative char values.
std::string upper(std::string value) {
    std::transform(value.begin(), value.end(), value.begin(),
                   [](char c) { return static_cast<char>(std::toupper(c)); });
    return value;
}

// The firmware contexts against a real HTTP server on the loopback address, through the libcurl
// client, and the upgrade engine on a simulated bootloader.
class FirmwareContextRoadTest : public ::testing::Test {
  protected:
    FirmwareContextRoadTest() { loop.makeMain(); }
    // The destructor body runs before any member is destroyed, so the client goes while the loop,
    // server, notification center and folder still exist. By declaration order alone, the center
    // would go first.
    ~FirmwareContextRoadTest() override { client.reset(); }

    // Call this before environment() and downloadFolderIsEmpty(), which use the client it creates.
    // The download directory passed in is always replaced by one inside the test folder. A second
    // call replaces client and api, leaving earlier environments with pointers to the old ones.
    CurlHttpClient& makeClient(CurlHttpClientSettings settings = {}) {
        settings.downloadDirectory = folder.path() / "downloads";
        client = std::make_unique<CurlHttpClient>(loop, std::move(settings));
        api = std::make_unique<APIManager>(server.url("/zk/Ota"), client.get());
        return *client;
    }

    // Fills in borrowed pointers to fixture members, so a context must not outlive the fixture.
    // The upgrade manager is left for the test to set.
    template <typename Context>
    typename Context::Environment environment(FirmwareContextRecorder<Context>& recorder) {
        typename Context::Environment env;
        env.api = api.get();
        env.http = client.get();
        env.runLoop = &loop;
        env.notifications = &center;
        env.standardOutput = recorder.standardOutput();
        return env;
    }

    // A folder that was never created counts as empty; the exists check comes first because
    // fs::is_empty throws on a missing path.
    bool downloadFolderIsEmpty() const {
        const auto folderPath = client->downloadDirectory();
        return !fs::exists(folderPath) || fs::is_empty(folderPath);
    }

    FirmwareTestFolder folder;
    ManualRunLoop loop;
    LoopbackHttpServer server;
    // Declared after the folder, loop and server it works with, and before the api that holds a
    // pointer to it.
    std::unique_ptr<CurlHttpClient> client;
    std::unique_ptr<APIManager> api;
    NotificationCenter center;

    VirtualClock clock;
    SimulatedUSBDFUProvider usb;
    FakeFirmwareDeviceManagerHooks hooks;
};

// Server record -> download from the loopback server -> MD5 -> upgrade engine -> the bootloader,
// with the real Rondel 3 device manager and a simulated headset behind its dongle.
TEST(FirmwareContextWholeRoadTest, AServerRecordEndsAsTheImageInTheBootloader) {
    test::HeadsetManagerFixture<HeadsetSubtype::rondel3> device;
    device.headset->modifyState([](SimulatedHeadsetState& state) {
        state.deviceVersion = {1, 0, 0, 3};
    });
    device.connect();
    FirmwareTestFolder folder;
    // An image whose digest starts with 0, announced in upper case without that zero.
    Bytes image;
    // About one digest in sixteen starts with 0, so 256 seeds all but guarantee a hit. The first
    // match fills the image and ends the loop.
    for (int seed = 0; seed < 256 && image.empty(); ++seed) {
        Bytes candidate = FirmwareTestFolder::pattern(10'000, static_cast<std::uint8_t>(seed));
        if (Md5::hexOf(text(candidate)).front() == '0') {
            image = std::move(candidate);
        }
    }
    ASSERT_FALSE(image.empty());
    const std::string digest = Md5::hexOf(text(image));
    LoopbackHttpServer server;
    std::mutex bodyMutex;
    std::string checkBody;
    server->Post(
        "/zk/Ota/getProOta", [&](const httplib::Request& request, httplib::Response& response) {
            {
                const std::lock_guard lock(bodyMutex);
                checkBody = request.body;
            }
            // The name field carries the download address. All leading zeros are cut from the
            // digest, so 00ab... would be sent as AB..., and the run succeeds only if the
            // comparison allows for both the missing zeros and the case.
            const nlohmann::json data{{"version", "1.0.0.4"},
                                      {"name", server.url("/files/headset-1.0.0.4.bin")},
                                      {"md5", upper(digest.substr(digest.find_first_not_of('0')))},
                                      {"tip", "Better sound."}};
            response.set_content(nlohmann::json{{"code", 200}, {"data", data}}.dump(),
                                 "application/json");
        });
    server->Get("/files/headset-1.0.0.4.bin",
                [&](const httplib::Request&, httplib::Response& response) {
                    response.set_content(text(image), "application/octet-stream");
                });
    CurlHttpClientSettings settings;
    settings.downloadDirectory = folder.path() / "downloads";
    CurlHttpClient client(device.loop, settings);
    const APIManager api(server.url("/zk/Ota"), &client);
    // The device manager answers on its own threads in real time, so the engine waits on the wall
    // clock, with the procedure's waits cut short.
    SteadyClock clock;
    SimulatedUSBDFUProvider usb;
    // Shared, so the test can still inspect the received image after handing the bootloader to the
    // hooks.
    const auto bootloader = std::make_shared<SimulatedUpdateModeDevice>(clock, 0x38C2, 0x1005);
    BootloaderOnEntry hooks(*device.manager, usb, bootloader);
    HeadsetRondel3FWUpgradeManager manager(
        hooks, usb, clock, withShortWaits(HeadsetRondel3FWUpgradeManager::defaultParameters()));
    NotificationCenter center;
    FirmwareContextRecorder<HRD_FirmwareUpdateContext> recorder(center);
    HRD_FirmwareUpdateContext::Environment env;
    env.api = &api;
    env.http = &client;
    env.runLoop = &device.loop;
    env.notifications = &center;
    env.standardOutput = recorder.standardOutput();
    env.upgradeManager = &manager;
    env.dataModel = [model = device.manager->deviceDataModel()] { return model; };
    const auto context =
        HRD_FirmwareUpdateContext::create(HRD_FirmwareUpdateContext::Kind::headset, env);
    using State = HRD_FirmwareUpdateContext::State;
    // The loop is not pumped between connect() and here, so the version must already be in the
    // data model.
    ASSERT_EQ(context->currentVersionText(), "1.0.0.3");

    context->checkUpdate(context->currentVersionBytes(), {});
    // Relies on checkUpdate entering the checking state before it returns; otherwise the wait
    // would end at once and the next assertion would fail.
    ASSERT_TRUE(device.loop.runUntil([&] { return context->state() != State::checking; }));
    ASSERT_EQ(context->state(), State::checked) << context->lastError().value_or("");
    {
        const std::lock_guard lock(bodyMutex);
        // The test sets no language, so this is what the code under test sends by itself.
        EXPECT_EQ(nlohmann::json::parse(checkBody)["language"], "美版");
    }
    EXPECT_TRUE(context->hasNewVersion());

    context->beginUpgrade(recorder.progressCallback(), recorder.completion(context));
    ASSERT_TRUE(device.loop.runUntil([&] { return context->state() != State::upgrading; }));

    // The order matters: completion already sees the final state, and the closing notification
    // comes last.
    EXPECT_EQ(recorder.events,
              (Events{"stdout:升级开始", "will:upgrading", "completion:true@upgraded",
                      "stdout:升级结束", "did:not upgrading"}));
    EXPECT_TRUE(device.headset->state().headsetUpdateModeRequested);
    EXPECT_EQ(bootloader->image(SimulatedUpdateModeDevice::Target::headset), image);
    EXPECT_TRUE(bootloader->checksumConfirmed(SimulatedUpdateModeDevice::Target::headset));
    EXPECT_EQ(recorder.progress.back(), 100);
    EXPECT_TRUE(fs::is_empty(client.downloadDirectory()));
    // The device manager runs again, and has let go of the restarted headset.
    EXPECT_FALSE(device.manager->isDeviceManagerPaused());
    EXPECT_FALSE(device.manager->deviceDataModel()->deviceVersionData());
}

TEST_F(FirmwareContextRoadTest, AServerThatFailsTheDownloadFailsTheRun) {
    // Announces 50,000 bytes, sends 1,000, then blocks on the next call at offset 1,000. The
    // announced size is below the 65,536-byte cap, so only the stall can end this transfer.
    server->Get("/stall.bin", [&](const httplib::Request&, httplib::Response& response) {
        response.set_content_provider(
            50'000, "application/octet-stream",
            [&](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                if (offset == 0) {
                    const std::string start(1000, 'x');
                    return sink.write(start.data(), start.size());
                }
                server.stall();
                return false;
            });
    });
    server->Get("/large.bin", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(200'000, 'x'), "application/octet-stream");
    });
    server->Get("/gone.bin", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
    });
    std::mutex pathMutex;
    std::string imagePath;
    server->Post("/zk/Ota/getDongleOta", [&](const httplib::Request&, httplib::Response& response) {
        const std::lock_guard lock(pathMutex);
        const nlohmann::json data{
            {"version", "0.0.1.0"}, {"name", server.url(imagePath)}, {"md5", Md5::hexOf("x")}};
        response.set_content(nlohmann::json{{"code", 200}, {"data", data}}.dump(),
                             "application/json");
    });
    CurlHttpClientSettings settings;
    settings.stallTime = 1s;
    makeClient(settings);
    HeadsetCorvaneFWUpgradeManager manager(hooks, usb, clock);
    // The error is a fragment to be found in lastError(), not the whole message.
    struct Case {
        const char* name;
        std::string path;
        std::string error;
    };
    const std::vector<Case> cases{
        {"a stalled transfer", "/stall.bin", "timed out"},
        {"an image over the cap", "/large.bin", firmwareImageTooLargeText(64 * 1024)},
        {"no image", "/gone.bin", "404"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // Set before checkUpdate, because the handler builds the download address when the
            // request arrives.
            const std::lock_guard lock(pathMutex);
            imagePath = c.path;
        }
        FirmwareContextRecorder<HCV_FirmwareUpdateContext> recorder(center);
        auto env = environment(recorder);
        env.upgradeManager = &manager;
        // Must equal the size given to firmwareImageTooLargeText above, or the expected message
        // would not match.
        env.maxImageBytes = 64 * 1024;
        const auto context =
            HCV_FirmwareUpdateContext::create(HCV_FirmwareUpdateContext::Kind::dongle, env);
        using State = HCV_FirmwareUpdateContext::State;
        context->checkUpdate({});
        ASSERT_TRUE(loop.runUntil([&] { return context->state() != State::checking; }));
        ASSERT_EQ(context->state(), State::checked);

        const auto started = std::chrono::steady_clock::now();
        context->beginUpgrade({}, recorder.completion(context));
        ASSERT_TRUE(loop.runUntil([&] { return context->state() != State::upgrading; }));

        // The stalled server holds out until the test ends: the run ends by the stall time it was
        // given, not by the far longer one a client has by default.
        EXPECT_LT(std::chrono::steady_clock::now() - started, CurlHttpClientSettings{}.stallTime);
        EXPECT_EQ(recorder.events,
                  (Events{"will:upgrading", "completion:false@failed", "did:not upgrading"}));
        ASSERT_TRUE(context->lastError());
        EXPECT_NE(context->lastError()->find(c.error), std::string::npos) << *context->lastError();
        // A stopped transfer's partial file is the client's to remove, on its own thread.
        EXPECT_TRUE(loop.runUntil([&] { return downloadFolderIsEmpty(); }));
    }
    // Holds across all three cases: no failed download got as far as calling the device manager
    // hooks.
    EXPECT_TRUE(hooks.calls().empty());
}

}  // namespace
}  // namespace quorvel
