#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "Platform/Linux/PrefixUpdateInstaller.h"
#include "Support/DesktopTestFiles.h"
#include "Support/ScratchFolder.h"
#include "Support/TestArchives.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::ArchiveEntry;

using testing::readTextFile;

// An install of the application in <scratch>/apps/quorvel, with the old executable.
class PrefixUpdateInstallerTest : public ::testing::Test {
  protected:
    PrefixUpdateInstallerTest()
        : apps(fs::path(scratch.path()) / "apps"), prefix(apps / "quorvel") {
        fs::create_directories(prefix / "bin");
        fs::create_directories(prefix / "share/quorvel");
        std::ofstream(prefix / "bin/quorvel") << "old";
        fs::permissions(prefix / "bin/quorvel", fs::perms::owner_all);
        std::ofstream(prefix / PrefixUpdateInstaller::bundleIdentifierFile)
            << "com.zentrik.QuorvelDesktopApp\n";
        fs::permissions(prefix, fs::perms(0755));
    }

    // Lets another user reach the install: the scratch folders are the test user's own, and the
    // build tree itself may sit in a private folder (a clone made with mktemp -d), so every
    // folder of ours above the scratch lets others pass through, without reading it.
    void letOthersReachThePrefix() const {
        for (fs::path folder = prefix; folder != fs::path(scratch.path()).parent_path();
             folder = folder.parent_path()) {
            fs::permissions(folder, fs::perms(0755));
        }
        for (fs::path folder = fs::path(scratch.path()).parent_path();;
             folder = folder.parent_path()) {
            struct stat info {};
            if (::stat(folder.c_str(), &info) != 0 || info.st_uid != ::geteuid()) {
                break;
            }
            fs::permissions(folder, fs::perms::others_exec, fs::perm_options::add);
            if (folder == folder.parent_path()) {
                break;
            }
        }
    }

    testing::ScratchFolder scratch;
    fs::path apps;
    fs::path prefix;
};

// Runs `step` as a user who is not root, for whom permissions count: in a forked child that takes
// the identity of "nobody" (and is given the install's folder) when the tests run as root. The
// step's result, or -1 when the child could not take that identity.
int asAnotherUserIfRoot(const fs::path& apps, const std::function<int()>& step) {
    if (::geteuid() != 0) {
        return step();
    }
    constexpr uid_t nobody = 65534;
    for (const auto& entry : fs::recursive_directory_iterator(apps)) {
        ::lchown(entry.path().c_str(), nobody, nobody);
    }
    ::lchown(apps.c_str(), nobody, nobody);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
            ::_exit(255);
        }
        ::_exit(step());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) != 255 ? WEXITSTATUS(status) : -1;
}

TEST_F(PrefixUpdateInstallerTest, AStagedTreeIsSwappedInWholeAndTheOldOneGoesAtTheNextStart) {
    PrefixUpdateInstaller installer(prefix);
    ASSERT_EQ(installer.installAccess(), InstallAccess::installable);
    std::vector<double> progress;
    std::string error;
    // The layout may come inside one folder.
    const auto staged = installer.stage(
        testing::tarArchive(testing::applicationTree("new", "quorvel-1.0.1/"),
                            testing::Compression::xz),
        [&](double fraction) { progress.push_back(fraction); }, error);
    ASSERT_TRUE(staged) << error;
    EXPECT_EQ(readTextFile(prefix / "bin/quorvel"), "old");
    EXPECT_EQ(progress.back(), 1.0);
    EXPECT_EQ(staged->tree.filename(), "quorvel-1.0.1");
    EXPECT_EQ(fs::status(staged->tree).permissions(), fs::perms(0755));

    ASSERT_TRUE(installer.install(*staged, error)) << error;
    EXPECT_EQ(readTextFile(prefix / "bin/quorvel"), "new");
    EXPECT_EQ(fs::read_symlink(prefix / "lib/quorvel/plugins/libquorvel-kit-bridge.so.1"),
              "libquorvel-kit-bridge.so");
    EXPECT_TRUE(fs::status(prefix / "libexec/quorvel/quorvel-launcher").permissions() ==
                fs::perms(0755));
    // The previous tree waits beside the install.
    EXPECT_EQ(readTextFile(staged->tree / "bin/quorvel"), "old");
    EXPECT_EQ(installer.applicationExecutable(), prefix / "bin/quorvel");

    PrefixUpdateInstaller(prefix).cleanUpPreviousInstall();
    EXPECT_EQ(testing::ScratchFolder::sortedNames(apps), std::vector<std::string>{"quorvel"});
}

