/*
 * Stands in for what surrounds the software updater, so that a test can steer an update and
 * inspect it. Releases signed with a TestSigningKey become the XML of a feed, and the environment
 * points at objects the test owns. The user driver writes what it is shown into a shared log and
 * stores the replies there without calling them, leaving the answers to the test. The installer
 * and the workspace record their calls, and their public flags decide whether installing and
 * launching succeed.
 */
#include "Support/UpdaterFakes.h"

#include <sodium.h>

#include <fstream>
#include <stdexcept>

namespace quorvel::testing {
namespace {

std::string base64(const unsigned char* bytes, std::size_t size) {
    // The encoded length counts the closing zero byte: a 32-byte key needs 44 characters, so 45
    // bytes. The resize below cuts that zero off again.
    std::string text(sodium_base64_encoded_len(size, sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, size, sodium_base64_VARIANT_ORIGINAL);
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

}  // namespace

TestSigningKey::TestSigningKey() {
    // libsodium answers 1 when it is already initialised, so a second key in the same process
    // passes; only a negative result is a failure.
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium could not be initialised");
    }
    unsigned char publicKey[crypto_sign_PUBLICKEYBYTES];
    unsigned char secretKey[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(publicKey, secretKey);
    publicKey_ = base64(publicKey, sizeof publicKey);
    // Kept as raw bytes with an explicit length, since a key may contain zeros; signing needs it
    // in this form, not as base64.
    secretKey_.assign(reinterpret_cast<const char*>(secretKey), sizeof secretKey);
}

std::string TestSigningKey::signatureBase64(std::string_view data) const {
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(data.data()),
                         data.size(), reinterpret_cast<const unsigned char*>(secretKey_.data()));
    return base64(signature, sizeof signature);
}

SoftwareUpdaterEnvironment testUpdaterEnvironment(RunLoop& loop, HttpClient& http,
                                                  UpdateInstaller& installer, Workspace& workspace,
                                                  SettingsStore& settings, int& terminated) {
    // The ports are held by address and the lambda holds terminated by reference, so all of these
    // objects must outlive the environment.
    SoftwareUpdaterEnvironment environment;
    environment.runLoop = &loop;
    environment.http = &http;
    environment.installer = &installer;
    environment.workspace = &workspace;
    environment.settings = &settings;
    environment.runningVersion = "1.0.0.0";
    environment.platform = {"linux", "x86_64"};
    environment.terminateApplication = [&terminated] { ++terminated; };
    return environment;
}

FeedRelease signedRelease(std::string version, std::string url, std::string_view archive,
                          const TestSigningKey& key) {
    FeedRelease release;
    release.version = std::move(version);
    release.url = std::move(url);
    // Length and signature both come from these exact bytes, so the signature does not match if a
    // test serves a different archive. The system stays "linux" and the release notes link stays
    // empty until the caller sets them.
    release.length = archive.size();
    release.signature = key.signatureBase64(archive);
    return release;
}

// Fields go into the XML unescaped, so callers pass text that is already valid there. An empty
// list still gives a complete channel, without items.
std::string appcastFeed(const std::vector<FeedRelease>& releases) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
        "<rss version=\"2.0\" "
        "xmlns:sparkle=\"http://www.andymatuschak.org/xml-namespaces/sparkle\">\n"
        "<channel><title>Quorvel</title>\n";
    for (const FeedRelease& release : releases) {
        xml += "<item><title>Quorvel " + release.version + "</title>";
        xml += "<link>https://www.zentrik.com/quorvel/" + release.version + "</link>";
        xml += "<sparkle:version>" + release.version + "</sparkle:version>";
        if (!release.releaseNotesURL.empty()) {
            xml += "<sparkle:releaseNotesLink>" + release.releaseNotesURL +
                   "</sparkle:releaseNotesLink>";
        }
        xml +=
            "<description><![CDATA[<h3>What is new</h3><ul><li>Faster start</li></ul>]]>"
            "</description>";
        xml += "<enclosure url=\"" + release.url + "\"";
        // An unset length leaves the attribute out, which is not the same as a length of 0,
        // written as length="0".
        if (release.length) {
            xml += " length=\"" + std::to_string(*release.length) + "\"";
        }
        xml += " type=\"application/x-xz\" sparkle:os=\"" + release.os +
               "\" sparkle:edSignature=\"" + release.signature + "\"/></item>\n";
    }
    return xml + "</channel></rss>\n";
}

void RecordingUserDriver::showUpdateFound(const AppcastItem& item, const UpdateFoundState& state,
                                          ChoiceReply reply) {
    log_.steps.emplace_back("updateFound");
    log_.foundItem = item;
    log_.foundState = state;
    // Kept, not called: the updater gets its answer when the test calls this reply.
    log_.foundReply = std::move(reply);
}

void RecordingUserDriver::showUpdateReleaseNotes(const std::string& html) {
    log_.steps.emplace_back("releaseNotes");
    log_.releaseNotes = html;
}

void RecordingUserDriver::showUpdateReleaseNotesFailedToDownload(const UpdaterError& error) {
    log_.steps.emplace_back("releaseNotesFailed");
    // showUpdaterError stores its error in the same field, so the latest one stays; the steps tell
    // which call it came from.
    log_.error = error;
}

void RecordingUserDriver::showUpdaterError(const UpdaterError& error,
                                           Acknowledgement acknowledgement) {
    log_.steps.emplace_back("error");
    log_.error = error;
    log_.errorAcknowledgement = std::move(acknowledgement);
}

void RecordingUserDriver::showDownloadInitiated(CancelHook cancel) {
    log_.steps.emplace_back("downloadInitiated");
    log_.cancel = std::move(cancel);
}

void RecordingUserDriver::showDownloadDidReceiveExpectedContentLength(
    std::uint64_t expectedLength) {
    log_.steps.push_back("expectedLength " + std::to_string(expectedLength));
}

void RecordingUserDriver::showDownloadDidReceiveData(std::uint64_t length) {
    log_.steps.push_back("data " + std::to_string(length));
}

void RecordingUserDriver::showDownloadDidStartExtractingUpdate() {
    log_.steps.emplace_back("extracting");
}

// Adds no step, so the recorded list stays the same however many progress reports arrive.
void RecordingUserDriver::showExtractionReceivedProgress(double /*progress*/) {}

void RecordingUserDriver::showReadyToInstallAndRelaunch(ChoiceReply reply) {
    log_.steps.emplace_back("readyToInstall");
    log_.installReply = std::move(reply);
}

void RecordingUserDriver::showInstallingUpdate() {
    log_.steps.emplace_back("installing");
}

void RecordingUserDriver::showUpdateInstalledAndRelaunched(bool relaunched,
                                                           Acknowledgement acknowledgement) {
    log_.steps.push_back(relaunched ? "relaunched" : "notRelaunched");
    log_.relaunchAcknowledgement = std::move(acknowledgement);
}

void RecordingUserDriver::dismissUpdateInstallation() {
    log_.steps.emplace_back("dismissed");
}

std::optional<StagedUpdate> FakeUpdateInstaller::stage(std::string_view archive,
                                                       ProgressHandler progress,
                                                       std::string& /*error*/) {
    calls.push_back("stage");
    // A copy, because the view's bytes belong to the caller and may be gone when the test looks.
    stagedArchives.emplace_back(archive);
    if (progress) {
        progress(1.0);
    }
    // Only names the paths; nothing is created on disk here.
    return StagedUpdate{folder_ / "staging", folder_ / "staging/tree"};
}

bool FakeUpdateInstaller::install(const StagedUpdate& /*update*/, std::string& error) {
    calls.push_back("install");
    if (!installSucceeds) {
        error = "the disk is full";
    }
    return installSucceeds;
}

bool FakeUpdateInstaller::rollBack(const StagedUpdate& /*update*/, std::string& /*error*/) {
    calls.push_back("rollBack");
    return true;
}

void FakeUpdateInstaller::discard(const StagedUpdate& /*update*/) {
    calls.push_back("discard");
}

// Answers true without calling opened, so code waiting for that callback gets none.
bool RecordingWorkspace::openURL(std::string_view url, Opened /*opened*/) {
    openedURLs.emplace_back(url);
    return true;
}

bool RecordingWorkspace::launchApplication(const std::filesystem::path& executable,
                                           const std::vector<std::string>& /*arguments*/,
                                           std::string& error) {
    // Recorded before the result is decided, so a failed launch is listed too.
    launched.push_back(executable);
    if (!launchSucceeds) {
        error = "exec failed";
    }
    return launchSucceeds;
}

}  // namespace quorvel::testing
