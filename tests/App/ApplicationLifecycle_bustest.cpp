// The application itself (as the tests start it, with their hooks), on simulated headsets and a
// private session bus: its first start on a user's empty folders and its end when the session,
// the terminal or the menu asks it to, with the profile edits made just before kept.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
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
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "QtSupport/DisplayConnections.h"
#include "QtSupport/SharedBus.h"
#include "Shared/SharedContents.h"
#include "Support/DesktopTestFiles.h"
#include "Support/PrivateDisplay.h"
#include "Support/ScratchFolder.h"
#include "Support/SimulatedUpdateServer.h"
#include "Utils/FileDescriptor.h"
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
            return app.waitForReadyRead(60000);
        }
        app.waitForBytesWritten(60000);
        return reader.waitForReadyRead(60000);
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
        const QString application = QString::fromStdString(
            (testing::buildDirectory() / "test-app" / "bin" / "quorvel").string());
        if (launcher.isEmpty()) {
            app.start(application, {});
        } else {
            app.start(launcher.front(), launcher.mid(1) << application);
        }
        ASSERT_TRUE(app.waitForStarted(30000));
        if (readsThroughAReader) {
            reader.start(QStringLiteral("cat"), {});
            ASSERT_TRUE(reader.waitForStarted(30000)) << reader.errorString().toStdString();
        }
        static const QRegularExpression cardsShown(QStringLiteral("quorvel: device cards: \\S"));
        ASSERT_NO_FATAL_FAILURE(waitForOutput(cardsShown));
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
    void waitUntilLogged(const std::string& text) {
        const QDeadlineTimer deadline(std::chrono::seconds(60));
        while (sessionLog().find(text) == std::string::npos) {
            ASSERT_FALSE(deadline.hasExpired()) << "not logged: " << text << "\n" << sessionLog();
            ASSERT_EQ(app.state(), QProcess::Running) << "ended before it logged: " << text << "\n"
                                                      << sessionLog();
            // Also a pause that ends as soon as the application does.
            app.waitForFinished(50);
        }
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
        EXPECT_TRUE(app.waitForFinished(60000));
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
        const QDeadlineTimer deadline(std::chrono::seconds(60));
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
        std::vector<std::string> files;
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(temporaryFolder(), error)) {
            if (!entry.is_directory()) {
                files.push_back(fs::relative(entry.path(), temporaryFolder()).string());
            }
        }
        return files;
    }

    fs::path stateFolder() const { return home / "state" / bundle(); }
    fs::path logFolder() const { return stateFolder() / "logs"; }
    // The daily log files, oldest first: a session that passes midnight writes two.
    std::vector<fs::path> logFiles() const {
        std::vector<fs::path> files;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(logFolder(), error)) {
            files.push_back(entry.path());
        }
        std::sort(files.begin(), files.end());
        return files;
    }
    // What the session logged, in its files' order.
    std::string sessionLog() const {
        std::string log;
        for (const fs::path& file : logFiles()) {
            log += testing::readTextFile(file);
        }
        return log;
    }

    // Gone last: the next test starts an application of its own on the same bus.
    const testing::ApplicationLeavesTheBus leavesTheBus;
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
    EXPECT_TRUE(app.waitForFinished(60000));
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

// What an earlier run left in the downloads folder (one killed during an update: the image, or
// a download that did not finish) goes as the application starts.
TEST_F(ApplicationLifecycleTest, AStartRemovesTheDownloadsAnEarlierRunLeft) {
    fs::path downloads;
    ASSERT_NO_FATAL_FAILURE(start("leftover-downloads", [&](QProcessEnvironment&) {
        downloads = temporaryFolder() / ("quorvel-" + std::to_string(::geteuid())) / "downloads";
        fs::create_directories(downloads);
        fs::permissions(downloads.parent_path(), fs::perms::owner_all);
        fs::permissions(downloads, fs::perms::owner_all);
        testing::writeTextFile(downloads / "1F0C2A9E-0000-4000-8000-000000000000.bin", "image");
        testing::writeTextFile(downloads / ".1F0C2A9E-0000-4000-8000-000000000000.bin.x1Y2z3",
                               "part");
    }));
    EXPECT_EQ(testing::ScratchFolder::sortedNames(downloads), std::vector<std::string>{});
    app.write("quit\n");
    waitForTheEnd();
    expectLoggedOnce(sessionLog(), "Removed 2 download(s) an earlier run left");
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

}  // namespace
}  // namespace quorvel
