/*
 * Checks recorded WAV files from the outside: Python's `wave` module parses the header, and stat
 * calls report permissions and whether a link's target appeared. Each test works in its own
 * ScratchFolder. An empty optional means success from the writer's open and close, but refusal
 * from privateUserFolder. The last test changes process-wide environment variables, so nothing
 * else in the process should depend on them meanwhile.
 */
#include "Utils/WavWriter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Support/ScratchFolder.h"

namespace quorvel {
namespace {

// What Python's standard `wave` reader makes of a file: channels, sample width, rate, frames.
std::string readWithPythonWave(const std::string& path) {
    // Python's error text is merged into the output, so a rejected file shows its reason in the
    // failed comparison.
    const std::string command =
        "python3 -c \"import sys, wave; w = wave.open(sys.argv[1], 'rb'); "
        "print(w.getnchannels(), w.getsampwidth(), w.getframerate(), w.getnframes())\" '" +
        path + "' 2>&1";
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        std::array<char, 256> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
            output += buffer.data();
        }
        ::pclose(pipe);
    }
    return output;
}

TEST(WavWriterTest, AStandardReaderTakesTheFileAlsoWhenItWasCutShort) {
    testing::ScratchFolder folder;
    const std::string path = folder.path() + "/take.wav";
    WavWriter writer;
    ASSERT_EQ(writer.open(path), std::nullopt);
    // One second of sound: 44100 frames of 2 channels is 88200 samples.
    std::vector<std::int16_t> second(WavWriter::sampleRate * WavWriter::channels, 1200);
    ASSERT_TRUE(writer.write(std::span<const std::int16_t>(second)));
    // Read before closing: the header is right after every write.
    EXPECT_EQ(readWithPythonWave(path), "2 2 44100 44100\n");
    // Half a frame is not written.
    const std::array<std::byte, 3> odd{};
    // A frame is 2 channels of 2 bytes, so these 3 bytes are accepted but must leave the count at
    // 44100.
    ASSERT_TRUE(writer.write(std::span<const std::byte>(odd)));
    EXPECT_EQ(writer.close(), std::nullopt);
    EXPECT_EQ(readWithPythonWave(path), "2 2 44100 44100\n");

    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600U);
}

TEST(WavWriterTest, NeverWritesThroughALinkOrOverAnExistingFile) {
    testing::ScratchFolder folder;
    const std::string target = folder.path() + "/victim";
    const std::string link = folder.path() + "/take.wav";
    // The target does not exist, so an open that followed the link would create it.
    ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
    WavWriter writer;
    EXPECT_NE(writer.open(link), std::nullopt);
    struct stat info {};
    EXPECT_NE(::stat(target.c_str(), &info), 0) << "nothing made at the link's target";
    EXPECT_NE(writer.open(folder.path()), std::nullopt);
}

TEST(WavWriterTest, ThePrivateFolderIsTheUsersOnly) {
    testing::ScratchFolder folder;
    ::setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
    const auto made = privateUserFolder("quorvel-test");
    ::unsetenv("XDG_RUNTIME_DIR");
    ASSERT_TRUE(made.has_value());
    struct stat info {};
    // lstat looks at the entry itself, so a link could not pass with its target's mode.
    ASSERT_EQ(::lstat(made->c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700U);
    // A folder others may enter is not taken.
    ::chmod(made->c_str(), 0755);
    ::setenv("XDG_RUNTIME_DIR", folder.path().c_str(), 1);
    const char* home = std::getenv("HOME");
    // Copied before setenv, which may invalidate the pointer from getenv.
    const std::string savedHome = home != nullptr ? home : "";
    ::setenv("XDG_CACHE_HOME", "relative", 1);
    ::setenv("HOME", "relative", 1);
    EXPECT_EQ(privateUserFolder("quorvel-test"), std::nullopt);
    ::setenv("HOME", savedHome.c_str(), 1);
    ::unsetenv("XDG_RUNTIME_DIR");
    ::unsetenv("XDG_CACHE_HOME");
}

}  // namespace
}  // namespace quorvel
