/*
 * Checks the private copy of a firmware image that an update sends: staging reads a source file up
 * to a size limit and gives either an object that owns a folder with the copy, or nothing and an
 * error text. The first test follows one copy from staging through a move to its removal, the
 * second tries sources that must be refused.
 */
#include "Firmware/StagedFirmwareImage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "Support/FirmwareTestFolder.h"

namespace quorvel {
namespace {

namespace fs = std::filesystem;

Bytes readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The copy lies in a folder this process holds among the instances' folders, so that another
// instance's start leaves it alone while the update sends it.
TEST(StagedFirmwareImageTest, KeepsAPrivateCopyForItsLifetime) {
    FirmwareTestFolder folder;
    const Bytes image = FirmwareTestFolder::pattern(70000);
    const auto source = folder.write("image.bin", image);
    std::string error;
    // Declared outside the block so that the path can still be looked up once the copy's owner is
    // gone.
    fs::path stagedFolder;
    {
        auto staged = StagedFirmwareImage::stage(source, 1 << 20, error);
        ASSERT_TRUE(staged) << error;
        stagedFolder = staged->folder();
        EXPECT_EQ(staged->size(), 70000);
        EXPECT_EQ(readAll(staged->path()), image);
        EXPECT_EQ(stagedFolder.parent_path(), instanceFoldersIn(fs::temp_directory_path()));
        struct stat info {};
        ASSERT_EQ(stat(stagedFolder.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777U, 0700U);
        ASSERT_EQ(stat(staged->path().c_str(), &info), 0);
        // Only the bits of group and others must be clear; the owner's are left open.
        EXPECT_EQ(info.st_mode & 0077U, 0U);
        EXPECT_EQ(
            HeldFolder::removeUnheld(stagedFolder.parent_path(), stagedFolder.filename().string()),
            0);

        // Changing the original changes nothing of the copy; moving keeps it.
        folder.write("image.bin", Bytes{1, 2, 3});
        const StagedFirmwareImage moved = std::move(*staged);
        EXPECT_EQ(readAll(moved.path()), image);
        EXPECT_TRUE(fs::exists(stagedFolder));
    }
    EXPECT_FALSE(fs::exists(stagedFolder));
}

TEST(StagedFirmwareImageTest, RefusesWhatIsNoUsableImage) {
    FirmwareTestFolder folder;
    const auto big = folder.write("big.bin", Bytes(1025, 1));
    const auto empty = folder.write("empty.bin", Bytes{});
    // Opening a FIFO without a writer for reading normally blocks, so a stage that simply opened
    // it would hang here.
    const auto fifo = (folder.path() / "fifo.bin").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path :
         {big, empty, fifo, folder.path().string(), (folder.path() / "missing.bin").string()}) {
        std::string error;
        EXPECT_FALSE(StagedFirmwareImage::stage(path, 1024, error)) << path;
        EXPECT_FALSE(error.empty()) << path;
    }
    std::string error;
    // The limit is inclusive: the 1025 bytes refused at 1024 pass at 1025.
    EXPECT_TRUE(StagedFirmwareImage::stage(big, 1025, error));
}

}  // namespace
}  // namespace quorvel
