#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "Utils/HeldFolder.h"
#include "Utils/Result.h"

namespace quorvel {

// A private copy of a firmware image: the bytes that were checked are the bytes that are sent,
// whatever happens to the original file meanwhile. The copy lives in a folder of its own that this
// process holds (firmware-XXXXXX in the instances' folder of the temporary directory), so that
// another instance's start leaves it alone; it is removed with the object, and what a killed
// process left goes with a later start.
class StagedFirmwareImage {
  public:
    // Copies the regular file at `source`; the error tells why not when it is missing, not a
    // regular file, empty, larger than `maxSize` bytes or cannot be copied.
    static Result<StagedFirmwareImage> stage(const std::string& source, std::int64_t maxSize);
    // As above; none, with the error's text in `error`.
    static std::optional<StagedFirmwareImage> stage(const std::string& source, std::int64_t maxSize,
                                                    std::string& error);

    const std::string& path() const { return path_; }
    const std::filesystem::path& folder() const { return folder_.path(); }
    std::int64_t size() const { return size_; }

  private:
    explicit StagedFirmwareImage(HeldFolder folder)
        : folder_(std::move(folder)), path_((folder_.path() / "image.bin").string()) {}

    HeldFolder folder_;
    std::string path_;
    std::int64_t size_ = 0;
};

}  // namespace quorvel
