#include "Device/Managers/FirmwareDeviceManagerHooks.h"

#include <array>
#include <atomic>

#include "Ports/NeverDestroyed.h"

namespace quorvel {
namespace {

constexpr std::size_t lineCount = allCases<HeadsetSubtype>().size();

// Plain atomics: nothing to destroy.
std::array<std::atomic<FirmwareDeviceManagerHooks*>, lineCount> installed{};

std::array<std::atomic<FirmwareDeviceManagerHooks*>, lineCount>& installedHooks() {
    return installed;
}

class ForwardingHooks final : public FirmwareDeviceManagerHooks {
  public:
    explicit ForwardingHooks(HeadsetSubtype line) : line_(line) {}

    void setDeviceManagerPause(bool pause) override {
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

FirmwareDeviceManagerHooks* setFirmwareDeviceManagerHooks(HeadsetSubtype line,
                                                          FirmwareDeviceManagerHooks* hooks) {
    return installedHooks()[static_cast<std::size_t>(line)].exchange(hooks);
}

FirmwareDeviceManagerHooks& forwardingFirmwareDeviceManagerHooks(HeadsetSubtype line) {
    static NeverDestroyed<ForwardingHooks> corvane(HeadsetSubtype::corvane);
    static NeverDestroyed<ForwardingHooks> pallix(HeadsetSubtype::pallix);
    static NeverDestroyed<ForwardingHooks> rondel3(HeadsetSubtype::rondel3);
    static NeverDestroyed<ForwardingHooks> tamber(HeadsetSubtype::tamber);
    switch (line) {
        case HeadsetSubtype::corvane:
            return corvane.get();
        case HeadsetSubtype::pallix:
            return pallix.get();
        case HeadsetSubtype::rondel3:
            return rondel3.get();
        case HeadsetSubtype::tamber:
            break;
    }
    return tamber.get();
}

}  // namespace quorvel
