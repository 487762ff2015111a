/*
 * Builds the real audio recorder only when a call first needs it and then stands between it and
 * the listener: commands go down to the real object, and its reports come back up through this
 * one. Permission, recording and playback starts go through audio(), which runs the factory at
 * most once, whereas the stop, pause and query calls act only on a recorder that already exists. A
 * failed build is remembered as text, and both start methods return that text as their error.
 */
#include "Platform/Modules/OnDemandAudioRecorder.h"

#include <utility>

#include "Ports/RunLoop.h"
#include "Utils/Log.h"

namespace quorvel {

OnDemandAudioRecorder::OnDemandAudioRecorder(Factory factory, RunLoop& runLoop)
    : factory_(std::move(factory)), runLoop_(runLoop) {}

OnDemandAudioRecorder::~OnDemandAudioRecorder() = default;

// The factory runs while both audio_ and unavailable_ are empty, so a failure is final for this
// object: a second startRecording() returns the stored text without another attempt or log line.
AudioRecorderPort* OnDemandAudioRecorder::audio() {
    if (audio_ == nullptr && !unavailable_) {
        Result<std::unique_ptr<AudioRecorderPort>> made = factory_();
        if (made) {
            audio_ = std::move(*made);
            // Reports from the real recorder must come here first, because callers set their
            // delegate on this object and not on the one behind it.
            audio_->setDelegate(this);
        } else {
            unavailable_ = "The computer's audio cannot be used: " + made.error().text();
            logError(*unavailable_, "Audio");
        }
    }
    return audio_.get();
}

void OnDemandAudioRecorder::requestRecordPermission(std::function<void(bool granted)> answer) {
    if (AudioRecorderPort* audio = this->audio()) {
        audio->requestRecordPermission(std::move(answer));
        return;
    }
    // Linux asks no permission of its own; the recording itself tells why it cannot start.
    runLoop_.post([answer = std::move(answer)] { answer(true); });
}

std::optional<std::string> OnDemandAudioRecorder::startRecording(
    const std::string& path, std::chrono::milliseconds maximum) {
    if (AudioRecorderPort* audio = this->audio()) {
        return audio->startRecording(path, maximum);
    }
    // Reached only after audio() returned null, so the optional holds the reason; an empty one
    // would tell the caller that recording had started.
    return unavailable_;
}

void OnDemandAudioRecorder::stopRecording() {
    forward<&AudioRecorderPort::stopRecording>();
}

// Asking does not build the audio: before first use the answer is simply false.
bool OnDemandAudioRecorder::isRecording() const {
    return audio_ != nullptr && audio_->isRecording();
}

std::optional<std::string> OnDemandAudioRecorder::startPlayback(const std::string& path) {
    if (AudioRecorderPort* audio = this->audio()) {
        return audio->startPlayback(path);
    }
    return unavailable_;
}

void OnDemandAudioRecorder::pausePlayback() {
    forward<&AudioRecorderPort::pausePlayback>();
}

void OnDemandAudioRecorder::resumePlayback() {
    forward<&AudioRecorderPort::resumePlayback>();
}

void OnDemandAudioRecorder::stopPlayback() {
    forward<&AudioRecorderPort::stopPlayback>();
}

bool OnDemandAudioRecorder::isPlaying() const {
    return audio_ != nullptr && audio_->isPlaying();
}

bool OnDemandAudioRecorder::hasPlayer() const {
    return audio_ != nullptr && audio_->hasPlayer();
}

// The listener is looked up at each report, so a delegate set after the recorder was built still
// hears it, and without one the report is dropped.
void OnDemandAudioRecorder::recordingDidFinish(bool success) {
    tellListener<&AudioEventsDelegate::recordingDidFinish>(success);
}

void OnDemandAudioRecorder::recordingEncodeError(const std::string& error) {
    tellListener<&AudioEventsDelegate::recordingEncodeError>(error);
}

void OnDemandAudioRecorder::playbackDidFinish(bool success) {
    tellListener<&AudioEventsDelegate::playbackDidFinish>(success);
}

void OnDemandAudioRecorder::playbackDecodeError(const std::string& error) {
    tellListener<&AudioEventsDelegate::playbackDecodeError>(error);
}

void OnDemandAudioRecorder::audioInterrupted() {
    tellListener<&AudioEventsDelegate::audioInterrupted>();
}

}  // namespace quorvel
