// The code under test logs what it refuses, often several lines an input: at thousands of inputs
// a second that would fill a log file (and the system's journal) that nobody reads, and take a
// good part of the run. Every fuzz target's lines go nowhere; libFuzzer's and the sanitizers'
// reports are no log lines and still show.
#include <cstdio>
#include <string_view>
#include <utility>

#include "Utils/LogSetup.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    quorvel::LogSetupOptions options;
    options.writesFiles = false;
    options.unifiedLog = [](const quorvel::LogRecord&, std::string_view) {};
    if (!quorvel::LogSetup::setSharedOptions(std::move(options))) {
        std::fputs("The logs were set up before the fuzz target could quieten them\n", stderr);
    }
    return 0;
}
