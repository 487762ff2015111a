// The application itself (as the tests start it, with their hooks), on simulated headsets and a
// private session bus: its first start on a user's empty folders and its end when the session,
// the terminal or the menu asks it to, with the profile edits made just before kept.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "Features/Common/AppUpdater/UpdaterConfiguration.h"
#include "QtSupport/DisplayConnections.h"
#include "QtSupport/SharedBus.h"
#include "QtSupport/TestInstall.h"
#include "Shared/SharedContents.h"
#include "Support/ChildProcess.h"
#include "Support/DesktopTestFiles.h"
#include "Support/EventDeadline.h"
#include "Support/FixtureFiles.h"
#include "Support/PrivateDisplay.h"
#include "Support/PrivateSessionBus.h"
#include "Support/ScratchFolder.h"
#include "Support/SimulatedUpdateServer.h"
#include "Support/UpdaterFakes.h"
#include "Utils/AppLanguage.h"
#include "Utils/FileDescriptor.h"
#include "Utils/HeldFolder.h"
#include "Utils/UserDefaults.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

std::string bundle() {
    return std::string(SharedContents::mainAppBundleIdentifier);
}

unsigned modeOf(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777U : 0xFFFFU;
}

class UpdateOnOffer;

class ApplicationLifecycleTest : public ::testing::Test {
  protected:
    ~ApplicationLifecycleTest() override {
        for (QProcess* process : {&app, &reader}) {
            if (process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
        }
    }

    // A failed test shows all that the application wrote and its log files.
    void TearDown() override {
        if (!HasFailure()) {
            return;
        }
        readOutput();
        std::cout << "The application wrote:\n" << transcript.toStdString() << std::endl;
        for (const fs::path& file : logFiles()) {
            std::cout << file.string() << ":\n" << testing::readTextFile(file) << std::endl;
        }
    }

    // Waits until the application has written more, or for a minute; false when nothing came.
    // What was written to the application goes out first: QProcess sends it only while it
    // waits for the application itself, not for the reader its output goes through.
    bool waitForMoreOutput() {
        if (!readsThroughAReader) {
            return app.waitForReadyRead(testing::eventDeadlineMilliseconds);
        }
        app.waitForBytesWritten(testing::eventDeadlineMilliseconds);
        return reader.waitForReadyRead(testing::eventDeadlineMilliseconds);
    }

    // Takes what the application wrote since the last read.
    void readOutput() {
        const QString text = QString::fromUtf8((readsThroughAReader ? reader : app).readAll());
        output += text;
        transcript += text;
    }

    // Starts the application as a user's session would, under umask 022, with configuration and
    // state folders that do not exist yet and a temporary folder of its own, and waits until its
    // device cards show (its event loop runs). `adjust` changes the environment before the start.
    // With a `launcher`, that program starts the application: it is given the application's
    // path, and ends in it (exec).
    void start(const std::string& name,
               const std::function<void(QProcessEnvironment&)>& adjust = {},
               const QStringList& launcher = {}) {
        home = homes.emplace_back(name).location();
        fs::create_directory(temporaryFolder());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_CONFIG_HOME", QString::fromStdString((home / "config").string()));
        environment.insert("XDG_STATE_HOME", QString::fromStdString((home / "state").string()));
        environment.insert("XDG_RUNTIME_DIR", QString::fromStdString((home / "runtime").string()));
        environment.insert("QUORVEL_DEVICES", "simulated");
        environment.insert("TMPDIR", QString::fromStdString(temporaryFolder().string()));
        if (adjust) {
            adjust(environment);
        }
        app.setProcessEnvironment(environment);
        app.setProcessChannelMode(QProcess::MergedChannels);
        app.setChildProcessModifier([] {
            ::umask(022);
            // A test run started in the background inherits SIGINT ignored.
            for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
                ::signal(signal, SIG_DFL);
            }
            // A write past the file size limit of a "full" disk (fillTheDisk) fails rather than
            // end the process.
            ::signal(SIGXFSZ, SIG_IGN);
        });
        const QString application = QString::fromStdString(program.string());
        if (launcher.isEmpty()) {
            app.start(application, {});
        } else {
            app.start(launcher.front(), launcher.mid(1) << application);
        }
        ASSERT_TRUE(app.waitForStarted(testing::eventDeadlineMilliseconds));
        if (readsThroughAReader) {
            reader.start(QStringLiteral("cat"), {});
            ASSERT_TRUE(reader.waitForStarted(testing::eventDeadlineMilliseconds))
                << reader.errorString().toStdString();
        }
        static const QRegularExpression cardsShown(QStringLiteral("quorvel: device cards: \\S"));
        ASSERT_NO_FATAL_FAILURE(waitForOutput(cardsShown));
    }

    // As start, with `server` for the application's update server.
    void startWithUpdates(const std::string& name, const testing::SimulatedUpdateServer& server,
                          const std::function<void(QProcessEnvironment&)>& adjust = {}) {
        ASSERT_FALSE(server.address().empty()) << server.said();
        start(name, [&](QProcessEnvironment& environment) {
            environment.insert("QUORVEL_API_BASE_URL", QString::fromStdString(server.address()));
            if (adjust) {
                adjust(environment);
            }
        });
    }

    // As start, with the application's standard output and error going into a pipe to a reader
    // of their own (cat), as into `quorvel 2>&1 | tee log`: until endTheReader(), what the
    // application writes is read from there.
    void startWithAReader(const std::string& name,
                          const std::function<void(QProcessEnvironment&)>& adjust = {}) {
        app.setStandardOutputProcess(&reader);
        readsThroughAReader = true;
        start(name, adjust);
    }

    // The reader ends, as a pager quit or a terminal closed would end it: nobody reads the pipe
    // any more, and what the application writes is no longer seen.
    void endTheReader() {
        reader.kill();
        reader.waitForFinished();
    }

    // Waits until the session's log files hold `text`: what the application writes to a pipe
    // nobody reads tells nothing.
    void waitUntilLogged(const std::string& text) { waitUntilLoggedBy(app, home, text); }
    // As waitUntilLogged, for the application `process` started with its folders in `itsHome`.
    static void waitUntilLoggedBy(QProcess& process, const fs::path& itsHome,
                                  const std::string& text) {
        waitUntilTheLogBy(
            process, itsHome,
            [&text](const std::string& log) { return log.find(text) != std::string::npos; }, text);
    }
    // Waits until the session's log files of `process` hold what `holds` looks for, described
    // by `what`.
    static void waitUntilTheLogBy(QProcess& process, const fs::path& itsHome,
                                  const std::function<bool(const std::string& log)>& holds,
                                  const std::string& what) {
        const QDeadlineTimer deadline(testing::eventDeadline);
        while (!holds(sessionLogOf(itsHome))) {
            ASSERT_FALSE(deadline.hasExpired()) << "not logged: " << what << "\n"
                                                << sessionLogOf(itsHome);
            ASSERT_EQ(process.state(), QProcess::Running)
                << "ended before it logged: " << what << "\n"
                << sessionLogOf(itsHome);
            // Also a pause that ends as soon as the application does.
            process.waitForFinished(50);
        }
    }
    // Waits until the log holds `count` firmware updates that succeeded; one that failed ends the
    // wait at once.
    void waitForSucceededFirmwareUpdates(std::size_t count) {
        static const std::string succeeded = "升级完成！";
        static const std::string failed = "升级失败";
        const auto occurrences = [](const std::string& log) {
            std::size_t found = 0;
            for (auto at = log.find(succeeded); at != std::string::npos;
                 at = log.find(succeeded, at + succeeded.size())) {
                ++found;
            }
            return found;
        };
        ASSERT_NO_FATAL_FAILURE(waitUntilTheLogBy(
            app, home,
            [&](const std::string& log) {
                return occurrences(log) >= count || log.find(failed) != std::string::npos;
            },
            std::to_string(count) + " firmware updates that succeeded"));
        const std::string log = sessionLog();
        ASSERT_EQ(log.find(failed), std::string::npos) << log;
    }

    // Waits until the application has written what `pattern` matches on standard output or
    // error.
    void waitForOutput(const QRegularExpression& pattern) {
        while (!output.contains(pattern)) {
            ASSERT_TRUE(waitForMoreOutput()) << output.toStdString();
            readOutput();
        }
    }
    void waitForOutput(const QString& text) {
        waitForOutput(QRegularExpression(QRegularExpression::escape(text)));
    }

    // Gives the current Corvane profile the safe-hearing level, as its feature page does, and
    // waits until it is made: its write is then still waiting for the edits to pause.
    void editSafeHearingLevel(int level) {
        output.clear();
        app.write(QByteArray("edit-profile type_headset_corvane safeHearingLevel ") +
                  QByteArray::number(level) + '\n');
        waitForOutput(QStringLiteral("quorvel: profile edited"));
    }

    // Gives the current Corvane profile the safe-hearing level and sends `then` in the same write,
    // so that the application reads and runs both in one turn of its event loop, where no timer
    // can write the edit first: `then` finds the edit still waiting for its coalesced write, as
    // the application says in between.
    void editThen(int level, const QByteArray& then) {
        output.clear();
        app.write(QByteArray("edit-profile type_headset_corvane safeHearingLevel ") +
                  QByteArray::number(level) + "\npending-writes\n" + then);
        static const QRegularExpression pending(
            QStringLiteral("quorvel: profile writes pending: (yes|no)"));
        ASSERT_NO_FATAL_FAILURE(waitForOutput(pending));
        ASSERT_EQ(pending.match(output).captured(1), QStringLiteral("yes")) << output.toStdString();
    }

    // Sends a command and waits for its answer.
    void command(const QByteArray& line, const QString& answer) {
        output.clear();
        app.write(line + '\n');
        waitForOutput(answer);
    }

