#include "Utils/OnDemandLibrary.h"

#include <dlfcn.h>

#include <string_view>

#include "Utils/Log.h"

namespace quorvel {
namespace {

// The file a loader's error names: it begins "<file>: <what went wrong>", the file being this
// library, one it needs ("libcrypto.so.3: cannot open shared object file: No such file or
// directory") or such a file found but not loadable ("/usr/lib/x86_64-linux-gnu/libcrypto.so.3:
// file too short"). Its name without its folder; none when the error names no library file.
std::optional<std::string> fileNamedBy(std::string_view loaderError) {
    const std::size_t end = loaderError.find(": ");
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    std::string_view file = loaderError.substr(0, end);
    if (const std::size_t slash = file.rfind('/'); slash != std::string_view::npos) {
        file.remove_prefix(slash + 1);
    }
    if (file.find(".so") == std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(file);
}

}  // namespace

void OnDemandLibrary::open() {
    std::call_once(opened_, [this] {
        // Never closed: what it hands out lives as long as the process.
        handle_ = ::dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_ == nullptr) {
            const char* error = ::dlerror();
            openError_ = error != nullptr ? error : "unknown error";
            logError(soname_ + " cannot be loaded: " + openError_);
        }
    });
}

std::optional<std::string> OnDemandLibrary::unavailability() {
    open();
    if (handle_ == nullptr) {
        return soname_ + " cannot be loaded (" + openError_ + ")";
    }
    return std::nullopt;
}

std::optional<std::string> OnDemandLibrary::missingLibrary() {
    open();
    if (handle_ != nullptr) {
        return std::nullopt;
    }
    return fileNamedBy(openError_).value_or(soname_);
}

void* OnDemandLibrary::symbol(const char* name) {
    open();
    if (handle_ == nullptr) {
        return nullptr;
    }
    void* found = ::dlsym(handle_, name);
    if (found == nullptr) {
        logError(soname_ + " has no " + name);
    }
    return found;
}

}  // namespace quorvel
