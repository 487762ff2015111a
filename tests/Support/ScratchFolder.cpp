/*
 * Creates a uniquely named temporary folder and offers helpers to write, read and list files by
 * path. Failing to create the folder or write a file throws, while a failed removal is ignored.
 */
#include "Support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace quorvel::testing {

ScratchFolder::ScratchFolder(std::string_view name) {
    const std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    // mkdtemp() replaces the X characters in place, so it needs a writable, null-terminated copy.
    std::vector<char> made(pattern.begin(), pattern.end());
    made.push_back('\0');
    if (::mkdtemp(made.data()) == nullptr) {
        throw std::runtime_error("cannot create a scratch folder from " + pattern);
    }
    path_ = made.data();
}

ScratchFolder::~ScratchFolder() {
    if (::testing::Test::HasFailure()) {
        return;
    }
    // With an error code remove_all() reports a failure instead of throwing it out of the
    // destructor.
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

std::string ScratchFolder::file(std::string_view name) const {
    return path_ + "/" + std::string(name);
}

std::string ScratchFolder::write(std::string_view name, std::string_view contents) const {
    const std::string path = file(name);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path);
    }
    return path;
}

std::string ScratchFolder::read(const std::string& path) {
    // A file that cannot be opened reads as an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> ScratchFolder::sortedNames(const std::string& folder) {
    std::vector<std::string> names;
    if (std::filesystem::exists(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
    }
    // Directory iteration has no specified order, so sorting makes the result comparable.
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace quorvel::testing