    // Edits the safe-hearing level to 2, then has the Corvane headset's update begin from its
    // firmware page, from the simulated update server into the simulated update-mode device, and
    // waits until the transfer stops after the fourth of the image's 16 blocks.
    void holdATransfer() {
        ASSERT_NO_FATAL_FAILURE(editSafeHearingLevel(2));
        ASSERT_NO_FATAL_FAILURE(command("firmware-page type_headset_corvane",
                                        QStringLiteral("quorvel: firmware page shown")));
        ASSERT_NO_FATAL_FAILURE(
            waitForOutput(QStringLiteral("quorvel: firmware headset offers 1.0.4.0")));
        ASSERT_NO_FATAL_FAILURE(command("firmware-transfer hold-after-block 4",
                                        QStringLiteral("quorvel: firmware transfer hold armed")));
        ASSERT_NO_FATAL_FAILURE(
            command("firmware-update-now headset", QStringLiteral("quorvel: update now pressed")));
        ASSERT_NO_FATAL_FAILURE(
            waitForOutput(QStringLiteral("quorvel: firmware transfer held after block 4")));
    }

    // The answer to an edit command: "quorvel: profile edited" or "quorvel: edit refused".
    std::string editAnswer(const QByteArray& line) {
        static const QRegularExpression answer(
            QStringLiteral("quorvel: (profile edited|edit refused)"));
        output.clear();
        app.write(line + '\n');
        for (;;) {
            const QRegularExpressionMatch match = answer.match(output);
            if (match.hasMatch()) {
                return match.captured(0).toStdString();
            }
            if (!waitForMoreOutput()) {
                return "no answer: " + output.toStdString();
            }
            readOutput();
        }
    }

    // Never to a process id of 0, which would signal the test's own process group.
    void sendSignal(int number) {
        const auto pid = static_cast<pid_t>(app.processId());
        ASSERT_GT(pid, 0) << "the application has ended: " << output.toStdString();
        ASSERT_EQ(::kill(pid, number), 0);
    }

    fs::path settingsFile() const { return home / "config" / bundle() / "settings.json"; }

    // The safe-hearing level of the current Corvane profile in the settings file; -1 when the
    // file does not hold one.
    int storedSafeHearingLevel() const {
        const std::string text = testing::readTextFile(settingsFile());
        const nlohmann::json settings = nlohmann::json::parse(text, nullptr, false);
        if (!settings.is_object() || !settings.contains(corvaneProfilesKey)) {
            return -1;
        }
        const nlohmann::json profiles = nlohmann::json::parse(
            settings.at(corvaneProfilesKey).get<std::string>(), nullptr, false);
        // The default preset leads the list and is current until the user chooses another.
        if (!profiles.is_array() || profiles.empty()) {
            return -1;
        }
        return profiles.front().value("safeHearingLevel", -1);
    }

    int waitForTheEnd() {
        EXPECT_TRUE(app.waitForFinished(testing::eventDeadlineMilliseconds));
        readOutput();
        return storedSafeHearingLevel();
    }
    // As waitForTheEnd, for an end that must be a normal exit with code 0.
    int waitForACleanEnd() {
        const int level = waitForTheEnd();
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << output.toStdString();
        EXPECT_EQ(app.exitCode(), 0) << output.toStdString();
        return level;
    }

    static void expectLoggedOnce(const std::string& log, const std::string& text) {
        const auto first = log.find(text);
        EXPECT_NE(first, std::string::npos) << text << "\n" << log;
        EXPECT_EQ(first, log.rfind(text)) << text << "\n" << log;
    }
    static void expectLoggedInOrder(const std::string& log, const std::string& first,
                                    const std::string& then) {
        const auto before = log.find(first);
        const auto after = log.find(then);
        EXPECT_NE(before, std::string::npos) << first << "\n" << log;
        EXPECT_NE(after, std::string::npos) << then << "\n" << log;
        EXPECT_LT(before, after) << log;
    }

    static constexpr const char* corvaneProfilesKey = "profiles_type_headset_corvane_v0";
    // How the start says what it removed of earlier runs, after the number.
    static constexpr const char* removedLeftovers =
        " folder(s) of downloads and firmware copies that earlier runs left";

    // A settings file larger than what a "full" disk takes (fillTheDisk); `start` adjusts with
    // it.
    void writeLargeSettingsFile() const {
        fs::create_directories(settingsFile().parent_path());
        testing::writeTextFile(settingsFile(),
                               nlohmann::json{{"padding", std::string(1'000'000, 'x')}}.dump());
    }

