#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Device/Managers/FirmwareDeviceManagerHooks.h"

namespace quorvel {

class SimulatedUSBDFUProvider;
class SimulatedUpdateModeDevice;

// A device manager as the firmware upgrade sees it: records every hook, answers the
// enter-update-mode commands as scripted (on a thread of its own, as the writer thread would) and,
// when it acknowledges one, plugs the update-mode device in.
class FakeFirmwareDeviceManagerHooks final : public FirmwareDeviceManagerHooks {
  public:
    enum class EntryAnswer {
        acknowledge,  // success with the command's code; the target enters its update mode
        refuse,       // success, but another first byte
        failStatus,   // status readTimeout
        never         // the command is dropped: no answer at all
    };

    // Answers to the coming entry commands in order; after the last, `acknowledge`.
    void scriptEntryAnswers(std::vector<EntryAnswer> answers);
    // Acknowledging plugs `device` into `provider`.
    void plugOnAcknowledge(SimulatedUSBDFUProvider& provider,
                           std::shared_ptr<SimulatedUpdateModeDevice> device);
    // Acknowledging runs `action` (a device that appears somewhere else than a simulated provider).
    void runOnAcknowledge(std::function<void()> action);
    void setHeadsetVersion(std::optional<Bytes> version);
    // The next entry command blocks the upgrade until release() (a device manager that is slow to
    // take the command).
    void holdNextEntryCommand();
    void release();
    // Blocks the caller until an entry command is held.
    bool waitUntilHeld();

    std::vector<std::string> calls() const;
    int entryCommandCount() const;
    bool paused() const;
    bool reading() const;

    void setDeviceManagerPause(bool pause) override;
    void stopDeviceManagerReading() override;
    void resumeDeviceManagerReading() override;
    void deviceDisconnectedHandle() override;
    void sendEntryDongleModeCMD(EntryResponseCallback callback) override;
    void sendEntryHeadsetModeCMD(EntryResponseCallback callback) override;
    std::optional<Bytes> headsetVersionBytes() const override;

  private:
    void entry(std::uint8_t code, const std::string& name, EntryResponseCallback callback);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::string> calls_;
    std::deque<EntryAnswer> answers_;
    SimulatedUSBDFUProvider* provider_ = nullptr;
    std::shared_ptr<SimulatedUpdateModeDevice> device_;
    std::function<void()> onAcknowledge_;
    std::optional<Bytes> headsetVersion_;
    int entryCommands_ = 0;
    bool paused_ = false;
    bool reading_ = true;
    bool holdNext_ = false;
    bool holding_ = false;
};

}  // namespace quorvel
