/*
 * Runs AppUpdater through update sessions in virtual time, from the feed request to the relaunch,
 * and checks the log lines, driver steps and installer calls they leave behind. A session test
 * builds the updater with make(), calls setupUpdater(), moves the loop to the next check where one
 * is scheduled, and then plays the server through answerFeed() and completeDownload(). The user's
 * decisions go in through reply callbacks that the recording driver leaves in the fixture's log.
 * The delegate callbacks and the configuration lookup are tested directly, without a session.
 */
#include "Features/Common/AppUpdater/AppUpdater.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "Features/Common/AppUpdater/UpdaterConfiguration.h"
#include "Ports/SettingsStore.h"
#include "Support/FakeHttpClient.h"
#include "Support/ManualRunLoop.h"
#include "Support/ScratchFolder.h"
#include "Support/UpdaterFakes.h"
#include "Utils/UserDefaults.h"

namespace quorvel {
namespace {

using namespace std::chrono_literals;
using testing::FeedRelease;
using testing::RecordingUserDriver;
using testing::UpdaterLogLines;
namespace fs = std::filesystem;

constexpr std::string_view kFeedURL = "https://updates.zentrik.test/appcast.xml";
constexpr std::string_view kArchiveURL = "https://updates.zentrik.test/quorvel-1.0.1.0.tar.xz";
// Both the text that newerFeed() signs and the body the download is answered with, so a completed
// download verifies. It is 19 bytes long, which the progress figures below build on.
const std::string kArchive = "the new application";

// The self-updater on fakes: a manual run loop in virtual time, an HTTP client that answers when
// told, an installer and a workspace that record what they are asked to do.
class AppUpdaterTest : public ::testing::Test {
  protected:
    AppUpdaterTest()
        : http(loop, fs::path(folder.path()) / "downloads"),
          installer(fs::path(folder.path()) / "install") {
        loop.makeMain();
        // Values in the settings outrank the built-in feed address and key, so the updater asks
        // the fake feed and accepts archives signed with this fixture's key.
        settings.setValue(UpdaterConfiguration::feedAddressSettingsKey, std::string(kFeedURL));
        settings.setValue(UpdaterConfiguration::publicKeySettingsKey, key.publicKeyBase64());
    }

    // Builds a fresh updater in place of the previous one; it does nothing until the test calls
    // setupUpdater(). The new updater is constructed before the assignment destroys the old one,
    // so a test that needs the old one gone first has to reset `updater` itself.
    AppUpdater& make(bool automaticUpdates) {
        DefaultsKeys::app_auto_update.write(settings, automaticUpdates);
        SoftwareUpdaterEnvironment environment =
            testing::testUpdaterEnvironment(loop, http, installer, workspace, settings, terminated);
        // Reads wallNow at the time of the call. Advancing the loop does not move this clock.
        environment.wallClock = [this] { return wallNow; };
        // Copied here, so a test has to set askBeforeQuitting before it calls make(); a later
        // change does not reach the updater.
        environment.askBeforeQuitting = askBeforeQuitting;
        // The factory supplies the interactive driver, which records into the fixture's `driver`.
        // With automatic updates on, that log stays empty because the silent driver takes the
        // steps.
        updater = std::make_unique<AppUpdater>(
            environment, [this] { return std::make_unique<RecordingUserDriver>(driver); },
            [this](LogFlag level, const std::string& message) {
                logs.emplace_back(level, message);
            });
        return *updater;
    }

