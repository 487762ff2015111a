#include "Utils/OnDemandLibrary.h"

#include <dlfcn.h>

#include "Utils/Log.h"

namespace quorvel {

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
    if (withheld()) {
        return soname_ + " cannot be loaded (withheld)";
    }
    open();
    if (handle_ == nullptr) {
        return soname_ + " cannot be loaded (" + openError_ + ")";
    }
    return std::nullopt;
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
