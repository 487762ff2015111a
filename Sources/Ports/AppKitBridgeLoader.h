#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "Shared/Bridge/ZentrikAppKitBridge.h"

namespace quorvel {

class LoadedBridgeLibrary;

// One object made by the kit bridge plug-in, with the library that made it: the library stays
// open while the object lives and is closed after the object is gone.
class AppKitBridgeInstance {
  public:
    AppKitBridgeInstance(std::shared_ptr<LoadedBridgeLibrary> library, ZentrikAppKitBridge* object);
    AppKitBridgeInstance(const AppKitBridgeInstance&) = delete;
    AppKitBridgeInstance& operator=(const AppKitBridgeInstance&) = delete;
    ~AppKitBridgeInstance();

    ZentrikAppKitBridge& bridge() const { return *object_; }
    // The object as the service protocol, or null when it does not speak it.
    ZentrikAppKitSupport* support() const;

  private:
    std::shared_ptr<LoadedBridgeLibrary> library_;
    ZentrikAppKitBridge* object_;
};

// The plug-in file inside the plug-ins folder of the installed application; empty for a process
// that is none of the installed deliverables.
std::filesystem::path defaultAppKitBridgePath();
// Where loadAppKitBridge(className) looks; tests point it at a folder of their own.
std::filesystem::path appKitBridgePath();
void setAppKitBridgePath(std::optional<std::filesystem::path> path);

// A new object of the named class from the plug-in at `libraryPath`, or none when the file is
// missing, is not a kit bridge of this build, does not know the class, or the object does not
// speak the bridge protocol. Nothing is cached: the library is opened for every call.
std::unique_ptr<AppKitBridgeInstance> loadAppKitBridge(std::string_view className,
                                                       const std::filesystem::path& libraryPath);
std::unique_ptr<AppKitBridgeInstance> loadAppKitBridge(std::string_view className);

// How every caller uses the bridge: a fresh "ZentrikAppKitImpl" for one service call, which is
// skipped when there is no usable bridge. Returns whether the service was called.
bool withAppKitSupport(const std::function<void(ZentrikAppKitSupport&)>& service);

}  // namespace quorvel