    std::string newerFeed() const {
        return testing::appcastFeed(
            {testing::signedRelease("1.0.1.0", std::string(kArchiveURL), kArchive, key)});
    }
    // Answers the newest feed request.
    void answerFeed(const std::string& xml) {
        // A failed ASSERT leaves this helper but not the test that called it, so the test's later
        // expectations may fail as a consequence.
        ASSERT_FALSE(http.requests().empty());
        EXPECT_EQ(http.requests().back().request.url, kFeedURL);
        // Requests stay in the list after they are answered, so the newest is the last: at the
        // third check of a test its index is 2.
        http.respond(http.requests().size() - 1, 200, xml);
        loop.runPending();
    }
    // Ends the newest download with the given contents. The request stays listed after a cancel
    // too, which lets a test deliver bytes that come too late.
    void completeDownload(const std::string& contents) {
        ASSERT_FALSE(http.downloads().empty());
        http.completeDownload(http.downloads().size() - 1, contents);
        loop.runPending();
    }
    // Matches the level and the whole text; a part of a line is not enough.
    bool hasLog(LogFlag level, const std::string& text) const {
        return std::find(logs.begin(), logs.end(), std::make_pair(level, text)) != logs.end();
    }
    void clearLogs() { logs.clear(); }

    // Members are initialised in this order and destroyed in reverse. The folder and the loop come
    // first because the constructor hands them to the HTTP client and the installer; the updater
    // comes last so that it goes while the logs, the driver log and the clock its callbacks use
    // still exist.
    testing::ScratchFolder folder;
    ManualRunLoop loop;
    FakeHttpClient http;
    InMemorySettingsStore settings;
    testing::FakeUpdateInstaller installer;
    testing::RecordingWorkspace workspace;
    testing::TestSigningKey key;
    RecordingUserDriver::Log driver;
    UpdaterLogLines logs;
    // A fixed date: 480,000 hours, or 1,728,000,000 seconds, after the epoch. Tests on the
    // schedule place the last check relative to it.
    std::chrono::system_clock::time_point wallNow{std::chrono::hours(24 * 20000)};
    int terminated = 0;
    // What the application asks before the updater's relaunch; unset, nothing.
    std::function<void(std::function<void(bool)>)> askBeforeQuitting;
    std::unique_ptr<AppUpdater> updater;
};

TEST_F(AppUpdaterTest, WithAutomaticUpdatesANewerVersionIsInstalledSilentlyRightAfterStartUp) {
    // With automatic updates the first check starts at once, so the feed is answered without
    // advancing the loop.
    make(true).setupUpdater();
    answerFeed(newerFeed());
    ASSERT_EQ(http.downloads().size(), 1U);
    EXPECT_EQ(http.downloads()[0].request.url, kArchiveURL);
    completeDownload(kArchive);
    // Staging, installing and relaunching follow the download, so the loop runs until the
    // application is told to terminate before anything is compared.
    ASSERT_TRUE(loop.runUntil([&] { return terminated == 1; }));

    EXPECT_EQ(installer.stagedArchives, std::vector<std::string>{kArchive});
    EXPECT_EQ(installer.calls, (std::vector<std::string>{"cleanUp", "stage", "install"}));
    EXPECT_EQ(workspace.launched, std::vector<fs::path>{installer.applicationExecutable()});
    // The complete log in order. The next check is announced first, before the immediate check
    // begins, and its 86400 seconds are one day.
    const UpdaterLogLines expected{
        {LogFlag::info, "将在86400.0 秒后再次检查更新"},
        {LogFlag::info, "检查更新"},
        {LogFlag::info, "Appcast 已加载"},
        {LogFlag::info, "已找到有效更新"},
        {LogFlag::info, "将要下载更新. URL: Optional(" + std::string(kArchiveURL) + ")"},
        {LogFlag::info, "下载更新完成"},
        {LogFlag::info, "即将安装更新"},
        {LogFlag::info, "将要重启应用"},
    };
    EXPECT_EQ(logs, expected);
    // The silent driver took every step: nothing reached the interactive one.
    EXPECT_TRUE(driver.steps.empty());
}

TEST_F(AppUpdaterTest, WithoutAutomaticUpdatesChecksStillRunDailyAndOfferTheUpdate) {
    make(false).setupUpdater();
    // The preference decides whether updates install by themselves, not whether checks take place:
    // the daily check stays on when it is off.
    EXPECT_TRUE(updater->controller().automaticallyChecksForUpdates());
    EXPECT_TRUE(http.requests().empty());
    EXPECT_EQ(logs, (UpdaterLogLines{{LogFlag::info, "将在86400.0 秒后再次检查更新"}}));

    // One second short of the interval nothing may be requested; the next second makes it 86400
    // and the check goes out. Together the two steps pin the boundary exactly.
    loop.advance(86399s);
    EXPECT_TRUE(http.requests().empty());
    loop.advance(1s);
    answerFeed(newerFeed());
    ASSERT_EQ(driver.steps, std::vector<std::string>{"updateFound"});
    EXPECT_TRUE(driver.foundState->installable);
    EXPECT_EQ(driver.foundItem->version, "1.0.1.0");
    // An offer waits for the user's reply, so nothing is fetched yet.
    EXPECT_TRUE(http.downloads().empty());
}

TEST_F(AppUpdaterTest, TheScheduleKeepsItsIntervalAcrossLaunches) {
    // Seconds since the last check, and the delay announced for it. 86400 - 3600.5 leaves 82799.5;
    // 200000 is more than a day, so the check is due now and the delay stops at 0.0 instead of
    // going negative; -50 puts the last check in the future.
    const std::vector<std::pair<double, std::string>> cases{
        {3600.5, "将在82799.5 秒后再次检查更新"},
        {200000, "将在0.0 秒后再次检查更新"},
        // A clock set back waits the whole interval.
        {-50, "将在86400.0 秒后再次检查更新"},
    };
    for (const auto& [secondsAgo, line] : cases) {
        const double now = std::chrono::duration<double>(wallNow.time_since_epoch()).count();
        // The last check is stored as seconds since the epoch in a double. Half a second survives
        // in it, which the first case relies on.
        settings.setValue(UpdaterConfiguration::lastCheckTimeSettingsKey, now - secondsAgo);
        clearLogs();
        make(false).setupUpdater();
        // The schedule is the first thing logged after the start, so the front line is the one to
        // compare.
        EXPECT_EQ(logs.front(), std::make_pair(LogFlag::info, line));
    }
}

TEST_F(AppUpdaterTest, LaterOffersTheUpdateAgainAtTheNextCheck) {
    make(false).setupUpdater();
    loop.advance(86400s);
    answerFeed(newerFeed());
    // Dismissing ends the session without recording the version, which is why the same feed leads
    // to a second offer a day later.
    driver.foundReply(UpdateChoice::dismiss);
    loop.runPending();
    EXPECT_TRUE(http.downloads().empty());
    EXPECT_FALSE(updater->controller().sessionInProgress());

    loop.advance(86400s);
    answerFeed(newerFeed());
    // The driver's steps add up over the whole test, so two entries mean one offer for each check.
    EXPECT_EQ(driver.steps, (std::vector<std::string>{"updateFound", "updateFound"}));
}

TEST_F(AppUpdaterTest, SkippingAVersionKeepsItFromScheduledChecksButNotANewerOne) {
    make(false).setupUpdater();
    loop.advance(86400s);
    answerFeed(newerFeed());
    driver.foundReply(UpdateChoice::skip);
    loop.runPending();
    // The skipped version is kept in the settings, where later checks find it.
    EXPECT_EQ(settings.value(UpdaterConfiguration::skippedVersionSettingsKey), "1.0.1.0");

    clearLogs();
    loop.advance(86400s);
    answerFeed(newerFeed());
    // Still the single entry from the first check: the skipped version is reported as no update
    // and does not reach the driver.
    EXPECT_EQ(driver.steps, std::vector<std::string>{"updateFound"});
    EXPECT_TRUE(hasLog(LogFlag::info, "没有更新"));

    loop.advance(86400s);
    // A higher version than the skipped one is offered again. It can reuse the old archive and its
    // address because this test stops at the offer and downloads nothing.
    answerFeed(testing::appcastFeed(
        {testing::signedRelease("1.0.2.0", std::string(kArchiveURL), kArchive, key)}));
    EXPECT_EQ(driver.steps, (std::vector<std::string>{"updateFound", "updateFound"}));
}

TEST_F(AppUpdaterTest, InstallNowDownloadsInstallsAndRelaunchesOnceTheUserConfirms) {
    make(false).setupUpdater();
    loop.advance(86400s);
    answerFeed(newerFeed());
    driver.foundReply(UpdateChoice::install);
    loop.runPending();
    // The client reports running totals, 5 and then 19 bytes, while the driver is told what was
    // added each time: "data 5" and then "data 14".
    http.reportProgress(0, 5, kArchive.size());
    http.reportProgress(0, kArchive.size(), kArchive.size());
    completeDownload(kArchive);
    // The driver gets its install reply once the archive has been staged. That callback marks the
    // point where the updater waits for the user.
    ASSERT_TRUE(loop.runUntil([&] { return driver.installReply != nullptr; }));
    // "install" must be absent here: staging prepares the update, and the running version is not
    // replaced before the user confirms.
    EXPECT_EQ(installer.calls, (std::vector<std::string>{"cleanUp", "stage"}));

    driver.installReply(UpdateChoice::install);
    loop.runPending();
    const std::vector<std::string> steps{"updateFound",
                                         "downloadInitiated",
                                         "expectedLength " + std::to_string(kArchive.size()),
                                         "data 5",
                                         "data " + std::to_string(kArchive.size() - 5),
                                         "extracting",
                                         "readyToInstall",
                                         "installing",
                                         "relaunched"};
    EXPECT_EQ(driver.steps, steps);
    EXPECT_EQ(workspace.launched.size(), 1U);
    // The new version is already launched, but the running one stays until the driver acknowledges
    // the relaunch. Terminating earlier would end it before the driver had finished with its last
    // step.
    EXPECT_EQ(terminated, 0);
    driver.relaunchAcknowledgement();
    EXPECT_EQ(terminated, 1);
}

// The relaunch ends the running instance as a quit does, after the quit's questions: nothing is
// handed over before the answer. Staying keeps the installed update for the next start (the files
// the running instance came from stay too), says so, and a later check does not offer it again.
TEST_F(AppUpdaterTest, StayingAtTheRelaunchKeepsTheInstalledUpdateForTheNextStart) {
    std::function<void(bool)> answer;
    // Keeps the answer callback instead of calling it, which holds the session open at the
    // question. This has to be set before make(), which copies it.
    askBeforeQuitting = [&answer](std::function<void(bool)> answered) {
        answer = std::move(answered);
    };
    make(false).setupUpdater();
    loop.advance(86400s);
    answerFeed(newerFeed());
    driver.foundReply(UpdateChoice::install);
    loop.runPending();
    completeDownload(kArchive);
    ASSERT_TRUE(loop.runUntil([&] { return driver.installReply != nullptr; }));
    driver.installReply(UpdateChoice::install);
    loop.runPending();
    // Set once the updater has asked, so this shows that the question comes before the launch
    // checked next.
    ASSERT_NE(answer, nullptr);
    EXPECT_TRUE(workspace.launched.empty()) << "started before the answer";
    EXPECT_EQ(driver.steps.back(), "installing");

    // False means the user stays with the running version.
    answer(false);
    loop.runPending();
    EXPECT_EQ(driver.steps.back(), "notRelaunched");
    EXPECT_TRUE(workspace.launched.empty());
    // No "rollBack" or "discard" follows, unlike after a failed launch: the installed files remain
    // in place for the next start.
    EXPECT_EQ(installer.calls, (std::vector<std::string>{"cleanUp", "stage", "install"}));
    EXPECT_TRUE(hasLog(LogFlag::info,
                       "Version 1.0.1.0 is installed and opens at the next start: the user stayed "
                       "with the running version"));
    // The session stays open until the driver has acknowledged the notice, just as after a
    // relaunch, but here the application is not terminated.
    driver.relaunchAcknowledgement();
    loop.runPending();
    EXPECT_FALSE(updater->controller().sessionInProgress());
    EXPECT_EQ(terminated, 0);

    clearLogs();
    loop.advance(86400s);
    answerFeed(newerFeed());
    EXPECT_TRUE(hasLog(LogFlag::info, "没有更新"));
    EXPECT_EQ(std::count(driver.steps.begin(), driver.steps.end(), "updateFound"), 1);
}

TEST_F(AppUpdaterTest, CancellingTheDownloadEndsTheUpdate) {
    make(false).setupUpdater();
    loop.advance(86400s);
    answerFeed(newerFeed());
    driver.foundReply(UpdateChoice::install);
    loop.runPending();
    // Cancelling comes before the download completes, so the completed bytes below belong to an
    // update the user has already given up.
    driver.cancel();
    // The transfer ends as cancelled even when its last bytes were already on their way.
    completeDownload(kArchive);
    EXPECT_TRUE(hasLog(LogFlag::info, "用户取消了更新"));
    EXPECT_EQ(driver.steps.back(), "dismissed");
    EXPECT_FALSE(updater->controller().sessionInProgress());
    // "cleanUp" is there without any staging, so it does not belong to the handling of an archive;
    // the missing "stage" shows that the late bytes were dropped.
    EXPECT_EQ(installer.calls, std::vector<std::string>{"cleanUp"});
}

TEST_F(AppUpdaterTest, AFailedRelaunchPutsTheRunningVersionBack) {
    // Makes the launch of the updated application fail after the installation itself has
    // succeeded.
    workspace.launchSucceeds = false;
    make(true).setupUpdater();
    answerFeed(newerFeed());
    completeDownload(kArchive);
    // Waits for the end of the session, because a failed launch must leave the application running
    // and `terminated` would not change.
    ASSERT_TRUE(loop.runUntil([&] { return !updater->controller().sessionInProgress(); }));
    // Rolling back follows the install and comes before the discard: the previous version has to
    // be restored before what is left of the update is thrown away.
    EXPECT_EQ(installer.calls,
              (std::vector<std::string>{"cleanUp", "stage", "install", "rollBack", "discard"}));
    EXPECT_TRUE(hasLog(LogFlag::error,
                       "即将退出。Error: The updated application could not be started: exec "
                       "failed. The running version was put back."));
    EXPECT_EQ(terminated, 0);
}

// An install that cannot replace itself, and a build that names no key to verify updates with,
// still check and tell of new versions with their page, but download nothing, whatever the
// driver answers.
TEST_F(AppUpdaterTest, AnUpdateThatCannotBeInstalledHereIsOnlyOffered) {
    struct Case {
        InstallAccess access;
        bool hasKey;
        bool unverifiable;
        std::string abortLog;
    };
    // The order matters. The second case removes the public key from the settings and nothing puts
    // it back, so the case that needs a key has to run first.
    const std::vector<Case> cases{
        {InstallAccess::notWritable, true, false,
         "即将退出。Error: This installation cannot update itself; install version 1.0.1.0 with "
         "the system's package tools."},
        {InstallAccess::installable, false, true,
         "即将退出。Error: This build has no key to verify updates with; get version 1.0.1.0 "
         "from its release page."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.abortLog);
        installer.access = c.access;
        if (!c.hasKey) {
            // Without this setting the lookup falls back on the key built into the program.
            settings.removeValue(UpdaterConfiguration::publicKeySettingsKey);
        }
        // The old updater goes before the driver log is emptied, so nothing it still does can end
        // up in the fresh log of this round.
        updater.reset();
        driver = {};
        make(false).setupUpdater();
        ASSERT_TRUE(updater->controller().isStarted());
        loop.advance(86400s);
        answerFeed(newerFeed());
        // The log was emptied above, so a state here comes from this round's check and not from
        // the one before.
        ASSERT_TRUE(driver.foundState);
        EXPECT_FALSE(driver.foundState->installable);
        EXPECT_EQ(driver.foundState->unverifiable, c.unverifiable);
        EXPECT_EQ(driver.foundItem->infoURL, "https://www.zentrik.com/quorvel/1.0.1.0");
        driver.foundReply(UpdateChoice::install);
        loop.runPending();
        // The log is not cleared between rounds. The two texts differ, so a match cannot be left
        // over from the other case.
        EXPECT_TRUE(hasLog(LogFlag::error, c.abortLog));

        // The silent driver lets such an update go.
        updater.reset();
        driver = {};
        // The silent driver gets the same feed with no user to ask. It has to end the session by
        // itself, or later checks would find one still in progress.
        make(true).setupUpdater();
        answerFeed(newerFeed());
        loop.runPending();
        // The HTTP client and the installer are shared by both cases, so these lists cover the
        // interactive part and the earlier round as well.
        EXPECT_TRUE(http.downloads().empty());
        EXPECT_FALSE(updater->controller().sessionInProgress());
        EXPECT_TRUE(installer.stagedArchives.empty());
    }
}

TEST_F(AppUpdaterTest, TheUpdaterDoesNotStartWithABrokenKeyOrAnInsecureFeed) {
    struct Case {
        std::string key;
        std::string feed;
        std::string log;
    };
    // Each case spoils one setting and keeps the other valid, so the error can come from one
    // cause. The eight characters of the first key, one of them padding, hold 5 bytes instead of
    // 32; the second address differs from the good one in its scheme.
    const std::vector<Case> cases{
        {"c2hvcnQ=", std::string(kFeedURL),
         "启动更新程序失败！Error: The configured public key is not a base64 Ed25519 key of 32 "
         "bytes."},
        {key.publicKeyBase64(), "http://updates.zentrik.test/appcast.xml",
         "启动更新程序失败！Error: Refused the update feed address "
         "\"http://updates.zentrik.test/appcast.xml\": only https is allowed."},
    };
    for (const Case& c : cases) {
        // Both settings are written in each round, so the broken key of the first case does not
        // carry over into the second.
        settings.setValue(UpdaterConfiguration::publicKeySettingsKey, c.key);
        settings.setValue(UpdaterConfiguration::feedAddressSettingsKey, c.feed);
        clearLogs();
        make(true).setupUpdater();
        // The error is the whole log: a failed start announces no schedule.
        EXPECT_EQ(logs, (UpdaterLogLines{{LogFlag::error, c.log}}));
        EXPECT_FALSE(updater->controller().isStarted());
        // Two days would cover two daily checks, and automatic updates would have checked at once,
        // so an empty request list shows that nothing was started at all.
        loop.advance(86400s * 2);
        EXPECT_TRUE(http.requests().empty());
    }
}

TEST_F(AppUpdaterTest, EveryDelegateCallbackLogsItsText) {
    // The updater is built but not set up, so no session adds lines of its own to the log.
    AppUpdater& delegate = make(false);
    const AppcastItem item;
    const UpdaterError error{UpdaterErrorCode::downloadFailed, "The network is down."};
    // Pairs a call with the one line it must log. The delays show how numbers are written: a whole
    // one keeps its decimal, as in 86400.0, and 0.25 stays as it is. A missing download address
    // becomes "nil".
    const std::vector<std::pair<std::function<void()>, std::pair<LogFlag, std::string>>> table{
        {[&] { EXPECT_TRUE(delegate.updaterMayCheckForUpdates()); }, {LogFlag::info, "检查更新"}},
        {[&] { delegate.didFinishLoadingAppcast({}); }, {LogFlag::info, "Appcast 已加载"}},
        {[&] { delegate.didFindValidUpdate(item); }, {LogFlag::info, "已找到有效更新"}},
        {[&] { delegate.updaterDidNotFindUpdate(error); },
         {LogFlag::error, "未找有效更新。Error: The network is down."}},
        {[&] { delegate.updaterDidNotFindUpdate(); }, {LogFlag::info, "没有更新"}},
        {[&] { delegate.willDownloadUpdate(item, "https://h/q.tar.xz"); },
         {LogFlag::info, "将要下载更新. URL: Optional(https://h/q.tar.xz)"}},
        {[&] { delegate.willDownloadUpdate(item, std::nullopt); },
         {LogFlag::info, "将要下载更新. URL: nil"}},
        {[&] { delegate.didDownloadUpdate(item); }, {LogFlag::info, "下载更新完成"}},
        {[&] { delegate.failedToDownloadUpdate(item, error); },
         {LogFlag::error, "下载更新失败！Error: The network is down."}},
        {[&] { delegate.userDidCancelDownload(); }, {LogFlag::info, "用户取消了更新"}},
        {[&] { delegate.willInstallUpdate(item); }, {LogFlag::info, "即将安装更新"}},
        {[&] { delegate.updaterWillRelaunchApplication(); }, {LogFlag::info, "将要重启应用"}},
        {[&] { delegate.willScheduleUpdateCheckAfterDelay(86400.0); },
         {LogFlag::info, "将在86400.0 秒后再次检查更新"}},
        {[&] { delegate.willScheduleUpdateCheckAfterDelay(0.25); },
         {LogFlag::info, "将在0.25 秒后再次检查更新"}},
        {[&] { delegate.updaterWillNotScheduleUpdateCheck(); },
         {LogFlag::info, "不再安排检查更新"}},
        {[&] { delegate.didAbortWithError(error); },
         {LogFlag::error, "即将退出。Error: The network is down."}},
    };
    for (const auto& [call, line] : table) {
        clearLogs();
        call();
        // Compares the whole log, so a callback that logs twice fails as well.
        EXPECT_EQ(logs, UpdaterLogLines{line}) << line.second;
    }
    EXPECT_EQ(delegate.feedURLString(), kFeedURL);
}

TEST(UpdaterConfigurationTest, TheFeedLivesOnTheUpdateServerUnlessOverridden) {
    InMemorySettingsStore settings;
    EXPECT_EQ(UpdaterConfiguration::feedURL(&settings),
              "https://api.zentrik.com/files/zkUP/Zentrik-App-MacOS-Version-Release.xml");
    // The server address ends in a slash and the path is joined with a single one, so the result
    // has no double slash.
    settings.setValue("_api_server_address_key", "https://staging.zentrik.com/");
    EXPECT_EQ(UpdaterConfiguration::feedURL(&settings),
              "https://staging.zentrik.com/files/zkUP/Zentrik-App-MacOS-Version-Release.xml");
    // The full feed address wins over the server address, which is still set at this point.
    settings.setValue(UpdaterConfiguration::feedAddressSettingsKey, "https://h/feed.xml");
    EXPECT_EQ(UpdaterConfiguration::feedURL(&settings), "https://h/feed.xml");

    EXPECT_EQ(UpdaterConfiguration::publicKey(&settings), UpdaterConfiguration::builtInPublicKey());
    // Blanks around the configured key are removed here. UpdatePublicKey::fromBase64 refuses a key
    // with a trailing blank, so without the trimming such a setting would stop the updater from
    // starting.
    settings.setValue(UpdaterConfiguration::publicKeySettingsKey, " a2V5 ");
    EXPECT_EQ(UpdaterConfiguration::publicKey(&settings), "a2V5");
}

}  // namespace
}  // namespace quorvel
