#include "Support/WithheldLibrary.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <string>

namespace quorvel::testing {
namespace {

std::mutex withheldMutex;

// Set in the process that runs a body only. Made on first use: libraries may be opened before
// this file's statics are.
std::string& withheldName() {
    static std::string name;
    return name;
}

bool isWithheld(const char* file) {
    const std::lock_guard lock{withheldMutex};
    return file != nullptr && !withheldName().empty() && withheldName() == file;
}

[[noreturn]] void runWithheld(const std::string& soname, const std::function<void()>& body) {
    {
        const std::lock_guard lock{withheldMutex};
        withheldName() = soname;
    }
    body();
    std::exit(::testing::Test::HasFailure() ? 1 : 0);
}

}  // namespace

void withoutLibrary(const OnDemandLibrary& library, const std::function<void()>& body) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // A process started anew, not a fork of this one, which may have opened the library already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(runWithheld(library.soname(), body), ::testing::ExitedWithCode(0), "")
        << "without " << library.soname() << " (its failures are written above)";
    GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace quorvel::testing

// Every dlopen of a test program that uses the above comes here first. A withheld library is
// looked for where no file is, so the loader answers as on a system without it ("<folder>/<name>:
// cannot open shared object file: No such file or directory"); anything else goes on to the
// loader.
extern "C" void* dlopen(const char* file, int mode) noexcept {
    using Open = void* (*)(const char*, int);
    static const auto next = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "dlopen"));
    if (quorvel::testing::isWithheld(file)) {
        const std::string nowhere = std::string("/nonexistent/quorvel-withheld/") + file;
        return next(nowhere.c_str(), mode);
    }
    return next(file, mode);
}
