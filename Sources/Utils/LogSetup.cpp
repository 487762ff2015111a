#include "Utils/LogSetup.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <new>
#include <ostream>
#include <vector>

#include "Shared/Bridge/BridgeLogFolder.h"
#include "Utils/Console.h"
#include "Utils/LogFiles.h"
#include "Utils/LogSinks.h"
#include "Utils/LogWriterThread.h"

namespace quorvel {
namespace {

// Messages waiting for the writer thread; a caller waits when it is full, so none is lost. A few
// hundred hold the application's bursts.
constexpr std::size_t kQueueCapacity = 256;

// The set-up running on this thread, so that a message logged from inside it (by the folder
// provider) goes straight to standard error instead of waiting for itself.
thread_local const LogSetup* settingUp = nullptr;

void writeToStandardError(const LogRecord& record) {
    writeStandardErrorLine(FileLoggerFormatter{}.format(record));
}

std::optional<std::string> askProvider(const LogDirectoryProvider& provider) {
    if (!provider) {
        return std::nullopt;
    }
    try {
        auto folder = provider();
        if (folder && !folder->empty()) {
            return folder;
        }
    } catch (const std::exception& error) {
        writeStandardErrorLine(std::string("Log folder provider failed: ") + error.what());
    }
    return std::nullopt;
}

}  // namespace

struct LogSetup::Pipeline {
    std::unique_ptr<logging_detail::LogWriterThread> writer;
    std::optional<std::string> fileFolder;
    std::atomic<int> setUpCount{0};
};

LogSetup::LogSetup(LogSetupOptions options)
    : options_(std::move(options)), pipeline_(std::make_unique<Pipeline>()) {}

LogSetup::~LogSetup() {
    if (isSetUp()) {
        flush();
        // Joins the logger's thread.
        pipeline_->writer.reset();
    }
}

LogSetup& LogSetup::shared() {
    // Never destroyed: threads may still log while the process exits.
    alignas(LogSetup) static unsigned char storage[sizeof(LogSetup)];
    static LogSetup* const instance = ::new (static_cast<void*>(storage)) LogSetup();
    return *instance;
}

bool LogSetup::changeSharedOptions(const std::function<void(LogSetupOptions&)>& change) {
    LogSetup& setup = shared();
    const std::lock_guard lock{setup.optionsMutex_};
    if (setup.setUpStarted_) {
        return false;
    }
    change(setup.options_);
    return true;
}

bool LogSetup::setLogDirectoryProvider(LogDirectoryProvider provider) {
    return changeSharedOptions(
        [&provider](LogSetupOptions& options) { options.directoryProvider = std::move(provider); });
}

bool LogSetup::setSharedOptions(LogSetupOptions options) {
    return changeSharedOptions(
        [&options](LogSetupOptions& current) { current = std::move(options); });
}

bool LogSetup::isSetUp() const {
    return pipeline_->setUpCount.load() > 0;
}

int LogSetup::setUpCount() const {
    return pipeline_->setUpCount.load();
}

std::optional<std::string> LogSetup::fileLoggerFolder() const {
    if (!isSetUp()) {
        return std::nullopt;
    }
    return pipeline_->fileFolder;
}

void LogSetup::setUpOnce() {
    std::call_once(setUpFlag_, [this] {
        settingUp = this;
        try {
            setUp();
        } catch (...) {
            settingUp = nullptr;
            throw;
        }
        settingUp = nullptr;
    });
}

void LogSetup::setUp() {
    LogSetupOptions options;
    {
        const std::lock_guard lock{optionsMutex_};
        setUpStarted_ = true;
        options = options_;
    }

    std::optional<std::string> folder;
    if (options.writesFiles) {
        folder = askProvider(options.directoryProvider);
        if (!folder) {
            folder = LogFiles::defaultLogDirectory();
        }
    }
    std::vector<spdlog::sink_ptr> sinks;
    std::error_code folderError;
    if (folder) {
        // The logs folder and the application's folder that holds it are the user's alone,
        // whoever named them: in a shared temporary folder (the bridge's choice without a home
        // folder) another user may have put a folder or a link at the application's name.
        makePrivateFolders(*folder, 2, folderError);
    }
    if (folder && !folderError) {
        try {
            sinks.push_back(logging_detail::makeDailyFileSink(*folder));
            LogFiles::pruneOldLogFiles(*folder, LogFiles::maximumNumberOfLogFiles);
            pipeline_->fileFolder = folder;
            const std::string announcement = "Start file logger: " + *folder;
            if (options.announcements != nullptr) {
                *options.announcements << announcement << std::endl;
            } else {
                writeStandardOutputLine(announcement);
            }
        } catch (const std::exception& error) {
            writeStandardErrorLine("No log files in " + *folder + ": " + error.what());
        }
    } else if (options.writesFiles) {
        writeStandardErrorLine("No log files: the log folder " +
                               (folder ? *folder + " cannot be made private to this user (" +
                                             folderError.message() + ")"
                                       : std::string("is unknown (no home folder)")));
    }
    sinks.push_back(std::make_shared<logging_detail::UnifiedLogSink>(
        options.unifiedLog ? options.unifiedLog : logging_detail::systemUnifiedLogWriter()));
    pipeline_->writer =
        std::make_unique<logging_detail::LogWriterThread>(std::move(sinks), kQueueCapacity);
    pipeline_->setUpCount.fetch_add(1);

    if (this == &shared()) {
        std::atexit([] { shared().flush(); });
    }
}

void LogSetup::log(const LogRecord& record) {
    if (settingUp == this) {
        writeToStandardError(record);
        return;
    }
    setUpOnce();
    const std::string payload = logging_detail::encodeTaggedPayload(record.tag, record.message);
    const spdlog::source_loc where{record.file, static_cast<int>(record.line), record.function};
    const spdlog::details::log_msg message(record.time, where, "quorvel",
                                           logging_detail::levelOf(record.flag), payload);
    // Every error is written and flushed before its statement returns.
    if (record.flag == LogFlag::error) {
        pipeline_->writer->postAndWait(message);
    } else {
        pipeline_->writer->post(message);
    }
}

void LogSetup::flush() {
    if (!isSetUp()) {
        return;
    }
    pipeline_->writer->flush();
}

}  // namespace quorvel
