/*
 * Runs the file helpers against real files in a scratch folder that each test makes for itself.
 * Two ways of reporting failure are covered: plain results such as -1, false or no value, partly
 * with an error code beside them, and results that carry an error with a code, a system cause and
 * a text. The tests also fix the permissions of new files and folders, the limits on size and
 * depth, and what a removal must leave alone.
 */
#include "Utils/FileUtils.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "Support/ScratchFolder.h"
#include "Utils/StringUtils.h"

namespace quorvel {
namespace {

using testing::ScratchFolder;

TEST(FileUtilsTest, FileSizeOfMissingEmptyAndFilledFiles) {
    const ScratchFolder folder;
    EXPECT_EQ(FileUtils::fileSize(folder.file("missing.bin")), -1);
    // -1 keeps a file that cannot be measured apart from an empty one, whose size is 0.
    EXPECT_EQ(FileUtils::fileSize(""), -1);
    EXPECT_EQ(FileUtils::fileSize(folder.write("empty.bin", "")), 0);
    EXPECT_EQ(FileUtils::fileSize(folder.write("five.bin", "12345")), 5);
}

TEST(FileUtilsTest, Md5OfFileStreamsAcrossChunks) {
    const ScratchFolder folder;
    std::error_code error;
    EXPECT_EQ(FileUtils::md5OfFile(folder.write("abc.txt", "abc"), error),
              "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_FALSE(error);
    EXPECT_EQ(FileUtils::md5OfFile(folder.write("empty.txt", "")),
              "d41d8cd98f00b204e9800998ecf8427e");

    // Larger than one read chunk and not a multiple of it.
    std::string large;
    // No power of two is a multiple of 26, so neighbouring blocks of such a size differ, and
    // hashing them in the wrong order would change the digest.
    for (int i = 0; i < 200'003; ++i) {
        large.push_back(static_cast<char>('a' + i % 26));
    }
    EXPECT_EQ(FileUtils::md5OfFile(folder.write("large.bin", large)), StringUtils::md5(large));
}

TEST(FileUtilsTest, Md5OfFileReportsWhatCannotBeRead) {
    const ScratchFolder folder;
    std::error_code error;
    EXPECT_EQ(FileUtils::md5OfFile(folder.file("missing.bin"), error), std::nullopt);
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);
    // Linux lets a folder be opened for reading and fails only the read itself, so a successful
    // open proves nothing here.
    EXPECT_EQ(FileUtils::md5OfFile(folder.path(), error), std::nullopt);
    EXPECT_EQ(error, std::errc::is_a_directory);
}

TEST(FileUtilsTest, PathTexts) {
    // Trailing slashes do not count, so "/a//b//" ends in "b"; the root alone is its own last
    // component.
    const std::vector<std::pair<std::string, std::string>> components{
        {"/tmp/a.bin", "a.bin"}, {"/tmp/", "tmp"}, {"/", "/"}, {"", ""},
        {"name", "name"},        {"/a//b//", "b"}};
    for (const auto& [path, expected] : components) {
        EXPECT_EQ(FileUtils::lastPathComponent(path), expected) << path;
    }
    // Exactly one slash ends up where the parts meet, whether both bring one or neither does.
    EXPECT_EQ(FileUtils::join("/a/", "/b"), "/a/b");
    EXPECT_EQ(FileUtils::join("/a", "b"), "/a/b");
}

TEST(FileUtilsTest, CreateWriteMoveAndRemove) {
    const ScratchFolder folder;
    const std::string nested = folder.file("one/two/three");
    // None of the three levels exists yet, so the parents have to be made too.
    ASSERT_TRUE(FileUtils::createDirectory(nested, 0700));
    EXPECT_TRUE(FileUtils::isDirectory(nested));
    struct stat info {};
    ASSERT_EQ(::stat(nested.c_str(), &info), 0);
    // st_mode also holds the file type; the mask leaves the permission bits.
    EXPECT_EQ(info.st_mode & 0777, 0700U);
    // A file in the way is not a folder.
    EXPECT_FALSE(FileUtils::createDirectory(folder.write("plain", "x")));

    const std::string target = nested + "/data.json";
    std::error_code error;
    ASSERT_TRUE(FileUtils::writeFileAtomically(target, "first", error)) << error.message();
    // The second write goes to an existing file and must replace its content whole, not append to
    // it.
    ASSERT_TRUE(FileUtils::writeFileAtomically(target, "second", error)) << error.message();
    EXPECT_EQ(FileUtils::readText(target), "second");
    EXPECT_FALSE(FileUtils::writeFileAtomically(folder.file("no/such/folder/x"), "x", error));
    EXPECT_TRUE(error);

    EXPECT_TRUE(FileUtils::moveItem(target, nested + "/moved.json"));
    EXPECT_TRUE(FileUtils::fileNotExists(target));
    // The folder still holds two levels and the moved file, so the removal has to be recursive.
    EXPECT_TRUE(FileUtils::removeItem(folder.file("one")));
    EXPECT_FALSE(FileUtils::fileExists(nested));
    EXPECT_FALSE(FileUtils::removeItem(folder.file("one")));
    // A missing file gives no value, which an empty text could not be told from.
    EXPECT_EQ(FileUtils::readText(folder.file("one")), std::nullopt);
}

TEST(FileUtilsTest, AtomicWritesArePrivateUnlessAModeIsGiven) {
    const ScratchFolder folder;
    const std::string privateFile = folder.file("private.json");
    const std::string sharedFile = folder.file("shared.desktop");
    ASSERT_TRUE(FileUtils::writeAtomically(privateFile, "a").ok());
    ASSERT_TRUE(FileUtils::writeAtomically(sharedFile, "b", 0644).ok());
    struct stat info {};
    ASSERT_EQ(::stat(privateFile.c_str(), &info), 0);
    // Under the common umask of 022 an ordinary new file would get 0644, so 0600 has to be asked
    // for by the function itself.
    EXPECT_EQ(info.st_mode & 0777, 0600U);
    ASSERT_EQ(::stat(sharedFile.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644U);
    EXPECT_EQ(FileUtils::readText(sharedFile), "b");

    const std::string nowhere = folder.file("no/such/folder/x");
    const Result<void> failed = FileUtils::writeAtomically(nowhere, "x");
    // This must stop the test on success, because the lines below read an error that would not be
    // there.
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().code, ErrorCode::notFound);
    EXPECT_NE(failed.error().text().find(nowhere), std::string::npos) << failed.error().text();
}

TEST(FileUtilsTest, ReadingARegularFileSaysWhyItCouldNot) {
    const ScratchFolder folder;
    struct Case {
        std::string path;
        ErrorCode code;
        // The cause is kept beside the coarser code, so a caller can still tell a folder from
        // other invalid input.
        std::errc system;
    };
    const Case cases[] = {
        {folder.file("missing.json"), ErrorCode::notFound, std::errc::no_such_file_or_directory},
        {folder.path(), ErrorCode::invalidInput, std::errc::is_a_directory},
        {folder.write("large.json", std::string(65, 'x')), ErrorCode::tooLarge,
         std::errc::file_too_large},
    };
    for (const Case& check : cases) {
        // The limit of 64 is the largest size still read; the file of 65 bytes is the smallest one
        // refused.
        const Result<std::string> read = FileUtils::readRegularFile(check.path, 64);
        ASSERT_FALSE(read.ok()) << check.path;
        EXPECT_EQ(read.error().code, check.code) << check.path;
        EXPECT_EQ(read.error().system, check.system) << check.path;
    }
    const Result<std::string> read = FileUtils::readRegularFile(folder.write("ok.json", "{}"), 64);
    // The text after << is evaluated only if the assertion fails, so no error is asked of a
    // successful read.
    ASSERT_TRUE(read.ok()) << read.error().text();
    EXPECT_EQ(*read, "{}");
}

TEST(FileUtilsTest, CreatingFilesKeepsOrReplacesWhatIsThere) {
    const ScratchFolder folder;
    const std::string path = folder.write("notes.txt", "kept");
    // Without overwriting, an existing file counts as success and keeps its content; with it, the
    // file is emptied.
    EXPECT_TRUE(FileUtils::createFile(path, false));
    EXPECT_EQ(ScratchFolder::read(path), "kept");
    EXPECT_TRUE(FileUtils::createFile(path, true));
    EXPECT_EQ(FileUtils::fileSize(path), 0);
    EXPECT_TRUE(FileUtils::createFile(folder.file("new.txt"), false));
    EXPECT_EQ(FileUtils::fileSize(folder.file("new.txt")), 0);
    // Parent folders are not made along the way, unlike with createDirectory.
    EXPECT_FALSE(FileUtils::createFile(folder.file("missing/new.txt"), true));
    EXPECT_TRUE(FileUtils::writeFile(path, "Grüße"));
    EXPECT_EQ(FileUtils::readText(path), "Grüße");
}

TEST(FileUtilsTest, OnlyFilesAboveTheLimitAreRemoved) {
    const ScratchFolder folder;
    const std::string small = folder.write("small.log", std::string(100, 'x'));
    const std::string large = folder.write("large.log", std::string(101, 'x'));
    // A file exactly at the limit stays: 100 bytes are not more than 100.
    EXPECT_FALSE(FileUtils::removeFileIfLarger(small, 100));
    EXPECT_TRUE(FileUtils::removeFileIfLarger(large, 100));
    EXPECT_TRUE(FileUtils::fileExists(small));
    EXPECT_FALSE(FileUtils::fileExists(large));
    // Ten MiB by default; folders are never removed this way.
    EXPECT_FALSE(FileUtils::removeFileIfLarger(small));
    EXPECT_FALSE(FileUtils::removeFileIfLarger(folder.path(), 0));
}

TEST(FileUtilsTest, FolderTreesAreRemovedUpToTheirDepthLimitWithoutFollowingLinks) {
    const ScratchFolder folder;
    const std::string outside = folder.write("outside.txt", "stays");
    std::string deep = FileUtils::join(folder.path(), "tree");
    for (int level = 0; level < 3; ++level) {
        deep = FileUtils::join(deep, "level" + std::to_string(level));
    }
    ASSERT_TRUE(FileUtils::createDirectory(deep));
    // The link leads back to the folder that holds the tree, so following it would run in circles
    // and reach outside.txt.
    ASSERT_EQ(::symlink(folder.path().c_str(), FileUtils::join(deep, "link").c_str()), 0);
    folder.write("tree/level0/file.txt", "x");

    const std::string tree = FileUtils::join(folder.path(), "tree");
    // The deepest folder, level2, lies three levels below the tree: a limit of 2 refuses the
    // removal and leaves that folder in place, while 3 is just enough.
    EXPECT_FALSE(FileUtils::removeDirectoryTree(tree, 2));
    EXPECT_TRUE(FileUtils::isDirectory(deep));
    EXPECT_TRUE(FileUtils::removeDirectoryTree(tree, 3));
    EXPECT_FALSE(FileUtils::fileExists(tree));
    EXPECT_EQ(ScratchFolder::read(outside), "stays");
    // A plain file is not a tree and is refused.
    EXPECT_FALSE(FileUtils::removeDirectoryTree(outside));

    const auto documents = FileUtils::documentsDirectory();
    ASSERT_TRUE(documents);
    EXPECT_EQ(FileUtils::applicationDataDirectory(),
              FileUtils::join(*documents, "ApplicationData"));
}

}  // namespace
}  // namespace quorvel
