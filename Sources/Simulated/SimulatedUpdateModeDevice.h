#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "Ports/Clock.h"
#include "Ports/USBDFUConnection.h"

namespace quorvel {

// A dongle in its update mode, with the headset behind it: a scripted bootloader that answers the
// update items written to its bulk OUT pipe on its bulk IN pipe, as the real one does.
// - software version ([code, 0, 0] or [code, 0, 0, size UInt32 LE]) starts a new image for its
//   target and answers [code, 1, 0, 0, 0]; hardware version answers [code, 1, 0];
// - a data block [code, n + 4, address, n bytes] is stored at its address and answered [code];
// - checksum answers [code] when the image is whole (no gap, and as long as announced);
// - reboot answers [code]; the dongle then leaves the update mode (goes away), the headset
//   restarts behind it.
// A refused item is answered with [NAK]. Faults can be scripted: a refused item, silence, going
// away mid-transfer. Waits (silence, answer delay) pass on the given clock. Thread-safe.
class SimulatedUpdateModeDevice {
  public:
    enum class Target { dongle, headset };
    static constexpr std::uint8_t NAK = 0xEE;
    static constexpr std::uint8_t PIPE_IN = 0x81;
    static constexpr std::uint8_t PIPE_OUT = 0x01;
    static constexpr std::uint16_t MAX_PACKET_SIZE = 64;
    static constexpr std::size_t MAX_IMAGE_SIZE = std::size_t{64} * 1024 * 1024;

    SimulatedUpdateModeDevice(Clock& clock, std::int32_t vendorId, std::int32_t productId,
                              std::uint32_t locationID = 1);

    std::int32_t vendorId() const { return vendorId_; }
    std::int32_t productId() const { return productId_; }
    std::uint32_t locationID() const { return locationID_; }

    // --- scripting ---
    // Answers the next `count` items with this code with NAK; a negative count: every one.
    void refuseItem(std::uint8_t code, int count = -1);
    // Answers no item with this code any more; without a code, no item at all.
    void stayQuiet(std::optional<std::uint8_t> code = std::nullopt);
    // Goes away once it has stored `blocks` data blocks, before answering the last of them.
    void vanishAfterBlocks(int blocks);
    // Goes away now: every transfer fails with UsbResult::noDevice.
    void vanish();
    // Is there again (plugged in anew), with nothing pending.
    void reappear();
    // How long each answer takes to come (default: at once).
    void setAnswerDelay(Clock::Duration delay);
    // Makes opening the device end with this status (accessDenied, failed ...).
    void setOpenRefusal(std::optional<USBDFUOpenStatus> status);
    // Keeps no copy of each packet (long runs).
    void setRecordsPackets(bool records);

    // --- what it saw and holds ---
    bool isPresent() const;
    std::vector<Bytes> packets() const;  // every item written, in order
    Bytes image(Target target) const;
    std::optional<std::uint32_t> announcedSize(Target target) const;
    bool checksumConfirmed(Target target) const;
    int rebootCount(Target target) const;
    std::vector<std::uint32_t> blockAddresses(Target target) const;

    // --- the device side of the pipes, called by the simulated connection ---
    std::optional<USBDFUOpenStatus> openRefusal() const;
    bool claim();
    void release();
    int bulkOut(ByteView bytes);
    int bulkIn(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout);
    int vendorRequest(std::uint8_t request, std::uint16_t value, ByteView data);

  private:
    struct TargetState {
        Bytes image;
        std::optional<std::uint32_t> announcedSize;
        std::vector<std::uint32_t> blockAddresses;
        bool gap = false;
        bool checksumConfirmed = false;
        int rebootCount = 0;
    };

    TargetState& stateOf(std::uint8_t code);
    std::optional<Bytes> answer(ByteView packet);  // with the lock held

    Clock& clock_;
    const std::int32_t vendorId_;
    const std::int32_t productId_;
    const std::uint32_t locationID_;

    mutable std::mutex mutex_;
    TargetState dongle_;
    TargetState headset_;
    std::vector<Bytes> packets_;
    bool recordsPackets_ = true;
    std::optional<Bytes> pendingAnswer_;
    bool present_ = true;
    bool claimed_ = false;
    bool vanishAfterAnswer_ = false;
    std::map<std::uint8_t, int> refusals_;
    std::vector<std::uint8_t> quietCodes_;
    bool quiet_ = false;
    std::optional<int> vanishAfterBlocks_;
    int blocksStored_ = 0;
    Clock::Duration answerDelay_{};
    std::optional<USBDFUOpenStatus> openRefusal_;
};

// The raw USB of a machine with simulated update-mode devices plugged in.
class SimulatedUSBDFUProvider final : public USBDFUProvider {
  public:
    SimulatedUSBDFUProvider();
    ~SimulatedUSBDFUProvider() override;

    void plug(const std::shared_ptr<SimulatedUpdateModeDevice>& device);
    void unplug(const std::shared_ptr<SimulatedUpdateModeDevice>& device);
    bool isPlugged(const std::shared_ptr<SimulatedUpdateModeDevice>& device) const;
    // How many connections are open right now, over all devices.
    int openConnectionCount() const;

    std::unique_ptr<USBDFUConnection> makeConnection(std::int32_t vendorId,
                                                     std::int32_t productId) override;

    struct State;

  private:
    std::shared_ptr<State> state_;
};

}  // namespace quorvel
