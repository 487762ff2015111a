/*
 * Builds and starts one SoftwareUpdater and serves as its delegate, supplying the feed address,
 * letting each check go ahead and logging what it is told. setupUpdater() gets the updater from
 * controller(), which makes it on the first call and returns the same one afterwards, then starts
 * it. controller() takes no lock, so its calls must not run concurrently.
 */
#include "Features/Common/AppUpdater/AppUpdater.h"

#include <nlohmann/json.hpp>

#include "Features/Common/AppUpdater/BackgroundUpdaterDriver.h"
#include "Features/Common/AppUpdater/UpdaterConfiguration.h"
#include "Ports/SettingsStore.h"
#include "Utils/AnyConversion.h"
#include "Utils/UserDefaults.h"

namespace quorvel {

AppUpdater::AppUpdater(SoftwareUpdaterEnvironment environment,
                       InteractiveDriverFactory makeInteractiveDriver, LogWriter log)
    : environment_(std::move(environment)),
      makeInteractiveDriver_(std::move(makeInteractiveDriver)),
      log_(std::move(log)) {
    // An empty writer, the default argument, is replaced here, so the callbacks can use log_
    // without checking it.
    if (!log_) {
        log_ = [](LogFlag level, const std::string& message) {
            logMessage(message, level, logTag);
        };
    }
}

AppUpdater::~AppUpdater() = default;

bool AppUpdater::automaticUpdatesEnabled() const {
    // Without a settings store, automatic updates count as off; the null test has to come before
    // the dereference.
    return environment_.settings != nullptr &&
           DefaultsKeys::app_auto_update.read(*environment_.settings);
}

SoftwareUpdater& AppUpdater::controller() {
    if (!controller_) {
        std::unique_ptr<UpdaterUserDriver> driver;
        // The driver is chosen once: a later change of the setting does not replace it. Without a
        // factory the background driver is used even when automatic updates are off.
        if (automaticUpdatesEnabled() || !makeInteractiveDriver_) {
            driver = std::make_unique<BackgroundUpdaterDriver>();
        } else {
            driver = makeInteractiveDriver_();
        }
        // The key goes into a copy, which can then be moved from; environment_ must stay intact
        // because later calls still read its settings.
        SoftwareUpdaterEnvironment environment = environment_;
        environment.publicKey = UpdaterConfiguration::publicKey(environment_.settings);
        // The updater is handed a reference to this object. controller_ is the last member and so
        // is destroyed first, while log_ and environment_ still exist.
        controller_ =
            std::make_unique<SoftwareUpdater>(std::move(environment), std::move(driver), *this);
    }
    return *controller_;
}

void AppUpdater::setupUpdater() {
    SoftwareUpdater& updater = controller();
    updater.setAutomaticallyChecksForUpdates(true);
    UpdaterError error;
    // A failed start is logged and ends the setup without a check; the updater object stays in
    // controller_.
    if (!updater.start(error)) {
        log_(LogFlag::error, "启动更新程序失败！Error: " + error.localizedDescription());
        return;
    }
    // The setting is read afresh here. When it is off, this method asks for no check itself.
    if (automaticUpdatesEnabled()) {
        updater.checkForUpdatesInBackground();
    }
}

bool AppUpdater::updaterMayCheckForUpdates() {
    log_(LogFlag::info, "检查更新");
    return true;
}

// Asked of the configuration on each call, whereas the public key is fetched once, when
// controller() builds the updater.
std::string AppUpdater::feedURLString() {
    return UpdaterConfiguration::feedURL(environment_.settings);
}

void AppUpdater::didFinishLoadingAppcast(const Appcast& /*appcast*/) {
    log_(LogFlag::info, "Appcast 已加载");
}

void AppUpdater::didFindValidUpdate(const AppcastItem& /*item*/) {
    log_(LogFlag::info, "已找到有效更新");
}

// This overload carries a reason and logs it as an error; the one without an argument logs a plain
// "no update" as information.
void AppUpdater::updaterDidNotFindUpdate(const UpdaterError& error) {
    log_(LogFlag::error, "未找有效更新。Error: " + error.localizedDescription());
}

void AppUpdater::updaterDidNotFindUpdate() {
    log_(LogFlag::info, "没有更新");
}

void AppUpdater::willDownloadUpdate(const AppcastItem& /*item*/,
                                    const std::optional<std::string>& requestURL) {
    log_(LogFlag::info, "将要下载更新. URL: " +
                            (requestURL ? "Optional(" + *requestURL + ")" : std::string("nil")));
}

void AppUpdater::didDownloadUpdate(const AppcastItem& /*item*/) {
    log_(LogFlag::info, "下载更新完成");
}

void AppUpdater::failedToDownloadUpdate(const AppcastItem& /*item*/, const UpdaterError& error) {
    log_(LogFlag::error, "下载更新失败！Error: " + error.localizedDescription());
}

void AppUpdater::userDidCancelDownload() {
    log_(LogFlag::info, "用户取消了更新");
}

void AppUpdater::willInstallUpdate(const AppcastItem& /*item*/) {
    log_(LogFlag::info, "即将安装更新");
}

void AppUpdater::updaterWillRelaunchApplication() {
    log_(LogFlag::info, "将要重启应用");
}

void AppUpdater::updateWillOpenAtNextStart(const AppcastItem& item) {
    log_(LogFlag::info, "Version " + item.version +
                            " is installed and opens at the next start: the user stayed with the "
                            "running version");
}

void AppUpdater::willScheduleUpdateCheckAfterDelay(double seconds) {
    // The number is wrapped in JSON because anyToString() is given a pointer to such a value; if
    // it yields no text, the line is logged without the delay.
    const nlohmann::json delay = seconds;
    log_(LogFlag::info, "将在" + anyToString(&delay).value_or("") + " 秒后再次检查更新");
}

void AppUpdater::updaterWillNotScheduleUpdateCheck() {
    log_(LogFlag::info, "不再安排检查更新");
}

void AppUpdater::didAbortWithError(const UpdaterError& error) {
    log_(LogFlag::error, "即将退出。Error: " + error.localizedDescription());
}

}  // namespace quorvel
