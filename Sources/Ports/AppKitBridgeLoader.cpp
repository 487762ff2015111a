#include "Ports/AppKitBridgeLoader.h"

#include <dlfcn.h>

#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>

#include "Shared/SharedContents.h"

namespace quorvel {

// An open plug-in library and its two entry points; closed on destruction.
class LoadedBridgeLibrary {
  public:
    static std::shared_ptr<LoadedBridgeLibrary> open(const std::filesystem::path& path) {
        // RTLD_LOCAL keeps the plug-in's symbols out of the application's namespace.
        void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            return nullptr;
        }
        auto library = std::shared_ptr<LoadedBridgeLibrary>(new LoadedBridgeLibrary(handle));
        if (!library->bind()) {
            return nullptr;
        }
        return library;
    }

    LoadedBridgeLibrary(const LoadedBridgeLibrary&) = delete;
    LoadedBridgeLibrary& operator=(const LoadedBridgeLibrary&) = delete;
    ~LoadedBridgeLibrary() { ::dlclose(handle_); }

    ZentrikAppKitBridge* create(const std::string& className) const {
        return create_(className.c_str(), zentrikAppKitBridgeProtocolVersion);
    }
    void destroy(ZentrikAppKitBridge* object) const { destroy_(object); }

  private:
    explicit LoadedBridgeLibrary(void* handle) : handle_(handle) {}

    // A library is a kit bridge of this build only when it carries the same ABI tag; nothing in
    // it is called before that is known.
    bool bind() {
        const auto* tag =
            static_cast<const char*>(::dlsym(handle_, zentrikAppKitBridgeAbiTagSymbol));
        if (tag == nullptr ||
            std::strncmp(tag, zentrikAppKitBridgeAbiTag, sizeof zentrikAppKitBridgeAbiTag) != 0) {
            return false;
        }
        create_ = reinterpret_cast<ZentrikAppKitBridgeCreateFunction>(
            ::dlsym(handle_, zentrikAppKitBridgeCreateSymbol));
        destroy_ = reinterpret_cast<ZentrikAppKitBridgeDestroyFunction>(
            ::dlsym(handle_, zentrikAppKitBridgeDestroySymbol));
        return create_ != nullptr && destroy_ != nullptr;
    }

    void* handle_;
    ZentrikAppKitBridgeCreateFunction create_ = nullptr;
    ZentrikAppKitBridgeDestroyFunction destroy_ = nullptr;
};

AppKitBridgeInstance::AppKitBridgeInstance(std::shared_ptr<LoadedBridgeLibrary> library,
                                           ZentrikAppKitBridge* object)
    : library_(std::move(library)), object_(object) {}

AppKitBridgeInstance::~AppKitBridgeInstance() {
    // The object's code lives in the library: destroy it while the library is still open.
    library_->destroy(object_);
}

ZentrikAppKitSupport* AppKitBridgeInstance::support() const {
    return dynamic_cast<ZentrikAppKitSupport*>(object_);
}

namespace {

std::mutex bridgePathMutex;
std::optional<std::filesystem::path> bridgePathOverride;

}  // namespace

std::filesystem::path defaultAppKitBridgePath() {
    try {
        return std::filesystem::path{SharedContents::plugInsPath()} /
               SharedContents::bridgeLibraryName;
    } catch (const std::logic_error&) {
        // A process outside the install layout has no plug-ins folder, so no bridge.
        return {};
    }
}

std::filesystem::path appKitBridgePath() {
    const std::lock_guard lock{bridgePathMutex};
    return bridgePathOverride.value_or(defaultAppKitBridgePath());
}

void setAppKitBridgePath(std::optional<std::filesystem::path> path) {
    const std::lock_guard lock{bridgePathMutex};
    bridgePathOverride = std::move(path);
}

std::unique_ptr<AppKitBridgeInstance> loadAppKitBridge(std::string_view className,
                                                       const std::filesystem::path& libraryPath) {
    if (libraryPath.empty() || !libraryPath.is_absolute()) {
        // dlopen searches the library path for a bare name; the bridge is only ever taken from
        // its own folder.
        return nullptr;
    }
    std::shared_ptr<LoadedBridgeLibrary> library = LoadedBridgeLibrary::open(libraryPath);
    if (!library) {
        return nullptr;
    }
    ZentrikAppKitBridge* object = library->create(std::string{className});
    if (object == nullptr) {
        return nullptr;
    }
    auto instance = std::make_unique<AppKitBridgeInstance>(std::move(library), object);
    if (object->bridgeProtocolVersion() != zentrikAppKitBridgeProtocolVersion) {
        return nullptr;
    }
    return instance;
}

std::unique_ptr<AppKitBridgeInstance> loadAppKitBridge(std::string_view className) {
    return loadAppKitBridge(className, appKitBridgePath());
}

bool withAppKitSupport(const std::function<void(ZentrikAppKitSupport&)>& service) {
    const std::unique_ptr<AppKitBridgeInstance> instance =
        loadAppKitBridge(zentrikAppKitImplClassName);
    if (!instance) {
        return false;
    }
    ZentrikAppKitSupport* support = instance->support();
    if (support == nullptr) {
        return false;
    }
    service(*support);
    return true;
}

}  // namespace quorvel
