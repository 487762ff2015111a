#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Utils/Result.h"

namespace quorvel {

// A private copy of a firmware image: the bytes that were checked are the bytes that are sent,
// whatever happens to the original file meanwhile. The copy lives in a folder of its own (0700)
// under the temporary directory and is removed with the object.
class StagedFirmwareImage {
  public:
    // Copies the regular file at `source`; the error tells why not when it is missing, not a
    // regular file, empty, larger than `maxSize` bytes or cannot be copied.
    static Result<StagedFirmwareImage> stage(const std::string& source, std::int64_t maxSize);
    // As above; none, with the error's text in `error`.
    static std::optional<StagedFirmwareImage> stage(const std::string& source, std::int64_t maxSize,
                                                    std::string& error);

    StagedFirmwareImage(StagedFirmwareImage&& other) noexcept;
    StagedFirmwareImage& operator=(StagedFirmwareImage&& other) noexcept;
    StagedFirmwareImage(const StagedFirmwareImage&) = delete;
    StagedFirmwareImage& operator=(const StagedFirmwareImage&) = delete;
    ~StagedFirmwareImage();

    const std::string& path() const { return path_; }
    const std::string& folder() const { return folder_; }
    std::int64_t size() const { return size_; }

  private:
    StagedFirmwareImage(std::string folder, std::string path, std::int64_t size)
        : folder_(std::move(folder)), path_(std::move(path)), size_(size) {}
    void remove() noexcept;

    std::string folder_;
    std::string path_;
    std::int64_t size_ = 0;
};

}  // namespace quorvel
