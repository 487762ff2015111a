#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The symbolic links unpacked into a tree, and where each leads. A link is followed as the kernel
// follows it, through the other links on its way: a target that stays inside the tree when read
// on its own can lead out of it through a link that climbs (l4 -> l3/.. with l3 -> a link to the
// tree's top).
class StagedLinks {
  public:
    enum class Destination {
        inside,
        outside,
        // More links or path parts on the way than the kernel would follow (a loop, for one).
        tooFar,
    };

    // `path`: where the link lies, relative to the tree's top and without "." or ".." parts.
    void add(const std::filesystem::path& path, std::string target);
    bool contains(const std::filesystem::path& path) const;

    // Where a link at `path` to `target` leads through the links added so far.
    Destination destination(const std::filesystem::path& path, std::string_view target) const;

    struct Stray {
        std::filesystem::path path;
        Destination destination;
    };
    // A link added that does not lead inside the tree through all the others, if any. A link
    // judged fine when it was added can stray once a later link lies on its way.
    std::optional<Stray> firstStray() const;

  private:
    static constexpr int maxHops = 40;
    static constexpr std::size_t maxParts = 4096;

    std::map<std::string, std::string, std::less<>> targets_;
};

}  // namespace quorvel
