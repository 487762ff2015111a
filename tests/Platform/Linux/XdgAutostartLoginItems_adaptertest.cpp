/*
 * Registers a launcher as a login item in scratch folders and checks the desktop entry that
 * results. The tests that write an entry call setEnabled with launcherId, then read the file at
 * entryPath() and pass it to desktop-file-validate, so both the exact Exec text and the format as
 * a whole are held to. Bad paths, foreign ids and an impossible folder must come back as a failed
 * LoginItemResult. The last test only reads the default location and registers nothing.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "Platform/Linux/XdgAutostartLoginItems.h"
#include "Support/DesktopTestFiles.h"
#include "Support/ScratchFolder.h"

namespace quorvel {
namespace {

using testing::readTextFile;
using testing::runProgram;
using testing::ScratchFolder;

// Has to match the id in the Program: setEnabled refuses any other. It also names the file, since
// entryPath() is this id with ".desktop" added.
constexpr char launcherId[] = "com.zentrik.QuorvelAppLauncher";

// The executable need not exist; no test creates the paths it passes here.
XdgAutostartLoginItems::Program launcherAt(std::filesystem::path executable) {
    return {launcherId, "Quorvel Launcher", std::move(executable)};
}

void expectValidEntry(const std::filesystem::path& entry) {
    const auto result = runProgram({"desktop-file-validate", entry.string()});
    EXPECT_EQ(result.exitStatus, 0) << result.output;
    // The tool can print warnings and still exit with 0, so silence is required as well.
    EXPECT_EQ(result.output, "") << "desktop-file-validate has remarks";
}

TEST(XdgAutostartLoginItems, WritesAValidEntryAndRemovesIt) {
    const ScratchFolder home("autostart");
    const auto folder = home / "autostart";
    XdgAutostartLoginItems items(launcherAt("/opt/quorvel/libexec/quorvel/quorvel-launcher"),
                                 folder);
    EXPECT_FALSE(items.isEnabled(launcherId));

    const LoginItemResult enabled = items.setEnabled(launcherId, true);
    ASSERT_TRUE(enabled.succeeded) << enabled.error;
    EXPECT_EQ(items.entryPath(), folder / "com.zentrik.QuorvelAppLauncher.desktop");
    EXPECT_TRUE(items.isEnabled(launcherId));
    const std::string entry = readTextFile(items.entryPath());
    // The line break in the searched text shows that nothing follows the closing quote, such as an
    // argument.
    EXPECT_NE(entry.find("Exec=\"/opt/quorvel/libexec/quorvel/quorvel-launcher\"\n"),
              std::string::npos)
        << entry;
    EXPECT_NE(entry.find("Type=Application\n"), std::string::npos);
    expectValidEntry(items.entryPath());

    // Registering again replaces the entry in one step and leaves no temporary file behind.
    ASSERT_TRUE(items.setEnabled(launcherId, true).succeeded);
    // Counts whatever is in the folder, so a leftover under any name would make it 2.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& file : std::filesystem::directory_iterator(folder)) {
        ++files;
    }
    EXPECT_EQ(files, 1u);

    ASSERT_TRUE(items.setEnabled(launcherId, false).succeeded);
    EXPECT_FALSE(std::filesystem::exists(items.entryPath()));
    EXPECT_FALSE(items.isEnabled(launcherId));
    // Unregistering what is not registered is no failure.
    EXPECT_TRUE(items.setEnabled(launcherId, false).succeeded);
}

// An Exec value is escaped twice. Quoting puts a backslash before a double quote, backtick, dollar
// or backslash; the entry's string rules then double each backslash. So $ becomes \$ and then \\$,
// and a single backslash becomes two and then four. A percent sign starts a field code and is
// doubled instead.
TEST(XdgAutostartLoginItems, QuotesEveryPathTheDesktopCouldMisread) {
    struct Case {
        const char* path;
        const char* execLine;
    };
    const Case cases[] = {
        {"/home/u/My Apps/quorvel-launcher", R"(Exec="/home/u/My Apps/quorvel-launcher")"},
        {"/opt/a\"b/launcher", R"(Exec="/opt/a\\"b/launcher")"},
        {"/opt/$HOME/`id`/launcher", R"(Exec="/opt/\\$HOME/\\`id\\`/launcher")"},
        {"/opt/back\\slash/launcher", R"(Exec="/opt/back\\\\slash/launcher")"},
        {"/opt/100%u/launcher", R"(Exec="/opt/100%%u/launcher")"},
        {"/opt/a;b|c&d/launcher", R"(Exec="/opt/a;b|c&d/launcher")"},
        {"/opt/ünïcode/launcher", R"(Exec="/opt/ünïcode/launcher")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new folder for each case, so that a failed write cannot leave the previous case's
        // entry to be read.
        const ScratchFolder folder("autostart");
        XdgAutostartLoginItems items(launcherAt(c.path), folder.location());
        const LoginItemResult result = items.setEnabled(launcherId, true);
        ASSERT_TRUE(result.succeeded) << result.error;
        const std::string entry = readTextFile(items.entryPath());
        EXPECT_NE(entry.find(std::string{c.execLine} + "\n"), std::string::npos) << entry;
        expectValidEntry(items.entryPath());
    }
}

// The line break is the case with the worst outcome: written as it is, the text after it would
// become a second Exec line of the entry.
TEST(XdgAutostartLoginItems, RefusesWhatAnEntryCannotCarry) {
    const ScratchFolder scratch("autostart");
    const auto folder = scratch.location();
    const struct {
        const char* title;
        std::string path;
    } cases[] = {
        {"relative path", "libexec/quorvel-launcher"},
        {"line break", "/opt/quorvel\nExec=/bin/evil"},
        {"control character", std::string{"/opt/quorvel\x01/launcher"}},
        {"not UTF-8", std::string{"/opt/\xff\xfe/launcher"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        XdgAutostartLoginItems items(launcherAt(c.path), folder);
        const LoginItemResult result = items.setEnabled(launcherId, true);
        EXPECT_FALSE(result.succeeded);
        EXPECT_FALSE(result.error.empty());
        EXPECT_FALSE(std::filesystem::exists(items.entryPath()));
    }

    // The path is a good one here, so the id alone is the reason to refuse. An id with "../" in
    // front would otherwise lead the file name out of the folder.
    XdgAutostartLoginItems items(launcherAt("/opt/quorvel-launcher"), folder);
    EXPECT_FALSE(items.setEnabled("com.zentrik.Other", true).succeeded);
    EXPECT_FALSE(items.setEnabled("../com.zentrik.QuorvelAppLauncher", true).succeeded);
    EXPECT_FALSE(items.isEnabled("com.zentrik.Other"));
}

TEST(XdgAutostartLoginItems, ReportsAnAutostartFolderItCannotCreate) {
    const ScratchFolder folder("autostart");
    // A plain file in place of the parent folder makes creation fail even for root, whom
    // permissions would not stop.
    testing::writeTextFile(folder / "file", "not a folder");
    XdgAutostartLoginItems items(launcherAt("/opt/quorvel-launcher"),
                                 folder / "file" / "autostart");
    const LoginItemResult result = items.setEnabled(launcherId, true);
    EXPECT_FALSE(result.succeeded);
    EXPECT_FALSE(result.error.empty());
}

TEST(XdgAutostartLoginItems, DefaultFolderHonoursXdgConfigHome) {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    // The test run has to set the variable; stopping here keeps a null pointer out of the path
    // built below.
    ASSERT_NE(configHome, nullptr);
    EXPECT_EQ(XdgAutostartLoginItems::defaultAutostartFolder(),
              std::filesystem::path{configHome} / "autostart");
    // A test program is not the installed application: it has no launcher to register.
    EXPECT_EQ(XdgAutostartLoginItems::forInstalledLauncher(), nullptr);
}

}  // namespace
}  // namespace quorvel
