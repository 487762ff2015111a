/*
 * Simulates the USB side of a firmware update: a provider lists plugged devices, a connection
 * opens the one that matches its ids, and its writes and reads become the device's bulk transfers.
 * A write is judged at once and leaves at most one pending answer, which the next read collects
 * after the scripted delay. So a caller opens, then alternates write and read, and closes to free
 * the device for others. Device state and the provider's list have separate mutexes; where both
 * are held, the provider's is taken first.
 */
#include "Simulated/SimulatedUpdateModeDevice.h"

#include <algorithm>

#include "Utils/ByteUtils.h"

namespace quorvel {
namespace {

enum class Item { softwareVersion, hardwareVersion, data, checksum, reboot, unknown };

// The low four bits choose the item and the high four the target: 0x4A is the dongle's checksum,
// 0xC0 a data block for the headset.
Item itemOf(std::uint8_t code) {
    switch (code & 0x0FU) {
        case 0x8:
            return Item::softwareVersion;
        case 0x9:
            return Item::hardwareVersion;
        case 0x0:
            return Item::data;
        case 0xA:
            return Item::checksum;
        case 0xB:
            return Item::reboot;
        default:
            return Item::unknown;
    }
}

bool isDongleCode(std::uint8_t code) {
    return (code & 0xF0U) == 0x40U;
}
bool isHeadsetCode(std::uint8_t code) {
    return (code & 0xF0U) == 0xC0U;
}

}  // namespace

SimulatedUpdateModeDevice::SimulatedUpdateModeDevice(Clock& clock, std::int32_t vendorId,
                                                     std::int32_t productId,
                                                     std::uint32_t locationID)
    : clock_(clock), vendorId_(vendorId), productId_(productId), locationID_(locationID) {}

// A new count replaces the old one for that code, so a count of 0 lifts a refusal.
void SimulatedUpdateModeDevice::refuseItem(std::uint8_t code, int count) {
    const std::lock_guard lock(mutex_);
    refusals_[code] = count;
}

// Codes add up over calls, and no call takes silence back. An item met with silence is still
// accepted by bulkOut() and recorded, but changes nothing in its target.
void SimulatedUpdateModeDevice::stayQuiet(std::optional<std::uint8_t> code) {
    const std::lock_guard lock(mutex_);
    if (code) {
        quietCodes_.push_back(*code);
    } else {
        quiet_ = true;
    }
}

void SimulatedUpdateModeDevice::vanishAfterBlocks(int blocks) {
    const std::lock_guard lock(mutex_);
    vanishAfterBlocks_ = blocks;
}

void SimulatedUpdateModeDevice::vanish() {
    const std::lock_guard lock(mutex_);
    present_ = false;
    pendingAnswer_.reset();
}

// Only the transfer state is cleared. Images, reboot counts, refusals, quiet codes and the claim
// of a connection still open all survive, and a dongle reboot whose answer was not read no longer
// takes the device away.
void SimulatedUpdateModeDevice::reappear() {
    const std::lock_guard lock(mutex_);
    present_ = true;
    pendingAnswer_.reset();
    vanishAfterAnswer_ = false;
}

// The delay is looked up when a read takes the answer, so a change also applies to an answer
// already pending.
void SimulatedUpdateModeDevice::setAnswerDelay(Clock::Duration delay) {
    const std::lock_guard lock(mutex_);
    answerDelay_ = delay;
}

void SimulatedUpdateModeDevice::setOpenRefusal(std::optional<USBDFUOpenStatus> status) {
    const std::lock_guard lock(mutex_);
    openRefusal_ = status;
}

void SimulatedUpdateModeDevice::setRecordsPackets(bool records) {
    const std::lock_guard lock(mutex_);
    recordsPackets_ = records;
}

bool SimulatedUpdateModeDevice::isPresent() const {
    const std::lock_guard lock(mutex_);
    return present_;
}

std::vector<Bytes> SimulatedUpdateModeDevice::packets() const {
    const std::lock_guard lock(mutex_);
    return packets_;
}

Bytes SimulatedUpdateModeDevice::image(Target target) const {
    const std::lock_guard lock(mutex_);
    return target == Target::dongle ? dongle_.image : headset_.image;
}

std::optional<std::uint32_t> SimulatedUpdateModeDevice::announcedSize(Target target) const {
    const std::lock_guard lock(mutex_);
    return target == Target::dongle ? dongle_.announcedSize : headset_.announcedSize;
}

bool SimulatedUpdateModeDevice::checksumConfirmed(Target target) const {
    const std::lock_guard lock(mutex_);
    return target == Target::dongle ? dongle_.checksumConfirmed : headset_.checksumConfirmed;
}

int SimulatedUpdateModeDevice::rebootCount(Target target) const {
    const std::lock_guard lock(mutex_);
    return target == Target::dongle ? dongle_.rebootCount : headset_.rebootCount;
}

std::vector<std::uint32_t> SimulatedUpdateModeDevice::blockAddresses(Target target) const {
    const std::lock_guard lock(mutex_);
    return target == Target::dongle ? dongle_.blockAddresses : headset_.blockAddresses;
}

std::optional<USBDFUOpenStatus> SimulatedUpdateModeDevice::openRefusal() const {
    const std::lock_guard lock(mutex_);
    return openRefusal_;
}

// One connection holds the device at a time. Vanishing does not end the claim: after a replug, a
// new connection is turned away until the old one closes.
bool SimulatedUpdateModeDevice::claim() {
    const std::lock_guard lock(mutex_);
    if (claimed_ || !present_) {
        return false;
    }
    claimed_ = true;
    return true;
}

void SimulatedUpdateModeDevice::release() {
    const std::lock_guard lock(mutex_);
    claimed_ = false;
}

// Counts on answer() having rejected other codes first; whatever is not a dongle code lands on the
// headset.
SimulatedUpdateModeDevice::TargetState& SimulatedUpdateModeDevice::stateOf(std::uint8_t code) {
    return isDongleCode(code) ? dongle_ : headset_;
}

// Returns the reply to one item, or nothing for silence. Malformed codes get NAK even from a quiet
// device, because they are checked first; silence comes before refusals, so a quiet item does not
// use up a refusal count.
std::optional<Bytes> SimulatedUpdateModeDevice::answer(ByteView packet) {
    const Bytes nak{NAK};
    if (packet.empty()) {
        return nak;
    }
    const std::uint8_t code = packet[0];
    const Item item = itemOf(code);
    if ((!isDongleCode(code) && !isHeadsetCode(code)) || item == Item::unknown) {
        return nak;
    }
    if (quiet_ || std::find(quietCodes_.begin(), quietCodes_.end(), code) != quietCodes_.end()) {
        return std::nullopt;
    }
    // A count of 2 gives two NAKs and then stays at 0, which lets items through; a negative count
    // is never lowered and so refuses for good.
    if (auto refusal = refusals_.find(code); refusal != refusals_.end() && refusal->second != 0) {
        if (refusal->second > 0) {
            --refusal->second;
        }
        return nak;
    }
    TargetState& target = stateOf(code);
    switch (item) {
        case Item::softwareVersion: {
            if (packet.size() != 3 && packet.size() != 7) {
                return nak;
            }
            // Starting a new image wipes the target's old one, its gap mark and its confirmation,
            // but the reboot count runs on across images.
            const int reboots = target.rebootCount;
            target = TargetState{};
            target.rebootCount = reboots;
            if (packet.size() == 7) {
                target.announcedSize = ByteUtils::getUInt32LE(packet, 3);
            }
            return Bytes{code, 1, 0, 0, 0};
        }
        case Item::hardwareVersion:
            return packet.size() == 3 ? std::optional<Bytes>(Bytes{code, 1, 0}) : nak;
        case Item::data: {
            if (packet.size() < 7) {
                return nak;
            }
            const std::size_t count = packet.size() - 7;
            const std::uint32_t address = ByteUtils::getUInt32LE(packet, 3);
            // The length field covers the four address bytes and the data: a 39-byte packet
            // carries 32 data bytes and must say 36. The upper bound also keeps a wild address
            // from growing the image without limit.
            if (ByteUtils::getUInt16LE(packet, 1) != count + 4 ||
                address + count > MAX_IMAGE_SIZE) {
                return nak;
            }
            // Only a block that starts exactly at the current end keeps the image whole. With 32
            // bytes stored, address 32 is fine, while 64 (a hole, filled with zeros) and 0 (a
            // rewrite) both mark a gap that lasts until the next software version item.
            if (address != target.image.size()) {
                target.gap = true;
            }
            if (target.image.size() < address + count) {
                target.image.resize(address + count, 0);
            }
            std::copy(packet.begin() + 7, packet.end(),
                      target.image.begin() + static_cast<std::ptrdiff_t>(address));
            target.blockAddresses.push_back(address);
            ++blocksStored_;
            // The count runs over both targets and all images. The block that reaches the limit is
            // stored and its write still reports success; it is the following read that finds no
            // device.
            if (vanishAfterBlocks_ && blocksStored_ >= *vanishAfterBlocks_) {
                present_ = false;
                return std::nullopt;
            }
            return Bytes{code};
        }
        case Item::checksum: {
            // No checksum value is compared; the answer rests on how the image was built. With 100
            // bytes announced and 64 stored it is NAK, and without an announced size any non-empty
            // image free of gaps passes.
            const bool whole =
                !target.image.empty() && !target.gap &&
                (!target.announcedSize || target.image.size() == *target.announcedSize);
            target.checksumConfirmed = whole;
            return whole ? std::optional<Bytes>(Bytes{code}) : nak;
        }
        case Item::reboot:
            ++target.rebootCount;
            if (isDongleCode(code)) {
                // The dongle stays present until bulkIn() hands out an answer; leaving at once
                // would make the host's read fail instead of confirming the reboot.
                vanishAfterAnswer_ = true;  // it restarts out of the update mode
            }
            return Bytes{code};
        case Item::unknown:
            break;
    }
    return nak;
}

int SimulatedUpdateModeDevice::bulkOut(ByteView bytes) {
    const std::lock_guard lock(mutex_);
    if (!present_) {
        return UsbResult::noDevice;
    }
    if (recordsPackets_) {
        packets_.emplace_back(bytes.begin(), bytes.end());
    }
    // Replaces an answer not yet read, and clears it when the device stays silent, so a read
    // cannot return the reply to an earlier item.
    pendingAnswer_ = answer(bytes);
    return static_cast<int>(bytes.size());
}

int SimulatedUpdateModeDevice::bulkIn(std::span<std::uint8_t> buffer,
                                      std::chrono::milliseconds timeout) {
    std::optional<Bytes> reply;
    Clock::Duration delay{};
    {
        const std::lock_guard lock(mutex_);
        if (!present_) {
            return UsbResult::noDevice;
        }
        // An answer slower than the timeout stays pending: with a delay of 50 ms, a 20 ms read
        // times out, and a later 100 ms read gets it after a full 50 ms.
        if (pendingAnswer_ && answerDelay_ <= timeout) {
            reply = std::move(pendingAnswer_);
            pendingAnswer_.reset();
            delay = answerDelay_;
            if (vanishAfterAnswer_) {
                present_ = false;
                vanishAfterAnswer_ = false;
            }
        }
    }
    if (!reply) {
        clock_.sleepFor(timeout);
        return UsbResult::timedOut;
    }
    // Sleeps with the mutex released, so other threads can script or unplug the device meanwhile.
    // A reply longer than the buffer is cut and its rest is lost.
    clock_.sleepFor(delay);
    const std::size_t count = std::min(buffer.size(), reply->size());
    std::copy_n(reply->begin(), count, buffer.begin());
    return static_cast<int>(count);
}

int SimulatedUpdateModeDevice::vendorRequest(std::uint8_t /*request*/, std::uint16_t /*value*/,
                                             ByteView data) {
    const std::lock_guard lock(mutex_);
    return present_ ? static_cast<int>(data.size()) : UsbResult::noDevice;
}

struct SimulatedUSBDFUProvider::State {
    mutable std::mutex mutex;
    std::vector<std::shared_ptr<SimulatedUpdateModeDevice>> devices;
    int openConnections = 0;
};

namespace {

class SimulatedDFUConnection final : public USBDFUConnection {
  public:
    SimulatedDFUConnection(std::shared_ptr<SimulatedUSBDFUProvider::State> state,
                           std::int32_t vendorId, std::int32_t productId)
        : USBDFUConnection(vendorId, productId), state_(std::move(state)) {}
    ~SimulatedDFUConnection() override { close(); }

