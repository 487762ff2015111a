/*
 * Gives tests the build tree, whole-file reading and writing, and a way to run a program to its
 * end. runProgram sends the program's output to a file in a scratch folder and reads it back after
 * the exit, so a program may write a lot without blocking on a full pipe. A missing build variable
 * throws, whereas a program that cannot be started shows only as the default result.
 */
#include "Support/DesktopTestFiles.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Support/ScratchFolder.h"

extern char** environ;

namespace quorvel::testing {

std::filesystem::path buildDirectory() {
    const char* build = std::getenv("QUORVEL_BUILD_DIR");
    if (build == nullptr) {
        throw std::runtime_error("QUORVEL_BUILD_DIR is not set");
    }
    return build;
}

std::string readTextFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

void writeTextFile(const std::filesystem::path& path, const std::string& contents) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << contents;
    if (!file) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

ProgramResult runProgram(const std::vector<std::string>& arguments) {
    ProgramResult result;
    const ScratchFolder outputFolder("program-output");
    const std::filesystem::path outputPath = outputFolder / "output";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the open above: standard error copies the descriptor that already leads to the
    // file, or it would go to the test's own standard output. Sharing one open file also keeps the
    // two streams from overwriting each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = ::posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return result;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            return result;
        }
    }
    // A program ended by a signal leaves exitStatus at -1, but what it wrote is still returned.
    if (WIFEXITED(status)) {
        result.exitStatus = WEXITSTATUS(status);
    }
    result.output = readTextFile(outputPath);
    return result;
}

}  // namespace quorvel::testing
