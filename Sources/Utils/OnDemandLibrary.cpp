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
            return;
        }
        open_.store(true, std::memory_order_release);
    });
}

std::optional<std::string> OnDemandLibrary::unavailability() {
    open();
    if (!isOpen()) {
        return soname_ + " cannot be loaded (" + openError_ + ")";
    }
    return std::nullopt;
}

std::optional<std::string> OnDemandLibrary::missingLibrary() {
    open();
    if (isOpen()) {
        return std::nullopt;
    }
    // The loader names the file it did not find first: "libcrypto.so.3: cannot open shared
    // object file: No such file or directory".
    const std::size_t named = openError_.find(": cannot open shared object file");
    if (named != std::string::npos && named > 0) {
        return openError_.substr(0, named);
    }
    return soname_;
}

void* OnDemandLibrary::symbol(const char* name) {
    open();
    if (!isOpen()) {
        return nullptr;
    }
    void* found = ::dlsym(handle_, name);
    if (found == nullptr) {
        logError(soname_ + " has no " + name);
    }
    return found;
}

}  // namespace quorvel
