#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Utils/ByteUtils.h"

namespace quorvel {

// A firmware file name split into its five "_"-separated fields: model code, type, "V" + version,
// checksum, date, ending in ".bin".
struct FWFilenameModel {
    std::optional<std::string> model;
    std::optional<std::string> type;
    std::optional<std::string> version;
    std::optional<std::string> checksum;
    std::optional<std::string> date;

    bool operator==(const FWFilenameModel&) const = default;
};

// What the name rule of a line expects: its model code and the two type names.
struct FWFilenameRule {
    std::string FW_MODEL_NAME;
    std::string FW_TYPE_NAME_DONGLE = "Dongle";
    std::string FW_TYPE_NAME_HEADSET = "Headphone";
};

// None when the path is empty, does not end in ".bin", has fewer than five fields or another
// model code; a record with only `model` when the type is neither of the rule's two names.
std::optional<FWFilenameModel> parseFirmwareFilename(std::string_view path,
                                                     const FWFilenameRule& rule);

// One byte per dot-separated part of the text (empty parts dropped); a part that is not a decimal
// number from 0 to 255 gives 0.
Bytes firmwareVersionBytes(std::string_view version);

// Four numbers from 0 to 255, each written in decimal digits only: the form a version from the
// server must have. None for anything else.
std::optional<Bytes> strictVersionBytes(std::string_view version);

// Offset of the four header bytes of an image recognised by its type byte; the first is the
// image's type.
inline constexpr std::int64_t FIRMWARE_TYPE_BYTES_OFFSET = 32800;

// The four bytes at FIRMWARE_TYPE_BYTES_OFFSET, or none when the file is missing, unreadable or
// shorter than the offset plus four bytes.
std::optional<Bytes> readFirmwareTypeBytes(const std::string& path);

}  // namespace quorvel
