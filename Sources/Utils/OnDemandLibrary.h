#pragma once

#include <mutex>
#include <optional>
#include <string>

namespace quorvel {

// A shared library opened on its first use instead of at start: the application links its own
// definitions of the library's functions, each of which resolves the real one here. Used for
// libraries that a session may not need at all (the HTTP client's libcurl, the update
// installer's libarchive, the firmware checksums' libcrypto, the system volume's libpulse), which
// with their own dependencies make up a fifth of what the loader would otherwise map and relocate
// before the window can show. A library that cannot be opened is reported once; its functions then
// answer as the library's own do when they fail. Those answers would read as other faults (out of
// memory, a damaged archive), so a client asks unavailability() before it uses the library and
// ends what needed it with an error of its own that names the missing library.
class OnDemandLibrary {
  public:
    explicit OnDemandLibrary(std::string soname) : soname_(std::move(soname)) {}
    OnDemandLibrary(const OnDemandLibrary&) = delete;
    OnDemandLibrary& operator=(const OnDemandLibrary&) = delete;

    // Why the library cannot be had, opening it first ("libcurl.so.4 cannot be loaded (<the
    // loader's reason>)"); none when it can.
    std::optional<std::string> unavailability();

    // The library this system lacks when this one cannot be opened: the file the loader could not
    // load, which may be one this library needs (libcurl's libcrypto), missing or damaged; this
    // library itself when the loader names none. None when it can be had.
    std::optional<std::string> missingLibrary();

    // The function `name` of the library, opening it first; null when it cannot be had.
    template <typename Function>
    Function* resolve(const char* name) {
        return reinterpret_cast<Function*>(symbol(name));
    }

  private:
    // Opens the library on the first call; every call returns once that has been tried.
    void open();
    void* symbol(const char* name);

    const std::string soname_;
    std::once_flag opened_;
    // Written once, under opened_; null when the library cannot be opened.
    void* handle_ = nullptr;
    std::string openError_;
};

}  // namespace quorvel

// Defines `accessor()` (declared in Utils/OnDemandLibraries.h), the one OnDemandLibrary of
// `soname` that a library's entries and its clients share.
#define QUORVEL_ON_DEMAND_LIBRARY(accessor, soname)      \
    quorvel::OnDemandLibrary& quorvel::accessor() {      \
        static quorvel::OnDemandLibrary library(soname); \
        return library;                                  \
    }

// Defines the C function `Name` of a library reached through `library()` (an OnDemandLibrary):
// its arguments pass through as they are; `Failure` is its answer when the library is missing.
#define QUORVEL_ON_DEMAND_ENTRY(library, Return, Name, Parameters, Arguments, Failure) \
    extern "C" Return Name Parameters {                                                \
        static auto* const real = quorvel::library().resolve<decltype(Name)>(#Name);   \
        if (real == nullptr) {                                                         \
            return Failure;                                                            \
        }                                                                              \
        return real Arguments;                                                         \
    }