    // Looks the device up anew on each attempt, so a connection made before the device was plugged
    // can still open. Opening an open connection changes nothing and is not counted twice.
    USBDFUOpenStatus open() override {
        if (device_) {
            return USBDFUOpenStatus::opened;
        }
        std::vector<std::shared_ptr<SimulatedUpdateModeDevice>> matching;
        {
            const std::lock_guard lock(state_->mutex);
            for (const auto& device : state_->devices) {
                if (device->vendorId() == vendorId() && device->productId() == productId() &&
                    device->isPresent()) {
                    matching.push_back(device);
                }
            }
        }
        if (matching.empty()) {
            return USBDFUOpenStatus::noDevice;
        }
        if (matching.size() > 1) {
            return USBDFUOpenStatus::severalDevices;
        }
        // Asked before claiming, so a refused open leaves nothing to release.
        if (const auto refusal = matching.front()->openRefusal()) {
            return *refusal;
        }
        // Fails when another connection holds the device, or when it vanished after the search
        // above.
        if (!matching.front()->claim()) {
            return USBDFUOpenStatus::failed;
        }
        device_ = matching.front();
        const std::lock_guard lock(state_->mutex);
        ++state_->openConnections;
        return USBDFUOpenStatus::opened;
    }

    bool isOpen() const override { return device_ != nullptr; }

