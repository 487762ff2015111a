#pragma once

#include <filesystem>
#include <optional>

namespace quorvel::bench {

// Points HOME, the XDG folders and TMPDIR at a private folder for the run, so that the settings,
// logs, downloads and temporary files of the measured code never reach the user's folders. Call
// before any thread starts; the folder goes with the object.
class PrivateFolders {
  public:
    PrivateFolders();
    PrivateFolders(const PrivateFolders&) = delete;
    PrivateFolders& operator=(const PrivateFolders&) = delete;
    ~PrivateFolders();

    // Whether the folder could be made and the environment points at it.
    bool ready() const { return home_.has_value(); }

  private:
    std::optional<std::filesystem::path> home_;
};

}  // namespace quorvel::bench
