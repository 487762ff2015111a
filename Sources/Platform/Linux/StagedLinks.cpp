/*
 * Decides whether symbolic links recorded by path stay inside their tree, using text and the
 * recorded links alone, without touching the disk. destination keeps the folder reached so far in
 * a Walk and the parts still to go in a queue; a recorded link met on the way puts its own parts
 * at the front of that queue. firstStray repeats this for each recorded link, so it gives its full
 * answer only once all links are added.
 */
#include "Platform/Linux/StagedLinks.h"

#include <deque>
#include <vector>

namespace quorvel {
namespace {

// Empty parts are dropped, so "a//b/" gives "a" and "b", and an empty path gives none.
std::deque<std::string> partsOf(std::string_view path) {
    std::deque<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string_view::npos ? path.size() : slash;
        if (end > start) {
            parts.emplace_back(path.substr(start, end - start));
        }
        start = end + 1;
    }
    return parts;
}

// A folder inside the tree as the walk stands in it: its path, and where each of its parts
// begins, so that ".." steps back without building the path again.
class Walk {
  public:
    explicit Walk(std::string_view folder) {
        for (const std::string& part : partsOf(folder)) {
            enter(part);
        }
    }
    void enter(std::string_view part) {
        // The length is noted before the slash is added, so leave removes both: for "a/b" the
        // starts are 0 and 1, and cutting to 1 gives "a".
        starts_.push_back(path_.size());
        path_ += path_.empty() ? "" : "/";
        path_ += part;
    }
    // False at the tree's top, which has nothing inside the tree above it.
    bool leave() {
        if (starts_.empty()) {
            return false;
        }
        path_.resize(starts_.back());
        starts_.pop_back();
        return true;
    }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
    std::vector<std::size_t> starts_;
};

}  // namespace

void StagedLinks::add(const std::filesystem::path& path, std::string target) {
    targets_.insert_or_assign(path.generic_string(), std::move(target));
}

bool StagedLinks::contains(const std::filesystem::path& path) const {
    return targets_.contains(path.generic_string());
}

StagedLinks::Destination StagedLinks::destination(const std::filesystem::path& path,
                                                  std::string_view target) const {
    // An absolute target counts as outside even if it would point back into the tree; an empty one
    // is refused with it.
    if (target.empty() || target.front() == '/') {
        return Destination::outside;
    }
    Walk walk(path.parent_path().generic_string());
    std::deque<std::string> ahead = partsOf(target);
    int hops = 0;
    // Every part taken counts, "." and ".." included, so long chains of expanding targets end even
    // when few links are involved.
    for (std::size_t parts = 0; !ahead.empty(); ++parts) {
        if (parts == maxParts) {
            return Destination::tooFar;
        }
        const std::string part = std::move(ahead.front());
        ahead.pop_front();
        if (part == ".") {
            continue;
        }
        if (part == "..") {
            if (!walk.leave()) {
                return Destination::outside;
            }
            continue;
        }
        // The link's name is entered first because the recorded paths include it. For "a/l" to
        // "../b", the walk goes from "a" to the top and then to "b", which is looked up.
        walk.enter(part);
        const auto link = targets_.find(walk.path());
        if (link == targets_.end()) {
            continue;
        }
        // A link on the way is followed from the folder it lies in.
        if (++hops > maxHops) {
            return Destination::tooFar;
        }
        // Stepping back cannot fail here, as the link's name was just entered. A link "a" to "a"
        // comes round to this point until the 41st hop gives tooFar.
        walk.leave();
        const std::string& next = link->second;
        if (next.empty() || next.front() == '/') {
            return Destination::outside;
        }
        std::deque<std::string> nextParts = partsOf(next);
        ahead.insert(ahead.begin(), nextParts.begin(), nextParts.end());
    }
    return Destination::inside;
}

std::optional<StagedLinks::Stray> StagedLinks::firstStray() const {
    for (const auto& [path, target] : targets_) {
        const Destination where = destination(path, target);
        if (where != Destination::inside) {
            return Stray{path, where};
        }
    }
    return std::nullopt;
}

}  // namespace quorvel
