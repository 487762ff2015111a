#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Utils/ByteUtils.h"

namespace quorvel {

// A folder of its own under the test's temporary directory for the image files of one test.
class FirmwareTestFolder {
  public:
    FirmwareTestFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path_ = std::filesystem::temp_directory_path() /
                (std::string("fw-") + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~FirmwareTestFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    FirmwareTestFolder(const FirmwareTestFolder&) = delete;
    FirmwareTestFolder& operator=(const FirmwareTestFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    std::string write(const std::string& name, const Bytes& bytes) const {
        const auto file = path_ / name;
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return file.string();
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
    std::filesystem::path path_;
};

}  // namespace quorvel