    // From now on the disk is full for the application: it may not grow a file past a limit
    // below the large settings file's size (a write beyond fails as on a full disk, even for
    // root), far above what its log holds. makeRoom() lifts the limit again.
    void fillTheDisk() { ASSERT_NO_FATAL_FAILURE(limitFileSize(512'000)); }
    void makeRoom() { ASSERT_NO_FATAL_FAILURE(limitFileSize(RLIM_INFINITY)); }
    void limitFileSize(rlim_t bytes) {
        const auto pid = static_cast<pid_t>(app.processId());
        ASSERT_GT(pid, 0) << "the application has ended: " << output.toStdString();
        const rlimit limit{bytes, RLIM_INFINITY};
        ASSERT_EQ(::prlimit(pid, RLIMIT_FSIZE, &limit, nullptr), 0);
    }

    // Gives the disk room again and quits as the menu does; the settings file once the
    // application has ended.
    nlohmann::json quitWithRoomAgain() {
        makeRoom();
        app.write("quit\n");
        waitForTheEnd();
        return nlohmann::json::parse(testing::readTextFile(settingsFile()), nullptr, false);
    }

    // Waits until everything the start wrote or left pending is in the settings file.
    void storeSettings() { command("store-settings", QStringLiteral("quorvel: settings stored")); }

    // Waits until an alert shows; its "title", "message" and "buttons" (none when the
    // application ended first).
    nlohmann::json waitForAlert() {
        static const QString prefix = QStringLiteral("quorvel: alert: ");
        const QDeadlineTimer deadline(testing::eventDeadline);
        for (;;) {
            for (const QString& line : output.split(QLatin1Char('\n'))) {
                if (line.startsWith(prefix)) {
                    const nlohmann::json alert = nlohmann::json::parse(
                        line.mid(prefix.size()).toStdString(), nullptr, false);
                    if (alert.is_object()) {
                        output.remove(0, output.indexOf(line) + line.size());
                        return alert;
                    }
                }
            }
            if (deadline.hasExpired() || !waitForMoreOutput()) {
                ADD_FAILURE() << "no alert; the application said:\n" << output.toStdString();
                return nlohmann::json::object();
            }
            readOutput();
        }
    }

    // Presses the button of that title on the alert in front.
    void answerAlert(const std::string& button) {
        static const QRegularExpression answer(
            QStringLiteral("quorvel: (alert answered|no such alert button)"));
        output.clear();
        app.write(QByteArray::fromStdString("alert " + button + '\n'));
        ASSERT_NO_FATAL_FAILURE(waitForOutput(answer));
        ASSERT_EQ(answer.match(output).captured(1).toStdString(), "alert answered") << button;
    }

    fs::path temporaryFolder() const { return home / "tmp"; }
    // What lies in the application's temporary folder but its folders: nothing once it has ended.
    std::vector<std::string> filesLeftInTheTemporaryFolder() const {
        return filesIn(temporaryFolder());
    }
    static std::vector<std::string> filesIn(const fs::path& folder) {
        std::vector<std::string> files;
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
            if (!entry.is_directory()) {
                files.push_back(fs::relative(entry.path(), folder).string());
            }
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    // The daily log files of the application started with its folders in `itsHome`, oldest
    // first: a session that passes midnight writes two.
    static std::vector<fs::path> logFilesOf(const fs::path& itsHome) {
        std::vector<fs::path> files;
        std::error_code error;
        for (const auto& entry :
             fs::directory_iterator(itsHome / "state" / bundle() / "logs", error)) {
            files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        return files;
    }
    // What that application logged, in its files' order.
    static std::string sessionLogOf(const fs::path& itsHome) {
        std::string log;
        for (const fs::path& file : logFilesOf(itsHome)) {
            log += testing::readTextFile(file);
        }
        return log;
    }
    fs::path stateFolder() const { return home / "state" / bundle(); }
    fs::path logFolder() const { return stateFolder() / "logs"; }
    std::vector<fs::path> logFiles() const { return logFilesOf(home); }
    std::string sessionLog() const { return sessionLogOf(home); }

    void installAndRelaunch(UpdateOnOffer& update, const testing::TestInstall& install,
                            const std::string& name, bool largeSettings,
                            const std::function<void()>& hold);
    void changeLanguageAndRestart(const testing::TestInstall& install, const std::string& name,
                                  bool largeSettings, const std::function<void()>& hold);

    // Gone last: the next test starts an application of its own on the same bus.
    const testing::ApplicationLeavesTheBus leavesTheBus;
    // The application start() starts.
    fs::path program = testing::buildDirectory() / "test-app" / "bin" / "quorvel";
    // Each start's folders, removed when the test ends.
    std::list<testing::ScratchFolder> homes;
    fs::path home;
    QProcess app;
    // With startWithAReader, what the application's output goes through.
    QProcess reader;
    bool readsThroughAReader = false;
    // What the application wrote since a step began; the whole run's in `transcript`.
    QString output;
    QString transcript;
};

TEST_F(ApplicationLifecycleTest, ASignalToEndQuitsAsTheMenuDoesWithTheSessionsLogAndEditsWritten) {
    for (const auto& [signal, name] : {std::pair{SIGTERM, "SIGTERM"}, std::pair{SIGINT, "SIGINT"},
                                       std::pair{SIGHUP, "SIGHUP"}}) {
        SCOPED_TRACE(name);
        start(std::string("signal-") + name);
        editSafeHearingLevel(2);
        ASSERT_NO_FATAL_FAILURE(sendSignal(signal));
        EXPECT_EQ(waitForACleanEnd(), 2);

        // The log holds the session from its first lines (the profiles loaded) to its end.
        const std::string log = sessionLog();
        EXPECT_NE(log.find("保存Profiles"), std::string::npos) << log;
        EXPECT_NE(log.find(std::string("Quitting on ") + name), std::string::npos) << log;
        output.clear();
    }
}

// With a file where the settings folder should be, nothing can be stored: a signal quits without
// asking, and the log says once that the settings cannot be saved and once, as the quit begins,
// what is lost, in words.
TEST_F(ApplicationLifecycleTest, ASignalQuitThatCannotStoreTheSettingsSaysWhatIsLost) {
    start("settings-cannot-be-saved", [this](QProcessEnvironment&) {
        fs::create_directories(home / "config");
        std::ofstream(home / "config" / bundle()) << "not a folder";
    });
    ASSERT_EQ(::kill(static_cast<pid_t>(app.processId()), SIGTERM), 0);
    EXPECT_TRUE(app.waitForFinished(testing::eventDeadlineMilliseconds));
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    const std::string log = sessionLog();
    expectLoggedOnce(log, "Settings cannot be saved (the settings folder");
    expectLoggedOnce(log, "Quitting without saving the profiles of the headset corvane");
}

// A second signal ends the process at once, wherever the quit has got to: the edit was stored
// before the quit began.
TEST_F(ApplicationLifecycleTest, ASecondSignalDuringTheQuitLosesNoEdit) {
    start("second-signal");
    editSafeHearingLevel(1);
    const auto pid = static_cast<pid_t>(app.processId());
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    waitForOutput(QStringLiteral("quorvel: quitting"));
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    EXPECT_EQ(waitForTheEnd(), 1) << output.toStdString();
}

TEST_F(ApplicationLifecycleTest, TheMenusQuitStoresTheEditStillPending) {
    start("menu-quit");
    editSafeHearingLevel(2);
    app.write("quit\n");
    EXPECT_EQ(waitForACleanEnd(), 2) << output.toStdString();
}

// A quit during a firmware update would leave the headset half written: the edits are stored at
// once, the quit waits for the update's end and then comes without another word; signals
// meanwhile change nothing.
TEST_F(ApplicationLifecycleTest, ASignalDuringAFirmwareUpdateQuitsOnceTheUpdateHasEnded) {
    ASSERT_NO_FATAL_FAILURE(start("signal-during-update"));
    ASSERT_NO_FATAL_FAILURE(editSafeHearingLevel(2));
    ASSERT_NO_FATAL_FAILURE(
        command("firmware-update begin", QStringLiteral("quorvel: firmware update begun")));
    ASSERT_NO_FATAL_FAILURE(sendSignal(SIGTERM));
    ASSERT_NO_FATAL_FAILURE(waitForOutput(
        QStringLiteral("quorvel: Quitting on SIGTERM once the firmware update has ended")));
    EXPECT_EQ(storedSafeHearingLevel(), 2);
    ASSERT_NO_FATAL_FAILURE(sendSignal(SIGTERM));
    ASSERT_NO_FATAL_FAILURE(
        waitForOutput(QStringLiteral("quorvel: SIGTERM again: the quit still waits")));
    ASSERT_NO_FATAL_FAILURE(sendSignal(SIGINT));
    ASSERT_NO_FATAL_FAILURE(
        waitForOutput(QStringLiteral("quorvel: SIGINT again: the quit still waits")));
    ASSERT_NO_FATAL_FAILURE(editSafeHearingLevel(1));
    ASSERT_EQ(app.state(), QProcess::Running);

    ASSERT_NO_FATAL_FAILURE(
        command("firmware-update end", QStringLiteral("quorvel: firmware update ended")));
    EXPECT_EQ(waitForACleanEnd(), 1) << output.toStdString();
    expectLoggedInOrder(sessionLog(), "Quitting on SIGTERM once the firmware update has ended",
                        "The firmware update has ended: quitting");
}

// Storing a settings file near its size limit takes a while: a second signal meanwhile must not
// end the process before the edit is in the file, and the file stays whole.
TEST_F(ApplicationLifecycleTest, ASecondSignalDuringALongStoreLosesNoEdit) {
    const std::string padding(3'900'000, 'x');
    ASSERT_NO_FATAL_FAILURE(start("long-store", [&](QProcessEnvironment&) {
        fs::create_directories(settingsFile().parent_path());
        testing::writeTextFile(settingsFile(), nlohmann::json{{"padding", padding}}.dump());
    }));
    ASSERT_NO_FATAL_FAILURE(editSafeHearingLevel(2));
    const auto pid = static_cast<pid_t>(app.processId());
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    // As a session's end may send it again; the application may have ended already.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ::kill(pid, SIGTERM);
    EXPECT_EQ(waitForTheEnd(), 2) << output.toStdString();
    const nlohmann::json settings =
        nlohmann::json::parse(testing::readTextFile(settingsFile()), nullptr, false);
    ASSERT_TRUE(settings.is_object());
    EXPECT_EQ(settings.value("padding", std::string()), padding);
}

// The tests' commands do no more than the screens let a user do, and take no input without
// bound: what they refuse changes nothing.
TEST_F(ApplicationLifecycleTest, TheTestCommandsRefuseWhatTheScreensRefuse) {
    ASSERT_NO_FATAL_FAILURE(start("refused-commands"));
    const std::string deep = std::string(2000, '[') + std::string(2000, ']');
    static constexpr char withNul[] = "edit-profile type_headset_corvane safe\0HearingLevel 1";
    const std::vector<std::string> refused{
        "edit-profile type_headset_corvane safeHearingLevel 999",
        "edit-profile type_headset_corvane safeHearingLevel -7",
        "edit-profile type_headset_corvane safeHearingLevel \"abc\"",
        "edit-profile type_headset_corvane safeHearingLevel 1.5",
        "edit-profile type_headset_corvane safeHearingLevel " + deep,
        std::string(withNul, sizeof(withNul) - 1),
        "edit-profile type_headset_corvane nameVal \"Hacked\"",
        "edit-profile type_headset_corvane name \"Hacked\"",
        "edit-profile type_mouse_corvane safeHearingLevel 1",
        "edit-profile type_headset_nothing safeHearingLevel 1",
    };
    for (const std::string& line : refused) {
        SCOPED_TRACE(line.substr(0, 60));
        const QByteArray bytes(line.data(), static_cast<qsizetype>(line.size()));
        EXPECT_EQ(editAnswer(bytes), "quorvel: edit refused");
    }
    // A line without an end is dropped once it passes the limit; the next line reads as usual.
    output.clear();
    app.write(QByteArray(1 << 20, 'x'));
    ASSERT_NO_FATAL_FAILURE(waitForOutput(QStringLiteral("quorvel: line too long")));
    app.write("\n");
    ASSERT_NO_FATAL_FAILURE(editSafeHearingLevel(1));

    app.write("quit\n");
    EXPECT_EQ(waitForTheEnd(), 1) << output.toStdString();
    const nlohmann::json settings =
        nlohmann::json::parse(testing::readTextFile(settingsFile()), nullptr, false);
    const nlohmann::json profiles =
        nlohmann::json::parse(settings.at(corvaneProfilesKey).get<std::string>());
    EXPECT_EQ(profiles.front().at("nameVal"), "default");
}

// The logs hold profile names and the values sent to the headsets: like the settings, they are
// the user's alone, whichever part of the application makes their folders first.
TEST_F(ApplicationLifecycleTest, AFirstStartKeepsTheLogsAndSettingsToTheUser) {
    start("first-start");
    // The settings are written on a thread of their own: once the application has ended, all is
    // in place.
    app.write("quit\n");
    waitForTheEnd();
    ASSERT_EQ(app.exitStatus(), QProcess::NormalExit) << output.toStdString();
    const std::vector<fs::path> files = logFiles();
    ASSERT_FALSE(files.empty()) << output.toStdString();
    EXPECT_EQ(modeOf(home / "state"), 0700U);
    EXPECT_EQ(modeOf(stateFolder()), 0700U);
    EXPECT_EQ(modeOf(logFolder()), 0700U);
    for (const fs::path& file : files) {
        EXPECT_EQ(modeOf(file), 0600U) << file;
    }
    EXPECT_EQ(modeOf(home / "config" / bundle()), 0700U);
    EXPECT_EQ(modeOf(home / "config" / bundle() / "settings.json"), 0600U);
}

// Without a home folder the logs would go to the shared temporary folder, where another user has
// put a folder of theirs at the application's name: the application runs without log files,
// makes nothing in that folder and says why in one line. Without a runtime folder and a session
// bus the instance lock, made before anything else, goes to that folder too and is refused there:
// its warning is the first line logged, and the reason given is still the folder's.
TEST_F(ApplicationLifecycleTest, WithoutAHomeNoLogIsWrittenInAnotherUsersFolder) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "a folder of another user is made by root only";
    }
    struct Case {
        const char* name;
        std::vector<const char*> unset;
    };
    const Case cases[] = {
        {"no home", {"HOME", "XDG_STATE_HOME"}},
        {"no home, runtime folder or session bus",
         {"HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR",
          "DBUS_SESSION_BUS_ADDRESS"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testing::ScratchFolder sharedTemporary("shared-temporary");
        const fs::path temporary = sharedTemporary.location();
        const fs::path theirs = temporary / bundle();
        fs::create_directory(theirs);
        fs::permissions(theirs, fs::perms::all);
        ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);

        start("no-home", [&](QProcessEnvironment& environment) {
            for (const char* variable : c.unset) {
                environment.remove(QString::fromLatin1(variable));
            }
            environment.insert("TMPDIR", QString::fromStdString(temporary.string()));
        });
        std::vector<std::string> told;
        for (const QString& line : output.split(QLatin1Char('\n'))) {
            if (line.contains(QStringLiteral("log folder")) ||
                line.contains(QStringLiteral("file logger"))) {
                told.push_back(line.toStdString());
            }
        }
        EXPECT_EQ(told, std::vector<std::string>{"No log files: the log folder " +
                                                 (theirs / "logs").string() +
                                                 " cannot be made private to this user (" +
                                                 std::generic_category().message(EACCES) + ")"})
            << output.toStdString();
        EXPECT_TRUE(fs::is_empty(theirs));
        app.kill();
        app.waitForFinished();
        output.clear();
    }
}

// A signal in the middle of a real firmware transfer, from the simulated update server into the
// simulated headset's update-mode device, between two of the image's blocks: the transfer runs
// to its end, the edit made before is stored, and the application then quits as asked.
TEST_F(ApplicationLifecycleTest, ASignalDuringAFirmwareTransferQuitsOnceTheTransferHasEnded) {
    const testing::SimulatedUpdateServer server;
    ASSERT_FALSE(server.address().empty()) << server.said();
    ASSERT_NO_FATAL_FAILURE(start("signal-during-transfer", [&](QProcessEnvironment& environment) {
        environment.insert("QUORVEL_API_BASE_URL", QString::fromStdString(server.address()));
    }));
    // The transfer stays stopped until the signal is dealt with.
    ASSERT_NO_FATAL_FAILURE(holdATransfer());
    ASSERT_NO_FATAL_FAILURE(sendSignal(SIGTERM));
    ASSERT_NO_FATAL_FAILURE(waitForOutput(
        QStringLiteral("quorvel: Quitting on SIGTERM once the firmware update has ended")));
    EXPECT_EQ(storedSafeHearingLevel(), 2);
    ASSERT_NO_FATAL_FAILURE(command("firmware-transfer release",
                                    QStringLiteral("quorvel: firmware transfer released")));

    EXPECT_EQ(waitForACleanEnd(), 2) << output.toStdString();
    const std::string log = sessionLog();
    expectLoggedInOrder(log, "SIGTERM", "升级完成！");
    EXPECT_EQ(log.find("升级失败"), std::string::npos) << log;
}

// When the connection to the display server breaks in the middle of a firmware transfer, the
// transfer still runs to its end before the process ends, as it does on a signal: the device is
// not left half written in its update mode. The log says how it ended, since no window can, and
// the edit made meanwhile is stored.
TEST_F(ApplicationLifecycleTest, ABrokenDisplayConnectionDuringAFirmwareTransferLetsItEndFirst) {
    const testing::SimulatedUpdateServer server;
    ASSERT_FALSE(server.address().empty()) << server.said();
    const testing::PrivateDisplay display;
    ASSERT_TRUE(display.isRunning()) << "no Xvfb (scripts/install-deps installs it)";
    ASSERT_NO_FATAL_FAILURE(
        start("broken-display-during-transfer", [&](QProcessEnvironment& environment) {
            environment.insert("QUORVEL_API_BASE_URL", QString::fromStdString(server.address()));
            environment.insert("DISPLAY", QString::fromStdString(display.name()));
            environment.insert("QT_QPA_PLATFORM", "xcb");
        }));
    ASSERT_NO_FATAL_FAILURE(holdATransfer());
    ASSERT_NO_FATAL_FAILURE(editThen(1, {}));
    ASSERT_EQ(testing::breakTheWindowsConnection(display.name()), "");
    static const QString waits =
        QStringLiteral("Quitting once the firmware update of the Corvane headset has ended");
    ASSERT_NO_FATAL_FAILURE(waitForOutput(QStringLiteral("quorvel: ") + waits));
    EXPECT_EQ(storedSafeHearingLevel(), 1);
    ASSERT_NO_FATAL_FAILURE(command("firmware-transfer release",
                                    QStringLiteral("quorvel: firmware transfer released")));

    EXPECT_EQ(waitForTheEnd(), 1) << output.toStdString();
    EXPECT_TRUE(transcript.contains(QStringLiteral("The X11 connection broke")))
        << output.toStdString();
    // Neither the downloaded image nor the copy that was sent is left behind.
    EXPECT_EQ(filesLeftInTheTemporaryFolder(), std::vector<std::string>{});
    // The transfer ran on while the process was ending: nothing it used was gone.
    EXPECT_FALSE(transcript.contains(QStringLiteral("Sanitizer"))) << output.toStdString();
    EXPECT_FALSE(transcript.contains(QStringLiteral("runtime error"))) << output.toStdString();
    expectLoggedInOrder(
        sessionLog(), waits.toStdString(),
        "The firmware update of the Corvane headset has ended (succeeded): quitting");
}

// The README's try of a firmware update, on every card of both simulated headsets, with the
// update server it starts (scripts/firmware-server): each card offers a newer firmware, and
// "Update Now" downloads it, writes it into the simulated dongle's update mode and succeeds, and
// the screen closes. The headset comes back with its old versions, so the next card is offered its
// update again.
TEST_F(ApplicationLifecycleTest, TheReadmesUpdateServerUpdatesEveryCardOfBothHeadsets) {
    const testing::SimulatedUpdateServer server;
    ASSERT_NO_FATAL_FAILURE(startWithUpdates("readme-firmware-updates", server));
    struct Card {
        const char* device;
        const char* card;
    };
    const std::array cards{
        Card{"type_headset_corvane", "dongle"}, Card{"type_headset_corvane", "headset"},
        Card{"type_headset_rondel3", "dongle"}, Card{"type_headset_rondel3", "headset"}};
    std::size_t updates = 0;
    for (const Card& card : cards) {
        SCOPED_TRACE(std::string(card.device) + " " + card.card);
        ASSERT_NO_FATAL_FAILURE(command(QByteArray("firmware-page ") + card.device,
                                        QStringLiteral("quorvel: firmware page shown")));
        // "Update Now" shows: the server's version is newer than the one the device reports.
        ASSERT_NO_FATAL_FAILURE(waitForOutput(
            QRegularExpression(QStringLiteral("quorvel: firmware %1 offers \\S").arg(card.card))));
        ASSERT_NO_FATAL_FAILURE(command(QByteArray("firmware-update-now ") + card.card,
                                        QStringLiteral("quorvel: update now pressed")));
        ASSERT_NO_FATAL_FAILURE(waitForSucceededFirmwareUpdates(++updates));
        ASSERT_NO_FATAL_FAILURE(waitForOutput(QStringLiteral("quorvel: firmware page closed")));
    }
    EXPECT_EQ(sessionLog().find("firmware image refused"), std::string::npos) << sessionLog();
}

// An instance killed with SIGKILL in the middle of a firmware transfer ends nothing of its own:
// its download folder and the copy of the image it was sending stay. The next start removes them
// once its window is up, and says so once. What earlier versions left (the downloads folder that
// all their instances shared, a firmware copy beside it) holds no lock that tells whether one of
// them still runs in another session: it stays.
TEST_F(ApplicationLifecycleTest, AStartRemovesWhatAnInstanceKilledDuringATransferLeft) {
    const testing::SimulatedUpdateServer server;
    ASSERT_NO_FATAL_FAILURE(startWithUpdates("killed-during-transfer", server));
    ASSERT_NO_FATAL_FAILURE(holdATransfer());
    const fs::path temporary = temporaryFolder();
    const fs::path instances = instanceFoldersIn(temporary);
    app.kill();
    app.waitForFinished();
    ASSERT_EQ(testing::ScratchFolder::sortedNames(instances.string()).size(), 2u);
    ASSERT_EQ(filesIn(instances).size(), 1u);
    fs::create_directories(instances / "downloads");
    testing::writeTextFile(instances / "downloads" / "1F0C2A9E-0000-4000-8000-000000000000.bin",
                           "image");
    fs::create_directories(temporary / "quorvel-firmware-Ab12Cd");
    testing::writeTextFile(temporary / "quorvel-firmware-Ab12Cd" / "image.bin", "image");
    ASSERT_TRUE(testing::busLetGoOf(QString::fromStdString(bundle())));

    ASSERT_NO_FATAL_FAILURE(start("after-the-kill", [&](QProcessEnvironment& environment) {
        environment.insert("TMPDIR", QString::fromStdString(temporary.string()));
    }));
    ASSERT_NO_FATAL_FAILURE(waitUntilLogged(removedLeftovers));
    EXPECT_EQ(testing::ScratchFolder::sortedNames(temporary.string()),
              (std::vector<std::string>{instances.filename().string(), "quorvel-firmware-Ab12Cd"}));
    EXPECT_EQ(filesIn(temporary),
              (std::vector<std::string>{instances.filename().string() +
                                            "/downloads/1F0C2A9E-0000-4000-8000-000000000000.bin",
                                        "quorvel-firmware-Ab12Cd/image.bin"}));
    app.write("quit\n");
    waitForTheEnd();
    expectLoggedOnce(sessionLog(), std::string("Removed 2") + removedLeftovers);
}

// Two desktop sessions of one user, each with a bus and a runtime folder of its own, share the
// temporary folder. The application started in the second one while the first one's firmware
// update runs removes what an earlier run left, but nothing of the running update's: the update
// ends well, and its files go as its instance quits.
TEST_F(ApplicationLifecycleTest, AStartInAnotherSessionLeavesARunningUpdatesFilesAlone) {
    const testing::SimulatedUpdateServer server;
    // A download folder of a run killed earlier, which each start removes.
    const auto leaveADownload = [](const fs::path& temporary) {
        const fs::path folder = instanceFoldersIn(temporary) / "downloads-Ab12Cd";
        fs::create_directories(folder);
        testing::writeTextFile(folder / "1F0C2A9E-0000-4000-8000-000000000000.bin", "image");
    };
    ASSERT_NO_FATAL_FAILURE(startWithUpdates(
        "first-session", server, [&](QProcessEnvironment&) { leaveADownload(temporaryFolder()); }));
    ASSERT_NO_FATAL_FAILURE(waitUntilLogged(removedLeftovers));
    expectLoggedOnce(sessionLog(), std::string("Removed 1") + removedLeftovers);
    ASSERT_NO_FATAL_FAILURE(holdATransfer());
    const fs::path temporary = temporaryFolder();
    const fs::path instances = instanceFoldersIn(temporary);
    const std::vector<std::string> held = testing::ScratchFolder::sortedNames(instances.string());
    const std::vector<std::string> sent = filesIn(instances);
    ASSERT_EQ(held.size(), 2u);
    ASSERT_EQ(sent.size(), 1u);
    leaveADownload(temporary);

    const testing::PrivateSessionBus secondBus;
    ASSERT_FALSE(secondBus.address().empty()) << secondBus.error();
    const fs::path secondHome = homes.emplace_back("second-session").location();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString((secondHome / "config").string()));
    environment.insert("XDG_STATE_HOME", QString::fromStdString((secondHome / "state").string()));
    environment.insert("XDG_RUNTIME_DIR",
                       QString::fromStdString((secondHome / "runtime").string()));
    environment.insert("DBUS_SESSION_BUS_ADDRESS", QString::fromStdString(secondBus.address()));
    environment.insert("QUORVEL_DEVICES", "simulated");
    environment.insert("TMPDIR", QString::fromStdString(temporary.string()));
    QProcess second;
    second.setProcessEnvironment(environment);
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.setStandardOutputFile(QString::fromStdString((secondHome / "output").string()));
    second.start(QString::fromStdString(
                     (testing::buildDirectory() / "test-app" / "bin" / "quorvel").string()),
                 {});
    ASSERT_TRUE(second.waitForStarted(testing::eventDeadlineMilliseconds));
    ASSERT_NO_FATAL_FAILURE(waitUntilLoggedBy(second, secondHome, removedLeftovers))
        << testing::readTextFile(secondHome / "output");
    expectLoggedOnce(sessionLogOf(secondHome), std::string("Removed 1") + removedLeftovers);
    EXPECT_EQ(testing::ScratchFolder::sortedNames(instances.string()), held);
    EXPECT_EQ(filesIn(instances), sent);

    ASSERT_NO_FATAL_FAILURE(command("firmware-transfer release",
                                    QStringLiteral("quorvel: firmware transfer released")));
    ASSERT_NO_FATAL_FAILURE(waitUntilLogged("升级完成！"));
    EXPECT_EQ(sessionLog().find("升级失败"), std::string::npos) << sessionLog();
    app.write("quit\n");
    EXPECT_EQ(waitForACleanEnd(), 2);
    second.write("quit\n");
    EXPECT_TRUE(second.waitForFinished(testing::eventDeadlineMilliseconds));
    EXPECT_EQ(filesIn(temporary), std::vector<std::string>{});
    EXPECT_EQ(testing::ScratchFolder::sortedNames(instances.string()), std::vector<std::string>{});
}

// The application's output goes into a pipe whose reader ends in the middle of a firmware
// transfer, as `quorvel 2>&1 | tee log` does when Ctrl+C ends tee too: its lines stop there, and
// nothing else does. The quit Ctrl+C asks for waits for the transfer's end, the edit made before is
// stored, and the log file holds the session to its end.
TEST_F(ApplicationLifecycleTest, AnOutputNobodyReadsLetsATransferRunToItsEndBeforeTheQuit) {
    const testing::SimulatedUpdateServer server;
    ASSERT_FALSE(server.address().empty()) << server.said();
    ASSERT_NO_FATAL_FAILURE(
        startWithAReader("unread-output-during-transfer", [&](QProcessEnvironment& environment) {
            environment.insert("QUORVEL_API_BASE_URL", QString::fromStdString(server.address()));
        }));
    ASSERT_NO_FATAL_FAILURE(holdATransfer());
    ASSERT_NO_FATAL_FAILURE(editThen(1, {}));
    endTheReader();
    ASSERT_NO_FATAL_FAILURE(sendSignal(SIGINT));
    const std::string waits = "Quitting on SIGINT once the firmware update has ended";
    ASSERT_NO_FATAL_FAILURE(waitUntilLogged(waits));
    app.write("firmware-transfer release\n");

    EXPECT_EQ(waitForACleanEnd(), 1);
    const std::string log = sessionLog();
    expectLoggedInOrder(log, waits, "升级完成！");
    expectLoggedInOrder(log, "升级完成！", "The firmware update has ended: quitting");
    EXPECT_EQ(log.find("升级失败"), std::string::npos) << log;
}

// With no update running, the menu's quit after the reader of the output has ended is a quit as
// any other: it ends well, with the edit still waiting for its write stored.
TEST_F(ApplicationLifecycleTest, AnOutputNobodyReadsLetsTheQuitStoreTheEdit) {
    ASSERT_NO_FATAL_FAILURE(startWithAReader("unread-output"));
    ASSERT_NO_FATAL_FAILURE(editThen(2, {}));
    endTheReader();
    app.write("quit\n");
    EXPECT_EQ(waitForACleanEnd(), 2);
}

// On a system whose libcrypto cannot be loaded, libcurl, which needs it, cannot be loaded either:
// the firmware page names the library the system lacks, not the one that needs it.
TEST_F(ApplicationLifecycleTest, TheFirmwarePageNamesTheLibraryTheLoaderCouldNotLoad) {
    const testing::ScratchFolder libraries("broken-libcrypto");
    testing::writeTextFile(libraries / "libcrypto.so.3", "not a library");
    ASSERT_NO_FATAL_FAILURE(start("without-libcrypto", [&](QProcessEnvironment& environment) {
        environment.insert("LD_LIBRARY_PATH", QString::fromStdString(libraries.path()));
    }));
    ASSERT_NO_FATAL_FAILURE(command("firmware-page type_headset_corvane",
                                    QStringLiteral("quorvel: firmware page shown")));
    ASSERT_NO_FATAL_FAILURE(waitForOutput(QStringLiteral(
        "quorvel: firmware headset status: Updates cannot be checked on this system: the library "
        "libcrypto.so.3 is missing or cannot be loaded.")));
    app.write("quit\n");
    waitForTheEnd();
}

// The window's close button quits as the menu's Quit does: on a full disk that has already
// refused an edit it asks first, and staying keeps everything; quitting anyway ends the
// application with one log line that names what is lost.
TEST_F(ApplicationLifecycleTest, TheCloseButtonAsksBeforeLosingWhatTheDiskRefuses) {
    ASSERT_NO_FATAL_FAILURE(
        start("close-button", [this](QProcessEnvironment&) { writeLargeSettingsFile(); }));
    ASSERT_NO_FATAL_FAILURE(storeSettings());
    const int before = storedSafeHearingLevel();
    ASSERT_NE(before, 2);
    ASSERT_NO_FATAL_FAILURE(fillTheDisk());
    ASSERT_NO_FATAL_FAILURE(editSafeHearingLevel(2));
    EXPECT_EQ(waitForAlert().value("title", ""), "Settings not saved");
    ASSERT_NO_FATAL_FAILURE(answerAlert("OK"));

    const nlohmann::json asked{
        {"title", "Quit without saving?"},
        {"message",
         "Some of your settings could not be written to the settings file yet. If you quit now, "
         "they are lost."},
        {"buttons", {"Quit and Lose Them", "Stay Open"}}};
    app.write("close-window\n");
    EXPECT_EQ(waitForAlert(), asked);
    ASSERT_NO_FATAL_FAILURE(answerAlert("Stay Open"));
    EXPECT_EQ(app.state(), QProcess::Running);

    app.write("close-window\n");
    EXPECT_EQ(waitForAlert(), asked);
    ASSERT_NO_FATAL_FAILURE(answerAlert("Quit and Lose Them"));
    EXPECT_EQ(waitForTheEnd(), before);
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit) << output.toStdString();
    expectLoggedOnce(sessionLog(), "Quitting without saving the profiles of the headset corvane");
}

// An edit still waiting for its coalesced write when the user quits is stored first, so a full
// disk that has refused nothing yet is asked about all the same; once the disk has room again,
// the next quit stores the edit and asks nothing, well before the retry would have come.
// Whichever way the quit is asked for.
TEST_F(ApplicationLifecycleTest, AQuitStoresWhatIsPendingAndAsksOnlyWhileTheDiskRefusesIt) {
    for (const char* way : {"quit", "close-window"}) {
        SCOPED_TRACE(way);
        ASSERT_NO_FATAL_FAILURE(start(std::string("quit-stores-first-") + way,
                                      [this](QProcessEnvironment&) { writeLargeSettingsFile(); }));
        ASSERT_NO_FATAL_FAILURE(storeSettings());
        ASSERT_NO_FATAL_FAILURE(fillTheDisk());
        ASSERT_NO_FATAL_FAILURE(editThen(2, QByteArray(way) + '\n'));
        // The refused write is said too; the question is what the quit waits for.
        nlohmann::json alert = waitForAlert();
        while (alert.value("title", "") == "Settings not saved") {
            alert = waitForAlert();
        }
        EXPECT_EQ(alert.value("title", ""), "Quit without saving?");
        ASSERT_NO_FATAL_FAILURE(answerAlert("Stay Open"));

        ASSERT_NO_FATAL_FAILURE(makeRoom());
        app.write(QByteArray(way) + '\n');
        EXPECT_EQ(waitForACleanEnd(), 2) << output.toStdString();
        EXPECT_FALSE(output.contains(QStringLiteral("Quit without saving?")))
            << output.toStdString();
        EXPECT_EQ(sessionLog().find("Quitting without saving"), std::string::npos) << sessionLog();
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished();
        }
        output.clear();
    }
}

// On a settings folder that cannot be written, the presets the start stores are the
// application's own: the alert says the settings cannot be saved, not that the user's changes
// were lost, and why in the user's language. The path is for the log.
TEST_F(ApplicationLifecycleTest, AStartOnAnUnwritableFolderSaysWhyInTheUsersLanguage) {
    ASSERT_NO_FATAL_FAILURE(start("unwritable-start", [this](QProcessEnvironment& environment) {
        fs::create_directories(home / "config");
        std::ofstream(home / "config" / bundle()) << "not a folder";
        environment.insert("LANGUAGE", "de");
    }));
    const nlohmann::json alert = waitForAlert();
    EXPECT_EQ(alert.value("title", ""), "Einstellungen können nicht gespeichert werden");
    const std::string message = alert.value("message", "");
    EXPECT_TRUE(
        message.ends_with("\n\nDer Grund: Der Einstellungsordner kann nicht angelegt "
                          "werden."))
        << message;
    EXPECT_EQ(message.find(home.string()), std::string::npos) << message;
    ASSERT_NO_FATAL_FAILURE(sendSignal(SIGTERM));
    waitForTheEnd();
    const std::string log = sessionLog();
    EXPECT_NE(log.find("(the settings folder " + (home / "config" / bundle()).string() +
                       " cannot be created)"),
              std::string::npos)
        << log;
}

// Every writer of the settings goes through the store that keeps what the disk refuses and says
// so: the appearance chosen on the settings page of a full disk is said as a change of the
// user's, and written once the disk has room again.
TEST_F(ApplicationLifecycleTest, AnAppearanceTheFullDiskRefusesIsSaidAndKept) {
    ASSERT_NO_FATAL_FAILURE(start("appearance-on-a-full-disk",
                                  [this](QProcessEnvironment&) { writeLargeSettingsFile(); }));
    ASSERT_NO_FATAL_FAILURE(storeSettings());
    ASSERT_NO_FATAL_FAILURE(fillTheDisk());
    ASSERT_NO_FATAL_FAILURE(
        command("appearance dark", QStringLiteral("quorvel: appearance chosen")));
    EXPECT_EQ(waitForAlert().value("title", ""), "Settings not saved");
    ASSERT_NO_FATAL_FAILURE(answerAlert("OK"));

    const nlohmann::json settings = quitWithRoomAgain();
    ASSERT_TRUE(settings.is_object());
    EXPECT_EQ(settings.value(std::string(DefaultsKeys::app_ui_mode.key()), -1), 2);
}

// The settings folder's new files, as they are made.
class FolderWatch {
  public:
    explicit FolderWatch(const fs::path& folder) : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(::inotify_add_watch(fd_.get(), folder.c_str(), IN_CREATE), 0);
    }