    std::optional<USBHandle> usbHandle() const override {
        if (!device_) {
            return std::nullopt;
        }
        return USBHandle{SimulatedUpdateModeDevice::PIPE_IN,
                         SimulatedUpdateModeDevice::PIPE_OUT,
                         SimulatedUpdateModeDevice::MAX_PACKET_SIZE,
                         SimulatedUpdateModeDevice::MAX_PACKET_SIZE,
                         device_->locationID(),
                         0};
    }

    int write(ByteView bytes, std::chrono::milliseconds /*timeout*/) override {
        return device_ ? device_->bulkOut(bytes) : UsbResult::notOpen;
    }

    int read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout) override {
        return device_ ? device_->bulkIn(buffer, timeout) : UsbResult::notOpen;
    }

    int deviceRequest(std::uint8_t request, std::uint16_t value, ByteView data,
                      std::chrono::milliseconds /*timeout*/) override {
        return device_ ? device_->vendorRequest(request, value, data) : UsbResult::notOpen;
    }

    // Can be called repeatedly, and the destructor calls it too; the null check keeps one
    // decrement for each successful open.
    void close() override {
        if (!device_) {
            return;
        }
        device_->release();
        device_.reset();
        const std::lock_guard lock(state_->mutex);
        --state_->openConnections;
    }

