// The interactive update driver's alerts over the application's window, and the silent driver
// that shows none.

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QTextBrowser>
#include <filesystem>

#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/Localization.h"
#include "Features/Common/AppUpdater/AppUpdater.h"
#include "Features/Common/AppUpdater/UI/CustomizedUpdaterDriver.h"
#include "Features/Common/AppUpdater/UI/UpdateViewModels.h"
#include "Features/Common/AppUpdater/UpdaterConfiguration.h"
#include "Features/MainUI/Controllers/AppDelegate.h"
#include "Features/MainUI/Controllers/MainViewController.h"
#include "Features/MainUI/Controllers/SceneDelegate.h"
#include "Support/FakeHttpClient.h"
#include "Support/ScratchFolder.h"
#include "Support/UpdaterFakes.h"
#include "UiSupport/UiFixture.h"
#include "Utils/UserDefaults.h"

namespace quorvel::testing {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr std::string_view kArchiveURL = "https://updates.zentrik.test/quorvel-1.0.1.0.tar.xz";
// The text that is signed for the feed and delivered as the download. Its 19 bytes give the totals
// in the progress alert.
const std::string kArchive = "the new application";

// Puts the real interactive driver over a real main window, while the network, the installer and
// the workspace remain fakes. The loop, the settings and the environment come from UiFixture.
class UpdaterDialogsTest : public UiFixture {
  protected:
    void SetUp() override {
        // The base is set up first because the objects below use its loop and settings. For the
        // same reason the HTTP client and the installer are pointers filled in here and not plain
        // members.
        UiFixture::SetUp();
        http = std::make_unique<FakeHttpClient>(loop, fs::path(folder.path()) / "downloads");
        installer = std::make_unique<FakeUpdateInstaller>(fs::path(folder.path()) / "install");
        scene = std::make_unique<SceneDelegate>();
        window = scene->connectScene(appDelegate);
        appDelegate.didFinishLaunching();
        settle();
        settings.setValue(UpdaterConfiguration::feedAddressSettingsKey,
                          "https://updates.zentrik.test/appcast.xml");
        settings.setValue(UpdaterConfiguration::publicKeySettingsKey, key.publicKeyBase64());
    }
    void TearDown() override {
        // The updater goes first, while the window its driver shows alerts over still exists; the
        // base goes last, as the loop and settings belong to it. The QPointer is null if the
        // window is already gone, and deleting null does nothing.
        updater.reset();
        delete window.data();
        scene.reset();
        UiFixture::TearDown();
    }

    // Starts the updater as the application does and lets its check find version 1.0.1.
    void checkAndFind(bool automaticUpdates) {
        // Written before the updater is built, so that it starts with the wanted mode.
        DefaultsKeys::app_auto_update.write(settings, automaticUpdates);
        const SoftwareUpdaterEnvironment updaterEnvironment =
            testUpdaterEnvironment(loop, *http, *installer, workspace, settings, terminated);
        // "1.0.0" is the installed version the driver names in its offer, as in "you have 1.0.0".
        updater = std::make_unique<AppUpdater>(
            updaterEnvironment, [] { return std::make_unique<CustomizedUpdaterDriver>("1.0.0"); },
            [](LogFlag, const std::string&) {});
        updater->setupUpdater();
        // Without automatic updates, setupUpdater() schedules the check for a day later. Asking
        // for one here gets the offer without advancing the loop.
        updater->controller().checkForUpdatesInBackground();
        FeedRelease release = signedRelease("1.0.1.0", std::string(kArchiveURL), kArchive, key);
        // With a notes address the offer makes a second request, which is answered further down.
        release.releaseNotesURL = "https://updates.zentrik.test/notes-1.0.1.html";
        http->respond(http->requests().size() - 1, 200, appcastFeed({release}));
        settle();
        // The release notes arrive after the dialog shows.
        if (http->requests().size() == 2) {
            // Index 0 is the feed and index 1 the notes. A later call in the same test finds more
            // than two requests and skips this answer.
            http->respond(1, 200,
                          "<h3>Quorvel 1.0.1</h3><ul><li>Profiles switch faster.</li>"
                          "<li>The Rondel 3 firmware page shows its progress.</li></ul>");
            settle();
        }
    }