    // How many files whose names start with `prefix` were made since the last call.
    int made(const std::string& prefix) {
        int count = 0;
        alignas(inotify_event) std::array<char, 64 * 1024> buffer{};
        for (;;) {
            const ssize_t length = ::read(fd_.get(), buffer.data(), buffer.size());
            if (length <= 0) {
                return count;
            }
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                if (event->len > 0 && std::string(event->name).starts_with(prefix)) {
                    ++count;
                }
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
    }

  private:
    FileDescriptor fd_;
};

// On a full disk each change is written once, by the settings file's own thread: a write the disk
// has just refused is not tried again at once on the window's thread, where with a settings file
// of megabytes each try holds the window. What was refused is written once there is room.
TEST_F(ApplicationLifecycleTest, OnAFullDiskEachChangeIsWrittenOnce) {
    ASSERT_NO_FATAL_FAILURE(
        start("written-once", [this](QProcessEnvironment&) { writeLargeSettingsFile(); }));
    ASSERT_NO_FATAL_FAILURE(storeSettings());
    FolderWatch folder(settingsFile().parent_path());
    ASSERT_NO_FATAL_FAILURE(fillTheDisk());
    // A line's profile manager, made as its first headset comes, stores the line's presets.
    ASSERT_NO_FATAL_FAILURE(
        command("profile type_headset_tamber", QStringLiteral("quorvel: profile: ")));
    // Said once the refused write has been dealt with.
    EXPECT_FALSE(waitForAlert().empty());
    // Each try makes the temporary file the settings are written to before they replace the file.
    EXPECT_EQ(folder.made(settingsFile().filename().string() + ".tmp"), 1);

    const nlohmann::json settings = quitWithRoomAgain();
    ASSERT_TRUE(settings.is_object());
    EXPECT_TRUE(settings.contains("profiles_type_headset_tamber_v0"));
}

// When the connection to the display server breaks (the server ended or crashed, a dropped ssh
// -X, xkill), Qt ends the application at once, with exit(): that way out stores what is pending
// as every other does, and on a full disk names what is lost, once.
TEST_F(ApplicationLifecycleTest, ABrokenDisplayConnectionStoresWhatIsPendingOrNamesTheLoss) {
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "a full disk" : "room on the disk");
        const testing::PrivateDisplay display;
        ASSERT_TRUE(display.isRunning()) << "no Xvfb (scripts/install-deps installs it)";
        ASSERT_NO_FATAL_FAILURE(start(std::string("broken-display-") + (full ? "full" : "room"),
                                      [&](QProcessEnvironment& environment) {
                                          environment.insert(
                                              "DISPLAY", QString::fromStdString(display.name()));
                                          environment.insert("QT_QPA_PLATFORM", "xcb");
                                          if (full) {
                                              writeLargeSettingsFile();
                                          }
                                      }));
        int before = 2;
        if (full) {
            ASSERT_NO_FATAL_FAILURE(storeSettings());
            before = storedSafeHearingLevel();
            ASSERT_NE(before, 2);
            ASSERT_NO_FATAL_FAILURE(fillTheDisk());
        }
        ASSERT_NO_FATAL_FAILURE(editThen(2, {}));
        ASSERT_EQ(testing::breakTheWindowsConnection(display.name()), "");

