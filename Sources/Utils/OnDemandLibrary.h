#pragma once

#include <mutex>
#include <string>

namespace quorvel {

// A shared library opened on its first use instead of at start: the application links its own
// definitions of the library's functions, each of which resolves the real one here. Used for
// libraries that a session may not need at all (the HTTP client's libcurl, the update
// installer's libarchive, the firmware checksums' libcrypto), which with their own dependencies
// make up a fifth of what the loader would otherwise map and relocate before the window can show. A
// library that cannot be opened is reported once; its functions then answer as the library's own do
// when they fail.
class OnDemandLibrary {
  public:
    explicit OnDemandLibrary(std::string soname) : soname_(std::move(soname)) {}
    OnDemandLibrary(const OnDemandLibrary&) = delete;
    OnDemandLibrary& operator=(const OnDemandLibrary&) = delete;

    // The function `name` of the library, opening it first; null when it cannot be had.
    template <typename Function>
    Function* resolve(const char* name) {
        return reinterpret_cast<Function*>(symbol(name));
    }

  private:
    void* symbol(const char* name);

    const std::string soname_;
    std::once_flag opened_;
    void* handle_ = nullptr;
};

}  // namespace quorvel

// Defines `accessor()`, the one OnDemandLibrary of `soname` that a file's entries share.
#define QUORVEL_ON_DEMAND_LIBRARY(accessor, soname)      \
    namespace {                                          \
    quorvel::OnDemandLibrary& accessor() {               \
        static quorvel::OnDemandLibrary library(soname); \
        return library;                                  \
    }                                                    \
    }

// Defines the C function `Name` of a library reached through `library()` (an OnDemandLibrary):
// its arguments pass through as they are; `Failure` is its answer when the library is missing.
#define QUORVEL_ON_DEMAND_ENTRY(library, Return, Name, Parameters, Arguments, Failure) \
    extern "C" Return Name Parameters {                                                \
        static auto* const real = library().resolve<decltype(Name)>(#Name);            \
        if (real == nullptr) {                                                         \
            return Failure;                                                            \
        }                                                                              \
        return real Arguments;                                                         \
    }
