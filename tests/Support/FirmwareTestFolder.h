#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Support/ScratchFolder.h"
#include "Utils/ByteUtils.h"

namespace quorvel {

// A scratch folder for the image files of one test, of its own even where the same test runs in
// several processes at once.
class FirmwareTestFolder {
  public:
    const std::filesystem::path& path() const { return path_; }

    std::string write(const std::string& name, const Bytes& bytes) const {
        return scratch_.write(
            name, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

    // Bytes that differ from block to block, so that a misplaced block shows.
    static Bytes pattern(std::size_t size, std::uint8_t seed = 7) {
        Bytes bytes(size);
        for (std::size_t i = 0; i < size; ++i) {
            bytes[i] = static_cast<std::uint8_t>((i * 31 + i / 4096 + seed) & 0xFFU);
        }
        return bytes;
    }

  private:
    testing::ScratchFolder scratch_;
    std::filesystem::path path_{scratch_.path()};
};

}  // namespace quorvel
