#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Features/Common/AppUpdater/SoftwareUpdater.h"
#include "Features/Common/AppUpdater/SoftwareUpdaterDelegate.h"
#include "Utils/Log.h"

namespace quorvel {

// The application's self-updater: builds the updater on first use, with the silent driver when
// automatic updates are on and the interactive one otherwise, starts it once launching has
// finished, and logs every step under the tag "updater".
class AppUpdater final : public SoftwareUpdaterDelegate {
  public:
    using InteractiveDriverFactory = std::function<std::unique_ptr<UpdaterUserDriver>()>;
    // Writes one line of the updater's log; errors are framed by the logging front end.
    using LogWriter = std::function<void(LogFlag level, const std::string& message)>;

    static constexpr std::string_view logTag = "updater";

    // `environment.settings` holds the automatic-updates setting, the feed address and the public
    // key; the updater itself is made on the first call of controller().
    AppUpdater(SoftwareUpdaterEnvironment environment,
               InteractiveDriverFactory makeInteractiveDriver, LogWriter log = {});
    AppUpdater(const AppUpdater&) = delete;
    AppUpdater& operator=(const AppUpdater&) = delete;
    ~AppUpdater() override;

    SoftwareUpdater& controller();
    // Once, on the main thread, when launching has finished.
    void setupUpdater();

    bool updaterMayCheckForUpdates() override;
    std::string feedURLString() override;
    void didFinishLoadingAppcast(const Appcast& appcast) override;
    void didFindValidUpdate(const AppcastItem& item) override;
    void updaterDidNotFindUpdate(const UpdaterError& error) override;
    void updaterDidNotFindUpdate() override;
    void willDownloadUpdate(const AppcastItem& item,
                            const std::optional<std::string>& requestURL) override;
    void didDownloadUpdate(const AppcastItem& item) override;
    void failedToDownloadUpdate(const AppcastItem& item, const UpdaterError& error) override;
    void userDidCancelDownload() override;
    void willInstallUpdate(const AppcastItem& item) override;
    void updaterWillRelaunchApplication() override;
    void updateWillOpenAtNextStart(const AppcastItem& item) override;
    void willScheduleUpdateCheckAfterDelay(double seconds) override;
    void updaterWillNotScheduleUpdateCheck() override;
    void didAbortWithError(const UpdaterError& error) override;

  private:
    bool automaticUpdatesEnabled() const;

    SoftwareUpdaterEnvironment environment_;
    InteractiveDriverFactory makeInteractiveDriver_;
    LogWriter log_;
    std::unique_ptr<SoftwareUpdater> controller_;
};

}  // namespace quorvel
