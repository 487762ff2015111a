/*
 * Stands in for a device manager by noting hook calls and answering enter-update-mode commands
 * from a script. Both entry hooks go through entry(), which takes the next answer and the
 * acknowledge actions under the mutex, then acts on them with the mutex free. A test may set and
 * read this state while another thread is inside a command, so one mutex guards it all. To stop an
 * upgrade midway, call holdNextEntryCommand(), start the upgrade on another thread, then call
 * waitUntilHeld() and release().
 */
#include "Support/FakeFirmwareDeviceManagerHooks.h"

#include <chrono>
#include <thread>

#include "Simulated/SimulatedUpdateModeDevice.h"
#include "Support/EventDeadline.h"

namespace quorvel {

void FakeFirmwareDeviceManagerHooks::scriptEntryAnswers(std::vector<EntryAnswer> answers) {
    const std::lock_guard lock(mutex_);
    answers_.assign(answers.begin(), answers.end());
}

void FakeFirmwareDeviceManagerHooks::plugOnAcknowledge(
    SimulatedUSBDFUProvider& provider, std::shared_ptr<SimulatedUpdateModeDevice> device) {
    const std::lock_guard lock(mutex_);
    // Only the address is kept, so the provider must outlive every command that may be
    // acknowledged.
    provider_ = &provider;
    device_ = std::move(device);
}

void FakeFirmwareDeviceManagerHooks::runOnAcknowledge(std::function<void()> action) {
    const std::lock_guard lock(mutex_);
    onAcknowledge_ = std::move(action);
}

void FakeFirmwareDeviceManagerHooks::setHeadsetVersion(std::optional<Bytes> version) {
    const std::lock_guard lock(mutex_);
    headsetVersion_ = std::move(version);
}

void FakeFirmwareDeviceManagerHooks::holdNextEntryCommand() {
    const std::lock_guard lock(mutex_);
    holdNext_ = true;
}

// Frees a command that is held now. If none has arrived yet, holdNext_ stays set and the next
// command still blocks, so an early release does not cancel the hold.
void FakeFirmwareDeviceManagerHooks::release() {
    const std::lock_guard lock(mutex_);
    holding_ = false;
    changed_.notify_all();
}

bool FakeFirmwareDeviceManagerHooks::waitUntilHeld() {
    std::unique_lock lock(mutex_);
    // False when eventDeadline passes with no command held.
    return changed_.wait_for(lock, testing::eventDeadline, [this] { return holding_; });
}

std::vector<std::string> FakeFirmwareDeviceManagerHooks::calls() const {
    const std::lock_guard lock(mutex_);
    return calls_;
}

int FakeFirmwareDeviceManagerHooks::entryCommandCount() const {
    const std::lock_guard lock(mutex_);
    return entryCommands_;
}

bool FakeFirmwareDeviceManagerHooks::paused() const {
    const std::lock_guard lock(mutex_);
    return paused_;
}

bool FakeFirmwareDeviceManagerHooks::reading() const {
    const std::lock_guard lock(mutex_);
    return reading_;
}

void FakeFirmwareDeviceManagerHooks::setDeviceManagerPause(bool pause) {
    const std::lock_guard lock(mutex_);
    paused_ = pause;
    calls_.push_back(pause ? "pause" : "unpause");
}

void FakeFirmwareDeviceManagerHooks::stopDeviceManagerReading() {
    const std::lock_guard lock(mutex_);
    reading_ = false;
    calls_.emplace_back("stopReading");
}

void FakeFirmwareDeviceManagerHooks::resumeDeviceManagerReading() {
    const std::lock_guard lock(mutex_);
    reading_ = true;
    calls_.emplace_back("resumeReading");
}

void FakeFirmwareDeviceManagerHooks::deviceDisconnectedHandle() {
    const std::lock_guard lock(mutex_);
    calls_.emplace_back("disconnected");
}

void FakeFirmwareDeviceManagerHooks::sendEntryDongleModeCMD(EntryResponseCallback callback) {
    entry(0x4C, "entryDongle", std::move(callback));
}

void FakeFirmwareDeviceManagerHooks::sendEntryHeadsetModeCMD(EntryResponseCallback callback) {
    entry(0xCF, "entryHeadset", std::move(callback));
}

std::optional<Bytes> FakeFirmwareDeviceManagerHooks::headsetVersionBytes() const {
    const std::lock_guard lock(mutex_);
    return headsetVersion_;
}

// Uses up one scripted answer for each command, whichever target it is for. With {refuse, never}
// scripted, the first command gets 0x00, the second gets no callback, and the third finds the
// script empty and is acknowledged, with 0x4C 0x01 if it is the dongle's.
void FakeFirmwareDeviceManagerHooks::entry(std::uint8_t code, const std::string& name,
                                           EntryResponseCallback callback) {
    EntryAnswer answer = EntryAnswer::acknowledge;
    SimulatedUSBDFUProvider* provider = nullptr;
    std::shared_ptr<SimulatedUpdateModeDevice> device;
    std::function<void()> onAcknowledge;
    {
        std::unique_lock lock(mutex_);
        calls_.push_back(name);
        ++entryCommands_;
        if (!answers_.empty()) {
            answer = answers_.front();
            answers_.pop_front();
        }
        // Copied before a possible hold, so a device or action set while the command is held
        // counts only for later commands.
        provider = provider_;
        device = device_;
        onAcknowledge = onAcknowledge_;
        if (holdNext_) {
            holdNext_ = false;
            holding_ = true;
            changed_.notify_all();
            // Waiting gives up the mutex, so the test can still read calls() and call release().
            // There is no deadline here: the calling thread stays until release().
            changed_.wait(lock, [this] { return !holding_; });
        }
    }
    if (answer == EntryAnswer::never) {
        return;
    }
    DeviceResponseCMDItem response;
    switch (answer) {
        case EntryAnswer::acknowledge:
            response = {Bytes{code, 0x01}, SendCMDResponseStatus::success};
            if (provider != nullptr && device) {
                // Plugging comes before the callback, so plug() has already returned when the
                // caller hears of the success.
                provider->plug(device);
            }
            if (onAcknowledge) {
                onAcknowledge();
            }
            break;
        case EntryAnswer::refuse:
            // The status is the same as for an acknowledgement; only the bytes tell the two apart.
            response = {Bytes{0x00}, SendCMDResponseStatus::success};
            break;
        case EntryAnswer::failStatus:
        case EntryAnswer::never:
            response = {std::nullopt, SendCMDResponseStatus::readTimeout};
            break;
    }
    // The device manager answers on its writer thread; it is done before the command returns,
    // so that a virtual-time wait for the answer finds it.
    std::thread writer([&callback, &response] { callback(response); });
    // The thread holds callback and response by reference, so both must stay alive until it ends.
    writer.join();
}

}  // namespace quorvel