  private:
    std::shared_ptr<SimulatedUSBDFUProvider::State> state_;
    std::shared_ptr<SimulatedUpdateModeDevice> device_;
};

}  // namespace

SimulatedUSBDFUProvider::SimulatedUSBDFUProvider() : state_(std::make_shared<State>()) {}

SimulatedUSBDFUProvider::~SimulatedUSBDFUProvider() = default;

void SimulatedUSBDFUProvider::plug(const std::shared_ptr<SimulatedUpdateModeDevice>& device) {
    device->reappear();
    const std::lock_guard lock(state_->mutex);
    // Listing the same device twice would make open() report several devices, so a repeated plug
    // only makes it present again.
    if (std::find(state_->devices.begin(), state_->devices.end(), device) ==
        state_->devices.end()) {
        state_->devices.push_back(device);
    }
}

void SimulatedUSBDFUProvider::unplug(const std::shared_ptr<SimulatedUpdateModeDevice>& device) {
    // Vanishing comes first, so transfers on an open connection fail from here on; that connection
    // still has to be closed to lower the open count.
    device->vanish();
    const std::lock_guard lock(state_->mutex);
    std::erase(state_->devices, device);
}

// Tells whether the device is listed, not whether it is present: a dongle that rebooted by itself
// is still plugged here, yet open() finds no device.
bool SimulatedUSBDFUProvider::isPlugged(
    const std::shared_ptr<SimulatedUpdateModeDevice>& device) const {
    const std::lock_guard lock(state_->mutex);
    return std::find(state_->devices.begin(), state_->devices.end(), device) !=
           state_->devices.end();
}

int SimulatedUSBDFUProvider::openConnectionCount() const {
    const std::lock_guard lock(state_->mutex);
    return state_->openConnections;
}

// Touches no device until open(). The connection shares ownership of the State, so it can outlive
// the provider.
std::unique_ptr<USBDFUConnection> SimulatedUSBDFUProvider::makeConnection(std::int32_t vendorId,
                                                                          std::int32_t productId) {
    return std::make_unique<SimulatedDFUConnection>(state_, vendorId, productId);
}

}  // namespace quorvel
