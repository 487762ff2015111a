#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel::testing {

// A fresh folder of its own under $TMPDIR, named after `name`, removed with everything in it when
// it goes, unless the test has failed: then it stays for a look. Test processes run side by
// side, so no two of them ever share one.
class ScratchFolder {
  public:
    explicit ScratchFolder(std::string_view name = "quorvel-test");
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::string& path() const { return path_; }
    std::filesystem::path location() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return location() / name;
    }
    std::string file(std::string_view name) const;
    // Writes `contents` to the named file and returns its path.
    std::string write(std::string_view name, std::string_view contents) const;
    static std::string read(const std::string& path);
    // The names of what lies in `folder`, sorted; none when the folder does not exist.
    static std::vector<std::string> sortedNames(const std::string& folder);

  private:
    std::string path_;
};

}  // namespace quorvel::testing
