/*
 * Keeps the newest bytes of a stream in a ring. Once the ring is full, append overwrites the
 * oldest bytes, and snapshot unrolls the ring from start_ into a linear copy.
 */
#include "TransportKit/BoundedByteWindow.h"

#include <algorithm>

namespace quorvel {

BoundedByteWindow::BoundedByteWindow(std::size_t capacity) : ring_(capacity, 0) {}

void BoundedByteWindow::append(ByteView bytes) {
    total_ += bytes.size();
    const std::size_t capacity = ring_.size();
    // Leaves before the modulo below would divide by zero; total_ has counted the bytes already.
    if (capacity == 0) {
        return;
    }
    if (bytes.size() >= capacity) {
        std::copy(bytes.end() - static_cast<std::ptrdiff_t>(capacity), bytes.end(), ring_.begin());
        start_ = 0;
        size_ = capacity;
        return;
    }
    // With capacity 8, start_ 0 and size_ 6, five bytes split into two at 6 and three at 0; grown
    // is 11, so start_ becomes 3.
    std::size_t end = (start_ + size_) % capacity;
    const std::size_t first = std::min(bytes.size(), capacity - end);
    std::copy_n(bytes.begin(), first, ring_.begin() + static_cast<std::ptrdiff_t>(end));
    std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(first), bytes.end(), ring_.begin());
    const std::size_t grown = size_ + bytes.size();
    if (grown > capacity) {
        start_ = (start_ + grown - capacity) % capacity;
        size_ = capacity;
    } else {
        size_ = grown;
    }
}

Bytes BoundedByteWindow::snapshot() const {
    Bytes bytes;
    bytes.reserve(size_);
    for (std::size_t i = 0; i < size_; ++i) {
        bytes.push_back(ring_[(start_ + i) % ring_.size()]);
    }
    return bytes;
}

}  // namespace quorvel
