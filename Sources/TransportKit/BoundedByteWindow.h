#pragma once

#include <cstdint>
#include <vector>

#include "Utils/ByteUtils.h"

namespace quorvel {

// The last `capacity` bytes appended, oldest first. Appending never allocates once constructed, so
// a receive cache fed at the devices' polling rate keeps a constant size.
class BoundedByteWindow {
  public:
    explicit BoundedByteWindow(std::size_t capacity);

    void append(ByteView bytes);
    Bytes snapshot() const;
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return ring_.size(); }
    // Every byte ever appended, including those that fell out of the window.
    std::uint64_t totalAppended() const { return total_; }

  private:
    std::vector<std::uint8_t> ring_;
    std::size_t start_ = 0;  // oldest byte
    std::size_t size_ = 0;
    std::uint64_t total_ = 0;
};

}  // namespace quorvel