TEST_F(PrefixUpdateInstallerTest, RollingBackPutsThePreviousTreeBack) {
    PrefixUpdateInstaller installer(prefix);
    std::string error;
    const auto staged =
        installer.stage(testing::tarArchive(testing::applicationTree("new")), {}, error);
    ASSERT_TRUE(staged) << error;
    ASSERT_TRUE(installer.install(*staged, error));
    ASSERT_TRUE(installer.rollBack(*staged, error)) << error;
    installer.discard(*staged);
    EXPECT_EQ(readTextFile(prefix / "bin/quorvel"), "old");
    EXPECT_EQ(testing::ScratchFolder::sortedNames(apps), std::vector<std::string>{"quorvel"});
}

TEST_F(PrefixUpdateInstallerTest, ArchivesThatCouldReachOutsideOrAreNotTheApplicationAreRefused) {
    using Kind = ArchiveEntry::Kind;
    const auto app = testing::applicationTree("new");
    const auto with = [&](std::vector<ArchiveEntry> extra) {
        std::vector<ArchiveEntry> entries = app;
        entries.insert(entries.end(), extra.begin(), extra.end());
        return testing::tarArchive(entries);
    };
    struct Case {
        std::string archive;
        std::string reason;
    };
    const std::vector<Case> cases{
        {with({testing::file("../escaped", "x")}), "unsafe path \"../escaped\""},
        {with({testing::file("bin/../../escaped", "x")}), "unsafe path"},
        {with({testing::file("/tmp/escaped", "x")}), "unsafe path \"/tmp/escaped\""},
        {with({testing::link("etc", "/etc")}), "points outside it"},
        {with({testing::link("up", "lib/../..")}), "points outside it"},
        // Each link stays inside on its own; through both the file would land outside.
        {with({testing::link("a/b/top", "../.."), testing::link("a/b/top/c", "../escaped")}),
         "through a link"},
        // Each target stays inside when read on its own; followed through the links before it,
        // the last climbs out of the tree.
        {with({testing::link("deep/deeper", ".."), testing::link("l3", "deep/deeper"),
               testing::link("l4", "l3/..")}),
         "link \"l4\" points outside it"},
        // The link that makes the first one climb out comes after it.
        {with({testing::link("deep/deeper", ".."), testing::link("up", "x/.."),
               testing::link("x", "deep/deeper")}),
         "link \"up\" points outside it"},
        {with({testing::link("loop1", "loop2"), testing::link("loop2", "loop1")}),
         "through too many links"},
        {with({{"bin/other", "bin/quorvel", Kind::hardLink, 0644}}), "neither a file"},
        {with({{"pipe", "", Kind::fifo, 0644}}), "neither a file"},
        {testing::tarArchive({testing::file("README", "no application")}), "holds no application"},
        {testing::tarArchive({testing::file("bin/quorvel", "x", 0755)}),
         "not a self-updating install"},
        {testing::tarArchive({testing::file("bin/quorvel", "x", 0755),
                              testing::file("share/quorvel/bundle-identifier", "com.other.App")}),
         "another application"},
        {"not an archive at all", "damaged or not a tar archive"},
        {testing::tarArchive(app).substr(0, 200), "damaged"},
    };
    PrefixUpdateInstaller installer(prefix);
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(installer.stage(c.archive, {}, error)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.reason << ": " << error;
        EXPECT_EQ(testing::ScratchFolder::sortedNames(apps), std::vector<std::string>{"quorvel"})
            << c.reason;
        EXPECT_FALSE(fs::exists(fs::path(scratch.path()) / "escaped"));
    }
    EXPECT_EQ(readTextFile(prefix / "bin/quorvel"), "old");
}

