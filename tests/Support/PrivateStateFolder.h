#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace quorvel::test {

// A test program's state folder of its own, under the one its environment names, for as long as
// the program runs. The tests read the log files back (LogTail), and the programs that ctest runs
// side by side, or a program run several times at once, would each read the others' lines in a
// shared folder.
class PrivateStateFolder {
  public:
    PrivateStateFolder() {
        const char* shared = std::getenv("XDG_STATE_HOME");
        if (shared == nullptr || shared[0] != '/') {
            return;
        }
        std::error_code error;
        std::filesystem::create_directories(shared, error);
        std::string pattern = (std::filesystem::path(shared) / "process-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            return;
        }
        folder_ = pattern;
        ::setenv("XDG_STATE_HOME", folder_.c_str(), 1);
    }

    ~PrivateStateFolder() {
        if (!folder_.empty()) {
            std::error_code error;
            std::filesystem::remove_all(folder_, error);
        }
    }

    PrivateStateFolder(const PrivateStateFolder&) = delete;
    PrivateStateFolder& operator=(const PrivateStateFolder&) = delete;

  private:
    std::filesystem::path folder_;
};

}  // namespace quorvel::test
