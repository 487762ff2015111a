/*
 * Cuts arriving bytes at newlines, carrying an unfinished line, or the dropping of an overlong
 * one, from one append call to the next.
 */
#include "AppHooks/BoundedLineReader.h"

#include <utility>

namespace quorvel::testing {

std::vector<BoundedLineReader::Line> BoundedLineReader::append(std::string_view bytes) {
    std::vector<Line> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        const std::string_view piece = bytes.substr(0, end);
        if (!droppingRest_) {
            // Checked before appending, so the held text can't pass the limit, however large the
            // piece.
            if (unfinished_.size() + piece.size() > maxLineBytes_) {
                unfinished_.clear();
                droppingRest_ = true;
                lines.push_back({.text = {}, .tooLong = true});
            } else {
                unfinished_.append(piece);
            }
        }
        if (end == std::string_view::npos) {
            break;
        }
        if (!droppingRest_) {
            lines.push_back({.text = std::exchange(unfinished_, {}), .tooLong = false});
        }
        // The newline ends the dropping too; otherwise later lines would be lost.
        droppingRest_ = false;
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace quorvel::testing
