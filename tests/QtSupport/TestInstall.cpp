/*
 * Builds a private install prefix on disk and fills it piece by piece from the build tree. The
 * constructor makes the folders, the path getters join the prefix with the names in
 * SharedContents, and each install method writes to the path its getter gives, so a test and the
 * programs it starts look in the same places. A test calls only the install methods it needs; a
 * file it did not install is simply absent. File system failures throw, apart from a failed hard
 * link, which falls back to a copy.
 */
#include "QtSupport/TestInstall.h"

#include <string>
#include <system_error>

#include "Platform/Linux/PrefixUpdateInstaller.h"
#include "Shared/SharedContents.h"

namespace quorvel::testing {

using Contents = SharedContents;

TestInstall::TestInstall() {
    std::filesystem::create_directories(prefix_ / Contents::executableFolder);
    std::filesystem::create_directories(prefix_ / Contents::pluginsFolder);
    std::filesystem::create_directories(prefix_ / Contents::loginItemsFolder);
}

std::filesystem::path TestInstall::mainAppExecutable() const {
    return prefix_ / Contents::executableFolder / Contents::mainAppExecutableName;
}

std::filesystem::path TestInstall::launcherExecutable() const {
    return prefix_ / Contents::loginItemsFolder / Contents::launcherExecutableName;
}

std::filesystem::path TestInstall::bridgeLibrary() const {
    return prefix_ / Contents::pluginsFolder / Contents::bridgeLibraryName;
}

void TestInstall::installAppStandIn() const {
    std::filesystem::copy_file(buildDirectory() / "bin" / "quorvel_test_app_standin",
                               mainAppExecutable(),
                               std::filesystem::copy_options::overwrite_existing);
}

void TestInstall::installApplication(bool selfUpdating) const {
    // Hundreds of megabytes under the sanitizers: linked where the file system allows.
    const std::filesystem::path built = buildDirectory() / "test-app" / "bin" / "quorvel";
    std::error_code linkError;
    std::filesystem::create_hard_link(built, mainAppExecutable(), linkError);
    if (linkError) {
        std::filesystem::copy_file(built, mainAppExecutable(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    if (selfUpdating) {
        // The constructor makes no folder for the mark, so its parent is created here first. The
        // mark's text is the application's bundle identifier and a newline.
        const std::filesystem::path mark =
            prefix_ / std::string(PrefixUpdateInstaller::bundleIdentifierFile);
        std::filesystem::create_directories(mark.parent_path());
        writeTextFile(mark, std::string(Contents::mainAppBundleIdentifier) + "\n");
    }
}

void TestInstall::installLauncher() const {
    std::filesystem::copy_file(
        buildDirectory() / Contents::loginItemsFolder / Contents::launcherExecutableName,
        launcherExecutable(), std::filesystem::copy_options::overwrite_existing);
}

void TestInstall::installBridge() const {
    std::filesystem::copy_file(
        buildDirectory() / Contents::pluginsFolder / Contents::bridgeLibraryName, bridgeLibrary(),
        std::filesystem::copy_options::overwrite_existing);
}

}  // namespace quorvel::testing
