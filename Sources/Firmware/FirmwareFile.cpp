/*
 * Reads what can be known of a firmware image without flashing it: the fields of its file name,
 * the numbers of a version text and the four type bytes inside the file. File names and lenient
 * versions share one splitter that drops empty parts, while the strict version parser scans the
 * text itself, so that an empty part is refused instead of skipped.
 */
#include "Firmware/FirmwareFile.h"

#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "Utils/FileUtils.h"
#include "Utils/StringUtils.h"

namespace quorvel {
namespace {

std::vector<std::string> splitDroppingEmpty(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // A trailing separator leaves start equal to the size; the search then finds nothing, the
    // empty tail is dropped and the loop ends.
    while (start <= text.size()) {
        const std::size_t end = text.find(separator, start);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        if (stop > start) {
            parts.emplace_back(text.substr(start, stop - start));
        }
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    return parts;
}

// Removes every leading and trailing character that is one of ".bin".
std::string trimmedOfBinCharacters(std::string_view text) {
    // This is a set of characters, not a suffix: "20240101.bin" loses its last four characters
    // because each is in the set, and a field made only of them becomes empty.
    constexpr std::string_view set = ".bin";
    const auto first = text.find_first_not_of(set);
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(set);
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

std::optional<FWFilenameModel> parseFirmwareFilename(std::string_view path,
                                                     const FWFilenameRule& rule) {
    if (path.empty() || !path.ends_with(".bin")) {
        return std::nullopt;
    }
    const std::string name = std::filesystem::path(path).filename().string();
    const auto parts = splitDroppingEmpty(name, '_');
    // Fields past the fifth are ignored. The size test must come first, as it guards every index
    // used below.
    if (parts.size() < 5 || parts[0] != rule.FW_MODEL_NAME) {
        return std::nullopt;
    }
    FWFilenameModel model;
    model.model = parts[0];
    if (parts[1] != rule.FW_TYPE_NAME_DONGLE && parts[1] != rule.FW_TYPE_NAME_HEADSET) {
        return model;
    }
    model.type = parts[1];
    model.version = parts[2].starts_with('V') ? parts[2].substr(1) : parts[2];
    model.checksum = parts[3];
    model.date = trimmedOfBinCharacters(parts[4]);
    return model;
}

Bytes firmwareVersionBytes(std::string_view version) {
    Bytes bytes;
    for (const auto& part : splitDroppingEmpty(version, '.')) {
        bytes.push_back(StringUtils::toUInt8(part));
    }
    return bytes;
}

std::optional<Bytes> strictVersionBytes(std::string_view version) {
    Bytes bytes;
    std::size_t start = 0;
    for (int field = 0; field < 4; ++field) {
        // The fourth field runs to the end of the text, so in "1.2.3.4.5" it is "4.5" and fails
        // the digit test. The limit of three characters keeps the value at 999 or less before the
        // range check.
        const std::size_t end = field < 3 ? version.find('.', start) : version.size();
        if (end == std::string_view::npos || end == start || end - start > 3) {
            return std::nullopt;
        }
        unsigned value = 0;
        for (std::size_t i = start; i < end; ++i) {
            if (version[i] < '0' || version[i] > '9') {
                return std::nullopt;
            }
            value = value * 10 + static_cast<unsigned>(version[i] - '0');
        }
        if (value > 255) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<std::uint8_t>(value));
        start = end + 1;
    }
    return bytes;
}

std::optional<Bytes> readFirmwareTypeBytes(const std::string& path) {
    if (FileUtils::fileSize(path) < 0 || FileUtils::isDirectory(path)) {
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    // Seeking past the end of a file need not fail, so a short file is caught by the count of
    // bytes read below.
    if (!file || !file.seekg(FIRMWARE_TYPE_BYTES_OFFSET)) {
        return std::nullopt;
    }
    Bytes bytes(4, 0);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (file.gcount() != static_cast<std::streamsize>(bytes.size())) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace quorvel