        EXPECT_EQ(waitForTheEnd(), before) << output.toStdString();
        EXPECT_TRUE(transcript.contains(QStringLiteral("The X11 connection broke")))
            << output.toStdString();
        const std::string log = sessionLog();
        if (full) {
            expectLoggedOnce(log, "Quitting without saving the profiles of the headset corvane");
        } else {
            EXPECT_EQ(log.find("Quitting without saving"), std::string::npos) << log;
        }
        output.clear();
    }
}

// The window's connection breaks while the macro editor holds a new macro the user has not saved:
// the log names the macro the quit drops with the window, once, as a quit on a signal names it.
TEST_F(ApplicationLifecycleTest, ABrokenDisplayConnectionNamesTheMacroItDrops) {
    const testing::PrivateDisplay display;
    ASSERT_TRUE(display.isRunning()) << "no Xvfb (scripts/install-deps installs it)";
    ASSERT_NO_FATAL_FAILURE(start("broken-display-macro", [&](QProcessEnvironment& environment) {
        environment.insert("DISPLAY", QString::fromStdString(display.name()));
        environment.insert("QT_QPA_PLATFORM", "xcb");
    }));
    ASSERT_NO_FATAL_FAILURE(
        command("macro-draft Draft", QStringLiteral("quorvel: macro draft open")));
    ASSERT_EQ(testing::breakTheWindowsConnection(display.name()), "");

    waitForTheEnd();
    EXPECT_TRUE(transcript.contains(QStringLiteral("The X11 connection broke")))
        << output.toStdString();
    expectLoggedOnce(sessionLog(),
                     "Quitting without saving the new macro \"Draft\" open in its editor");
}

