#pragma once

#include <filesystem>
#include <string>

#include "Support/DesktopTestFiles.h"
#include "Support/ScratchFolder.h"

namespace quorvel::testing {

// A private install prefix for one test: bin/, lib/quorvel/plugins/ and libexec/quorvel/ with
// copies of the files a test puts there (copies, since programs find their prefix from their
// own resolved path).
class TestInstall {
  public:
    TestInstall();

    const std::filesystem::path& prefix() const { return prefix_; }
    std::filesystem::path mainAppExecutable() const;
    std::filesystem::path launcherExecutable() const;
    std::filesystem::path bridgeLibrary() const;

    // The application stand-in of the tests as bin/quorvel.
    void installAppStandIn() const;
    // The launcher and the plug-in of this build.
    void installLauncher() const;
    void installBridge() const;

  private:
    ScratchFolder folder_{"install"};
    std::filesystem::path prefix_ = folder_.location();
};

}  // namespace quorvel::testing