// What an archive unpacks to is judged from its headers before anything is written: beyond the
// limits or the free space it is refused whole, however small the archive itself.
TEST_F(PrefixUpdateInstallerTest, ArchivesAreUnpackedWithinTheirLimits) {
    const auto appWith = [](std::vector<ArchiveEntry> extra) {
        auto entries = testing::applicationTree("new");
        entries.insert(entries.end(), extra.begin(), extra.end());
        return entries;
    };
    // The default limits, with `bytes` free and `keep` to stay free.
    const auto withFree = [](std::optional<std::uint64_t> bytes,
                             std::uint64_t keep = PrefixUpdateLimits{}.keepFreeBytes) {
        PrefixUpdateLimits limits;
        limits.keepFreeBytes = keep;
        limits.freeSpace = [bytes](const fs::path&) { return bytes; };
        return limits;
    };
    PrefixUpdateLimits small;
    small.maxUnpackedBytes = 1000;
    small.maxEntries = 10;
    std::vector<ArchiveEntry> many = appWith({});
    for (int i = 0; i < 10; ++i) {
        many.push_back(testing::file("share/quorvel/f" + std::to_string(i), "x"));
    }
    struct Case {
        PrefixUpdateLimits limits;
        std::vector<ArchiveEntry> entries;
        std::string reason;
    };
    const std::vector<Case> cases{
        {small, appWith({testing::file("share/quorvel/big.bin", std::string(2000, 'b'))}),
         "more than the allowed size"},
        // No file is too big on its own; the last one takes the whole over the limit.
        {small,
         appWith({testing::file("share/quorvel/a", std::string(400, 'a')),
                  testing::file("share/quorvel/b", std::string(400, 'b')),
                  testing::file("share/quorvel/c", std::string(400, 'c'))}),
         "more than the allowed size"},
        {small, many, "too many entries"},
        // Five bytes of data for ten gigabytes on disk.
        {{},
         appWith({testing::sparseFile("share/quorvel/holes", "hello", std::int64_t{10} << 30)}),
         "sparse file \"share/quorvel/holes\""},
        {withFree(20'000, 0),
         appWith({testing::file("share/quorvel/data", std::string(10'000, 'd'))}),
         "the update needs 1 MB of free space beside the install, where 0 MB are free"},
        {withFree(std::uint64_t{63} << 20), appWith({}), "of free space"},
        {withFree(std::nullopt), appWith({}), "cannot be measured"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        PrefixUpdateInstaller installer(prefix, c.limits);
        int progressReports = 0;
        std::string error;
        EXPECT_FALSE(installer.stage(
            testing::tarArchive(c.entries), [&](double) { ++progressReports; }, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(progressReports, 0);
        EXPECT_EQ(testing::ScratchFolder::sortedNames(apps), std::vector<std::string>{"quorvel"});
    }

    // Room for the files, their blocks and what stays free is enough.
    const auto app = testing::applicationTree("new");
    PrefixUpdateInstaller roomy(prefix, withFree(app.size() * 4096 + 1000 + 100, 1000));
    std::string error;
    const auto staged = roomy.stage(testing::tarArchive(app), {}, error);
    EXPECT_TRUE(staged) << error;
}

// Whether the install may replace itself, judged as a user who may not write its folder: a forked
// child takes the identity of "nobody" when the tests run as root (root may write anywhere).
InstallAccess accessAsAnotherUser(const fs::path& prefix) {
    if (::geteuid() != 0) {
        return PrefixUpdateInstaller(prefix).installAccess();
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) {
            ::_exit(100);
        }
        ::_exit(static_cast<int>(PrefixUpdateInstaller(prefix).installAccess()));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return static_cast<InstallAccess>(WEXITSTATUS(status));
}

TEST_F(PrefixUpdateInstallerTest, OnlyAWritableInstallOfItsOwnUpdatesItself) {
    letOthersReachThePrefix();
    fs::permissions(apps, fs::perms(0555));
    EXPECT_EQ(accessAsAnotherUser(prefix), InstallAccess::notWritable);
    fs::permissions(apps, fs::perms(0755));

    EXPECT_EQ(PrefixUpdateInstaller("/usr").installAccess(), InstallAccess::notSelfUpdating);
    EXPECT_EQ(PrefixUpdateInstaller("relative/quorvel").installAccess(),
              InstallAccess::notSelfUpdating);
    fs::remove(prefix / PrefixUpdateInstaller::bundleIdentifierFile);
    EXPECT_EQ(PrefixUpdateInstaller(prefix).installAccess(), InstallAccess::notSelfUpdating);
    std::string error;
    EXPECT_FALSE(PrefixUpdateInstaller(prefix).stage(
        testing::tarArchive(testing::applicationTree("new")), {}, error));
    EXPECT_EQ(testing::ScratchFolder::sortedNames(apps), std::vector<std::string>{"quorvel"});
}

// What an archive closes to everyone, its owner included, is staged open to the owner, so that
// the tree can be replaced and removed by the next update; nothing else gains a permission.
TEST_F(PrefixUpdateInstallerTest, WhatTheArchiveClosesToItsOwnerIsStagedOpenToTheOwner) {
    using Kind = ArchiveEntry::Kind;
    auto entries = testing::applicationTree("new");
    entries.push_back({"share/quorvel/locked", "", Kind::folder, 0});
    entries.push_back({"share/quorvel/locked/data", "kept", Kind::file, 0});
    entries.push_back({"share/quorvel/readable", "", Kind::folder, 0555});
    entries.push_back({"share/quorvel/setuid", "x", Kind::file, 04777});
    PrefixUpdateInstaller installer(prefix);
    std::string error;
    const auto staged = installer.stage(testing::tarArchive(entries), {}, error);
    ASSERT_TRUE(staged) << error;
    const auto modeOf = [&](const char* path) {
        return fs::symlink_status(staged->tree / path).permissions();
    };
    EXPECT_EQ(modeOf("share/quorvel/locked"), fs::perms(0700));
    EXPECT_EQ(modeOf("share/quorvel/locked/data"), fs::perms(0600));
    EXPECT_EQ(modeOf("share/quorvel/readable"), fs::perms(0755));
    EXPECT_EQ(modeOf("share/quorvel/setuid"), fs::perms(0755));
    EXPECT_EQ(modeOf("bin/quorvel"), fs::perms(0755));
    EXPECT_EQ(modeOf("lib/quorvel/plugins/libquorvel-kit-bridge.so"), fs::perms(0644));
    EXPECT_EQ(readTextFile(staged->tree / "share/quorvel/locked/data"), "kept");
    installer.discard(*staged);
    EXPECT_EQ(testing::ScratchFolder::sortedNames(apps), std::vector<std::string>{"quorvel"});
}

// An install that an older version staged with a folder closed to its owner is replaced by the
// next update, and its tree removed at the next start, by a user who is not root.
TEST_F(PrefixUpdateInstallerTest, AnInstallHoldingAFolderClosedToItsOwnerIsReplacedAndRemoved) {
    fs::create_directories(prefix / "share/quorvel/locked/deeper");
    std::ofstream(prefix / "share/quorvel/locked/deeper/data") << "old";
    fs::permissions(prefix / "share/quorvel/locked/deeper", fs::perms::none);
    fs::permissions(prefix / "share/quorvel/locked", fs::perms(0500));
    letOthersReachThePrefix();
    const std::string archive = testing::tarArchive(testing::applicationTree("new"));

    const int result = asAnotherUserIfRoot(apps, [&] {
        PrefixUpdateInstaller installer(prefix);
        std::string error;
        const auto staged = installer.stage(archive, {}, error);
        if (!staged || !installer.install(*staged, error)) {
            return 1;
        }
        PrefixUpdateInstaller(prefix).cleanUpPreviousInstall();
        return 0;
    });
    ASSERT_EQ(result, 0);
    EXPECT_EQ(readTextFile(prefix / "bin/quorvel"), "new");
    EXPECT_EQ(testing::ScratchFolder::sortedNames(apps), std::vector<std::string>{"quorvel"});
}

}  // namespace
}  // namespace quorvel
