#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "Ports/AudioRecorder.h"
#include "Utils/WavWriter.h"

class QAudioSource;
class QAudioOutput;
class QIODevice;
class QMediaPlayer;
class QTimer;

namespace quorvel {

// The microphone test's audio on Qt Multimedia: the default input read as 44.1 kHz stereo
// 16-bit PCM into our WAV writer, and the default output playing the file. Without an input or
// an output it says so plainly instead of recording or playing nothing. Main thread only.
class QtAudioRecorder final : public QObject, public AudioRecorderPort {
    Q_OBJECT
  public:
    QtAudioRecorder();
    ~QtAudioRecorder() override;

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
    void readInput();
    void finishRecording(bool success);

    std::unique_ptr<QAudioSource> source_;
    QPointer<QIODevice> input_;
    WavWriter writer_;
    QTimer* limit_ = nullptr;
    std::unique_ptr<QMediaPlayer> player_;
    std::unique_ptr<QAudioOutput> output_;
};

}  // namespace quorvel
