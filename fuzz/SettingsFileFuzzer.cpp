// Feeds arbitrary bytes to the settings store as its file. Whatever the file, the store must start
// (with the file's values, or empty with the file set aside unchanged; a file whose object is
// followed by a NUL and more text is read and also copied aside unchanged) and write a file that
// reads back with the same values and whose size stays in proportion to what it holds.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "Platform/Linux/JsonFileSettingsStore.h"
#include "Utils/BoundedJson.h"

namespace {

using namespace quorvel;

void require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A private folder for the whole run, removed at exit.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "settings-fuzz-XXXXXX");
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        path_ = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const ScratchFolder folder;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
    const std::filesystem::path file = folder.path() / "settings.json";
    const std::string contents(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream out(file, std::ios::binary);
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    }

    // What the store must have read: the file's object, or nothing when the file is unreadable.
    std::optional<nlohmann::json> expected = parseBoundedJson(contents);
    if (!expected || !expected->is_object() || size > JsonFileSettingsStore::maxFileBytes) {
        expected.reset();
    }
    const nlohmann::json marker = static_cast<std::uint64_t>(size);
    {
        JsonFileSettingsStore store(file.string());
        require(store.isPersistent());
        const bool damaged = !expected.has_value() || unreadBytesAfterNul(contents) > 0;
        require(store.setAsidePath().has_value() == damaged);
        if (store.setAsidePath()) {
            require(readFile(*store.setAsidePath()) == contents);
        }
        store.setValue("fuzz_marker", marker);
        require(store.synchronize());
    }
    nlohmann::json values = expected.value_or(nlohmann::json::object());
    values["fuzz_marker"] = marker;

    // Read back as the store reads it at start-up: the same values, in a file of a size that stays
    // in proportion (a few bytes of layout per key, numbers at most a few times their text).
    const std::string written = readFile(file);
    require(written.size() <= 8 * contents.size() + 64);
    require(written.size() <= JsonFileSettingsStore::maxFileBytes);
    require(parseBoundedJson(written) == values);
    return 0;
}
