#include "Shared/Bridge/BridgeLogFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace quorvel {
namespace {

TEST(BridgeLogFolder, FollowsTheXdgStateFolderRule) {
    struct Case {
        const char* title;
        std::optional<std::string> stateHome;
        std::optional<std::string> home;
        std::string name;
        std::string expected;
    };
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
    const std::filesystem::path folder = makeLogFolder(false, error);
    EXPECT_FALSE(error) << error.message();
    EXPECT_EQ(folder, std::filesystem::path{stateHome} / "com.zentrik.QuorvelDesktopApp" / "logs");
    EXPECT_TRUE(std::filesystem::is_directory(folder));

    const std::filesystem::path byProcess = makeLogFolder(true, error);
    EXPECT_EQ(byProcess, std::filesystem::path{stateHome} / program_invocation_short_name / "logs");
    EXPECT_TRUE(std::filesystem::is_directory(byProcess));
}

}  // namespace
}  // namespace quorvel