// On a disk that is really full (a small file system of the test's own, filled to the last
// block before the application starts on it), the start's alert gives the reason as the user
// knows it, and the log the system's.
TEST_F(ApplicationLifecycleTest, AStartOnAFullDiskSaysTheDiskIsFull) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "a file system of the test's own is mounted by root only";
    }
    // In a mount namespace of its own, the configuration folder becomes a small file system that
    // a file fills, then the application starts there.
    const QStringList onAFullDisk{
        QStringLiteral("unshare"),
        QStringLiteral("--mount"),
        QStringLiteral("--propagation"),
        QStringLiteral("private"),
        QStringLiteral("sh"),
        QStringLiteral("-c"),
        QStringLiteral("mount -t tmpfs -o size=256k,mode=0700 quorvel-full-disk \"$CONFIG\" || "
                       "exit 99; cat /dev/zero > \"$CONFIG/filler\" 2>/dev/null; exec \"$0\"")};
    ASSERT_NO_FATAL_FAILURE(start(
        "full-disk-start",
        [this](QProcessEnvironment& environment) {
            fs::create_directories(home / "config");
            environment.insert("CONFIG", QString::fromStdString((home / "config").string()));
        },
        onAFullDisk));
    const nlohmann::json alert = waitForAlert();
    EXPECT_EQ(alert.value("title", ""), "Settings cannot be saved");
    const std::string message = alert.value("message", "");
    EXPECT_TRUE(message.ends_with("\n\nThe reason: The disk is full.")) << message;
    ASSERT_NO_FATAL_FAILURE(sendSignal(SIGTERM));
    waitForTheEnd();
    const std::string log = sessionLog();
    EXPECT_NE(log.find(std::generic_category().message(ENOSPC)), std::string::npos) << log;
}

// The owner of the application's bus name, the running instance; 0 when none owns it.
pid_t runningInstance() {
    const QDBusReply<uint> owner =
        QDBusConnection::sessionBus().interface()->servicePid(QString::fromStdString(bundle()));
    return owner.isValid() ? static_cast<pid_t>(owner.value()) : 0;
}

