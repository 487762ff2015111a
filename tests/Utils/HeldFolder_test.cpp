#include "Utils/HeldFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "Support/DesktopTestFiles.h"
#include "Support/ScratchFolder.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

unsigned permissionsOf(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777U : 0xFFFFU;
}

HeldFolder holdIn(const fs::path& parent, std::string_view prefix) {
    Result<HeldFolder> made = HeldFolder::make(parent, prefix);
    EXPECT_TRUE(made) << made.error().text();
    return std::move(made).value();
}

// A folder as a process killed while it held it leaves it: with a file and a folder in it.
fs::path leftOver(const fs::path& folder) {
    fs::create_directories(folder / "inner");
    testing::writeTextFile(folder / "image.bin", "left");
    testing::writeTextFile(folder / "inner" / ".image.bin.Ab12Cd", "part");
    return folder;
}

// The lock goes with the object, not with a sweep of this process's: a sweep of its parent, by
// this process or another, leaves it and what it holds, however the object moves.
TEST(HeldFolderTest, AHeldFolderIsPrivateAndOutlivesEverySweepUntilItsObjectGoes) {
    const ScratchFolder root("held-folder");
    const fs::path parent = root / "quorvel-1000";
    std::optional<HeldFolder> held = holdIn(parent, "downloads-");
    ASSERT_FALSE(held->path().empty());
    const fs::path folder = held->path();
    EXPECT_EQ(folder.parent_path(), parent);
    EXPECT_TRUE(folder.filename().string().starts_with("downloads-")) << folder;
    EXPECT_EQ(permissionsOf(parent), 0700U);
    EXPECT_EQ(permissionsOf(folder), 0700U);
    testing::writeTextFile(folder / "image.bin", "image");

    EXPECT_EQ(HeldFolder::removeUnheld(parent, ""), 0);
    HeldFolder moved = std::move(*held);
    held.reset();
    EXPECT_EQ(HeldFolder::removeUnheld(parent, ""), 0);
    EXPECT_EQ(testing::readTextFile(folder / "image.bin"), "image");
    EXPECT_FALSE(moved.isGone());

    { const HeldFolder last = std::move(moved); }
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_TRUE(fs::is_empty(parent));
}

// A sweep removes the folders of its prefix that nobody holds, with all in them, and nothing
// else: no file or link beside them, nothing a link leads to, nothing of a parent that is a link,
// nothing once a stop is asked for.
TEST(HeldFolderTest, ASweepRemovesOnlyTheFoldersNobodyHolds) {
    const ScratchFolder root("held-folder-sweep");
    const fs::path parent = root / "parent";
    const fs::path elsewhere = root / "elsewhere";
    fs::create_directories(elsewhere);
    testing::writeTextFile(elsewhere / "keep.bin", "kept");
    const HeldFolder held = holdIn(parent, "left-");
    leftOver(parent / "left-Ab12Cd");
    fs::create_directory_symlink(elsewhere, parent / "left-Ab12Cd" / "link");
    leftOver(parent / "other-Ab12Cd");
    testing::writeTextFile(parent / "left-note", "a file");
    fs::create_directory_symlink(elsewhere, parent / "left-link");
    const std::vector<std::string> aside{"left-link", "left-note", held.path().filename().string()};

    EXPECT_EQ(HeldFolder::removeUnheld(parent, "left-"), 1);
    std::vector<std::string> expected = aside;
    expected.push_back("other-Ab12Cd");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ScratchFolder::sortedNames(parent.string()), expected);
    EXPECT_EQ(ScratchFolder::sortedNames(elsewhere.string()), std::vector<std::string>{"keep.bin"});

    // Through a link, nothing; nor once a stop is asked for, not even an empty folder, which
    // holds no entry to stop between.
    const fs::path linkedParent = root / "linked";
    fs::create_directory_symlink(parent, linkedParent);
    EXPECT_EQ(HeldFolder::removeUnheld(linkedParent, ""), 0);
    fs::create_directory(parent / "empty-Ab12Cd");
    expected.push_back("empty-Ab12Cd");
    std::sort(expected.begin(), expected.end());
    std::stop_source stop;
    stop.request_stop();
    EXPECT_EQ(HeldFolder::removeUnheld(parent, "", stop.get_token()), 0);
    EXPECT_EQ(ScratchFolder::sortedNames(parent.string()), expected);

    // Another user's folder (root alone can make one) is theirs, held or not.
    if (::geteuid() == 0) {
        const fs::path theirs = leftOver(parent / "theirs-Ab12Cd");
        ASSERT_EQ(::chown(theirs.c_str(), 65534, 65534), 0);
        expected.push_back("theirs-Ab12Cd");
        std::sort(expected.begin(), expected.end());
    }
    EXPECT_EQ(HeldFolder::removeUnheld(parent, ""), 2);
    std::erase(expected, "other-Ab12Cd");
    std::erase(expected, "empty-Ab12Cd");
    EXPECT_EQ(ScratchFolder::sortedNames(parent.string()), expected);
}

// What the start removes: the folders of downloads and firmware copies that nobody holds in the
// instances' folder. What earlier versions left, without a lock, may still be in use by one that
// runs in another session: their shared downloads folder and the firmware copies beside it stay,
// and so does everything else of the temporary folder.
TEST(HeldFolderTest, TheStartRemovesOnlyWhatEarlierRunsLeftUnheld) {
    const ScratchFolder temporary("held-folder-start");
    const fs::path instances = instanceFoldersIn(temporary.location());
    EXPECT_EQ(instances, temporary / ("quorvel-" + std::to_string(::geteuid())));
    const HeldFolder running = holdIn(instances, firmwareFolderPrefix);
    leftOver(instances / "downloads-Ab12Cd");
    leftOver(instances / "firmware-Ab12Cd");
    leftOver(instances / "downloads");
    leftOver(instances / "other-Ab12Cd");
    leftOver(temporary / "quorvel-firmware-Ab12Cd");
    leftOver(temporary / "someone-elses-Ab12Cd");

    EXPECT_EQ(removeLeftoversOfEarlierRuns(temporary.location()), 2);
    std::vector<std::string> kept{running.path().filename().string(), "downloads", "other-Ab12Cd"};
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(ScratchFolder::sortedNames(instances.string()), kept);
    EXPECT_EQ(testing::readTextFile(instances / "downloads" / "image.bin"), "left");
    EXPECT_EQ(ScratchFolder::sortedNames(temporary.path()),
              (std::vector<std::string>{instances.filename().string(), "quorvel-firmware-Ab12Cd",
                                        "someone-elses-Ab12Cd"}));
}

}  // namespace
}  // namespace quorvel
