/*
 * Finds and opens the shared libraries that hold adapters, and returns the address of the function
 * that makes one. openFactory checks in steps: an absolute path, a library that loads, a matching
 * tag, then the factory symbol. The caller casts the untyped address to a function type, so the
 * tag has to match first.
 */
#include "Platform/Modules/AdapterModule.h"

#include <dlfcn.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "Shared/SharedContents.h"

namespace quorvel {

// Compares the two texts at compile time, so a folder renamed on one side alone stops the build.
static_assert(adapterModulesFolder == QUORVEL_ADAPTERS_DIR,
              "the adapter modules' folder must match the build's install layout");

std::filesystem::path AdapterModule::folder() {
    try {
        return std::filesystem::path(SharedContents::mainAppBundlePath()) / adapterModulesFolder;
    } catch (const std::logic_error&) {
        // A module name joined to this empty path stays relative, and openFactory refuses it as
        // invalid input.
        return {};
    }
}

Result<void*> AdapterModule::openFactory(const std::filesystem::path& path) {
    if (path.empty() || !path.is_absolute()) {
        // dlopen would search the library path for anything else.
        return Error(ErrorCode::invalidInput,
                     "The adapter module's path is not absolute: \"" + path.string() + "\"");
    }
    // Never closed (see create); RTLD_LOCAL keeps its symbols to itself.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        const char* reason = ::dlerror();
        return Error(ErrorCode::notFound,
                     "Cannot open " + path.string() + ": " + (reason ? reason : "unknown error"));
    }
    const auto* tag = static_cast<const char*>(::dlsym(handle, adapterModuleTagSymbol));
    if (tag == nullptr || std::strcmp(tag, QUORVEL_ADAPTER_MODULE_TAG) != 0) {
        ::dlclose(handle);
        return Error(ErrorCode::refused, path.string() + " is not a module of this build (" +
                                             (tag ? tag : "no tag") + ")");
    }
    void* factory = ::dlsym(handle, adapterModuleCreateSymbol);
    if (factory == nullptr) {
        ::dlclose(handle);
        return Error(ErrorCode::invalidInput, path.string() + " has no adapter to make");
    }
    return factory;
}

}  // namespace quorvel