// Waits up to a minute for the end of a process the test did not start itself; whether it
// ended.
bool waitForTheEndOf(pid_t pid) {
    const FileDescriptor process(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
    if (!process.valid()) {
        return errno == ESRCH;
    }
    pollfd watched{process.get(), POLLIN, 0};
    return ::poll(&watched, 1, 60000) == 1;
}

// Ends the running instance as it goes, should the test have failed before it did: one that
// the launcher started is no child of the test, which would not end it otherwise.
struct EndsTheRunningInstance {
    EndsTheRunningInstance() = default;
    EndsTheRunningInstance(const EndsTheRunningInstance&) = delete;
    EndsTheRunningInstance& operator=(const EndsTheRunningInstance&) = delete;
    EndsTheRunningInstance(EndsTheRunningInstance&&) = delete;
    EndsTheRunningInstance& operator=(EndsTheRunningInstance&&) = delete;
    ~EndsTheRunningInstance() {
        if (const pid_t left = runningInstance(); left > 0) {
            ::kill(left, SIGKILL);
        }
    }
};

// The words of a shell that start a program with standard stream `stream` closed, as `quorvel
// 2>&-` does, the stream itself kept on descriptor 9 for the tests' hooks
// (QUORVEL_TEST_HOOK_STREAM): they take it back once main has put /dev/null in its place.
std::string closed(int stream) {
    const std::string number = std::to_string(stream);
    return stream == STDIN_FILENO ? "9<&0 0<&-" : "9>&" + number + " " + number + ">&-";
}

// On a display of its own, as a desktop runs it, with standard stream `stream` closed.
void onADisplayWithAStreamClosed(QProcessEnvironment& environment,
                                 const testing::PrivateDisplay& display, int stream) {
    environment.insert("DISPLAY", QString::fromStdString(display.name()));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("QUORVEL_TEST_HOOK_STREAM", QString::number(stream) + ":9");
}

// Started with standard input, output or error closed, the application takes none of them for the
// first descriptors it opens (the display connection, the bus, its files): its window shows on the
// display server, and a signal ends it with the edit made before stored.
TEST_F(ApplicationLifecycleTest, AStartWithAStandardStreamClosedShowsTheWindowAndEndsOnASignal) {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        SCOPED_TRACE("closed: descriptor " + std::to_string(stream));
        const testing::PrivateDisplay display;
        ASSERT_TRUE(display.isRunning()) << "no Xvfb (scripts/install-deps installs it)";
        ASSERT_NO_FATAL_FAILURE(
            start("closed-stream-" + std::to_string(stream),
                  [&](QProcessEnvironment& environment) {
                      onADisplayWithAStreamClosed(environment, display, stream);
                  },
                  {"sh", "-c", QString::fromStdString("exec \"$0\" " + closed(stream))}));
        EXPECT_EQ(testing::waitForAWindowToShow(display.name(), testing::eventDeadline), "");
        ASSERT_NO_FATAL_FAILURE(editSafeHearingLevel(2));
        ASSERT_NO_FATAL_FAILURE(sendSignal(SIGTERM));
        EXPECT_EQ(waitForACleanEnd(), 2) << output.toStdString();
        output.clear();
    }
}

// The launcher started at login with a standard stream closed starts the application, which
// inherits its streams, and quits once the application has announced itself; the application's
// window shows, and a signal ends it with the edit stored.
TEST_F(ApplicationLifecycleTest, TheLauncherStartedWithAStandardStreamClosedStartsAWorkingWindow) {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        SCOPED_TRACE("closed: descriptor " + std::to_string(stream));
        const testing::PrivateDisplay display;
        ASSERT_TRUE(display.isRunning()) << "no Xvfb (scripts/install-deps installs it)";
        const testing::TestInstall install;
        install.installLauncher();
        install.installApplication();
        // The shell stays, with the application's output, once the launcher has ended.
        const std::string script = "\"$QUORVEL_TEST_LAUNCHER\" " + closed(stream) +
                                   "; echo \"quorvel: the launcher ended with $?\"" +
                                   "; exec tail -f /dev/null";
        ASSERT_NO_FATAL_FAILURE(start(
            "launcher-closed-stream-" + std::to_string(stream),
            [&](QProcessEnvironment& environment) {
                onADisplayWithAStreamClosed(environment, display, stream);
                environment.insert("QUORVEL_TEST_LAUNCHER",
                                   QString::fromStdString(install.launcherExecutable().string()));
            },
            {"sh", "-c", QString::fromStdString(script)}));
        const EndsTheRunningInstance endsTheApplication;
        ASSERT_NO_FATAL_FAILURE(
            waitForOutput(QStringLiteral("quorvel: the launcher ended with 0")));
        EXPECT_EQ(testing::waitForAWindowToShow(display.name(), testing::eventDeadline), "");
        ASSERT_NO_FATAL_FAILURE(editSafeHearingLevel(2));
        const pid_t application = runningInstance();
        ASSERT_GT(application, 0);
        ASSERT_EQ(::kill(application, SIGTERM), 0);
        EXPECT_TRUE(waitForTheEndOf(application));
        EXPECT_EQ(storedSafeHearingLevel(), 2) << output.toStdString();
        app.kill();
        app.waitForFinished();
        output.clear();
    }
}

// An update of the application on the maker's update server (played by a small server of the
// test's own, tests/Fixtures/AppcastServer): a signed archive whose application says on
// QUORVEL_TEST_RELAUNCHED (a pipe the test reads) that it started. The server holds the feed back
// until offer().
class UpdateOnOffer {
  public:
    static constexpr const char* version = "99.0.0.0";

    UpdateOnOffer() {
        const fs::path tree = folder / "tree";
        fs::create_directories(tree / "bin");
        fs::create_directories(tree / "share" / "quorvel");
        testing::writeTextFile(tree / "bin" / "quorvel",
                               "#!/bin/sh\n# The updated application: it says that it started.\n"
                               "echo started > \"$QUORVEL_TEST_RELAUNCHED\"\n");
        fs::permissions(tree / "bin" / "quorvel", fs::perms(0755));
        testing::writeTextFile(tree / "share" / "quorvel" / "bundle-identifier", bundle() + "\n");
        fs::create_directories(folder / "served");
        const fs::path archive = folder / "served" / "quorvel.tar.gz";
        const testing::ProgramResult packed = testing::runProgram(
            {"tar", "-czf", archive.string(), "-C", tree.string(), "bin", "share"});
        EXPECT_EQ(packed.exitStatus, 0) << packed.output;
        EXPECT_EQ(::mkfifo(relaunched().c_str(), 0600), 0);
        // Opened before the update can start: the new application's write never waits.
        relaunches_ =
            FileDescriptor(::open(relaunched().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));

        const pid_t test = ::getpid();
        server_.setChildProcessModifier([test] {
            if (!testing::endWithTheTestProgram(test)) {
                ::_exit(1);
            }
        });
        server_.start(QString::fromStdString(testing::fixturePath("AppcastServer/appcast-server")),
                      {QString::fromStdString((folder / "served").string())});
        EXPECT_TRUE(server_.waitForReadyRead(testing::eventDeadlineMilliseconds))
            << server_.readAllStandardError().toStdString();
        address_ = server_.readLine().trimmed().toStdString();
        testing::writeTextFile(
            folder / "served" / "appcast.xml",
            testing::appcastFeed({testing::signedRelease(version, address_ + "/quorvel.tar.gz",
                                                         testing::readTextFile(archive), key)}));
    }
    ~UpdateOnOffer() {
        server_.kill();
        server_.waitForFinished();
    }
    UpdateOnOffer(const UpdateOnOffer&) = delete;
    UpdateOnOffer& operator=(const UpdateOnOffer&) = delete;

    // What the application needs to find the update: the feed's address, the key its archive is
    // signed with, and a last check long ago, so that it checks as it starts. The settings are
    // added to those already in the file.
    void tell(QProcessEnvironment& environment, const fs::path& settingsFile) const {
        environment.insert(
            QString::fromLatin1(UpdaterConfiguration::feedAddressEnvironmentVariable.data()),
            QString::fromStdString(address_ + "/appcast.xml"));
        environment.insert("QUORVEL_TEST_RELAUNCHED",
                           QString::fromStdString(relaunched().string()));
        fs::create_directories(settingsFile.parent_path());
        nlohmann::json settings =
            nlohmann::json::parse(testing::readTextFile(settingsFile), nullptr, false);
        if (!settings.is_object()) {
            settings = nlohmann::json::object();
        }
        settings[std::string(UpdaterConfiguration::publicKeySettingsKey)] = key.publicKeyBase64();
        settings[std::string(UpdaterConfiguration::lastCheckTimeSettingsKey)] = 1.0;
        testing::writeTextFile(settingsFile, settings.dump());
    }
    // The feed goes out: the application's check finds the update.
    void offer() {
        server_.write("\n");
        server_.waitForBytesWritten(testing::eventDeadlineMilliseconds);
    }
    // Whether the updated application has said that it started, waiting up to `wait` for it.
    bool relaunchedWithin(std::chrono::milliseconds wait) const {
        pollfd watched{relaunches_.get(), POLLIN, 0};
        return ::poll(&watched, 1, static_cast<int>(wait.count())) == 1;
    }

  private:
    fs::path relaunched() const { return folder / "relaunched"; }

    testing::ScratchFolder folder{"update-on-offer"};
    testing::TestSigningKey key;
    QProcess server_;
    std::string address_;
    FileDescriptor relaunches_;
};

// Starts the application from `install`, a self-updating install of its own, with `update` on
// offer, does `hold` and has the update found, downloaded and installed with "Install and
// Relaunch". With `largeSettings` the settings file is one that a "full" disk refuses.
void ApplicationLifecycleTest::installAndRelaunch(UpdateOnOffer& update,
                                                  const testing::TestInstall& install,
                                                  const std::string& name, bool largeSettings,
                                                  const std::function<void()>& hold) {
    install.installApplication(true);
    program = install.mainAppExecutable();
    ASSERT_NO_FATAL_FAILURE(start("relaunch-" + name, [&](QProcessEnvironment& environment) {
        if (largeSettings) {
            writeLargeSettingsFile();
        }
        update.tell(environment, settingsFile());
    }));
    ASSERT_NO_FATAL_FAILURE(hold());
    update.offer();
    nlohmann::json alert = waitForAlert();
    EXPECT_EQ(alert.value("title", ""), "A new version of Quorvel is available!");
    ASSERT_NO_FATAL_FAILURE(answerAlert("Install Update"));
    while (alert.value("title", "") != "Ready to Install" && !alert.empty()) {
        alert = waitForAlert();
    }
    ASSERT_NO_FATAL_FAILURE(answerAlert("Install and Relaunch"));
}

