#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "Ports/DistributedNotificationCenter.h"
#include "Ports/Workspace.h"

namespace quorvel::launcher {

// The login item's one job: start the application unless it runs, then wait until the
// application announces itself and quit.
class AppLauncher {
  public:
    AppLauncher(Workspace& workspace, DistributedNotificationCenter& notifications,
                std::filesystem::path mainAppExecutable, std::function<void()> quit);

    void launchMainAppUnlessRunning();

  private:
    void onTerminateNotification(const DistributedNotification& notification);
    bool launchApp(const std::filesystem::path& path);

    Workspace& workspace_;
    DistributedNotificationCenter& notifications_;
    std::filesystem::path mainAppExecutable_;
    std::function<void()> quit_;
    std::unique_ptr<DistributedObservation> terminateObservation_;
};

}  // namespace quorvel::launcher