    BaseViewController* root() const { return window->rootViewController(); }
    // The alert the user sees on top, when it is the one named.
    AlertController* alert(const char* name) const {
        // Follows the chain of presented controllers to its end, since an alert may itself present
        // another one. The result is null when the top is no alert or has another name, so a test
        // notices a wrong alert as well as a missing one.
        BaseViewController* top = root()->topVisibleViewController();
        while (top != nullptr && top->presentedViewController() != nullptr) {
            top = top->presentedViewController();
        }
        auto* shown = qobject_cast<AlertController*>(top);
        return shown != nullptr && shown->objectName() == QLatin1String(name) ? shown : nullptr;
    }
    bool anyAlertShown() const {
        return !root()->topVisibleViewController()->presentedChain().empty();
    }
    QStringList buttonTitles(AlertController* shown) const {
        QStringList titles;
        for (const AlertAction& action : shown->actions()) {
            titles << action.title;
        }
        return titles;
    }
    // Presses a button by its title. The position among the actions is used as the button's index,
    // so the two must be in the same order.
    void press(AlertController* shown, const QString& title) {
        ASSERT_NE(shown, nullptr);
        const QStringList titles = buttonTitles(shown);
        const auto index = titles.indexOf(title);
        // indexOf() gives -1 for an unknown title. This check must come before the cast below,
        // which would turn -1 into a huge index.
        ASSERT_GE(index, 0) << title.toStdString();
        click(shown->buttonAt(static_cast<std::size_t>(index)));
        settle();
    }

    ScratchFolder folder;
    std::unique_ptr<FakeHttpClient> http;
    std::unique_ptr<FakeUpdateInstaller> installer;
    RecordingWorkspace workspace;
    TestSigningKey key;
    AppDelegate appDelegate;
    std::unique_ptr<SceneDelegate> scene;
    // Becomes null by itself when the window is destroyed, so TearDown() cannot delete it twice.
    QPointer<MainWindow> window;
    // Held by pointer so that TearDown() and the tests can end it at a chosen moment.
    std::unique_ptr<AppUpdater> updater;
    int terminated = 0;
};

TEST_F(UpdaterDialogsTest, TheNewVersionShowsWithItsReleaseNotesAndInstallNowInstallsIt) {
    checkAndFind(false);
    AlertController* offer = alert("updateOfferAlert");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->title(), "A new version of Quorvel is available!");
    EXPECT_EQ(offer->message(),
              "Quorvel 1.0.1.0 is now available (you have 1.0.0). Would you like to install it "
              "now?");
    EXPECT_EQ(buttonTitles(offer),
              (QStringList{"Install Update", "Remind Me Later", "Skip This Version"}));
    // The notes were answered after the dialog appeared, so this also shows that an open offer
    // takes them in.
    auto* notes = offer->findChild<QTextBrowser*>("releaseNotesView");
    ASSERT_NE(notes, nullptr);
    EXPECT_TRUE(notes->toPlainText().contains("Profiles switch faster."));
    snapshot(window, "updater_offer_light");
    setDark(true);
    snapshot(window, "updater_offer_dark");
    setDark(false);

    press(offer, "Install Update");
    ASSERT_EQ(http->downloads().size(), 1U);
    AlertController* progress = alert("updateProgressAlert");
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->title(), "Downloading update…");
    http->reportProgress(0, 8, kArchive.size());
    settle();
    auto* bar = progress->findChild<QProgressBar*>("updateProgressBar");
    ASSERT_NE(bar, nullptr);
    // Whole percent, rounded down: 8 * 100 / 19 is 42.
    EXPECT_EQ(bar->value(), 8 * 100 / static_cast<int>(kArchive.size()));
    EXPECT_EQ(progress->message(), "8 bytes of 19 bytes");
    snapshot(window, "updater_progress");

    http->completeDownload(0, kArchive);
    // The updater's work runs on the loop and the alert appears through the user interface, so
    // both have to move. While the alert is missing, the predicate calls settle() and returns
    // false, which keeps the loop going.
    ASSERT_TRUE(
        loop.runUntil([&] { return alert("updateReadyAlert") != nullptr || (settle(), false); }));
    press(alert("updateReadyAlert"), "Install and Relaunch");
    EXPECT_EQ(installer->calls, (std::vector<std::string>{"cleanUp", "stage", "install"}));
    EXPECT_EQ(workspace.launched.size(), 1U);
    // One press is enough: the interactive driver acknowledges the relaunch itself, whereas the
    // recording driver leaves that to the test.
    EXPECT_EQ(terminated, 1);
}

