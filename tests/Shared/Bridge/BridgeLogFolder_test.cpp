/*
 * Checks where the bridge's logs go and who may read them. The first test feeds made-up
 * environments to the path rule and touches no disk; the others create real folders and read their
 * modes back through modeOf. The second test needs XDG_STATE_HOME set for the process, as it
 * compares the result with that variable.
 */
#include "Shared/Bridge/BridgeLogFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "Support/ScratchFolder.h"

namespace quorvel {
namespace {

// Gives the permission bits with the set-id and sticky bits, without the file type. A path that
// cannot be read gives 0xFFFF, which is larger than 07777 and so equals no mode a test expects.
unsigned modeOf(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777U : 0xFFFFU;
}

TEST(BridgeLogFolder, FollowsTheXdgStateFolderRule) {
    struct Case {
        const char* title;
        std::optional<std::string> stateHome;
        std::optional<std::string> home;
        std::string name;
        std::string expected;
    };
    // The state home wins when it is absolute, then an absolute home with .local/state, then the
    // temporary folder. A name that is empty, is \"..\" or holds a slash would leave or blur the
    // folder, so the fallback name takes its place: \"../etc\" under \"/s\" gives
    // \"/s/fallback/logs\".
    const Case cases[] = {
        {"state home", "/s", "/home/u", "com.zentrik.QuorvelDesktopApp",
         "/s/com.zentrik.QuorvelDesktopApp/logs"},
        {"no state home", std::nullopt, "/home/u", "com.zentrik.QuorvelDesktopApp",
         "/home/u/.local/state/com.zentrik.QuorvelDesktopApp/logs"},
        {"relative state home is ignored", "state", "/home/u", "quorvel",
         "/home/u/.local/state/quorvel/logs"},
        {"empty state home is ignored", "", "/home/u", "quorvel",
         "/home/u/.local/state/quorvel/logs"},
        {"no home either", std::nullopt, std::nullopt, "quorvel", "/tmp/x/quorvel/logs"},
        {"relative home", std::nullopt, "home", "quorvel", "/tmp/x/quorvel/logs"},
        {"name with a slash", "/s", std::nullopt, "../etc", "/s/fallback/logs"},
        {"name that climbs", "/s", std::nullopt, "..", "/s/fallback/logs"},
        {"empty name", "/s", std::nullopt, "", "/s/fallback/logs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const LogFolderEnvironment environment{c.stateHome, c.home, "/tmp/x"};
        EXPECT_EQ(logFolderPath(environment, c.name, "fallback").string(), c.expected);
    }
}

TEST(BridgeLogFolder, CreatesTheApplicationsFolderUnderTheStateHome) {
    const char* stateHome = std::getenv("XDG_STATE_HOME");
    ASSERT_NE(stateHome, nullptr);
    std::error_code error;
    // With false the folder is named after the application's identifier; with true, further down,
    // after the running process.
    const std::filesystem::path folder = makeLogFolder(false, error);
    EXPECT_FALSE(error) << error.message();
    EXPECT_EQ(folder, std::filesystem::path{stateHome} / "com.zentrik.QuorvelDesktopApp" / "logs");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // The bridge names the folder before the logging makes it: it makes it private itself.
    EXPECT_EQ(modeOf(folder), 0700U);
    EXPECT_EQ(modeOf(folder.parent_path()), 0700U);

    const std::filesystem::path byProcess = makeLogFolder(true, error);
    EXPECT_EQ(byProcess, std::filesystem::path{stateHome} / program_invocation_short_name / "logs");
    EXPECT_TRUE(std::filesystem::is_directory(byProcess));
}

// Made first or found with wider modes, the log folder and the application's folder that holds it
// are the user's alone; the folders above them keep the modes they have.
TEST(BridgeLogFolder, TheLogFolderAndTheStateFolderAreTheUsersAlone) {
    const testing::ScratchFolder scratch;
    const std::filesystem::path stateHome = std::filesystem::path(scratch.path()) / "state";
    const std::filesystem::path app = stateHome / "app";
    // Under this mask a plain mkdir with 0777 would give 0755, so the 0700 below must come from
    // the call itself. The mask belongs to the whole process, hence the old one is kept and put
    // back.
    const mode_t umask = ::umask(022);
    std::error_code error;
    makePrivateFolders(app / "logs", 2, error);
    EXPECT_FALSE(error) << error.message();
    EXPECT_EQ(modeOf(stateHome), 0700U);
    EXPECT_EQ(modeOf(app), 0700U);
    EXPECT_EQ(modeOf(app / "logs"), 0700U);

    std::filesystem::permissions(stateHome, std::filesystem::perms(0755));
    std::filesystem::permissions(app, std::filesystem::perms(0755));
    std::filesystem::permissions(app / "logs", std::filesystem::perms(0777));
    // The trailing slash must not count as a folder of its own. If it did, the 2 would cover only
    // the empty last part and logs, and app would stay at 0755. The state home lies above those
    // two and keeps its 0755.
    makePrivateFolders(app / "logs/", 2, error);
    EXPECT_FALSE(error) << error.message();
    EXPECT_EQ(modeOf(stateHome), 0755U);
    EXPECT_EQ(modeOf(app), 0700U);
    EXPECT_EQ(modeOf(app / "logs"), 0700U);
    ::umask(umask);

    // A file where a folder belongs is refused.
    scratch.write("state/app/file", "");
    makePrivateFolders(app / "file", 1, error);
    EXPECT_EQ(error, std::errc::not_a_directory);
    // So is a folder of another user, planted where the logs would go.
    if (::geteuid() == 0) {
        // Giving a folder to another user needs root, so this part runs only then.
        std::filesystem::create_directory(app / "planted");
        ASSERT_EQ(::chown((app / "planted").c_str(), 65534, 65534), 0);
        makePrivateFolders(app / "planted", 1, error);
        EXPECT_EQ(error, std::errc::permission_denied);
        // And another user's link to one of ours: what it names keeps its mode.
        std::filesystem::create_directory(app / "ours");
        std::filesystem::permissions(app / "ours", std::filesystem::perms(0755));
        std::filesystem::create_directory_symlink(app / "ours", app / "theirs");
        // lchown changes the owner of the link itself; chown would follow it and give away the
        // folder it names.
        ASSERT_EQ(::lchown((app / "theirs").c_str(), 65534, 65534), 0);
        makePrivateFolders(app / "theirs", 1, error);
        EXPECT_EQ(error, std::errc::permission_denied);
        EXPECT_EQ(modeOf(app / "ours"), 0755U);
    }
}

}  // namespace
}  // namespace quorvel
