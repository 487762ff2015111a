#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quorvel::testing {

// The build tree (QUORVEL_BUILD_DIR), which keeps the install layout.
std::filesystem::path buildDirectory();

// A whole text file; "" when it does not exist.
std::string readTextFile(const std::filesystem::path& path);
void writeTextFile(const std::filesystem::path& path, const std::string& contents);

struct ProgramResult {
    int exitStatus = -1;  // -1 when the program could not be run or did not exit normally
    std::string output;   // standard output and standard error together
};

// Runs a program from PATH with an argument vector and waits for it.
ProgramResult runProgram(const std::vector<std::string>& arguments);

}  // namespace quorvel::testing
