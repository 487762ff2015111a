#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Ports/AudioRecorder.h"
#include "Utils/Result.h"

namespace quorvel {

class RunLoop;

// The computer's audio, made when the microphone test first asks for it: the test is the one
// part of the application that records or plays, and many sessions never open it. When the audio
// cannot be made, the test says why when it starts, and nothing else changes.
class OnDemandAudioRecorder final : public AudioRecorderPort, private AudioEventsDelegate {
  public:
    using Factory = std::function<Result<std::unique_ptr<AudioRecorderPort>>()>;

    // `runLoop` carries the permission answer when there is no audio to ask.
    OnDemandAudioRecorder(Factory factory, RunLoop& runLoop);
    ~OnDemandAudioRecorder() override;

    void requestRecordPermission(std::function<void(bool granted)> answer) override;
    std::optional<std::string> startRecording(const std::string& path,
                                              std::chrono::milliseconds maximum) override;
    void stopRecording() override;
    bool isRecording() const override;

    std::optional<std::string> startPlayback(const std::string& path) override;
    void pausePlayback() override;
    void resumePlayback() override;
    void stopPlayback() override;
    bool isPlaying() const override;
    bool hasPlayer() const override;

  private:
    // The audio, made on the first call; null (with `unavailable_` saying why) when it cannot be.
    AudioRecorderPort* audio();

    // Calls `Method` of the audio, once there is one.
    template <auto Method>
    void forward() {
        if (audio_ != nullptr) {
            ((*audio_).*Method)();
        }
    }
    // Hands one of the audio's reports to whoever listens to this one now.
    template <auto Method, typename... Arguments>
    void tellListener(const Arguments&... arguments) {
        if (AudioEventsDelegate* listener = delegate()) {
            (listener->*Method)(arguments...);
        }
    }

    void recordingDidFinish(bool success) override;
    void recordingEncodeError(const std::string& error) override;
    void playbackDidFinish(bool success) override;
    void playbackDecodeError(const std::string& error) override;
    void audioInterrupted() override;

    Factory factory_;
    RunLoop& runLoop_;
    std::unique_ptr<AudioRecorderPort> audio_;
    std::optional<std::string> unavailable_;
};

}  // namespace quorvel
