#include "ZentrikAppKitImpl.h"

#include <dlfcn.h>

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

// The end of the opener a link started is heard by this plug-in's code, which must still be
// there then, whoever let go of the plug-in meanwhile: once a link is opened, the plug-in stays
// loaded for the rest of the process.
void stayLoaded() {
    Dl_info info{};
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): dladdr takes any address
    if (::dladdr(reinterpret_cast<void*>(&stayLoaded), &info) == 0 || info.dli_fname == nullptr) {
        return;
    }
    // Loads nothing: it only marks the loaded plug-in as never to be unloaded.
    if (void* handle = ::dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) {
        ::dlclose(handle);
    }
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

bool ZentrikAppKitImpl::openURL(const std::string& url, std::function<void(bool opened)> opened) {
    bridgeLog("Will open url using workspace. URL: " + url);
    if (!QtWorkspace::isOpenableUrl(url)) {
        bridgeLog("❌Refused to open an address that is not http, https or mailto: " + url + "❌");
        return false;
    }
    stayLoaded();
    const bool started = QtWorkspace{}.openURL(url, [url, opened = std::move(opened)](bool done) {
        if (!done) {
            bridgeLog("❌xdg-open opened nothing for " + url + " (no browser found)❌");
        }
        if (opened) {
            opened(done);
        }
    });
    if (!started) {
        bridgeLog("❌Cannot start xdg-open for " + url + "❌");
    }
    return started;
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
