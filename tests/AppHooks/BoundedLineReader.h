#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::testing {

// Cuts what a stream delivers, piece by piece, into lines of at most `maxLineBytes` bytes (the
// newline not counted). A longer line is given once, marked too long, as soon as it passes the
// limit; the rest of it is dropped up to its newline. Each byte delivered is looked at once, and
// no more than one line's limit is ever held.
class BoundedLineReader {
  public:
    struct Line {
        std::string text;
        bool tooLong = false;
    };

    explicit BoundedLineReader(std::size_t maxLineBytes) : maxLineBytes_(maxLineBytes) {}

    // The lines that `bytes` complete, in order.
    std::vector<Line> append(std::string_view bytes);
    // The bytes of the line begun and not ended yet that are held.
    std::size_t heldBytes() const { return unfinished_.size(); }

  private:
    std::size_t maxLineBytes_;
    std::string unfinished_;
    bool droppingRest_ = false;
};

}  // namespace quorvel::testing