TEST_F(UpdaterDialogsTest, LaterAndSkipThisVersionDoWhatTheySay) {
    checkAndFind(false);
    press(alert("updateOfferAlert"), "Remind Me Later");
    EXPECT_FALSE(anyAlertShown());
    EXPECT_TRUE(http->downloads().empty());
    // Nothing is stored for "Remind Me Later"; a stored version would keep the offer from coming
    // back below.
    EXPECT_FALSE(settings.value(UpdaterConfiguration::skippedVersionSettingsKey));
    EXPECT_FALSE(updater->controller().sessionInProgress());

    // The next scheduled check offers it again; skipping it keeps it away.
    loop.advance(86400s);
    // The check that just fell due made the newest request, so the last index is the feed,
    // whatever was requested before it.
    http->respond(http->requests().size() - 1, 200,
                  appcastFeed({signedRelease("1.0.1.0", std::string(kArchiveURL), kArchive, key)}));
    settle();
    press(alert("updateOfferAlert"), "Skip This Version");
    EXPECT_EQ(settings.value(UpdaterConfiguration::skippedVersionSettingsKey), "1.0.1.0");
    loop.advance(86400s);
    http->respond(http->requests().size() - 1, 200,
                  appcastFeed({signedRelease("1.0.1.0", std::string(kArchiveURL), kArchive, key)}));
    settle();
    // The same feed as the day before, but the stored version now suppresses the offer.
    EXPECT_FALSE(anyAlertShown());
    EXPECT_TRUE(http->downloads().empty());
}

// An install the system manages, and a build without a key to verify updates with, offer the
// release's page in place of the installation.
TEST_F(UpdaterDialogsTest, AnUpdateThatCannotBeInstalledHereOffersTheReleasePage) {
    struct Case {
        std::function<void()> arrange;
        QString message;
        QString snapshotName;
    };
    // The second case makes the installer usable again, so that the missing key alone causes the
    // result. It must stay last, because the key is not put back.
    const std::vector<Case> cases{
        {[&] { installer->access = InstallAccess::notWritable; },
         "Quorvel 1.0.1.0 is now available (you have 1.0.0). This installation is managed by your "
         "system: update it with your system's package tools.",
         "updater_offer_only"},
        {[&] {
             installer->access = InstallAccess::installable;
             settings.removeValue(UpdaterConfiguration::publicKeySettingsKey);
         },
         "Quorvel 1.0.1.0 is now available (you have 1.0.0). This copy of Quorvel cannot verify "
         "updates itself: get the new version from its release page.",
         "updater_offer_unverified"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.snapshotName.toStdString());
        c.arrange();
        // Otherwise the page opened in the first case would still be in the list compared below.
        environment.openedURLs.clear();
        checkAndFind(false);
        AlertController* offer = alert("updateOfferAlert");
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->message(), c.message);
        EXPECT_EQ(buttonTitles(offer),
                  (QStringList{"Learn More…", "Remind Me Later", "Skip This Version"}));
        snapshotLightAndDark(window, c.snapshotName);
        press(offer, "Learn More…");
        EXPECT_EQ(environment.openedURLs,
                  std::vector<std::string>{"https://www.zentrik.com/quorvel/1.0.1.0"});
        EXPECT_TRUE(http->downloads().empty());
        // Opening the page ends the session, which leaves the way free for the checks in the other
        // languages.
        EXPECT_FALSE(updater->controller().sessionInProgress());

        // Repeats the offer in two more languages for the snapshots. The language is installed
        // before the check so that the new alert is built with its texts.
        for (const auto& [language, suffix] :
             {std::pair{AppLanguage::German, "_de"}, std::pair{AppLanguage::Polish, "_pl"}}) {
            ASSERT_TRUE(installInterfaceLanguage(language));
            updater->controller().checkForUpdatesInBackground();
            http->respond(
                http->requests().size() - 1, 200,
                appcastFeed({signedRelease("1.0.1.0", std::string(kArchiveURL), kArchive, key)}));
            settle();
            ASSERT_NE(alert("updateOfferAlert"), nullptr);
            snapshot(window, c.snapshotName + suffix);
            // The titles are translated now, so the button is found by its position: 1 is "Remind
            // Me Later". Skipping instead would store the version and keep the offer from the next
            // round.
            const AlertAction later = alert("updateOfferAlert")->actions().at(1);
            press(alert("updateOfferAlert"), later.title);
        }
        // The next case compares English texts and titles.
        ASSERT_TRUE(installInterfaceLanguage(AppLanguage::English));
        // Ends this updater before the next case changes the installer and the settings under it.
        updater.reset();
    }
}

