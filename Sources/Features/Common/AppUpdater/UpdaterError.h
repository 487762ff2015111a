#pragma once

#include <string>

namespace quorvel {

// Why an update check, download or installation did not go through.
enum class UpdaterErrorCode {
    invalidFeedAddress,  // the feed address does not parse, or is neither https nor loopback http
    invalidPublicKey,    // the Ed25519 public key given is not one of 32 bytes in base64
    feedDownloadFailed,  // the feed could not be fetched
    feedUnreadable,      // the feed is not an appcast
    insecureDownload,    // the newest item's archive is not offered over https
    incompleteItem,      // the newest item lacks its archive's length or signature
    downloadFailed,      // the archive could not be fetched
    lengthMismatch,      // the archive's size is not the feed's length
    signatureInvalid,    // the archive's Ed25519 signature does not verify
    unpackFailed,        // the archive could not be unpacked
    notAnApplication,    // the archive does not hold this application
    installFailed,       // the new tree could not be put in place
    relaunchFailed,      // the new application could not be started (the old one is back)
    notInstallable,      // this install cannot replace itself
};

struct UpdaterError {
    UpdaterErrorCode code = UpdaterErrorCode::downloadFailed;
    // The text for the log and the details of an error dialog, in English.
    std::string description;

    const std::string& localizedDescription() const { return description; }
};

}  // namespace quorvel
