#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "Utils/ByteUtils.h"
#include "Utils/DeviceType.h"

namespace quorvel {

// Everything a simulated headset and its dongle remember.
struct SimulatedHeadsetState {
    // productType, productModel, platformType, platformModel, solutionId, manufactureId.
    std::array<std::uint8_t, 6> deviceProduct{};
    std::array<std::uint8_t, 6> deviceMac{};
    std::array<std::uint8_t, 4> deviceVersion{};
    std::array<std::uint8_t, 6> dongleProduct{};
    std::array<std::uint8_t, 6> dongleMac{};
    std::array<std::uint8_t, 4> dongleVersion{};

    // A headset switched off leaves its dongle answering "offline" for it.
    bool headsetPoweredOn = true;
    std::uint8_t batteryLevel = 80;
    std::uint8_t maxVolume = 100;
    std::uint8_t currentVolume = 50;
    std::uint8_t safeHearingLevel = 0;
    std::uint8_t micVolume = 0;
    // A headset whose firmware keeps the microphone volume at or below this takes a higher one as
    // this, and answers what it kept.
    std::optional<std::uint8_t> micVolumeLimit;
    // Voice EQ as sent: screen values times 100.
    std::int16_t voiceBass = 0;
    std::int16_t voiceMids = 0;
    std::int16_t voiceHighs = 0;
    std::uint8_t hearYourselfVolume = 10;
    std::uint8_t soundEQType = 0;
    // Nine signed 16-bit bands, little-endian.
    Bytes customEQBands;
    // As many keys as the line's multi-function set carries (3, 4 or 8).
    Bytes multiFunctionKeys;
    std::array<std::uint8_t, 5> volumeKnobKeys{};
    std::array<std::uint8_t, 16> volumeAddMinusKeys{};
    std::array<std::uint8_t, 8> topButtonKeys{};
    // 1: the microphone is open.
    std::uint8_t micStatus = 1;
    std::uint8_t hearYourselfStatus = 0;
    std::uint16_t hearYourselfDuration = 0;
    std::uint8_t spatialAudioStatus = 0;
    std::uint8_t encLevel = 0;
    // Set when the dongle or the headset was told to enter its update mode.
    bool dongleUpdateModeRequested = false;
    bool headsetUpdateModeRequested = false;
};

// What a test makes the headset do with the answers that follow.
enum class SimulatedAnswerFault {
    none,
    // Status 0: the command is not applied; the payload is zeros.
    failed,
    // No answer at all; the command is lost.
    silent,
    // The answer goes out with one byte flipped, so its check value no longer matches.
    corruptByte,
};

// The device side of one headset line behind its USB dongle. It takes the command reports a device
// manager writes (report bytes 05 03, the frame, zero padding up to 31 bytes), checks the frame,
// applies the command to its state and queues the answer (TYPE + 1, status byte first), which the
// manager then reads as the next feature report 5. It can also send the headset's own sound-EQ
// (0x74) and microphone (0x84) reports. No I/O and no threads of its own; every operation is
// thread-safe, so a simulated HID port may call it from a manager's writer and reader threads.
class SimulatedHeadset {
  public:
    static constexpr std::uint8_t REPORT_ID = 5;
    static constexpr std::uint8_t FEATURE_ID = 3;
    static constexpr std::size_t REPORT_LENGTH = 31;
    static constexpr std::size_t MAX_FRAME_IN_REPORT = REPORT_LENGTH - 2;
    static constexpr int UNTIL_CLEARED = -1;

    explicit SimulatedHeadset(HeadsetSubtype line);

    HeadsetSubtype line() const { return line_; }
    // The dongle's USB identity in normal operation.
    std::uint16_t vendorId() const;
    std::uint16_t productId() const;

    // The command report a manager writes for `item` (a frame or an unframed update command).
    static Bytes commandReport(ByteView item);

    // Takes one written command report; returns the answer it queued, if any. A clear report, a
    // report that is not a command report, a frame that fails its check and a command the line
    // does not know get no answer.
    std::optional<Bytes> answer(ByteView requestReport);

    // Feature report 5 as a read gives it: the oldest queued answer or report from byte 0, padded
    // with zeros to 31 bytes; 31 zero bytes when nothing is queued.
    Bytes nextFeatureReport();
    std::size_t pendingReportCount() const;

    // The headset's own reports; none while it is switched off.
    std::optional<Bytes> pushSoundEQReport();
    // The EQ button on the headset: next EQ type, then the sound-EQ report.
    std::optional<Bytes> pressEQButton();
    // The microphone boom flipped: the new status, then the microphone report.
    std::optional<Bytes> setMicOpen(bool open);

    void setHeadsetPoweredOn(bool on);
    // Applies `fault` to the next `count` answers (or until set back to none).
    void setFault(SimulatedAnswerFault fault, int count = UNTIL_CLEARED);
    // Which answer byte a corruptByte fault flips (clipped to the answer); the first payload byte
    // by default.
    void setCorruptedByteOffset(std::size_t offset);
    // How long the answer takes to become readable; the simulated HID port honours it.
    void setAnswerDelay(std::chrono::milliseconds delay);
    std::chrono::milliseconds answerDelay() const;

    SimulatedHeadsetState state() const;
    void modifyState(const std::function<void(SimulatedHeadsetState&)>& change);

    // Called each time the dongle or the headset behind it is told to enter its update mode, once
    // the answer is queued: on the thread that wrote the command, outside the headset's lock.
    void setUpdateModeEntry(std::function<void()> entered);

    // The reports written to the device, byte for byte, oldest first. Only the latest
    // kMaxReceivedReports are kept, so a simulated headset can run for days.
    static constexpr std::size_t kMaxReceivedReports = 4096;
    std::vector<Bytes> receivedReports() const;
    void clearReceivedReports();

  private:
    std::optional<Bytes> answerLocked(ByteView requestReport);
    std::optional<Bytes> respond(std::uint8_t type, ByteView payload, SimulatedHeadsetState& state,
                                 bool& failed) const;
    SimulatedAnswerFault takeFault();
    std::optional<Bytes> queueFrame(std::uint8_t type, const Bytes& payload);

    const HeadsetSubtype line_;
    mutable std::mutex mutex_;
    SimulatedHeadsetState state_;
    std::deque<Bytes> pending_;
    std::deque<Bytes> received_;
    std::function<void()> updateModeEntry_;
    bool updateModeEntered_ = false;
    SimulatedAnswerFault fault_ = SimulatedAnswerFault::none;
    int faultCount_ = 0;
    std::size_t corruptedByteOffset_ = 4;
    std::chrono::milliseconds answerDelay_{0};
};

}  // namespace quorvel
