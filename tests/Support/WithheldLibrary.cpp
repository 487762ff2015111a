#include "Support/WithheldLibrary.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "Support/ScratchFolder.h"

namespace quorvel::testing {
namespace {

// Names the library that the process started for a body lacks: it is withheld from the process's
// start, before a test's fixture could open it.
constexpr const char* withheldVariable = "QUORVEL_TEST_WITHHELD_LIBRARY";

bool isWithheld(const char* file) {
    const char* withheld = std::getenv(withheldVariable);
    return file != nullptr && withheld != nullptr && std::strcmp(withheld, file) == 0;
}

[[noreturn]] void runWithheld(const std::function<void()>& body) {
    body();
    // A death test's own process reports nothing of its failures: the test's process shows what
    // it writes on standard error.
    const ::testing::TestResult* result =
        ::testing::UnitTest::GetInstance()->current_test_info()->result();
    for (int index = 0; index < result->total_part_count(); ++index) {
        const ::testing::TestPartResult& part = result->GetTestPartResult(index);
        if (part.failed()) {
            std::fprintf(stderr, "%s:%d: %s\n", part.file_name() != nullptr ? part.file_name() : "",
                         part.line_number(), part.message());
        }
    }
    std::exit(::testing::Test::HasFailure() ? 1 : 0);
}

}  // namespace

void withoutLibrary(const std::string& soname, const std::function<void()>& body) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // A process started anew, not a fork of this one, which may have opened the library already.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ::setenv(withheldVariable, soname.c_str(), 1);
    // That process ends without unwinding, which would leave its fixture's scratch folders
    // behind: they are made in one of this process's instead.
    const ScratchFolder childsTemporary("withheld");
    const char* temporary = std::getenv("TMPDIR");
    const std::optional<std::string> savedTemporary =
        temporary != nullptr ? std::optional<std::string>(temporary) : std::nullopt;
    ::setenv("TMPDIR", childsTemporary.path().c_str(), 1);
    EXPECT_EXIT(runWithheld(body), ::testing::ExitedWithCode(0), "") << "without " << soname;
    if (savedTemporary) {
        ::setenv("TMPDIR", savedTemporary->c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
    ::unsetenv(withheldVariable);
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
