#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "Ports/HidManager.h"

namespace quorvel {

// The device side of a simulated HID device: answers the reports the host writes and reads.
// Called on whichever thread the host does its I/O on, so implementations lock their own state.
class SimulatedHidPeer {
  public:
    SimulatedHidPeer() = default;
    SimulatedHidPeer(const SimulatedHidPeer&) = delete;
    SimulatedHidPeer& operator=(const SimulatedHidPeer&) = delete;
    virtual ~SimulatedHidPeer() = default;

    virtual HidDeviceInfo info() const = 0;
    virtual int onSetReport(HidReportType type, std::uint8_t reportId, ByteView data) = 0;
    virtual int onGetFeatureReport(std::uint8_t reportId, std::span<std::uint8_t> buffer) = 0;
};

// A HID manager with no hardware behind it: tests (and the application started with
// QUORVEL_DEVICES=simulated) plug and unplug simulated peers and make them send input reports.
class SimulatedHidManager final : public HidManager {
  public:
    SimulatedHidManager();
    ~SimulatedHidManager() override;

    [[nodiscard]] std::unique_ptr<HidWatch> watch(const HidMatch& match,
                                                  HidWatchCallbacks callbacks,
                                                  RunLoop& loop) override;

    // Attaches a peer; every watch that matches it is told on its run loop.
    void plug(const std::shared_ptr<SimulatedHidPeer>& peer);
    // Detaches a peer; I/O through its host-side handle fails with HidResult::noDevice from now on.
    void unplug(const std::shared_ptr<SimulatedHidPeer>& peer);
    // The peer sends an input report (thread-safe); delivered to matching watches on their loops.
    void sendInputReport(const std::shared_ptr<SimulatedHidPeer>& peer, ByteView report);

    bool isPlugged(const std::shared_ptr<SimulatedHidPeer>& peer) const;
    // Makes the next watch() calls throw, as a HID service that cannot be opened.
    void setFailToOpen(bool fail);

    struct State;

  private:
    std::shared_ptr<State> state_;
};

}  // namespace quorvel
