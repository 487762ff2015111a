#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Ports/AudioRecorder.h"

namespace quorvel {

enum class HeadsetVoiceTesterState : std::uint8_t {
    idle = 0,
    recording = 1,
    readyToPlay = 2,
    playing = 3,
    playerPaused = 4,
};

// What the tester tells its card after every change of its state.
using HeadsetVoiceTesterDelegate = std::function<void()>;

// The microphone test of every headset line: records up to 30 s from the audio input into one
// private file and plays it back. Main thread only.
//
// What it keeps safe: the previous recording stays until a new one has really started; a start
// that fails leaves state and file as they were; the action to run after a recording runs once
// and is dropped when it runs and when a new recording starts.
class HeadsetVoiceTester final : public AudioEventsDelegate {
  public:
    static constexpr std::chrono::milliseconds recordDuration{30'000};

    explicit HeadsetVoiceTester(AudioRecorderPort* audio);
    ~HeadsetVoiceTester() override;
    HeadsetVoiceTester(const HeadsetVoiceTester&) = delete;
    HeadsetVoiceTester& operator=(const HeadsetVoiceTester&) = delete;

    HeadsetVoiceTesterState state() const { return state_; }

    // Told after every change of state, and with the text of an error to show.
    HeadsetVoiceTesterDelegate stateDidChange;
    std::function<void(const std::string&)> showError;
    std::function<void()> showPermissionDenied;

    // Starts a new recording after the permission.
    void record();
    // Plays the recording; during a recording, stops it and plays it once it has ended.
    void play();
    void pause();
    // Ends a running recording without playing it.
    void stopRecording();

    // The recording file: "headset_mic_test.wav" in the user's private folder.
    static std::optional<std::string> recordingPath();
    static bool recordingExists();
    static void deleteRecording();

    void recordingDidFinish(bool success) override;
    void recordingEncodeError(const std::string& error) override;
    void playbackDidFinish(bool success) override;
    void playbackDecodeError(const std::string& error) override;
    void audioInterrupted() override;

  private:
    void setState(HeadsetVoiceTesterState state);
    void startRecording();
    void startPlayback();
    void reportError(const std::string& error) const;

    AudioRecorderPort* audio_;
    HeadsetVoiceTesterState state_ = HeadsetVoiceTesterState::idle;
    std::function<void()> recordingCompletion_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace quorvel
