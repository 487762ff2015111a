/*
 * Gives each headset line one lasting hooks object while the real one behind it can be installed,
 * replaced or removed. Installing stores a bare pointer in the line's atomic slot; the line's
 * forwarding object reads that slot afresh at each call and passes the call on, or does nothing
 * when the slot is null.
 */
#include "Firmware/FirmwareDeviceManagerHooks.h"

#include <array>
#include <atomic>

namespace quorvel {
namespace {

constexpr std::size_t lineCount = allCases<HeadsetSubtype>().size();

std::array<std::atomic<FirmwareDeviceManagerHooks*>, lineCount>& installedHooks() {
    static std::array<std::atomic<FirmwareDeviceManagerHooks*>, lineCount> hooks{};
    return hooks;
}

class ForwardingHooks final : public FirmwareDeviceManagerHooks {
  public:
    explicit ForwardingHooks(HeadsetSubtype line) : line_(line) {}

    void setDeviceManagerPause(bool pause) override {
        // The pointer is loaded once into a local, so the null check and the call use the same
        // object even if another thread changes the slot in between.
        if (auto* hooks = target()) {
            hooks->setDeviceManagerPause(pause);
        }
    }
    void stopDeviceManagerReading() override {
        if (auto* hooks = target()) {
            hooks->stopDeviceManagerReading();
        }
    }
    void resumeDeviceManagerReading() override {
        if (auto* hooks = target()) {
            hooks->resumeDeviceManagerReading();
        }
    }
    void deviceDisconnectedHandle() override {
        if (auto* hooks = target()) {
            hooks->deviceDisconnectedHandle();
        }
    }
    void sendEntryDongleModeCMD(EntryResponseCallback callback) override {
        // With no hooks installed the callback is dropped uncalled, so the caller gets no answer.
        if (auto* hooks = target()) {
            hooks->sendEntryDongleModeCMD(std::move(callback));
        }
    }
    void sendEntryHeadsetModeCMD(EntryResponseCallback callback) override {
        if (auto* hooks = target()) {
            hooks->sendEntryHeadsetModeCMD(std::move(callback));
        }
    }
    std::optional<Bytes> headsetVersionBytes() const override {
        if (auto* hooks = target()) {
            return hooks->headsetVersionBytes();
        }
        return std::nullopt;
    }

  private:
    FirmwareDeviceManagerHooks* target() const {
        return installedHooks()[static_cast<std::size_t>(line_)].load();
    }

    HeadsetSubtype line_;
};

}  // namespace

// The slot does not own the object: it must stay alive while calls can still reach it. Passing
// null detaches it.
void setFirmwareDeviceManagerHooks(HeadsetSubtype line, FirmwareDeviceManagerHooks* hooks) {
    installedHooks()[static_cast<std::size_t>(line)].store(hooks);
}

FirmwareDeviceManagerHooks& forwardingFirmwareDeviceManagerHooks(HeadsetSubtype line) {
    // Entries must stand in the enumeration's order, since the line's value is the index below.
    static std::array<ForwardingHooks, lineCount> forwarding{
        ForwardingHooks(HeadsetSubtype::corvane), ForwardingHooks(HeadsetSubtype::pallix),
        ForwardingHooks(HeadsetSubtype::rondel3), ForwardingHooks(HeadsetSubtype::tamber)};
    return forwarding[static_cast<std::size_t>(line)];
}

}  // namespace quorvel
