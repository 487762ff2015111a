#pragma once

#include <optional>
#include <string>

#include "Features/Common/AppUpdater/Appcast.h"
#include "Features/Common/AppUpdater/UpdaterError.h"

namespace quorvel {

// What the application hears of, and supplies to, the updater. Called on the main run loop.
class SoftwareUpdaterDelegate {
  public:
    SoftwareUpdaterDelegate() = default;
    SoftwareUpdaterDelegate(const SoftwareUpdaterDelegate&) = delete;
    SoftwareUpdaterDelegate& operator=(const SoftwareUpdaterDelegate&) = delete;
    virtual ~SoftwareUpdaterDelegate() = default;

    virtual bool updaterMayCheckForUpdates() = 0;
    virtual std::string feedURLString() = 0;
    virtual void didFinishLoadingAppcast(const Appcast& appcast) = 0;
    virtual void didFindValidUpdate(const AppcastItem& item) = 0;
    virtual void updaterDidNotFindUpdate(const UpdaterError& error) = 0;
    virtual void updaterDidNotFindUpdate() = 0;
    // `requestURL` is none when the download request has no address.
    virtual void willDownloadUpdate(const AppcastItem& item,
                                    const std::optional<std::string>& requestURL) = 0;
    virtual void didDownloadUpdate(const AppcastItem& item) = 0;
    virtual void failedToDownloadUpdate(const AppcastItem& item, const UpdaterError& error) = 0;
    virtual void userDidCancelDownload() = 0;
    virtual void willInstallUpdate(const AppcastItem& item) = 0;
    virtual void updaterWillRelaunchApplication() = 0;
    // The update was installed, but the user chose to stay: this instance runs on, and the
    // installed version opens at the next start.
    virtual void updateWillOpenAtNextStart(const AppcastItem& item) = 0;
    virtual void willScheduleUpdateCheckAfterDelay(double seconds) = 0;
    virtual void updaterWillNotScheduleUpdateCheck() = 0;
    virtual void didAbortWithError(const UpdaterError& error) = 0;
};

}  // namespace quorvel
