#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel::testing {

// A fresh folder under $TMPDIR for one test, removed with everything in it afterwards.
class ScratchFolder {
  public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::string& path() const { return path_; }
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
