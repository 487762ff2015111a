#include "Utils/OnDemandLibrary.h"

#include <dlfcn.h>

#include "Utils/Log.h"

namespace quorvel {

void* OnDemandLibrary::symbol(const char* name) {
    std::call_once(opened_, [this] {
        // Never closed: what it hands out lives as long as the process.
        handle_ = ::dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_ == nullptr) {
            const char* error = ::dlerror();
            logError(soname_ +
                     " cannot be loaded: " + (error != nullptr ? error : "unknown error"));
        }
    });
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
