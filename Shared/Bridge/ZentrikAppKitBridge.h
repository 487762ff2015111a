#pragma once

// The contract between the application and the kit bridge plug-in. The plug-in is a shared
// library that the application opens by path; both are built from this one header.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Shared/Bridge/ZentrikAppKitTypes.h"

namespace quorvel {

// Raised whenever a declaration below changes meaning or layout.
#define QUORVEL_KIT_BRIDGE_PROTOCOL 2
inline constexpr int zentrikAppKitBridgeProtocolVersion = QUORVEL_KIT_BRIDGE_PROTOCOL;

#define QUORVEL_BRIDGE_STRINGIFY_VALUE(x) #x
#define QUORVEL_BRIDGE_STRINGIFY(x) QUORVEL_BRIDGE_STRINGIFY_VALUE(x)

// What must match for the application to hand C++ objects to the plug-in and back: the protocol,
// the product version, the compiler and the C++ library. A plug-in of another build differs here.
// clang-format off
#define QUORVEL_KIT_BRIDGE_ABI_TAG                                                     \
    "quorvel-kit-bridge protocol " QUORVEL_BRIDGE_STRINGIFY(QUORVEL_KIT_BRIDGE_PROTOCOL) \
    "; quorvel " QUORVEL_VERSION                                                        \
    "; compiler " __VERSION__                                                           \
    "; libstdc++ " QUORVEL_BRIDGE_STRINGIFY(__GLIBCXX__)
// clang-format on
inline constexpr char zentrikAppKitBridgeAbiTag[] = QUORVEL_KIT_BRIDGE_ABI_TAG;

// The symbols the plug-in exports (C linkage).
//   extern "C" const char quorvel_bridge_abi_tag[];   equal to zentrikAppKitBridgeAbiTag
//   extern "C" ZentrikAppKitBridge* quorvel_bridge_create(const char* className, int version);
//   extern "C" void quorvel_bridge_destroy(ZentrikAppKitBridge* object);
inline constexpr char zentrikAppKitBridgeAbiTagSymbol[] = "quorvel_bridge_abi_tag";
inline constexpr char zentrikAppKitBridgeCreateSymbol[] = "quorvel_bridge_create";
inline constexpr char zentrikAppKitBridgeDestroySymbol[] = "quorvel_bridge_destroy";

// The class every caller asks for.
inline constexpr char zentrikAppKitImplClassName[] = "ZentrikAppKitImpl";

class ZentrikAppKitBridge;
using ZentrikAppKitBridgeCreateFunction = ZentrikAppKitBridge* (*)(const char* className,
                                                                   int protocolVersion);
using ZentrikAppKitBridgeDestroyFunction = void (*)(ZentrikAppKitBridge* object);

// What every object made by the plug-in speaks: it can tell which protocol it was built with.
class ZentrikAppKitBridge {
  public:
    ZentrikAppKitBridge() = default;
    ZentrikAppKitBridge(const ZentrikAppKitBridge&) = delete;
    ZentrikAppKitBridge& operator=(const ZentrikAppKitBridge&) = delete;
    virtual ~ZentrikAppKitBridge() = default;

    virtual int bridgeProtocolVersion() const = 0;
};

// Identifies one keyboard monitor; only ever handed back to endKeyboardMonitor.
struct ZentrikKeyboardMonitorToken {
    std::uint64_t id = 0;
    friend bool operator==(ZentrikKeyboardMonitorToken, ZentrikKeyboardMonitorToken) = default;
};

using ZentrikModifiersHandler = std::function<void(const ZentrikAppKitModifiers&)>;
using ZentrikKeyHandler = std::function<void(const ZentrikAppKitKeyInfo&)>;

// The desktop services of the bridge. Objects keep no state of their own: a monitor started
// through one object can be ended through another. Every call is made on the main thread.
class ZentrikAppKitSupport : public ZentrikAppKitBridge {
  public:
    // Starts a new instance of the installed application; false when it could not be started.
    virtual bool launchMainApp() = 0;
    // Hands an http, https or mailto address to the desktop's default handler; false when the
    // address was refused or no handler could be started. `opened`, when given, is called on the
    // main thread once the handler has ended: false when it opened nothing (no browser found).
    virtual bool openURL(const std::string& url, std::function<void(bool opened)> opened) = 0;
    // Lets the user close the application's main window, or refuses every close request.
    virtual void setCloseButtonWithEnabled(bool enabled) = 0;
    // The same as logDirUsingAppName(true).
    virtual std::string logDir() = 0;
    // The log folder, named after the process (true) or the main application (false); created
    // and made private to the user where it can be. The caller checks that it is before writing.
    virtual std::string logDirUsingAppName(bool useProcessName) = 0;
    // Writes the system-wide scroll-wheel scaling; both arguments are ignored.
    virtual void sysDefaultsWriteWithKey(const std::string& key, const std::string& value) = 0;
    // Always "".
    virtual std::string sysDefaultsReadWithKey(const std::string& key) = 0;
    // Reports a snapshot of all modifiers whenever a modifier key goes down or up.
    virtual std::optional<ZentrikKeyboardMonitorToken> startKeyboardMonitorForModifiers(
        ZentrikModifiersHandler handler) = 0;
    // Reports every key press and release, except automatic repeats and modifier keys.
    virtual std::optional<ZentrikKeyboardMonitorToken> startKeyboardMonitorForKeyUpDown(
        ZentrikKeyHandler handler) = 0;
    // Stops a monitor; none does nothing.
    virtual void endKeyboardMonitor(std::optional<ZentrikKeyboardMonitorToken> token) = 0;
};

}  // namespace quorvel
