/*
 * Checks how a program finds its install prefix from its own path and which bundle identifier it
 * runs under. The path lookups take the executable's path and an identifier as plain strings, so
 * most cases name files that need not exist; the last test also asks about the running test
 * program itself. A prefix once found is joined with the fixed folders to reach the application,
 * the plug-ins and the login items.
 */
#include "Shared/SharedContents.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace quorvel {
namespace {

constexpr std::string_view kApp = SharedContents::mainAppBundleIdentifier;
constexpr std::string_view kLauncher = SharedContents::launcherBundleIdentifier;

TEST(SharedContentsTest, Identifiers) {
    EXPECT_EQ(SharedContents::mainAppBundleIdentifier, "com.zentrik.QuorvelDesktopApp");
    EXPECT_EQ(SharedContents::launcherBundleIdentifier, "com.zentrik.QuorvelAppLauncher");
    EXPECT_EQ(SharedContents::bridgeBundleIdentifier, "com.zentrik.QuorvelAppKitBridge");
    EXPECT_EQ(SharedContents::terminateAppLauncherName, "terminateAppLauncher");
}

TEST(SharedContentsTest, PrefixFromEachDeliverable) {
    struct Case {
        std::string running;
        std::string_view identifier;
        std::string prefix;
    };
    // The prefix is what stands before the known folder, with or without a trailing slash. The
    // plug-in is found by its folder alone, so its identifier is empty; an executable in bin is
    // given with the application's identifier. A relative path that starts with the known folder
    // gives an empty prefix, which is a result and not an error.
    const std::vector<Case> cases{
        {"/opt/quorvel/libexec/quorvel/quorvel-launcher", kLauncher, "/opt/quorvel"},
        {"/opt/quorvel/libexec/quorvel/quorvel-launcher/", kLauncher, "/opt/quorvel"},
        {"/opt/quorvel/lib/quorvel/plugins/libquorvel-kit-bridge.so", "", "/opt/quorvel"},
        {"/opt/quorvel/bin/quorvel", kApp, "/opt/quorvel"},
        {"/opt/quorvel/bin/quorvel/", kApp, "/opt/quorvel"},
        {"/usr/bin/quorvel", kApp, "/usr"},
        // The folder must be whole path components.
        {"/home/u/libexec/quorvel-old/libexec/quorvel/quorvel-launcher", kLauncher,
         "/home/u/libexec/quorvel-old"},
        // The login-items folder is looked for before the plug-ins folder.
        {"/a/lib/quorvel/plugins/b/libexec/quorvel/x", kLauncher, "/a/lib/quorvel/plugins/b"},
        {"libexec/quorvel/quorvel-launcher", kLauncher, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SharedContents::mainAppBundlePath(c.running, c.identifier), c.prefix)
            << c.running;
    }
    EXPECT_EQ(SharedContents::mainAppExecutablePath("/opt/quorvel"), "/opt/quorvel/bin/quorvel");
    EXPECT_EQ(SharedContents::plugInsPath("/opt/quorvel"), "/opt/quorvel/lib/quorvel/plugins");
    EXPECT_EQ(SharedContents::loginItemsPath("/opt/quorvel"), "/opt/quorvel/libexec/quorvel");
}

TEST(SharedContentsTest, AnExecutableOutsideTheLayoutIsAFatalError) {
    for (const auto& [running, identifier] : std::vector<std::pair<std::string, std::string_view>>{
             {"/usr/local/other/quorvel-launcher", kLauncher},
             {"/opt/quorvel/sbin/quorvel", kApp},
             {"", ""}}) {
        // Reaching ADD_FAILURE means that nothing was thrown. An exception of another type passes
        // the catch and fails the test as well.
        try {
            SharedContents::mainAppBundlePath(running, identifier);
            ADD_FAILURE() << running;
        } catch (const std::logic_error& error) {
            // The message is compared byte for byte, so a change to its text must be made here
            // too.
            EXPECT_STREQ(error.what(), "路径设置错误！！！！");
        }
    }
}

TEST(SharedContentsTest, RunningIdentifierFromTheExecutable) {
    EXPECT_EQ(SharedContents::runningIdentifier("/opt/quorvel/bin/quorvel"), kApp);
    EXPECT_EQ(SharedContents::runningIdentifier("/opt/quorvel/libexec/quorvel/quorvel-launcher"),
              kLauncher);
    // The right file name is not enough: outside bin the identifier is empty.
    EXPECT_EQ(SharedContents::runningIdentifier("/opt/quorvel/quorvel"), "");
    // The test program itself lies in the build tree's bin folder under another name.
    const std::string self = SharedContents::runningExecutablePath();
    EXPECT_TRUE(self.ends_with("/bin/quorvel_core_tests")) << self;
    EXPECT_EQ(SharedContents::runningIdentifier(self), "");
    // With no arguments the call uses the running program, whose path and name fit no part of the
    // layout.
    EXPECT_THROW(SharedContents::mainAppBundlePath(), std::logic_error);
}

}  // namespace
}  // namespace quorvel
