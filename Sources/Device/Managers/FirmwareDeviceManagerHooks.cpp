/*
 * Keeps one hooks pointer per headset line and hands out forwarders that look that pointer up
 * again on every call. A forwarder can therefore be held before any hooks exist, and installing or
 * replacing them takes effect from the next call. The atomics protect the pointer only, not the
 * object behind it: nothing here owns the hooks, so they must outlive any call that may still be
 * running through a forwarder.
 */
#include "Device/Managers/FirmwareDeviceManagerHooks.h"

#include <array>
#include <atomic>
#include <utility>

#include "Ports/NeverDestroyed.h"

namespace quorvel {
namespace {

// A line's numeric value is used as its index, so the HeadsetSubtype values must run from 0
// without gaps.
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
        // The pointer is loaded once and that copy is both tested and called, so hooks removed in
        // between cannot turn it null. The other operations do the same.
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
        // Without hooks the callback is dropped uncalled.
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

// Passing null uninstalls the line's hooks. The exchange reads and replaces in one step, so
// callers racing on a line each get back the pointer they displaced.
FirmwareDeviceManagerHooks* setFirmwareDeviceManagerHooks(HeadsetSubtype line,
                                                          FirmwareDeviceManagerHooks* hooks) {
    return installedHooks()[static_cast<std::size_t>(line)].exchange(hooks);
}

FirmwareDeviceManagerHooks& forwardingFirmwareDeviceManagerHooks(HeadsetSubtype line) {
    // One forwarder per line, at the index its hooks are installed at.
    static auto forwarders = []<std::size_t... Index>(std::index_sequence<Index...>) {
        // ForwardingHooks needs its line at construction, so the index pack expands to one
        // initializer per line. The static is built on the first call, and the language makes
        // concurrent first calls wait for it.
        return std::array<NeverDestroyed<ForwardingHooks>, lineCount>{
            NeverDestroyed<ForwardingHooks>(static_cast<HeadsetSubtype>(Index))...};
    }
    (std::make_index_sequence<lineCount>{});
    return forwarders[static_cast<std::size_t>(line)].get();
}

}  // namespace quorvel
