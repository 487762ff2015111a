#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Utils/ByteUtils.h"
#include "Utils/Console.h"
#include "Utils/Log.h"

namespace quorvel {

class APIManager;
class HttpClient;
class NotificationCenter;
class RunLoop;
struct FirmwareInfoAPIData;
struct HttpError;

// What a firmware update context talks to. Every member left empty means the process's own: the
// shared server client, the installed HTTP client, the main run loop, the default notification
// centre and the process's standard output.
struct FirmwareUpdateContextEnvironment {
    const APIManager* api = nullptr;
    HttpClient* http = nullptr;
    RunLoop* runLoop = nullptr;
    NotificationCenter* notifications = nullptr;
    // Receives the begin and end lines of the lines that announce on standard output.
    std::function<void(std::string_view line)> standardOutput;
    // A download that has not finished after this long is given up, however slowly it still
    // moves (the HTTP client's own connect and stall time-outs catch a dead server sooner).
    std::chrono::milliseconds downloadTimeout{std::chrono::minutes(15)};
    // No firmware image is larger; a bigger download is stopped and refused.
    std::uint64_t maxImageBytes = 32u << 20;
};

// How a line makes its begin and end announcements: a warning log line, or a line on standard
// output, each before the notification is posted.
enum class FirmwareAnnouncementStyle { warningLog, standardOutput };

// How a line asks the update server for its newest firmware.
enum class FirmwareServerCheck {
    none,             // the line never asks
    defaultParams,    // FirmwareAPIParams as made, no language
    usEdition,        // FirmwareAPIParams with the US edition's language
    editionByVersion  // the edition follows the device's version
};

// The log texts' name of a target: "Headset固件" or "Dongle固件".
std::string_view firmwareKindText(bool headset);

// "%d.%d.%d.%d" of exactly four version bytes, else the empty text.
std::string firmwareVersionText(const std::optional<Bytes>& versionBytes);

// Whether the server's record names a newer version than the device reports: both present and the
// device's four-part version compares Low against the record's.
bool firmwareHasNewVersion(const std::optional<FirmwareInfoAPIData>& info,
                           const std::optional<Bytes>& currentVersionBytes);

// Whether the server's record names a version that the device reports already or is past: both
// present, four parts each, and the device's compares Equal or High. A record or a version that
// cannot be compared is no sign of being up to date.
bool firmwareIsUpToDate(const std::optional<FirmwareInfoAPIData>& info,
                        const std::optional<Bytes>& currentVersionBytes);

// How the last server check of a context went, as its card tells the user.
enum class FirmwareCheckOutcome {
    none,         // no check was asked for yet
    checking,     // a check is under way
    answered,     // the server gave a firmware record
    unreachable,  // the server was not reached: no network, no answer in time, no connection
    serverError,  // the server answered, but with an error or without a record
    notStarted,   // the request could not be made (an unusable address, no network client)
    unsupported   // this system lacks a library the check needs (HttpError::missingLibrary)
};
// The outcome of a check whose reply carries no record, from the transfer's failure (none: the
// server answered, so the fault is in the answer).
FirmwareCheckOutcome firmwareCheckFailure(const std::optional<HttpError>& error);

// The edition of a line whose edition follows its version: first byte 0 is the EU edition (true),
// 1 the US edition (false), anything else (or no bytes) no edition.
std::optional<bool> firmwareEditionFromVersion(const std::optional<Bytes>& versionBytes);

// One log line: its severity and text.
struct FirmwareLogLine {
    LogFlag level = LogFlag::info;
    std::string text;
    bool operator==(const FirmwareLogLine&) const = default;
};

// The outcome of a finished server check as the context logs it.
struct FirmwareCheckSummary {
    bool failed = false;   // the check failed (state failed)
    bool checked = false;  // the check gave a record (state checked)
    bool headset = false;
    std::optional<std::string> lastError;
    std::optional<std::string> serverVersion;
    bool hasNewVersion = false;
    std::string currentVersionText;
};
std::optional<FirmwareLogLine> firmwareCheckResultLine(const FirmwareCheckSummary& summary);

// An MD5 digest as 32 lower-case hexadecimal digits, from a server's text that may be in upper
// case or lack its leading zeros; none when it is not 1 to 32 hexadecimal digits.
std::optional<std::string> normalizedMd5Hex(std::string_view text);

// Why an address may not be used to fetch firmware, or none when it may: it must parse and be
// https (plain http only to the loopback address, which nothing but tests serves).
std::optional<std::string> firmwareDownloadAddressError(std::string_view url);

// The text a failed upgrade leaves in `lastError`, from the status that ended it (raw value of
// the upgrade status enumerations).
std::string firmwareUpgradeFailureText(int rawStatus);

// Texts of failures the context detects itself.
namespace FirmwareUpdateError {
inline constexpr std::string_view noUpdateMode =
    "This device's firmware cannot be updated here: its line has no update mode of its own.";
inline constexpr std::string_view noFirmwareRecord =
    "There is no firmware to download: the update server has not named one.";
inline constexpr std::string_view noHttpClient = "No network client is available.";
inline constexpr std::string_view downloadTimedOut = "The firmware download took too long.";
inline constexpr std::string_view downloadCancelled = "The firmware download was stopped.";
inline constexpr std::string_view noServerDigest =
    "The update server gave no valid MD5 digest for the firmware.";
inline constexpr std::string_view unreadableImage = "The downloaded firmware could not be read.";
inline constexpr std::string_view noDigest =
    "The downloaded firmware cannot be checked: this system has no MD5 digest (libcrypto cannot "
    "be loaded).";
inline constexpr std::string_view emptyImage = "The firmware file is empty.";
inline constexpr std::string_view digestMismatch =
    "The downloaded firmware does not match the update server's MD5 digest.";
inline constexpr std::string_view busy = "Another firmware upgrade is running.";
inline constexpr std::string_view checkNotStarted = "The update server's address is not usable.";
inline constexpr std::string_view unknown = "未知错误";
}  // namespace FirmwareUpdateError

std::string firmwareImageTooLargeText(std::uint64_t maxBytes);

}  // namespace quorvel
