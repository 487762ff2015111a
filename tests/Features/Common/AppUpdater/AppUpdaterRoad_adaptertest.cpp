/*
 * Runs the updater from feed to relaunch against a local https server and an install tree in a
 * scratch folder. The fixture wires the parts together and serves whatever `feed` and `archive`
 * hold when a request comes, so a test sets `feed` first, then calls start, then runs the loop
 * until the session has got where it should. The outcome is read from the log lines, the count of
 * archive requests, the files in the install tree, the recorded launches and what the user driver
 * was shown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "Features/Common/AppUpdater/AppUpdater.h"
#include "Features/Common/AppUpdater/UpdaterConfiguration.h"
#include "Platform/Linux/CurlHttpClient.h"
#include "Platform/Linux/PrefixUpdateInstaller.h"
#include "Ports/SettingsStore.h"
#include "Support/DesktopTestFiles.h"
#include "Support/LoopbackHttpServer.h"
#include "Support/ManualRunLoop.h"
#include "Support/ScratchFolder.h"
#include "Support/SelfSignedIdentity.h"
#include "Support/TestArchives.h"
#include "Support/UpdaterFakes.h"
#include "Support/WithheldLibrary.h"
#include "Utils/OnDemandLibraries.h"
#include "Utils/UserDefaults.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::FeedRelease;
using testing::UpdaterLogLines;

using testing::readTextFile;

// The whole road: a feed and an archive served over https on the loopback address, the libcurl
// client trusting the test's own certificate, the real installer on an install tree in a scratch
// folder, and a workspace that records the relaunch.
class AppUpdaterRoadTest : public ::testing::Test {
  protected:
    AppUpdaterRoadTest()
        : server(std::make_unique<httplib::SSLServer>(identity.certificate, identity.key)),
          apps(fs::path(scratch.path()) / "apps"),
          prefix(apps / "quorvel") {
        loop.makeMain();
        const fs::path certificate = fs::path(scratch.path()) / "server.pem";
        EXPECT_TRUE(identity.writeCertificate(certificate));
        CurlHttpClientSettings clientSettings;
        // A self-signed certificate is on no system list of authorities, so the https connection
        // would be refused unless the client is told to accept this one.
        clientSettings.certificateAuthorities = certificate;
        clientSettings.downloadDirectory = fs::path(scratch.path()) / "downloads";
        http = std::make_unique<CurlHttpClient>(loop, clientSettings);

        fs::create_directories(prefix / "bin");
        fs::create_directories(prefix / "share/quorvel");
        // The installed file reads "old" and the one in the archive "new", so its content tells
        // which tree is in place.
        std::ofstream(prefix / "bin/quorvel") << "old";
        fs::permissions(prefix / "bin/quorvel", fs::perms(0755));
        // This file marks the tree as the application's own install. Without it an update is found
        // but is not installable, as the last test shows.
        std::ofstream(prefix / PrefixUpdateInstaller::bundleIdentifierFile)
            << "com.zentrik.QuorvelDesktopApp\n";
        installer = std::make_unique<PrefixUpdateInstaller>(prefix);

        settings.setValue(UpdaterConfiguration::feedAddressSettingsKey,
                          server.url("/appcast.xml", "https"));
        settings.setValue(UpdaterConfiguration::publicKeySettingsKey, key.publicKeyBase64());
        // The handlers read the members at the time of the request, so the feed can be set, or
        // changed between sessions, after the routes are in place.
        server->Get("/appcast.xml", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(feed, "application/rss+xml");
        });
        server->Get("/quorvel.tar.gz",
                    [this](const httplib::Request&, httplib::Response& response) {
                        ++archiveRequests;
                        response.set_content(archive, "application/gzip");
                    });
    }
    ~AppUpdaterRoadTest() override {
        // The updater was built on the client and the client on the loop, so they go in that
        // order.
        updater.reset();
        http.reset();
    }

    // The setting is written first, so that it is in the store by the time the updater is made and
    // set up. A second call replaces the updater, but settings, logs and counters carry over from
    // the one before.
    AppUpdater& start(bool automaticUpdates) {
        DefaultsKeys::app_auto_update.write(settings, automaticUpdates);
        const SoftwareUpdaterEnvironment environment = testing::testUpdaterEnvironment(
            loop, *http, *installer, workspace, settings, terminated);
        // Drivers are made on the updater's demand, and what they are shown ends up in the
        // fixture's `driver`, where a test can read it without holding the driver itself.
        updater = std::make_unique<AppUpdater>(
            environment, [this] { return std::make_unique<testing::RecordingUserDriver>(driver); },
            [this](LogFlag level, const std::string& message) {
                logs.emplace_back(level, message);
            });
        updater->setupUpdater();
        return *updater;
    }
    bool runUntilIdle() {
        // A session can end in two ways: the application is told to terminate, or the controller
        // has no session in progress any more. Both count as idle, so the caller still has to
        // check `terminated`.
        return loop.runUntil([this] {
            return terminated > 0 || (updater && !updater->controller().sessionInProgress());
        });
    }
    bool hasLog(LogFlag level, const std::string& text) const {
        return std::find(logs.begin(), logs.end(), std::make_pair(level, text)) != logs.end();
    }
    FeedRelease release(const std::string& version = "1.0.1.0") const {
        return testing::signedRelease(version, server.url("/quorvel.tar.gz", "https"), archive,
                                      key);
    }
    // Besides the old content this wants exactly one entry in `apps`, the install itself. A
    // finished update leaves two there, the new tree and the old one beside it, so a count of 2
    // shows that trees were swapped or left behind.
    bool installUntouched() const {
        return readTextFile(prefix / "bin/quorvel") == "old" &&
               fs::directory_iterator(apps) != fs::directory_iterator() &&
               std::distance(fs::directory_iterator(apps), fs::directory_iterator()) == 1;
    }

    // The order of the members matters: `scratch` and `identity` come before `server`, `apps` and
    // `prefix`, whose initializers read them, and `apps` comes before `prefix`, which is built
    // from it.
    testing::ScratchFolder scratch;
    SelfSignedIdentity identity;
    LoopbackHttpServer server;
    ManualRunLoop loop;
    std::unique_ptr<CurlHttpClient> http;
    fs::path apps;
    fs::path prefix;
    std::unique_ptr<PrefixUpdateInstaller> installer;
    testing::RecordingWorkspace workspace;
    InMemorySettingsStore settings;
    testing::TestSigningKey key;
    testing::RecordingUserDriver::Log driver;
    UpdaterLogLines logs;
    int terminated = 0;
    int archiveRequests = 0;
    std::string feed;
    std::string archive = testing::tarArchive(testing::applicationTree("new"));
    std::unique_ptr<AppUpdater> updater;
};

TEST_F(AppUpdaterRoadTest, ASignedNewerVersionIsDownloadedVerifiedInstalledAndRelaunchedSilently) {
    feed = testing::appcastFeed({release("1.0.0.5"), release("1.0.1.0")});
    start(true);
    // Waits for the termination itself, as runUntilIdle would also accept a session that ended
    // without installing.
    ASSERT_TRUE(loop.runUntil([this] { return terminated == 1; }))
        << ::testing::PrintToString(logs);

    EXPECT_EQ(readTextFile(prefix / "bin/quorvel"), "new");
    EXPECT_EQ(workspace.launched, std::vector<fs::path>{prefix / "bin/quorvel"});
    EXPECT_TRUE(hasLog(LogFlag::info, "下载更新完成"));
    EXPECT_TRUE(hasLog(LogFlag::info, "将要重启应用"));
    // Nothing went to a window.
    EXPECT_TRUE(driver.steps.empty());
    // The old tree stays beside the install until the new application starts.
    EXPECT_EQ(std::distance(fs::directory_iterator(apps), fs::directory_iterator()), 2);
    // A fresh installer on the same prefix does the cleaning that follows the new application's
    // start, which takes the entries in `apps` from 2 back to 1.
    PrefixUpdateInstaller(prefix).cleanUpPreviousInstall();
    EXPECT_EQ(std::distance(fs::directory_iterator(apps), fs::directory_iterator()), 1);
    // is_empty throws when the folder does not exist, so this line needs the download to have made
    // it as well as left nothing in it.
    EXPECT_TRUE(fs::is_empty(fs::path(scratch.path()) / "downloads"));
}

TEST_F(AppUpdaterRoadTest, UpdatesThatCannotBeTrustedAreRefusedWithTheirLogLine) {
    // Each case spoils the feed in one way and names the log line it must lead to. The count tells
    // how far the session got: 0 when the feed alone settles it, 1 when the archive had to be
    // requested.
    struct Case {
        std::string name;
        std::function<void()> prepare;
        std::pair<LogFlag, std::string> line;
        int archiveRequests;
    };
    const std::string length = std::to_string(archive.size());
    const std::vector<Case> cases{
        {"bad signature",
         [&] {
             FeedRelease forged = release();
             // The right key, but over one byte more than the archive that is served, so the
             // signature is well formed and still does not match.
             forged.signature = key.signatureBase64(archive + "x");
             feed = testing::appcastFeed({forged});
         },
         {LogFlag::error,
          "即将退出。Error: The update's signature does not verify against the application's "
          "public key; it was not installed."},
         1},
        {"signed by another key",
         [&] {
             // The archive and its signature agree here, but the settings hold the public half of
             // `key`, not of this one.
             const testing::TestSigningKey stranger;
             feed = testing::appcastFeed({testing::signedRelease(
                 "1.0.1.0", server.url("/quorvel.tar.gz", "https"), archive, stranger)});
         },
         {LogFlag::error,
          "即将退出。Error: The update's signature does not verify against the application's "
          "public key; it was not installed."},
         1},
        {"archive length differs from the feed",
         [&] {
             FeedRelease longer = release();
             // The signature still covers the archive as served, so the length, 100 bytes too
             // high, is the only thing wrong.
             longer.length = archive.size() + 100;
             feed = testing::appcastFeed({longer});
         },
         {LogFlag::error, "下载更新失败！Error: The server sends " + length +
                              " bytes where the feed says " + std::to_string(archive.size() + 100) +
                              "."},
         1},
        {"older version",
         [&] { feed = testing::appcastFeed({release("1.0.0.0")}); },
         {LogFlag::info, "没有更新"},
         0},
        {"not https",
         [&] {
             FeedRelease plain = release();
             // The feed itself still comes over https; only the archive's address is plain http.
             plain.url = "http://downloads.zentrik.com/quorvel.tar.gz";
             feed = testing::appcastFeed({plain});
         },
         {LogFlag::error,
          "未找有效更新。Error: Refused the download address "
          "\"http://downloads.zentrik.com/quorvel.tar.gz\": only https is allowed."},
         0},
        {"no signature",
         [&] {
             FeedRelease unsigned_ = release();
             // The length stays in place, so the missing signature alone has to bring the refusal.
             unsigned_.signature.clear();
             feed = testing::appcastFeed({unsigned_});
         },
         {LogFlag::error,
          "未找有效更新。Error: Version 1.0.1.0 in the feed has no archive length or no "
          "signature; it is not offered."},
         0},
        {"not a feed",
         [&] { feed = "<html>maintenance</html>"; },
         {LogFlag::error, "未找有效更新。Error: The feed is not an RSS channel."},
         0},
    };
    // The cases share one fixture, so the log and the count are cleared before each. The install
    // tree is not rebuilt, and `terminated` is not reset: a case that raised it would make
    // runUntilIdle return at once in those after it.
    for (const Case& c : cases) {
        logs.clear();
        archiveRequests = 0;
        c.prepare();
        start(true);
        ASSERT_TRUE(runUntilIdle()) << c.name;
        EXPECT_TRUE(hasLog(c.line.first, c.line.second)) << c.name;
        EXPECT_EQ(archiveRequests, c.archiveRequests) << c.name;
        EXPECT_TRUE(installUntouched()) << c.name;
        EXPECT_TRUE(workspace.launched.empty()) << c.name;
        EXPECT_EQ(terminated, 0) << c.name;
    }
}

// libarchive is opened when an update is first unpacked; on a system without it the update says
// so rather than that the archive is damaged.
TEST_F(AppUpdaterRoadTest, WithoutLibarchiveTheUpdateSaysItCannotBeUnpackedAndChangesNothing) {
    feed = testing::appcastFeed({release()});
    // The whole session runs inside the call, since the library is opened only when the archive is
    // unpacked. A failed ASSERT_TRUE in here leaves the lambda, not the test.
    testing::withoutLibrary(libarchiveName, [this] {
        start(true);
        ASSERT_TRUE(runUntilIdle());
        EXPECT_TRUE(hasLog(LogFlag::error,
                           "即将退出。Error: the update cannot be unpacked: libarchive.so.13 "
                           "cannot be loaded (/nonexistent/quorvel-withheld/libarchive.so.13: "
                           "cannot open shared object file: No such file or directory)"))
            << ::testing::PrintToString(logs);
        // The archive is fetched before unpacking is tried, so the missing library does not
        // prevent the one request.
        EXPECT_EQ(archiveRequests, 1);
        EXPECT_TRUE(installUntouched());
        EXPECT_TRUE(workspace.launched.empty());
        EXPECT_EQ(terminated, 0);
    });
}

TEST_F(AppUpdaterRoadTest, ADownloadCutShortIsRefused) {
    server->Get("/cut.tar.gz", [this](const httplib::Request&, httplib::Response& response) {
        // The response announces the archive's full size, so the client can tell that the body
        // ended early.
        response.set_content_provider(
            archive.size(), "application/gzip",
            [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                // Half the archive, then the connection drops.
                if (offset >= archive.size() / 2) {
                    // The first call comes with offset 0 and sends half; the next comes with that
                    // half as its offset and ends here. Both use the same integer division, so an
                    // archive of 1001 bytes stops at exactly 500.
                    return false;
                }
                sink.write(archive.data(), archive.size() / 2);
                return true;
            });
    });
    // Length and signature stay those of the whole archive, which leaves the broken transfer as
    // the only reason to refuse.
    FeedRelease cut = release();
    cut.url = server.url("/cut.tar.gz", "https");
    feed = testing::appcastFeed({cut});
    start(true);
    ASSERT_TRUE(runUntilIdle());
    // Only the start of the line is compared, as what follows it depends on how the transfer
    // failed.
    const auto failed = std::find_if(logs.begin(), logs.end(), [](const auto& line) {
        return line.second.starts_with("下载更新失败！Error: The update could not be downloaded");
    });
    EXPECT_NE(failed, logs.end());
    EXPECT_TRUE(installUntouched());
    EXPECT_TRUE(workspace.launched.empty());
}

TEST_F(AppUpdaterRoadTest, AnInstallThatIsNotItsOwnOnlyOffersTheUpdate) {
    fs::remove(prefix / PrefixUpdateInstaller::bundleIdentifierFile);
    feed = testing::appcastFeed({release()});
    // With automatic updates off, the test starts the check itself.
    start(false).controller().checkForUpdatesInBackground();
    // An ASSERT, since the lines below read through foundState and foundItem, which have a value
    // only once the driver has been shown an update.
    ASSERT_TRUE(loop.runUntil([this] { return driver.foundState.has_value(); }));
    EXPECT_FALSE(driver.foundState->installable);
    EXPECT_EQ(driver.foundItem->displayVersion, "1.0.1.0");
    EXPECT_EQ(driver.foundItem->infoURL, "https://www.zentrik.com/quorvel/1.0.1.0");
    // The update was offered without its archive being requested.
    EXPECT_EQ(archiveRequests, 0);
}

}  // namespace
}  // namespace quorvel
