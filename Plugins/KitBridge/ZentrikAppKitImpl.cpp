#include "ZentrikAppKitImpl.h"

#include <QProcess>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "BridgeLog.h"
#include "CloseButtonLock.h"
#include "KeyboardMonitors.h"
#include "Platform/Qt/QtWorkspace.h"
#include "Shared/Bridge/BridgeLogFolder.h"
#include "Shared/SharedContents.h"

namespace quorvel::kitbridge {
namespace {

// The system-defaults write of the desktop this bridge came from, as a fixed argument vector
// (GNUstep's `defaults` keeps the same global domain on Linux).
QStringList scrollWheelScalingWrite() {
    return {"write", "-g", "com.apple.scrollwheel.scaling", "-float", "0.88"};
}
constexpr char defaultsProgram[] = "defaults";

// Starts the program at `path` as a new, independent process.
bool launchApp(const std::filesystem::path& path) {
    std::error_code error;
    if (path.empty() || !std::filesystem::exists(path, error)) {
        bridgeLog("❌没有找到主程序！Path: " + path.string() + "❌");
        return false;
    }
    std::string reason;
    if (!QtWorkspace{}.launchApplication(path, {}, reason)) {
        bridgeLog("❌启动程序失败！Path: " + path.string() + " Error: " + reason + "❌");
        return false;
    }
    bridgeLog("✅启动程序成功！✅");
    return true;
}

}  // namespace

int ZentrikAppKitImpl::bridgeProtocolVersion() const {
    return zentrikAppKitBridgeProtocolVersion;
}

bool ZentrikAppKitImpl::launchMainApp() {
    std::string executable;
    try {
        executable = SharedContents::mainAppExecutablePath();
    } catch (const std::logic_error& error) {
        // The caller is told and carries on; it ends its own process next anyway.
        bridgeLog(std::string{"❌"} + error.what() + "❌");
        return false;
    }
    return launchApp(executable);
}

bool ZentrikAppKitImpl::openURL(const std::string& url) {
    bridgeLog("Will open url using workspace. URL: " + url);
    if (!QtWorkspace::isOpenableUrl(url)) {
        bridgeLog("❌Refused to open an address that is not http, https or mailto: " + url + "❌");
        return false;
    }
    if (!QtWorkspace{}.openURL(url)) {
        bridgeLog("❌Cannot start xdg-open for " + url + "❌");
        return false;
    }
    return true;
}

void ZentrikAppKitImpl::setCloseButtonWithEnabled(bool enabled) {
    setCloseButtonEnabled(enabled);
}

std::string ZentrikAppKitImpl::logDir() {
    return logDirUsingAppName(true);
}

std::string ZentrikAppKitImpl::logDirUsingAppName(bool useProcessName) {
    // The path is the answer whether or not the folder could be made private: the log set-up
    // checks it again before it writes there, and tells once why it does not.
    std::error_code ignored;
    return makeLogFolder(useProcessName, ignored).string();
}

void ZentrikAppKitImpl::sysDefaultsWriteWithKey(const std::string& /*key*/,
                                                const std::string& /*value*/) {
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(QString::fromLatin1(defaultsProgram), scrollWheelScalingWrite());
    if (!process.waitForStarted()) {
        bridgeLog("❌Cannot start defaults: " + process.errorString().toStdString() + "❌");
        return;
    }
    process.waitForFinished(-1);
}

std::string ZentrikAppKitImpl::sysDefaultsReadWithKey(const std::string& /*key*/) {
    return "";
}

std::optional<ZentrikKeyboardMonitorToken> ZentrikAppKitImpl::startKeyboardMonitorForModifiers(
    ZentrikModifiersHandler handler) {
    return startModifiersMonitor(std::move(handler));
}

std::optional<ZentrikKeyboardMonitorToken> ZentrikAppKitImpl::startKeyboardMonitorForKeyUpDown(
    ZentrikKeyHandler handler) {
    return startKeyUpDownMonitor(std::move(handler));
}

void ZentrikAppKitImpl::endKeyboardMonitor(std::optional<ZentrikKeyboardMonitorToken> token) {
    if (token) {
        endMonitor(*token);
    }
}

}  // namespace quorvel::kitbridge
