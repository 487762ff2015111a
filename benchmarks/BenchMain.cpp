#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "Utils/Console.h"

// The benchmarks run with folders of their own, as the tests do: the settings, logs, downloads
// and temporary files of the code they measure never reach the user's folders, and go with the run.
int main(int argc, char** argv) {
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    std::string pattern =
        ((error ? std::filesystem::path("/tmp") : temporary) / "quorvel-benchmarks-XXXXXX")
            .string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        quorvel::writeStandardErrorLine("quorvel_benchmarks: cannot make a private folder in " +
                                        temporary.string());
        return 1;
    }
    const std::filesystem::path home(name.data());
    const std::vector<std::pair<const char*, const char*>> folders{
        {"HOME", "home"},
        {"XDG_CONFIG_HOME", "config"},
        {"XDG_STATE_HOME", "state"},
        {"XDG_DATA_HOME", "data"},
        {"XDG_CACHE_HOME", "cache"},
        {"XDG_DOCUMENTS_DIR", "documents"},
        {"TMPDIR", "tmp"}};
    for (const auto& [variable, folder] : folders) {
        const std::filesystem::path path = home / folder;
        std::filesystem::create_directories(path, error);
        // Before any thread starts.
        ::setenv(variable, path.c_str(), 1);  // NOLINT(concurrency-mt-unsafe)
    }

    benchmark::Initialize(&argc, argv);
    int status = 0;
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        status = 1;
    } else {
        benchmark::RunSpecifiedBenchmarks();
    }
    benchmark::Shutdown();
    std::filesystem::remove_all(home, error);
    return status;
}
