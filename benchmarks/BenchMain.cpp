#include <benchmark/benchmark.h>

#include "BenchFolders.h"

// The benchmarks run with folders of their own, as the tests do.
int main(int argc, char** argv) {
    const quorvel::bench::PrivateFolders folders;
    if (!folders.ready()) {
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    int status = 0;
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        status = 1;
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    return status;
}
