#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "Ports/AudioRecorder.h"
#include "Ports/RunLoop.h"
#include "Utils/WavWriter.h"

namespace quorvel {

// Audio without a sound card: "records" a quiet tone into a real WAV file as run-loop time
// passes, "plays" a file for as long as it lasts, and lets a test refuse the permission, take
// the input away, fail the encoder or interrupt.
class SimulatedAudioRecorder final : public AudioRecorderPort {
  public:
    static constexpr std::chrono::milliseconds tick{100};

    explicit SimulatedAudioRecorder(RunLoop& loop);
    ~SimulatedAudioRecorder() override;

    bool permissionGranted = true;
    bool hasInput = true;

    void requestRecordPermission(std::function<void(bool granted)> answer) override;
    std::optional<std::string> startRecording(const std::string& path,
                                              std::chrono::milliseconds maximum) override;
    void stopRecording() override;
    bool isRecording() const override { return writer_.isOpen(); }

    std::optional<std::string> startPlayback(const std::string& path) override;
    void pausePlayback() override;
    void resumePlayback() override;
    void stopPlayback() override;
    bool isPlaying() const override { return playing_; }
    bool hasPlayer() const override { return playerLength_.has_value(); }

    void interrupt();
    void failEncoding();

  private:
    void recordTick();
    void finishRecording(bool success);
    void schedulePlaybackEnd();

    RunLoop& loop_;
    WavWriter writer_;
    TimerHandle recordTimer_;
    std::chrono::milliseconds recorded_{0};
    std::chrono::milliseconds maximum_{0};
    std::optional<std::chrono::milliseconds> playerLength_;
    std::chrono::milliseconds played_{0};
    bool playing_ = false;
    RunLoop::TimePoint playStart_;
    TimerHandle playTimer_;
};

}  // namespace quorvel
