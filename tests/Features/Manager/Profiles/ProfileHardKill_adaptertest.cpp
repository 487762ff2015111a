// What a user did to the profiles survives the application being killed right after it: a
// writer process edits a settings file and is killed with SIGKILL as soon as it reports that it
// is done, and a fresh start reads the file.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "Features/Manager/Profiles/ProfileManagersManager.h"
#include "Platform/Linux/JsonFileSettingsStore.h"
#include "Support/DesktopTestFiles.h"
#include "Support/ScratchFolder.h"
#include "Utils/FileUtils.h"

extern char** environ;

namespace quorvel {
namespace {

// Runs the profile writer with `steps` on `settingsPath`, waits for its "done" and kills it.
// False when it failed or did not finish in time.
bool runWriterAndKillIt(const std::string& settingsPath, const std::vector<std::string>& steps,
                        std::string& output) {
    const std::string program =
        (testing::buildDirectory() / "bin" / "quorvel_test_profile_writer").string();
    std::vector<std::string> arguments{program, settingsPath};
    arguments.insert(arguments.end(), steps.begin(), steps.end());
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    int pipeEnds[2] = {-1, -1};
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    pid_t pid = 0;
    const int spawned =
        ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);
    if (spawned != 0) {
        ::close(pipeEnds[0]);
        return false;
    }
    bool done = false;
    pollfd readable{pipeEnds[0], POLLIN, 0};
    while (!done && ::poll(&readable, 1, 30'000) > 0) {
        char buffer[256];
        const ssize_t count = ::read(pipeEnds[0], buffer, sizeof buffer);
        if (count <= 0) {
            break;
        }
        output.append(buffer, static_cast<std::size_t>(count));
        done = output.find("done\n") != std::string::npos;
    }
    // At once, as a crash or a hard kill would: no chance to flush anything.
    ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ::close(pipeEnds[0]);
    return done;
}

struct Survivors {
    std::vector<std::string> names;
    std::string currentName;
};

Survivors readBack(const std::string& settingsPath) {
    JsonFileSettingsStore settings(settingsPath);
    ProfileManagersManager registry(settings, nullptr, [](HeadsetSubtype) { return nullptr; });
    const ProfileManagerBase& manager = registry.headsetManager(HeadsetSubtype::corvane);
    Survivors survivors;
    for (const ProfilePtr& profile : manager.profiles()) {
        survivors.names.push_back(profile->nameVal);
    }
    survivors.currentName = manager.currentProfile()->nameVal;
    // The stored id names a profile of the list: the card does not fall back to the default.
    EXPECT_EQ(manager.profile(manager.lastProfileId().value_or("")), manager.currentProfile());
    return survivors;
}

TEST(ProfileHardKillTest, EditsOfTheProfileListAreOnDiskWhenTheCallReturns) {
    using Names = std::vector<std::string>;
    struct Case {
        std::vector<std::string> steps;
        Names names;
        std::string current;
    };
    const std::vector<Case> cases{
        {{"add:Evening"}, {"default", "gaming", "work", "Evening"}, "Evening"},
        {{"add:Evening", "rename:Evening:Night"}, {"default", "gaming", "work", "Night"}, "Night"},
        {{"add:Evening", "add:Night", "choose:gaming", "delete:Evening"},
         {"default", "gaming", "work", "Night"},
         "gaming"},
    };
    for (const Case& example : cases) {
        const testing::ScratchFolder folder;
        const std::string path = folder.file("settings.json");
        std::string output;
        ASSERT_TRUE(runWriterAndKillIt(path, example.steps, output)) << output;
        const Survivors survivors = readBack(path);
        EXPECT_EQ(survivors.names, example.names) << example.steps.back();
        EXPECT_EQ(survivors.currentName, example.current) << example.steps.back();
    }
}

TEST(ProfileHardKillTest, TemporaryFilesOfInterruptedWritesAreRemoved) {
    const testing::ScratchFolder folder;
    const std::string path = folder.write("settings.json", "{}");
    const std::string leftover = folder.write("settings.json.tmp-a1B2c3", "{\"half");
    const std::string otherFile = folder.write("settings.json.tmp-note", "mine");
    const std::string otherName = folder.write("other.json.tmp-a1B2c3", "{}");
    EXPECT_EQ(FileUtils::removeAtomicWriteLeftovers(path), 1);
    EXPECT_FALSE(FileUtils::fileExists(leftover));
    EXPECT_TRUE(FileUtils::fileExists(path));
    EXPECT_TRUE(FileUtils::fileExists(otherFile));
    EXPECT_TRUE(FileUtils::fileExists(otherName));
}

}  // namespace
}  // namespace quorvel
