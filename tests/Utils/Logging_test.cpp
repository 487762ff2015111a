/*
 * Tests the log from the formatting of one line to the files left behind by a killed process. A
 * record goes to a LogSetup, which sets itself up at the first message: it asks a provider for the
 * folder, makes it private and announces it. Lines from info upwards go to a daily file, and all
 * of them to the system's log, which a callback replaces here. Lines below error are queued, so
 * tests flush before reading the files; an error returns only once written. Two tests let a child
 * process die and read its files from the parent.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <latch>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "Support/ScratchFolder.h"
#include "Support/TimeZoneOverride.h"
#include "Utils/FileLoggerFormatter.h"
#include "Utils/Log.h"
#include "Utils/LogFiles.h"
#include "Utils/LogSetup.h"

namespace quorvel {
namespace {

using namespace std::chrono;
using testing::ScratchFolder;

// The text of every daily log file in the folder, oldest first.
std::string logFilesText(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // Other files in the folder are passed over, so they cannot disturb the counts and
        // searches of the tests.
        if (LogFiles::isDailyLogFileName(name)) {
            names.push_back(name);
        }
    }
    // A directory is listed in no particular order. The names hold the date as year, month and day
    // with leading zeros, so sorting them as text sorts them by day.
    std::sort(names.begin(), names.end());
    std::string text;
    for (const auto& name : names) {
        text += ScratchFolder::read(folder + "/" + name);
    }
    return text;
}

LogRecord record(LogFlag flag, std::string_view message, std::string_view tag = "Default") {
    LogRecord r;
    r.flag = flag;
    r.message = message;
    r.tag = tag;
    // A fixed source position lets tests spell out whole lines. The path is long on purpose: the
    // file line shows only its last component.
    r.file = "/src/Sources/Features/Manager/Network/APIManager.cpp";
    r.function = "POST";
    r.line = 87;
    r.time = system_clock::now();
    return r;
}

// Captures what reaches the system's log.
class UnifiedLogCapture {
  public:
    // The callback keeps a pointer to this object, so the capture must outlive the LogSetup that
    // calls it; tests declare it first for that reason. The lock is needed because lines may
    // arrive on the logger's thread while the test reads them.
    UnifiedLogWriter writer() {
        return [this](const LogRecord& r, std::string_view) {
            const std::lock_guard lock{mutex_};
            messages_.emplace_back(r.message);
        };
    }
    std::vector<std::string> messages() const {
        // The lock is held while the list is copied, so the caller gets a snapshot that later
        // lines cannot change.
        const std::lock_guard lock{mutex_};
        return messages_;
    }

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> messages_;
};

// The log folder of a death test's child process. The child re-runs the test from its start, so
// the test's own process makes the folder and hands its path down in the environment:
// "<scratch folder>/logs", removed when the test ends. Each run has its own, however many run at
// once.
class ChildsLogFolder {
  public:
    ChildsLogFolder() {
        // The child inherits the environment, finds the variable set and uses the parent's path.
        // Its made_ stays empty, so it neither unsets the variable nor removes the folder that the
        // parent is about to read.
        if (const char* handed = std::getenv(kHandedDown); handed != nullptr) {
            logs = handed;
        } else {
            made_.emplace();
            // Only the path is settled here; "logs" itself is left for the logger to make.
            logs = made_->file("logs");
            ::setenv(kHandedDown, logs.c_str(), 1);
        }
    }
    // A copy would unset the variable when it went, while the first object still needed it.
    ChildsLogFolder(const ChildsLogFolder&) = delete;
    ChildsLogFolder& operator=(const ChildsLogFolder&) = delete;
    ~ChildsLogFolder() {
        // Only the process that set the variable clears it. If it stayed, the next test with such
        // a folder would take itself for a child and use a path that is already removed.
        if (made_) {
            ::unsetenv(kHandedDown);
        }
    }

    std::string logs;

  private:
    static constexpr const char* kHandedDown = "QUORVEL_DEATH_TEST_LOG_FOLDER";
    // Filled only in the test's own process. Members go after the destructor's body, so the
    // variable is unset before the folder disappears.
    std::optional<ScratchFolder> made_;
};

// The daily log files in the folder.
std::vector<std::filesystem::path> dailyLogFiles(const std::string& folder) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (LogFiles::isDailyLogFileName(entry.path().filename().string())) {
            files.push_back(entry.path());
        }
    }
    return files;
}

// While it lives, no file of the process grows past `bytes`: a write beyond fails (EFBIG) as a
// write to a full disk does (ENOSPC), and the process is not stopped for it.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(std::uintmax_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // SIGXFSZ ends the process by default, so it has to be ignored before the limit is
        // lowered; then the write fails with EFBIG instead.
        signal_ = ::signal(SIGXFSZ, SIG_IGN);
        set(bytes);
    }
    // The limit is lifted before the signal's old handling returns. The other way round, a write
    // in between could still end the process.
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, signal_);
    }
    // Two objects restoring the same process-wide limit would undo each other's work.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Kept apart from the constructor because ASSERT_EQ returns from the function it is in, which
    // a constructor does not allow.
    void set(std::uintmax_t bytes) {
        rlimit limit = saved_;
        // Only the soft limit changes. The hard limit stays as saved, since a process without
        // privileges could not raise it again, and both later calls and the destructor need to go
        // back up.
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0) << std::strerror(errno);
    }

  private:
    rlimit saved_{};
    sighandler_t signal_ = SIG_DFL;
};

TEST(FileLoggerFormatterTest, LineForAFixedTimeAndZone) {
    // Central European time, one hour ahead of UTC in March.
    const testing::TimeZoneOverride zone("CET-1");
    LogRecord r = record(LogFlag::info, "请求完成\n\tsecond line", "API");
    // 13:07 UTC is shown as 14:07. In a POSIX zone text the sign is reversed, so "CET-1" is one
    // hour ahead, and without a daylight rule it stays so all year.
    r.time = sys_days{2024y / 3 / 5} + 13h + 7min + 9s + 42ms;
    // The mark for the level stands directly before the time, and the milliseconds follow a colon.
    // Line breaks and tabs of the message pass through unchanged, so one record can take several
    // lines in the file. The function name is not shown.
    EXPECT_EQ(FileLoggerFormatter{}.format(r),
              "\xF0\x9F\x91\x89"
              "2024-03-05 14:07:09:042\tAPIManager.cpp\t#87\t[API]\t请求完成\n\tsecond line");
}

TEST(FileLoggerFormatterTest, EmptyTagShowsDefault) {
    // The empty tag is passed on purpose, as the helper would otherwise fill in "Default" itself
    // and the test would prove nothing.
    const LogRecord r = record(LogFlag::error, "❌Recording Failed.❌", "");
    // Only the end is compared, because the record carries the current time.
    EXPECT_TRUE(FileLoggerFormatter{}.format(r).ends_with("\t#87\t[Default]\t❌Recording Failed.❌"));
}

TEST(LogSetupTest, DebugReachesOnlyTheSystemLogAndErrorsAreWrittenBeforeReturning) {
    const ScratchFolder folder;
    const std::string logs = folder.file("logs");
    UnifiedLogCapture unified;
    std::ostringstream announcements;
    // The options are, in order, the folder provider, the writer for the system's log and the
    // stream for announcements.
    LogSetup setup({[&] { return std::optional(logs); }, unified.writer(), &announcements});

    setup.log(record(LogFlag::debug, "debug-only-in-system-log"));
    setup.log(record(LogFlag::info, "info-line"));
    setup.log(record(LogFlag::warning, "⚠️warning-line⚠️"));
    setup.log(record(LogFlag::error, "❌error-line❌"));

    // No flush: the error statement returns only once it, and all before it, are written.
    const std::string text = logFilesText(logs);
    EXPECT_NE(text.find("[Default]\tinfo-line\n"), std::string::npos) << text;
    EXPECT_NE(text.find("⚠️warning-line⚠️\n"), std::string::npos);
    EXPECT_NE(text.find("❌error-line❌\n"), std::string::npos);
    EXPECT_LT(text.find("info-line"), text.find("error-line"));
    EXPECT_EQ(text.find("debug-only-in-system-log"), std::string::npos);
    // All four levels arrive here, in the order they were logged, including the debug line that
    // the file does not get.
    EXPECT_EQ(unified.messages(),
              (std::vector<std::string>{"debug-only-in-system-log", "info-line",
                                        "⚠️warning-line⚠️", "❌error-line❌"}));
}

TEST(LogSetupTest, ConcurrentFirstMessagesSetUpOnce) {
    const ScratchFolder folder;
    std::ostringstream announcements;
    int providerCalls = 0;
    LogSetup setup({[&] {
                        ++providerCalls;
                        return std::optional(folder.file("logs"));
                    },
                    [](auto&&...) {}, &announcements});
    constexpr int kThreads = 8;
    // Each thread waits until all eight have arrived, so that their first messages compete for the
    // set-up instead of coming one after another.
    std::latch start{kThreads};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            // Built before the wait, so that nothing but the log call is left to do after it.
            const std::string message = "first-from-thread-" + std::to_string(i);
            start.arrive_and_wait();
            setup.log(record(LogFlag::info, message));
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // Info lines are only queued; without this the count of lines below could come up short.
    setup.flush();

    EXPECT_EQ(setup.setUpCount(), 1);
    EXPECT_EQ(providerCalls, 1);
    EXPECT_EQ(announcements.str(), "Start file logger: " + folder.file("logs") + "\n");
    EXPECT_EQ(setup.fileLoggerFolder(), folder.file("logs"));
    struct stat info {};
    ASSERT_EQ(::stat(folder.file("logs").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700U);
    const std::string text = logFilesText(folder.file("logs"));
    // One line for each thread: messages that came in while another thread was still setting up
    // are not lost.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kThreads);
}

// A program whose lines are nobody's to read (a fuzz target) makes no log folder or file and says
// nothing of them; its lines still reach the system's log.
TEST(LogSetupTest, WithoutFilesOnlyTheSystemLogGetsTheLines) {
    const ScratchFolder folder;
    const std::string logs = folder.file("logs");
    UnifiedLogCapture unified;
    std::ostringstream announcements;
    LogSetupOptions options{[&] { return std::optional(logs); }, unified.writer(), &announcements};
    options.writesFiles = false;
    LogSetup setup(options);

    // An error is written before the call returns, so the capture can be read below without a
    // flush.
    setup.log(record(LogFlag::error, "❌error-line❌"));
    EXPECT_EQ(unified.messages(), std::vector<std::string>{"❌error-line❌"});
    EXPECT_FALSE(std::filesystem::exists(logs));
    EXPECT_EQ(setup.fileLoggerFolder(), std::nullopt);
    EXPECT_EQ(announcements.str(), "");
}

TEST(LogSetupTest, WithoutAProvidedFolderTheDefaultFolderIsUsed) {
    std::ostringstream announcements;
    LogSetup setup({[] { return std::optional<std::string>(); }, [](auto&&...) {}, &announcements});
    setup.log(record(LogFlag::info, "default-folder"));
    // The expected folder is computed, not spelled out, because it depends on the environment the
    // tests run in.
    EXPECT_EQ(setup.fileLoggerFolder(), LogFiles::defaultLogDirectory());
}

TEST(LogSetupTest, AProviderThatLogsDoesNotWaitForItself) {
    const ScratchFolder folder;
    std::ostringstream announcements;
    // The provider needs the object it is itself passed to. That works because set-up waits for
    // the first message, by which time the pointer is set.
    LogSetup* self = nullptr;
    LogSetup setup({[&] {
                        // An error is the hardest case: it normally waits until it is written,
                        // which here would mean waiting for the set-up that is running this very
                        // function.
                        self->log(record(LogFlag::error, "❌logged while setting up❌"));
                        return std::optional(folder.file("logs"));
                    },
                    [](auto&&...) {}, &announcements});
    self = &setup;
    setup.log(record(LogFlag::error, "❌after set-up❌"));
    // Only the later line is required in the file; what becomes of the one logged during set-up is
    // left open.
    EXPECT_NE(logFilesText(folder.file("logs")).find("after set-up"), std::string::npos);
}

// The logs hold profile names and what was sent to the devices: a folder and a day's file that an
// earlier version left open to others are closed when logging starts.
TEST(LogSetupTest, TheLogFolderAndItsFilesAreTheUsersAlone) {
    const ScratchFolder folder;
    const std::string logs = folder.file("logs");
    std::filesystem::create_directory(logs);
    std::filesystem::permissions(logs, std::filesystem::perms(0755));
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> today{};
    // The name must be the one the logger picks for today in local time, or it would start a
    // second file and leave this one untouched.
    std::strftime(today.data(), today.size(), "quorvel_%Y-%m-%d.log", &local);
    const std::string earlier = folder.write("logs/" + std::string(today.data()), "earlier\n");
    std::filesystem::permissions(earlier, std::filesystem::perms(0644));

    // With this umask new files would be readable by others, so private permissions can only come
    // from the logger. The umask belongs to the whole process and is put back before the first
    // ASSERT, which could leave the test early.
    const mode_t umask = ::umask(022);
    std::ostringstream announcements;
    LogSetup setup({[&] { return std::optional(logs); }, [](auto&&...) {}, &announcements});
    setup.log(record(LogFlag::info, "private-line"));
    setup.flush();
    ::umask(umask);

    struct stat info {};
    ASSERT_EQ(::stat(logs.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700U);
    ASSERT_EQ(::stat(earlier.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600U);
    const std::string text = logFilesText(logs);
    // Today's file is continued, not replaced: tightening its permissions must not cost the lines
    // already in it.
    EXPECT_TRUE(text.starts_with("earlier\n")) << text;
    EXPECT_NE(text.find("private-line"), std::string::npos);
}

// Without a home folder the logs go to the shared temporary folder, where another user may have
// put a folder of theirs, or a link, at the application's name first: nothing is made or written
// there, and one line says why.
TEST(LogSetupTest, NoLogFilesInOrThroughAFolderOfAnotherUser) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "a folder of another user is made by root only";
    }
    constexpr uid_t anotherUser = 65534;
    struct Case {
        const char* planted;
        // Puts something of the other user at `at`, where the application's folder would be;
        // `ours` is a folder of this user that a link can lead to.
        std::function<void(const std::string& at, const std::string& ours)> plant;
    };
    const Case cases[] = {
        {"their folder",
         [](const std::string& at, const std::string&) {
             std::filesystem::create_directory(at);
             // Open to everyone, so that a refusal can only come from who owns the folder, not
             // from missing permissions.
             std::filesystem::permissions(at, std::filesystem::perms::all);
             ASSERT_EQ(::chown(at.c_str(), anotherUser, anotherUser), 0);
         }},
        {"their link to a folder of ours",
         [](const std::string& at, const std::string& ours) {
             std::filesystem::create_directory_symlink(ours, at);
             // lchown changes the link itself; chown would follow it and give away the folder it
             // leads to.
             ASSERT_EQ(::lchown(at.c_str(), anotherUser, anotherUser), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.planted);
        const ScratchFolder folder;
        const std::string app = folder.file("com.zentrik.QuorvelDesktopApp");
        const std::string ours = folder.file("ours");
        std::filesystem::create_directory(ours);
        c.plant(app, ours);

        std::ostringstream announcements;
        ::testing::internal::CaptureStderr();
        {
            // The inner scope ends the logger before the captured output is read, so anything it
            // says while closing is included.
            LogSetup setup(
                {[&] { return std::optional(app + "/logs"); }, [](auto&&...) {}, &announcements});
            setup.log(record(LogFlag::info, "not-for-another-user"));
            setup.flush();
            EXPECT_EQ(setup.fileLoggerFolder(), std::nullopt);
        }
        std::istringstream console(::testing::internal::GetCapturedStderr());
        std::vector<std::string> told;
        for (std::string line; std::getline(console, line);) {
            // Other output on the console is left out; only lines that speak of the log are
            // compared.
            if (line.find("log") != std::string::npos) {
                told.push_back(line);
            }
        }
        EXPECT_EQ(told, std::vector<std::string>{"No log files: the log folder " + app +
                                                 "/logs cannot be made private to this user (" +
                                                 std::generic_category().message(EACCES) + ")"});
        EXPECT_EQ(announcements.str(), "");
        // The link leads here, so a folder made through it would show up in this place.
        EXPECT_FALSE(std::filesystem::exists(ours + "/logs"));
        std::error_code error;
        EXPECT_FALSE(std::filesystem::exists(app + "/logs", error));
    }
}

// A disk that takes no more log lines is said on the console once for a stretch of lost lines, as
// it begins, and once as a line is written again, with how many were lost; not once a line.
TEST(LogSetupTest, LinesTheDiskRefusesAreToldOnceForEachStretch) {
    const ScratchFolder folder;
    const std::string logs = folder.file("logs");
    std::ostringstream announcements;
    LogSetup setup({[&] { return std::optional(logs); }, [](auto&&...) {}, &announcements});
    // The first message makes the day's file, which has to exist before it can be enlarged and
    // measured.
    setup.log(record(LogFlag::info, "written-before"));
    setup.flush();
    const std::vector<std::filesystem::path> files = dailyLogFiles(logs);
    ASSERT_EQ(files.size(), 1U);
    // The day's file is made larger than what the console's capture will hold, so that the limit
    // below refuses the log lines alone.
    std::ofstream(files.front(), std::ios::app) << std::string(64 * 1024, '.') << '\n';
    // Measured anew at each call. With the limit at the current size, whatever is appended goes
    // beyond it.
    const auto full = [&] { return std::filesystem::file_size(files.front()); };

    ::testing::internal::CaptureStderr();
    {
        FileSizeLimit limit(full());
        for (int line = 0; line < 24; ++line) {
            setup.log(record(LogFlag::info, "lost-" + std::to_string(line)));
        }
        setup.flush();
        // Leaves 4096 bytes of room, enough for the next line. Its success ends the first stretch
        // and brings out the count of 24.
        limit.set(full() + 4096);
        setup.log(record(LogFlag::info, "written-again"));
        setup.flush();
        // Closes the room again, which starts a second stretch. It does not end while the console
        // is captured, so no second count is told.
        limit.set(full());
        setup.log(record(LogFlag::warning, "lost-in-the-second-stretch"));
        setup.log(record(LogFlag::error, "❌lost-in-the-second-stretch-too❌"));
        // The queued lines must meet the limit before the scope lifts it, or they would be written
        // after all.
        setup.flush();
    }
    std::istringstream console(::testing::internal::GetCapturedStderr());
    std::vector<std::string> told;
    for (std::string line; std::getline(console, line);) {
        told.push_back(line);
    }
    ASSERT_EQ(told.size(), 3U) << ::testing::PrintToString(told);
    EXPECT_TRUE(told[0].starts_with("Log lines not written: Failed writing to file")) << told[0];
    EXPECT_TRUE(told[0].ends_with("; said again once they are written again")) << told[0];
    EXPECT_EQ(told[1], "Log lines are written again; 24 were lost");
    // The same cause gives the same text, so the second stretch is announced just like the first.
    EXPECT_EQ(told[2], told[0]);
    const std::string text = logFilesText(logs);
    EXPECT_NE(text.find("\t[Default]\twritten-again\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("lost-"), std::string::npos) << text;
}

TEST(LoggingFrontEndTest, StatementsReachTheFilesOfTheSharedLogger) {
    // Holds the line number of the logInfo call, so that call must stay directly below; a line put
    // between them, even a comment, breaks the check of the position.
    const int line = __LINE__ + 1;
    logInfo("front-end-info-7f3a");
    logDebug("front-end-debug-7f3a");
    logMessage("front-end-error-7f3a", LogFlag::error, "hcv_Firmware");
    LogUtil::save("HeadsetFWUpgradeManager", "front-end-save-7f3a");
    LogUtil::save(std::nullopt, "front-end-util-7f3a");
    LogUtil::save("Never", std::nullopt);
    // The shared logger lives on after the test, so only a flush brings the queued lines to the
    // file in time.
    LogSetup::shared().flush();

    const auto folder = LogSetup::shared().fileLoggerFolder();
    ASSERT_TRUE(folder.has_value());
    const std::string text = logFilesText(*folder);
    EXPECT_NE(text.find("\tLogging_test.cpp\t#" + std::to_string(line) +
                        "\t[Default]\tfront-end-info-7f3a\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("front-end-debug-7f3a"), std::string::npos);
    // The front end puts the marks around an error's text; the caller passes it bare.
    EXPECT_NE(text.find("\t[hcv_Firmware]\t❌front-end-error-7f3a❌\n"), std::string::npos);
    // LogUtil names its own position, not the caller's.
    EXPECT_NE(text.find("\tLog.cpp\t#"), std::string::npos);
    EXPECT_NE(text.find("\t[HeadsetFWUpgradeManager]\tfront-end-save-7f3a\n"), std::string::npos);
    // Without a tag of its own, a LogUtil line is filed under "Util".
    EXPECT_NE(text.find("\t[Util]\tfront-end-util-7f3a\n"), std::string::npos);
    // The shared logger is already set up at this point, so a new provider comes too late and is
    // refused.
    EXPECT_FALSE(
        LogSetup::setLogDirectoryProvider([] { return std::optional<std::string>("/x"); }));
}

TEST(LoggingFrontEndTest, QueuedMessagesAreWrittenWhenTheProcessExits) {
    // In this style the child starts the program afresh, so its shared logger is not yet set up
    // and still accepts a provider. A plain fork could inherit one in use, but not its thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ChildsLogFolder folder;
    EXPECT_EXIT(
        {
            LogSetup::setLogDirectoryProvider([&folder] { return std::optional(folder.logs); });
            for (int i = 0; i < 500; ++i) {
                // Nothing flushes these lines. std::exit still runs the destructors of static
                // objects and the exit handlers, and the queue has to be emptied there.
                logInfo("queued-at-exit-" + std::to_string(i));
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    const std::string text = logFilesText(folder.logs);
    EXPECT_NE(text.find("\tqueued-at-exit-499\n"), std::string::npos);
    // An exact count also shows that no line is written twice.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 500);
}

// A crash or a hard kill loses no line the logger's thread has taken: the process is killed at
// the moment its last line reaches the system's log, which takes each line after the files.
TEST(LogSetupTest, LinesAreInTheFileWhenTheProcessIsKilled) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const ChildsLogFolder folder;
    EXPECT_EXIT(
        {
            std::ostringstream announcements;
            LogSetup setup({[&folder] { return std::optional(folder.logs); },
                            [](const LogRecord& line, std::string_view) {
                                // This runs after the line has gone to the file, so the kill comes
                                // at the earliest moment at which the line must be there. SIGKILL
                                // cannot be caught, so no destructor or exit handler gets to write
                                // anything later. Until then the main thread only pauses, because
                                // leaving the block would end the logger in an orderly way.
                                if (line.message == "killed-after-this") {
                                    ::raise(SIGKILL);
                                }
                            },
                            &announcements});
            setup.log(record(LogFlag::info, "profile-renamed"));
            setup.log(record(LogFlag::warning, "⚠️headset-slow⚠️"));
            setup.log(record(LogFlag::info, "killed-after-this"));
            for (;;) {
                ::pause();
            }
        },
        ::testing::KilledBySignal(SIGKILL), "");
    const std::string text = logFilesText(folder.logs);
    EXPECT_NE(text.find("\t[Default]\tprofile-renamed\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\t[Default]\t⚠️headset-slow⚠️\n"), std::string::npos);
    // The last line counts most: nothing was logged after it that could have pushed it out.
    EXPECT_NE(text.find("\t[Default]\tkilled-after-this\n"), std::string::npos);
}

TEST(LogFilesTest, PruneKeepsTheNewestDailyFilesOnly) {
    const ScratchFolder folder;
    std::vector<std::string> daily;
    for (int day = 1; day <= 31; ++day) {
        const std::string name =
            "quorvel_2024-01-" + std::string(day <= 9 ? "0" : "") + std::to_string(day) + ".log";
        daily.push_back(folder.write(name, "x"));
    }
    daily.push_back(folder.write("quorvel_2024-02-01.log", "x"));
    // The month has one digit, so this is no daily file: it neither counts towards the 30 nor is
    // removed, although its year is the oldest.
    folder.write("quorvel_2023-1-01.log", "not a daily file");
    folder.write("notes.txt", "mine");

    // January's 31 files and the one of February make 32, so keeping 30 removes the first two.
    // Their names are returned, oldest first.
    EXPECT_EQ(LogFiles::pruneOldLogFiles(folder.path(), 30),
              (std::vector<std::string>{"quorvel_2024-01-01.log", "quorvel_2024-01-02.log"}));
    EXPECT_FALSE(std::filesystem::exists(daily[0]));
    // Index 2 is January 3, the oldest file that stays; index 31 is February 1.
    EXPECT_TRUE(std::filesystem::exists(daily[2]));
    EXPECT_TRUE(std::filesystem::exists(daily[31]));
    EXPECT_TRUE(std::filesystem::exists(folder.file("quorvel_2023-1-01.log")));
    EXPECT_TRUE(std::filesystem::exists(folder.file("notes.txt")));
}

TEST(LogFilesTest, DefaultFolderFromTheEnvironment) {
    // Stands in for getenv, so the cases need not change the environment of the process; a
    // variable other than these two reads as unset.
    const auto environment = [](const char* state, const char* home) {
        return [=](const char* name) -> const char* {
            const std::string_view key(name);
            return key == "XDG_STATE_HOME" ? state : key == "HOME" ? home : nullptr;
        };
    };
    EXPECT_EQ(LogFiles::defaultLogDirectory(environment("/state", "/home/u")),
              "/state/com.zentrik.QuorvelDesktopApp/logs");
    // A relative XDG_STATE_HOME is ignored, as if it were unset, and the folder below HOME is
    // used.
    EXPECT_EQ(LogFiles::defaultLogDirectory(environment("relative", "/home/u")),
              "/home/u/.local/state/com.zentrik.QuorvelDesktopApp/logs");
    // With neither variable there is no default folder, and the function says so instead of making
    // one up.
    EXPECT_EQ(LogFiles::defaultLogDirectory(environment(nullptr, nullptr)), std::nullopt);
}

}  // namespace
}  // namespace quorvel
