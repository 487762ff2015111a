/*
 * Records the default audio input into a WAV file and plays a file on the default output,
 * reporting ends and errors to the delegate. While recording, the input device signals new data,
 * readInput() moves it to the writer, and both stopRecording() and the limit timer end in
 * finishRecording(). source_ marks a recording in progress and player_ a loaded playback, and the
 * state queries read these pointers. The work relies on the Qt event loop, which delivers the
 * data, the timer and the delayed reports.
 */
#include "Platform/Qt/QtAudioRecorder.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioOutput>
#include <QAudioSource>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>

namespace quorvel {

QtAudioRecorder::QtAudioRecorder() : limit_(new QTimer(this)) {
    limit_->setSingleShot(true);
    connect(limit_, &QTimer::timeout, this, [this] { finishRecording(true); });
}

QtAudioRecorder::~QtAudioRecorder() {
    if (source_) {
        source_->stop();
    }
}

void QtAudioRecorder::requestRecordPermission(std::function<void(bool granted)> answer) {
    // Linux asks no permission of its own: whoever may open the input may record.
    QTimer::singleShot(0, this, [answer = std::move(answer)] { answer(true); });
}

std::optional<std::string> QtAudioRecorder::startRecording(const std::string& path,
                                                           std::chrono::milliseconds maximum) {
    // The device and format checks come before the file is opened, so a refusal for those reasons
    // leaves the file at the path untouched.
    if (isRecording()) {
        return std::string("A recording is running already.");
    }
    const QAudioDevice device = QMediaDevices::defaultAudioInput();
    if (device.isNull()) {
        return std::string("No microphone or other audio input was found.");
    }
    // The format must agree with what the writer puts in the file, as samples are copied
    // unconverted. At 44.1 kHz, two channels and two bytes a sample, one second is 44,100 × 2 × 2
    // = 176,400 bytes.
    QAudioFormat format;
    format.setSampleRate(static_cast<int>(WavWriter::sampleRate));
    format.setChannelCount(WavWriter::channels);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) {
        return std::string("The audio input does not record 44.1 kHz stereo.");
    }
    if (auto error = writer_.open(path)) {
        return error;
    }
    source_ = std::make_unique<QAudioSource>(device, format);
    input_ = source_->start();
    // Both the source and the file are given up here, so isRecording() is false again and a new
    // attempt can be made.
    if (input_ == nullptr || source_->error() != QAudio::NoError) {
        source_.reset();
        writer_.close();
        return std::string("The audio input could not be opened.");
    }
    connect(input_, &QIODevice::readyRead, this, [this] { readInput(); });
    limit_->start(static_cast<int>(maximum.count()));
    return std::nullopt;
}

// Runs for each readyRead and once more from finishRecording(). The device belongs to the source,
// so the QPointer turns null when the source is destroyed.
void QtAudioRecorder::readInput() {
    if (!input_ || !writer_.isOpen()) {
        return;
    }
    const QByteArray chunk = input_->readAll();
    if (!writer_.write(std::as_bytes(std::span(chunk.constData(), chunk.size())))) {
        limit_->stop();
        source_->stop();
        writer_.close();
        if (delegate() != nullptr) {
            delegate()->recordingEncodeError("The recording could not be written.");
        }
    }
}

// The order matters: the timer is stopped so that it cannot end a later recording, the remaining
// input is read while the source still runs, and only then are the source and the file closed.
// Without a source the call does nothing, so a repeated stop sends no second report.
void QtAudioRecorder::finishRecording(bool success) {
    if (!source_) {
        return;
    }
    limit_->stop();
    readInput();
    source_->stop();
    source_.reset();
    // close() returns an error text or nothing; a file that could not be completed turns a
    // successful end into a false report.
    const bool closed = !writer_.close().has_value();
    // The report waits for the next turn of the event loop, so the delegate is not called from
    // inside stopRecording(). By then source_ is empty and a new recording may start.
    QTimer::singleShot(0, this, [this, ok = success && closed] {
        if (delegate() != nullptr) {
            delegate()->recordingDidFinish(ok);
        }
    });
}

void QtAudioRecorder::stopRecording() {
    finishRecording(true);
}

bool QtAudioRecorder::isRecording() const {
    return source_ != nullptr;
}

std::optional<std::string> QtAudioRecorder::startPlayback(const std::string& path) {
    if (QMediaDevices::defaultAudioOutput().isNull()) {
        return std::string("No speaker or other audio output was found.");
    }
    // Replacing player_ first destroys an earlier player while the output it uses still exists.
    player_ = std::make_unique<QMediaPlayer>();
    output_ = std::make_unique<QAudioOutput>();
    player_->setAudioOutput(output_.get());
    connect(player_.get(), &QMediaPlayer::mediaStatusChanged, this,
            [this](QMediaPlayer::MediaStatus status) {
                if (status == QMediaPlayer::EndOfMedia && delegate() != nullptr) {
                    delegate()->playbackDidFinish(true);
                }
            });
    connect(player_.get(), &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString& text) {
                if (delegate() != nullptr) {
                    delegate()->playbackDecodeError(text.toStdString());
                }
            });
    player_->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    player_->play();
    // Success means only that playback was requested; a file that cannot be loaded or decoded is
    // told through playbackDecodeError().
    return std::nullopt;
}

void QtAudioRecorder::pausePlayback() {
    if (player_) {
        player_->pause();
    }
}

void QtAudioRecorder::resumePlayback() {
    if (player_) {
        player_->play();
    }
}

void QtAudioRecorder::stopPlayback() {
    if (player_) {
        player_->stop();
        // The player holds a plain pointer to the output, so it goes first.
        player_.reset();
        output_.reset();
    }
}

// A paused player gives false here but true from hasPlayer(), which stays true until
// stopPlayback(), even after the file has ended.
bool QtAudioRecorder::isPlaying() const {
    return player_ && player_->playbackState() == QMediaPlayer::PlayingState;
}

bool QtAudioRecorder::hasPlayer() const {
    return player_ != nullptr;
}

}  // namespace quorvel