// Starts the application from `install` with its bridge, so that it can restart itself, does
// `hold` while the settings page's offer to restart at once shows for the language just chosen
// (German), and answers "Yes". With `largeSettings` the settings file is one that a "full" disk
// refuses.
void ApplicationLifecycleTest::changeLanguageAndRestart(const testing::TestInstall& install,
                                                        const std::string& name, bool largeSettings,
                                                        const std::function<void()>& hold) {
    install.installApplication();
    install.installBridge();
    program = install.mainAppExecutable();
    ASSERT_NO_FATAL_FAILURE(start("restart-" + name, [&](QProcessEnvironment&) {
        if (largeSettings) {
            writeLargeSettingsFile();
        }
    }));
    ASSERT_NO_FATAL_FAILURE(command("language de", QStringLiteral("quorvel: language chosen")));
    EXPECT_EQ(waitForAlert().value("buttons", nlohmann::json()),
              nlohmann::json::array({"Yes", "No"}));
    ASSERT_NO_FATAL_FAILURE(hold());
    ASSERT_NO_FATAL_FAILURE(answerAlert("Yes"));
}

// Waits until an instance other than `other` holds the application's bus name; its process id, 0
// when none came.
pid_t waitForAnotherInstance(pid_t other) {
    pid_t found = 0;
    const bool came = QTest::qWaitFor(
        [&found, other] {
            found = runningInstance();
            return found > 0 && found != other;
        },
        testing::eventDeadlineMilliseconds);
    return came ? found : 0;
}

// Both relaunches, "Install and Relaunch" of an update and the restart a language change offers,
// end the running instance as every quit does, asking first about what the quit would lose: a
// changed macro in its editor, settings the disk refuses. Before the answer the running instance
// keeps the claim and no new one starts. Letting the work go relaunches: the new instance starts
// from the settings file as last written, whole and without what the disk refused. Staying keeps
// only the running instance, with its settings, which it writes once the disk has room; an update
// stays installed for the next start, and the running instance says so. While a firmware update
// writes a device there is no quit: the running instance stays and says so as well.
TEST_F(ApplicationLifecycleTest, ARelaunchAsksFirstAndLeavesOneInstanceRunning) {
    enum class Relaunch { update, language };
    struct Case {
        const char* name;
        Relaunch relaunch;
        // Holds the edit a "full" disk refuses (refuseAnEdit).
        bool refusedEdit;
        // What a quit would lose, or what keeps it from coming; the question the quit then asks
        // (none when it asks nothing) and its answer; what ends the hold before the end.
        std::function<void()> hold;
        std::vector<std::string> question;
        std::string answer;
        std::function<void()> release;
    };
    const auto openAChangedMacro = [this] {
        command("macro-draft Draft", QStringLiteral("quorvel: macro draft open"));
    };
    const std::vector<std::string> exitQuestion{"Cancel", "Exit Editor"};
    // The safe-hearing level in the settings file before the edit the disk refuses.
    int levelWritten = -1;
    const auto refuseAnEdit = [this, &levelWritten] {
        storeSettings();
        levelWritten = storedSafeHearingLevel();
        ASSERT_NE(levelWritten, 2);
        fillTheDisk();
        editSafeHearingLevel(2);
        EXPECT_EQ(waitForAlert().value("title", ""), "Settings not saved");
        answerAlert("OK");
    };
    const std::vector<std::string> settingsQuestion{"Quit and Lose Them", "Stay Open"};
    const auto makeRoomAgain = [this] { makeRoom(); };
    const Case cases[] = {
        {"changed-macro-kept",
         Relaunch::update,
         false,
         openAChangedMacro,
         exitQuestion,
         "Cancel",
         {}},
        {"changed-macro-let-go",
         Relaunch::update,
         false,
         openAChangedMacro,
         exitQuestion,
         "Exit Editor",
         {}},
        {"settings-refused-kept", Relaunch::update, true, refuseAnEdit, settingsQuestion,
         "Stay Open", makeRoomAgain},
        {"settings-refused-let-go",
         Relaunch::update,
         true,
         refuseAnEdit,
         settingsQuestion,
         "Quit and Lose Them",
         {}},
        {"firmware-update-running",
         Relaunch::update,
         false,
         [this] {
             command("firmware-update begin", QStringLiteral("quorvel: firmware update begun"));
         },
         {},
         {},
         [this] {
             command("firmware-update end", QStringLiteral("quorvel: firmware update ended"));
         }},
        {"language-settings-refused-kept", Relaunch::language, true, refuseAnEdit, settingsQuestion,
         "Stay Open", makeRoomAgain},
        {"language-settings-refused-let-go",
         Relaunch::language,
         true,
         refuseAnEdit,
         settingsQuestion,
         "Quit and Lose Them",
         {}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const bool relaunches = each.answer == "Exit Editor" || each.answer == "Quit and Lose Them";
        const bool update = each.relaunch == Relaunch::update;
        std::optional<UpdateOnOffer> offered;
        const testing::TestInstall install;
        if (update) {
            ASSERT_NO_FATAL_FAILURE(installAndRelaunch(offered.emplace(), install, each.name,
                                                       each.refusedEdit, each.hold));
        } else {
            ASSERT_NO_FATAL_FAILURE(
                changeLanguageAndRestart(install, each.name, each.refusedEdit, each.hold));
        }
        const auto running = static_cast<pid_t>(app.processId());
        if (!each.question.empty()) {
            const nlohmann::json alert = waitForAlert();
            EXPECT_EQ(alert.value("buttons", nlohmann::json()), nlohmann::json(each.question));
            EXPECT_EQ(runningInstance(), running) << "the claim went before the answer";
            EXPECT_FALSE(offered && offered->relaunchedWithin(std::chrono::milliseconds(0)))
                << "the new instance started before the answer";
            ASSERT_NO_FATAL_FAILURE(answerAlert(each.answer));
        }
        if (relaunches) {
            const EndsTheRunningInstance endsTheNewInstance;
            waitForACleanEnd();
            if (update) {
                EXPECT_TRUE(offered->relaunchedWithin(testing::eventDeadline));
            } else {
                const pid_t restarted = waitForAnotherInstance(running);
                ASSERT_GT(restarted, 0) << "no new instance started";
                ASSERT_EQ(::kill(restarted, SIGTERM), 0);
                EXPECT_TRUE(waitForTheEndOf(restarted));
            }
            if (each.refusedEdit) {
                // What the new instance found: the file as last written, whole.
                const nlohmann::json settings =
                    nlohmann::json::parse(testing::readTextFile(settingsFile()), nullptr, false);
                ASSERT_TRUE(settings.is_object()) << testing::readTextFile(settingsFile());
                EXPECT_EQ(settings.value("padding", std::string()).size(), 1'000'000U);
                EXPECT_EQ(storedSafeHearingLevel(), levelWritten);
            }
        } else {
            if (update) {
                const nlohmann::json alert = waitForAlert();
                EXPECT_EQ(alert.value("title", ""), "Update Installed");
                EXPECT_TRUE(
                    alert.value("message", "")
                        .starts_with(std::string("Quorvel ") + UpdateOnOffer::version +
                                     " is installed. It opens the next time you start Quorvel"))
                    << alert.dump();
                ASSERT_NO_FATAL_FAILURE(answerAlert("OK"));
            }
            EXPECT_EQ(app.state(), QProcess::Running);
            EXPECT_EQ(runningInstance(), running);
            if (each.release) {
                ASSERT_NO_FATAL_FAILURE(each.release());
            }
            ASSERT_NO_FATAL_FAILURE(sendSignal(SIGTERM));
            const int level = waitForTheEnd();
            EXPECT_FALSE(offered && offered->relaunchedWithin(std::chrono::milliseconds(0)));
            if (each.refusedEdit) {
                EXPECT_EQ(level, 2) << "the edit kept was not written once there was room";
            }
        }
        if (update) {
            // The update is in place either way.
            EXPECT_EQ(testing::readTextFile(install.mainAppExecutable()).find("#!/bin/sh"), 0U);
        } else {
            // The language chosen is there for the next start either way.
            const nlohmann::json settings =
                nlohmann::json::parse(testing::readTextFile(settingsFile()), nullptr, false);
            EXPECT_EQ(settings.value(std::string(appleLanguagesKey), nlohmann::json()),
                      nlohmann::json::array({"de"}));
        }
        // A row that failed leaves no instance in the next one's way.
        if (app.state() != QProcess::NotRunning) {
            app.kill();
            app.waitForFinished();
            EXPECT_TRUE(testing::busLetGoOf(QString::fromStdString(bundle())));
        }
        output.clear();
    }
}

// The window closed while the relaunch's question shows takes the question over: the question
// stands, now for the close, and the relaunch is given up at once (the update stays installed for
// the next start). Letting the work go then quits, and nothing relaunches.
TEST_F(ApplicationLifecycleTest, AWindowClosedDuringTheRelaunchsQuestionQuitsWithoutARelaunch) {
    UpdateOnOffer update;
    const testing::TestInstall install;
    ASSERT_NO_FATAL_FAILURE(installAndRelaunch(
        update, install, "closed-during-question", false,
        [this] { command("macro-draft Draft", QStringLiteral("quorvel: macro draft open")); }));
    EXPECT_EQ(waitForAlert().value("buttons", nlohmann::json()),
              nlohmann::json::array({"Cancel", "Exit Editor"}));
    app.write("close-window\n");
    EXPECT_EQ(waitForAlert().value("title", ""), "Update Installed");
    ASSERT_NO_FATAL_FAILURE(answerAlert("OK"));
    ASSERT_NO_FATAL_FAILURE(answerAlert("Exit Editor"));
    waitForACleanEnd();
    EXPECT_FALSE(update.relaunchedWithin(std::chrono::milliseconds(0)));
}

}  // namespace
}  // namespace quorvel