TEST_F(UpdaterDialogsTest, AFailedUpdateShowsItsErrorUntilAcknowledged) {
    checkAndFind(false);
    press(alert("updateOfferAlert"), "Install Update");
    // Eight bytes too many: 27 arrive where 19 were signed, so the archive must be turned down
    // before it is staged.
    http->completeDownload(0, kArchive + "tampered");
    settle();
    AlertController* error = alert("updateErrorAlert");
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->title(), "Update Error!");
    // The details follow this sentence, so only the beginning is compared.
    EXPECT_TRUE(error->message().startsWith("The update could not be downloaded."));
    snapshot(window, "updater_error");
    press(error, "OK");
    EXPECT_FALSE(updater->controller().sessionInProgress());
    EXPECT_TRUE(installer->stagedArchives.empty());
}

TEST_F(UpdaterDialogsTest, AnErrorSaysItsDetailsUnderItsSentenceAndNoEmptyLinesWithoutThem) {
    // A driver without an updater: the error is handed to it directly, and the acknowledgement has
    // nothing to do.
    CustomizedUpdaterDriver driver("1.0.0");
    const QString sentence = QStringLiteral("The update could not be downloaded.");
    // With details, a blank line separates them from the sentence. Without details the message
    // must end at the sentence and carry no trailing line breaks.
    for (const auto& [details, message] :
         {std::pair{std::string(), sentence},
          std::pair{
              std::string("The server sends 3 bytes where the feed says 4."),
              sentence + QStringLiteral("\n\nThe server sends 3 bytes where the feed says 4.")}}) {
        driver.showUpdaterError(UpdaterError{UpdaterErrorCode::downloadFailed, details}, [] {});
        settle();
        AlertController* error = alert("updateErrorAlert");
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->message(), message);
        // Closes the alert before the next round; otherwise the old one could be found in place of
        // the new.
        press(error, "OK");
    }
}

TEST_F(UpdaterDialogsTest, AutomaticUpdatesInstallWithoutShowingAnything) {
    checkAndFind(true);
    http->completeDownload(0, kArchive);
    ASSERT_TRUE(loop.runUntil([&] { return terminated == 1; }));
    // Gives an alert that was still on its way the chance to appear before its absence is checked.
    settle();
    EXPECT_FALSE(anyAlertShown());
    EXPECT_EQ(installer->stagedArchives, std::vector<std::string>{kArchive});
}

// An update this copy cannot install is fetched by hand: "Learn More" always leads to a page, the
// release's own first, then its notes, the feed's page, and at last the application's website.
TEST(UpdateOfferViewModelTest, LearnMoreLeadsToTheBestPageThereIs) {
    struct Case {
        std::string info;
        std::string notes;
        std::string feed;
        QString expected;
    };
    // Each row takes away the best page left in the row above, so the expected address moves down
    // one place at a time until the website remains.
    const std::vector<Case> cases{
        {"https://r/page", "https://r/notes", "https://r/feed", "https://r/page"},
        {"", "https://r/notes", "https://r/feed", "https://r/notes"},
        {"", "", "https://r/feed", "https://r/feed"},
        {"", "", "", "https://www.zentrik.com/quorvel"},
    };
    // The two reasons why an update cannot be installed here. Both clear `installable`, and the
    // first also sets `unverifiable`; the page chosen must be the same for both.
    UpdateFoundState unverifiable;
    unverifiable.installable = false;
    unverifiable.unverifiable = true;
    UpdateFoundState managed;
    managed.installable = false;
    for (const UpdateFoundState& state : {unverifiable, managed}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.expected.toStdString());
            AppcastItem item;
            item.version = item.displayVersion = "1.0.1.0";
            item.infoURL = c.info;
            item.releaseNotesURL = c.notes;
            item.feedPageURL = c.feed;
            const UpdateOfferViewModel offer(item, state, "1.0.0");
            EXPECT_EQ(offer.learnMoreURL(), c.expected);
            ASSERT_FALSE(offer.buttons().empty());
            // The page takes the first place among the buttons, where an installable update has
            // "Install Update".
            EXPECT_EQ(offer.buttons().front().action, UpdateOfferViewModel::Action::learnMore);
        }
    }
}

}  // namespace
}  // namespace quorvel::testing
