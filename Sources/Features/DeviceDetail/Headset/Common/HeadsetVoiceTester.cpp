/*
 * Runs the recording and playback of the microphone test as a small state machine over an audio
 * port. Requests such as record() and play() go to the port, and the port reports the end of a
 * recording or playback back through the delegate methods, which move the state on. A take is
 * written under a partial name and gets its final name only when it ends well. State changes pass
 * through setState, which also cleans up on idle and then tells the card.
 */
#include "Features/DeviceDetail/Headset/Common/HeadsetVoiceTester.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

#include "Utils/Log.h"
#include "Utils/WavWriter.h"

namespace quorvel {
namespace {

// The final path plus ".part". Being in the same folder, the finished take can be put in place by
// a plain rename.
std::optional<std::string> partialPath() {
    const auto path = HeadsetVoiceTester::recordingPath();
    return path ? std::optional(*path + ".part") : std::nullopt;
}

}  // namespace

HeadsetVoiceTester::HeadsetVoiceTester(AudioRecorderPort* audio) : audio_(audio) {
    if (audio_ != nullptr) {
        audio_->setDelegate(this);
    }
}

HeadsetVoiceTester::~HeadsetVoiceTester() {
    *alive_ = false;
    if (audio_ != nullptr) {
        audio_->setDelegate(nullptr);
    }
}

std::optional<std::string> HeadsetVoiceTester::recordingPath() {
    const auto folder = privateUserFolder("com.zentrik.QuorvelDesktopApp");
    return folder ? std::optional(*folder + "/headset_mic_test.wav") : std::nullopt;
}

// lstat does not follow links, so a symbolic link or a folder under this name does not count as a
// recording.
bool HeadsetVoiceTester::recordingExists() {
    const auto path = recordingPath();
    struct stat info {};
    return path && ::lstat(path->c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void HeadsetVoiceTester::deleteRecording() {
    if (const auto path = recordingPath()) {
        ::unlink(path->c_str());
    }
}

// Entering idle is destructive: it stops the audio and deletes both the finished and the partial
// file. To keep a recording, go to readyToPlay instead.
void HeadsetVoiceTester::setState(HeadsetVoiceTesterState state) {
    state_ = state;
    if (state == HeadsetVoiceTesterState::idle && audio_ != nullptr) {
        audio_->stopPlayback();
        if (audio_->isRecording()) {
            audio_->stopRecording();
        }
        deleteRecording();
        if (const auto part = partialPath()) {
            ::unlink(part->c_str());
        }
    }
    if (stateDidChange) {
        stateDidChange();
    }
}

void HeadsetVoiceTester::reportError(const std::string& error) const {
    logError(error);
    if (showError) {
        showError(error);
    }
}

void HeadsetVoiceTester::record() {
    if (audio_ == nullptr) {
        reportError("No audio input is available.");
        return;
    }
    if (audio_->isPlaying()) {
        audio_->stopPlayback();
    }
    // A new recording runs no action left from an earlier one.
    recordingCompletion_ = nullptr;
    // The answer may come after the tester is gone. The weak pointer expires with alive_, so it is
    // tested before this is touched.
    audio_->requestRecordPermission([this, alive = std::weak_ptr(alive_)](bool granted) {
        if (alive.expired()) {
            return;
        }
        if (granted) {
            startRecording();
        } else if (showPermissionDenied) {
            showPermissionDenied();
        }
    });
}

void HeadsetVoiceTester::startRecording() {
    const auto part = partialPath();
    if (!part) {
        reportError("No private folder for the recording.");
        return;
    }
    ::unlink(part->c_str());
    // An engaged result is an error text. The port writes to the partial file, so on failure the
    // previous recording is still whole and the state has not moved.
    if (const auto error = audio_->startRecording(*part, recordDuration)) {
        reportError(*error);
        return;
    }
    // The new recording runs: the previous one goes now.
    audio_->stopPlayback();
    deleteRecording();
    setState(HeadsetVoiceTesterState::recording);
}

// Only asks the port to stop; the state leaves recording when recordingDidFinish arrives.
void HeadsetVoiceTester::stopRecording() {
    if (state_ == HeadsetVoiceTesterState::recording && audio_ != nullptr) {
        recordingCompletion_ = nullptr;
        audio_->stopRecording();
    }
}

void HeadsetVoiceTester::play() {
    if (audio_ == nullptr) {
        return;
    }
    if (state_ == HeadsetVoiceTesterState::recording) {
        // Stored before the stop, so it is in place whenever the port reports the end. The card
        // then sees recording, readyToPlay and playing in turn.
        recordingCompletion_ = [this] { startPlayback(); };
        audio_->stopRecording();
        return;
    }
    startPlayback();
}

// Resumes where it paused if the port still has a player, and otherwise starts the file anew.
// play() has already ruled out a null port.
void HeadsetVoiceTester::startPlayback() {
    if (state_ == HeadsetVoiceTesterState::playerPaused && audio_->hasPlayer()) {
        audio_->resumePlayback();
        setState(HeadsetVoiceTesterState::playing);
        return;
    }
    const auto path = recordingPath();
    if (!path || !recordingExists()) {
        return;
    }
    if (const auto error = audio_->startPlayback(*path)) {
        reportError(*error);
        return;
    }
    setState(HeadsetVoiceTesterState::playing);
}

void HeadsetVoiceTester::pause() {
    if (state_ == HeadsetVoiceTesterState::playing) {
        audio_->pausePlayback();
        setState(HeadsetVoiceTesterState::playerPaused);
    }
}

void HeadsetVoiceTester::recordingDidFinish(bool success) {
    const auto part = partialPath();
    const auto path = recordingPath();
    // The rename is tried only when all the tests before it pass. Any failure ends in idle, which
    // deletes what was written.
    if (!success || !part || !path || std::rename(part->c_str(), path->c_str()) != 0) {
        logError("❌Recording Failed.❌");
        setState(HeadsetVoiceTesterState::idle);
        return;
    }
    logInfo("Recording Completed, URL: " + *path);
    setState(HeadsetVoiceTesterState::readyToPlay);
    // Runs once: taken before it runs.
    if (auto completion = std::exchange(recordingCompletion_, nullptr)) {
        completion();
    }
}

void HeadsetVoiceTester::recordingEncodeError(const std::string& error) {
    logError("❌Recorder encode error: " + error + "❌");
    setState(HeadsetVoiceTesterState::idle);
}

void HeadsetVoiceTester::playbackDidFinish(bool /*success*/) {
    setState(HeadsetVoiceTesterState::readyToPlay);
}

// Unlike an encode error, this keeps the file, so the user can try to play it again.
void HeadsetVoiceTester::playbackDecodeError(const std::string& error) {
    logError("❌Player decode error: " + error + "❌");
    setState(HeadsetVoiceTesterState::readyToPlay);
}

// An interrupted recording is ended but not played, as its pending action is dropped first.
// Interrupted playback is paused and can be resumed by play().
void HeadsetVoiceTester::audioInterrupted() {
    if (state_ == HeadsetVoiceTesterState::recording) {
        recordingCompletion_ = nullptr;
        audio_->stopRecording();
    } else if (state_ == HeadsetVoiceTesterState::playing) {
        audio_->pausePlayback();
        setState(HeadsetVoiceTesterState::playerPaused);
    }
}

}  // namespace quorvel
