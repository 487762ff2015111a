/*
 * Makes a uniquely named folder under the system's temporary folder and points the environment
 * variables for user files at subfolders of it. `home_` is set last, so `ready` stays false when
 * the unique folder could not be made. The destructor removes the tree but leaves the variables as
 * they are.
 */
#include "BenchFolders.h"

#include <stdlib.h>

#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "Utils/Console.h"

namespace quorvel::bench {

PrivateFolders::PrivateFolders() {
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    const std::string pattern =
        ((error ? std::filesystem::path("/tmp") : temporary) / "quorvel-benchmarks-XXXXXX")
            .string();
    // mkdtemp writes the final name over the six X's, so it needs a writable, null-terminated
    // copy.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        writeStandardErrorLine("quorvel benchmarks: cannot make a private folder in " +
                               temporary.string());
        return;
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
        // The benchmark programs call this first thing in main, before any thread starts.
        ::setenv(variable, path.c_str(), 1);  // NOLINT(concurrency-mt-unsafe)
    }
    home_ = home;
}

PrivateFolders::~PrivateFolders() {
    if (home_) {
        std::error_code error;
        // The error_code form keeps a file system failure from throwing out of the destructor.
        std::filesystem::remove_all(*home_, error);
    }
}

}  // namespace quorvel::bench
