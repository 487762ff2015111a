/*
 * Drives recording and playback from timers on one run loop, with no audio hardware behind them.
 * Recording opens the WAV writer and starts a repeating timer that appends a block of tone per
 * tick, until a stop, the length limit or a failed write closes the file. Playback reads only the
 * file's header and runs one timer for the remaining length. The open writer is what marks a
 * recording as running, and the delegate hears of an end, an error or an interruption from the
 * loop.
 */
#include "Simulated/SimulatedAudioRecorder.h"

#include <cmath>
#include <fstream>
#include <vector>

namespace quorvel {
namespace {

// The length of a WAV file of ours, from its data size; none when it is not one.
std::optional<std::chrono::milliseconds> wavLength(const std::string& path) {
    // A missing file or one shorter than 44 bytes fails the read and gives none, like a wrong tag.
    std::ifstream file(path, std::ios::binary);
    std::vector<char> header(44);
    if (!file.read(header.data(), static_cast<std::streamsize>(header.size())) ||
        std::string(header.data(), 4) != "RIFF" || std::string(header.data() + 8, 4) != "WAVE") {
        return std::nullopt;
    }
    std::uint32_t dataBytes = 0;
    // The size is stored lowest byte first, so the loop starts at byte 43 and shifts down to byte
    // 40: 00 77 01 00 becomes 0x00017700, which is 96000. The cast to std::uint8_t keeps a byte
    // above 0x7F from being sign-extended.
    for (int index = 3; index >= 0; --index) {
        dataBytes = (dataBytes << 8U) | static_cast<std::uint8_t>(header[40 + index]);
    }
    const std::uint32_t bytesPerSecond =
        WavWriter::sampleRate * WavWriter::channels * (WavWriter::bitsPerSample / 8);
    // Multiplied in 64 bits because a data size above 4294967 bytes would overflow 32 bits once
    // multiplied by 1000.
    return std::chrono::milliseconds(std::uint64_t{dataBytes} * 1000U / bytesPerSecond);
}

}  // namespace

SimulatedAudioRecorder::SimulatedAudioRecorder(RunLoop& loop) : loop_(loop) {}

SimulatedAudioRecorder::~SimulatedAudioRecorder() = default;

void SimulatedAudioRecorder::requestRecordPermission(std::function<void(bool granted)> answer) {
    // The permission is copied now, so changing the flag before the loop runs does not alter this
    // answer.
    loop_.post([answer = std::move(answer), granted = permissionGranted] { answer(granted); });
}

std::optional<std::string> SimulatedAudioRecorder::startRecording(
    const std::string& path, std::chrono::milliseconds maximum) {
    if (!hasInput) {
        return std::string("No audio input is available.");
    }
    if (writer_.isOpen()) {
        return std::string("A recording is running already.");
    }
    if (auto error = writer_.open(path)) {
        return error;
    }
    // Reached only once the file is open, so a refused start leaves the count and limit of a
    // running recording alone.
    recorded_ = std::chrono::milliseconds(0);
    maximum_ = maximum;
    recordTimer_ = loop_.startTimer(tick, true, [this] { recordTick(); });
    return std::nullopt;
}

void SimulatedAudioRecorder::recordTick() {
    // A tenth of a second of frames, which matches the 100 ms tick; 440 Hz makes 44 whole cycles
    // in that time, so restarting t at zero in each block still gives a continuous tone.
    constexpr std::size_t frames = WavWriter::sampleRate / 10;
    std::vector<std::int16_t> samples(frames * WavWriter::channels);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double t = static_cast<double>(frame) / WavWriter::sampleRate;
        const auto value = static_cast<std::int16_t>(1000.0 * std::sin(2.0 * M_PI * 440.0 * t));
        samples[frame * 2] = value;
        samples[frame * 2 + 1] = value;
    }
    if (!writer_.write(std::span<const std::int16_t>(samples))) {
        failEncoding();
        return;
    }
    recorded_ += tick;
    // Checked after the block is written, so the length goes up to a whole tick: a maximum of 250
    // ms ends at 300 ms.
    if (recorded_ >= maximum_) {
        finishRecording(true);
    }
}

void SimulatedAudioRecorder::finishRecording(bool success) {
    // Makes a second end, such as a stop after the limit was reached, do nothing, so one recording
    // is reported once.
    if (!writer_.isOpen()) {
        return;
    }
    recordTimer_.cancel();
    const bool closed = !writer_.close().has_value();
    loop_.post([this, ok = success && closed] {
        if (delegate() != nullptr) {
            delegate()->recordingDidFinish(ok);
        }
    });
}

void SimulatedAudioRecorder::stopRecording() {
    finishRecording(true);
}

void SimulatedAudioRecorder::failEncoding() {
    if (!writer_.isOpen()) {
        return;
    }
    recordTimer_.cancel();
    // The error is reported whatever close() returns. With the writer closed, a later
    // stopRecording() adds no second report.
    writer_.close();
    loop_.post([this] {
        if (delegate() != nullptr) {
            delegate()->recordingEncodeError("The recording could not be written.");
        }
    });
}

std::optional<std::string> SimulatedAudioRecorder::startPlayback(const std::string& path) {
    const auto length = wavLength(path);
    if (!length) {
        return std::string("The recording cannot be played.");
    }
    playerLength_ = length;
    played_ = std::chrono::milliseconds(0);
    playing_ = true;
    schedulePlaybackEnd();
    return std::nullopt;
}

void SimulatedAudioRecorder::schedulePlaybackEnd() {
    // A 5000 ms file paused after 2000 ms gets a 3000 ms timer on resume. The length must be set
    // before this is called.
    const auto remaining = *playerLength_ - played_;
    playStart_ = loop_.now();
    playTimer_ = loop_.startTimer(remaining, false, [this] {
        playing_ = false;
        // The length stays set, so resumePlayback() after the end plays again from the start.
        played_ = std::chrono::milliseconds(0);
        if (delegate() != nullptr) {
            delegate()->playbackDidFinish(true);
        }
    });
}

void SimulatedAudioRecorder::pausePlayback() {
    if (!playing_) {
        return;
    }
    playTimer_.cancel();
    // Adds to earlier stretches, since playStart_ is set anew at each resume.
    played_ += std::chrono::duration_cast<std::chrono::milliseconds>(loop_.now() - playStart_);
    playing_ = false;
}

void SimulatedAudioRecorder::resumePlayback() {
    if (playing_ || !playerLength_) {
        return;
    }
    playing_ = true;
    schedulePlaybackEnd();
}

void SimulatedAudioRecorder::stopPlayback() {
    playTimer_.cancel();
    playing_ = false;
    // Without a length resumePlayback() does nothing; the delegate is not told of a stop.
    playerLength_.reset();
}

void SimulatedAudioRecorder::interrupt() {
    loop_.post([this] {
        if (delegate() != nullptr) {
            delegate()->audioInterrupted();
        }
    });
}

}  // namespace quorvel
