/*
 * Holds the stateless decisions and texts behind a firmware update: comparing the device's version
 * with the server's record, sorting a failed check into an outcome, wording log lines and errors,
 * and vetting the digest and address the server supplies. Each function works from its arguments
 * alone, so a context can call them in any order. Missing or malformed input yields an empty
 * result, false or a general text.
 */
#include "Firmware/FirmwareUpdateContextSupport.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Device/Headset/Common/HeadsetCMDDataConversions.h"
#include "Features/Manager/Network/APIURL.h"
#include "Features/Manager/Network/FirmwareAPIRecords.h"
#include "Firmware/FWUpgradeStatus.h"
#include "Ports/HttpClient.h"
#include "Utils/VersionUtils.h"

namespace quorvel {
namespace {

// Changes ASCII letters only and ignores the locale, so other bytes pass through unchanged and the
// length stays the same.
std::string lowerCased(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

}  // namespace

// The view points at a string literal, so it stays valid for the whole run.
std::string_view firmwareKindText(bool headset) {
    return headset ? "Headset固件" : "Dongle固件";
}

std::string firmwareVersionText(const std::optional<Bytes>& versionBytes) {
    return HeadsetCMDDataConversions::versionString(versionBytes).value_or("");
}

// Only Low counts as newer. A device version that is not four bytes long becomes an empty text
// before the comparison.
bool firmwareHasNewVersion(const std::optional<FirmwareInfoAPIData>& info,
                           const std::optional<Bytes>& currentVersionBytes) {
    if (!info || !info->version || !currentVersionBytes) {
        return false;
    }
    return VersionUtils::compare(firmwareVersionText(currentVersionBytes), *info->version) ==
           VersionCompareResult::Low;
}

// Not the opposite of firmwareHasNewVersion: both return false when the record, its version or the
// device's version is absent, so a caller must not read one false as the other's true.
bool firmwareIsUpToDate(const std::optional<FirmwareInfoAPIData>& info,
                        const std::optional<Bytes>& currentVersionBytes) {
    if (!info || !info->version || !currentVersionBytes) {
        return false;
    }
    const VersionCompareResult result =
        VersionUtils::compare(firmwareVersionText(currentVersionBytes), *info->version);
    return result == VersionCompareResult::Equal || result == VersionCompareResult::High;
}

FirmwareCheckOutcome firmwareCheckFailure(const std::optional<HttpError>& error) {
    // No transfer error means a reply did arrive, so the fault lies in its content.
    if (!error) {
        return FirmwareCheckOutcome::serverError;
    }
    switch (error->kind) {
        case HttpErrorKind::cannotConnect:
        case HttpErrorKind::timedOut:
        case HttpErrorKind::clientUnavailable:
            // No network can help a system that lacks the client's library.
            return error->missingLibrary ? FirmwareCheckOutcome::unsupported
                                         : FirmwareCheckOutcome::unreachable;
        case HttpErrorKind::serverTrustFailed:
        case HttpErrorKind::transportFailed:
        case HttpErrorKind::cancelled:
            return FirmwareCheckOutcome::unreachable;
        case HttpErrorKind::responseValidationFailed:
        case HttpErrorKind::responseTooLarge:
            return FirmwareCheckOutcome::serverError;
        // These kinds concern the request's own address, encoding or local file, so they leave the
        // switch for notStarted, which says nothing about the network or the server.
        case HttpErrorKind::invalidURL:
        case HttpErrorKind::insecureURL:
        case HttpErrorKind::encodingFailed:
        case HttpErrorKind::fileWriteFailed:
        case HttpErrorKind::invalidDestination:
            break;
    }
    return FirmwareCheckOutcome::notStarted;
}

std::optional<bool> firmwareEditionFromVersion(const std::optional<Bytes>& versionBytes) {
    if (!versionBytes || versionBytes->empty()) {
        return std::nullopt;
    }
    switch (versionBytes->front()) {
        case 0:
            return true;
        case 1:
            return false;
        default:
            return std::nullopt;
    }
}

// Failure is tested before success, so a summary with both flags set is logged as an error. With
// neither flag set there is no finished check to report and no line is made.
std::optional<FirmwareLogLine> firmwareCheckResultLine(const FirmwareCheckSummary& summary) {
    const std::string kind(firmwareKindText(summary.headset));
    if (summary.failed) {
        return FirmwareLogLine{LogFlag::error, "检查" + kind + "更新失败！Error: " +
                                                   summary.lastError.value_or(
                                                       std::string(FirmwareUpdateError::unknown))};
    }
    if (!summary.checked) {
        return std::nullopt;
    }
    // The current version is printed as given, so an empty text leaves nothing after the "v".
    if (summary.hasNewVersion) {
        return FirmwareLogLine{LogFlag::warning, kind + "检测到新版本: v" +
                                                     summary.serverVersion.value_or("") +
                                                     ", 当前版本: v" + summary.currentVersionText};
    }
    return FirmwareLogLine{LogFlag::info,
                           kind + "已经是最新的, 当前版本: v" + summary.currentVersionText};
}

std::optional<std::string> normalizedMd5Hex(std::string_view text) {
    // The upper limit also protects the padding below, where 32 minus the size would wrap round
    // for a longer text.
    if (text.empty() || text.size() > 32) {
        return std::nullopt;
    }
    std::string digest = lowerCased(text);
    if (!std::all_of(digest.begin(), digest.end(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); })) {
        return std::nullopt;
    }
    // Restores leading zeros: "ABC" becomes 29 zeros followed by "abc", so digests can be compared
    // as plain text.
    digest.insert(0, 32 - digest.size(), '0');
    return digest;
}

// The result is a reason for refusal, so an empty optional means the address may be used. Parsing
// comes first because the transfer check needs the parsed parts.
std::optional<std::string> firmwareDownloadAddressError(std::string_view url) {
    const auto parsed = ParsedURL::parse(url);
    if (!parsed) {
        return "The firmware address \"" + std::string(url) + "\" is not a valid address.";
    }
    if (isSecureTransferURL(*parsed)) {
        return std::nullopt;
    }
    return "Refused the firmware address \"" + std::string(url) + "\": only https is allowed.";
}

std::string firmwareUpgradeFailureText(int rawStatus) {
    using S = FWUpgradeStatus;
    // The number is checked before it becomes a case: 28 or -1 ends here, and the default branch
    // below can rely on a name being found.
    const auto status = upgradeStatusFromRawValue<S>(rawStatus);
    if (!status) {
        return "The upgrade ended with an unknown status.";
    }
    // Dongle and headset cases share a text, so 8 and 21 both report a failed write.
    switch (*status) {
        case S::dongleUpgradeFileError:
        case S::headsetUpgradeFileError:
            return "The firmware file was refused: it is not an image for this device.";
        case S::dongleUpgradeEntryModeFailed:
        case S::headsetUpgradeEntryModeFailed:
            return "The device did not enter its update mode.";
        case S::dongleUpgradeNoSuchFile:
        case S::headsetUpgradeNoSuchFile:
            return "The firmware file could not be read.";
        case S::dongleUpgradeGetSoftwareVersionFailed:
        case S::headsetUpgradeGetSoftwareVersionFailed:
        case S::dongleUpgradeGetHardwareVersionFailed:
        case S::headsetUpgradeGetHardwareVersionFailed:
            return "The device in update mode did not answer.";
        case S::dongleUpgradeWriteDataError:
        case S::headsetUpgradeWriteDataError:
            return "Writing the firmware to the device failed.";
        case S::dongleUpgradeChecksumError:
        case S::headsetUpgradeChecksumError:
            return "The device did not confirm the firmware's checksum.";
        case S::dongleUpgradeRebootError:
        case S::headsetUpgradeRebootError:
        case S::headsetUpgradeDongleRebootError:
            return "The device did not restart after the upgrade.";
        // Statuses that are not listed as failures, such as progress or success, are reported by
        // name: 12 gives "dongleUpgradeSuccess".
        default:
            return "The upgrade ended with the status " +
                   std::string(upgradeStatusName(rawStatus)) + ".";
    }
}

std::string firmwareImageTooLargeText(std::uint64_t maxBytes) {
    return "The firmware file is larger than " + std::to_string(maxBytes) + " bytes.";
}

}  // namespace quorvel
