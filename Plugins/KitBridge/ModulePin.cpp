#include "ModulePin.h"

#include <dlfcn.h>

#include <string>

#include "BridgeLog.h"

namespace quorvel::kitbridge {

void keepPluginLoaded() {
    static bool pinned = false;
    if (pinned) {
        return;
    }
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&keepPluginLoaded), &info) == 0 ||
        info.dli_fname == nullptr) {
        bridgeLog("❌Cannot find the plug-in's own file to keep it loaded❌");
        return;
    }
    // The handle is never closed on purpose: RTLD_NODELETE makes the library outlive every
    // dlclose of the application.
    if (::dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE) == nullptr) {
        bridgeLog(std::string{"❌Cannot keep the plug-in loaded: "} + ::dlerror() + "❌");
        return;
    }
    pinned = true;
}

}  // namespace quorvel::kitbridge
