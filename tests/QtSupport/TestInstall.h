#pragma once

#include <filesystem>
#include <string>

#include "Support/DesktopTestFiles.h"
#include "Support/ScratchFolder.h"

namespace quorvel::testing {

// A private install prefix for one test, alone in a scratch folder: bin/, lib/quorvel/plugins/
// and libexec/quorvel/ with copies of the files a test puts there (copies or hard links, since
// programs find their prefix from their own resolved path).
class TestInstall {
  public:
    TestInstall();

    const std::filesystem::path& prefix() const { return prefix_; }
    std::filesystem::path mainAppExecutable() const;
    std::filesystem::path launcherExecutable() const;
    std::filesystem::path bridgeLibrary() const;

    // The application stand-in of the tests as bin/quorvel.
    void installAppStandIn() const;
    // The application the tests start (the product's, with the tests' hooks) as bin/quorvel,
    // without plug-ins. A self-updating install carries the mark of the maker's archives, which
    // lets the application replace it with an update.
    void installApplication(bool selfUpdating = false) const;
    // The launcher and the plug-in of this build.
    void installLauncher() const;
    void installBridge() const;

  private:
    ScratchFolder folder_{"install"};
    // A folder of its own in the scratch folder: an update puts what it replaces beside it.
    std::filesystem::path prefix_ = folder_.location() / "quorvel";
};

}  // namespace quorvel::testing
