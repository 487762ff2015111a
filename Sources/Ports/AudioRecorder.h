#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace quorvel {

// What a recording or a playback reports when it ends; delivered on the main run loop.
class AudioEventsDelegate {
  public:
    virtual ~AudioEventsDelegate() = default;
    // The recording stopped (asked for, at its length, or interrupted); `success` when the file
    // is complete.
    virtual void recordingDidFinish(bool success) = 0;
    virtual void recordingEncodeError(const std::string& error) = 0;
    virtual void playbackDidFinish(bool success) = 0;
    virtual void playbackDecodeError(const std::string& error) = 0;
    // Another program took the sound devices.
    virtual void audioInterrupted() = 0;
};

// The computer's audio input and output as the microphone test uses them: records 44.1 kHz
// stereo 16-bit PCM into a WAV file for at most a given length, and plays such a file.
class AudioRecorderPort {
  public:
    AudioRecorderPort() = default;
    AudioRecorderPort(const AudioRecorderPort&) = delete;
    AudioRecorderPort& operator=(const AudioRecorderPort&) = delete;
    virtual ~AudioRecorderPort() = default;

    void setDelegate(AudioEventsDelegate* delegate) { delegate_ = delegate; }

    // Asks whether the program may record; the answer comes on the main run loop.
    virtual void requestRecordPermission(std::function<void(bool granted)> answer) = 0;
    // Starts recording into `path` (a new file); a clear error when no input exists or the file
    // cannot be made. The recording ends by itself after `maximum`.
    virtual std::optional<std::string> startRecording(const std::string& path,
                                                      std::chrono::milliseconds maximum) = 0;
    virtual void stopRecording() = 0;
    virtual bool isRecording() const = 0;

    virtual std::optional<std::string> startPlayback(const std::string& path) = 0;
    virtual void pausePlayback() = 0;
    virtual void resumePlayback() = 0;
    virtual void stopPlayback() = 0;
    virtual bool isPlaying() const = 0;
    virtual bool hasPlayer() const = 0;

  protected:
    AudioEventsDelegate* delegate() const { return delegate_; }

  private:
    AudioEventsDelegate* delegate_ = nullptr;
};

}  // namespace quorvel

namespace quorvel {

// The process's audio, installed once by main (or by a test fixture); none without one.
AudioRecorderPort* installedAudioRecorder();
void setAudioRecorder(AudioRecorderPort* port);

}  // namespace quorvel
