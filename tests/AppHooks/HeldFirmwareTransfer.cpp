#include "AppHooks/HeldFirmwareTransfer.h"

#include <charconv>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

#include "Support/EventDeadline.h"
#include "Utils/Console.h"

namespace quorvel::testing {

struct HeldFirmwareTransfer::Hold {
    std::mutex mutex;
    std::condition_variable released;
    std::optional<int> afterBlock;
    int blocksSent = 0;
    bool holding = false;

    // After an item went out on the bulk OUT pipe: counts the data blocks, and holds the
    // transfer's thread after the one the hold waits for.
    void sent(ByteView item) {
        // A data block's item code has 0 in its low half (0x40 for the dongle, 0xC0 for the
        // headset behind it); its length and address follow.
        if (item.size() < 2 || (item[0] & 0x0FU) != 0) {
            return;
        }
        std::unique_lock lock(mutex);
        ++blocksSent;
        if (!afterBlock || blocksSent != *afterBlock) {
            return;
        }
        afterBlock.reset();
        holding = true;
        writeStandardErrorLine("quorvel: firmware transfer held after block " +
                               std::to_string(blocksSent));
        released.wait_for(lock, eventDeadline, [this] { return !holding; });
        holding = false;
    }
};

namespace {

// A connection of the installed provider whose items the hold sees go out.
class HeldConnection final : public USBDFUConnection {
  public:
    HeldConnection(std::unique_ptr<USBDFUConnection> connection,
                   std::shared_ptr<HeldFirmwareTransfer::Hold> hold)
        : USBDFUConnection(connection->vendorId(), connection->productId()),
          connection_(std::move(connection)),
          hold_(std::move(hold)) {}

    USBDFUOpenStatus open() override { return connection_->open(); }
    bool isOpen() const override { return connection_->isOpen(); }
    std::optional<USBHandle> usbHandle() const override { return connection_->usbHandle(); }
    int write(ByteView bytes, std::chrono::milliseconds timeout) override {
        const int written = connection_->write(bytes, timeout);
        if (written > 0) {
            hold_->sent(bytes);
        }
        return written;
    }
    int read(std::span<std::uint8_t> buffer, std::chrono::milliseconds timeout) override {
        return connection_->read(buffer, timeout);
    }
    int deviceRequest(std::uint8_t request, std::uint16_t value, ByteView data,
                      std::chrono::milliseconds timeout) override {
        return connection_->deviceRequest(request, value, data, timeout);
    }
    void close() override { connection_->close(); }

  private:
    std::unique_ptr<USBDFUConnection> connection_;
    std::shared_ptr<HeldFirmwareTransfer::Hold> hold_;
};

}  // namespace

HeldFirmwareTransfer::HeldFirmwareTransfer() : hold_(std::make_shared<Hold>()) {}

HeldFirmwareTransfer::~HeldFirmwareTransfer() {
    const std::lock_guard lock(hold_->mutex);
    hold_->holding = false;
    hold_->released.notify_all();
}

bool HeldFirmwareTransfer::run(std::string_view command, std::string_view arguments) {
    if (command != "firmware-transfer") {
        return false;
    }
    static constexpr std::string_view holdPrefix = "hold-after-block ";
    if (arguments.starts_with(holdPrefix)) {
        const std::string_view number = arguments.substr(holdPrefix.size());
        int block = 0;
        const auto [end, error] = std::from_chars(number.begin(), number.end(), block);
        if (error != std::errc() || end != number.end() || block < 1) {
            writeStandardErrorLine("quorvel: no such firmware transfer hold");
            return true;
        }
        arm(block);
    } else if (arguments == "release") {
        {
            const std::lock_guard lock(hold_->mutex);
            hold_->holding = false;
        }
        hold_->released.notify_all();
        writeStandardErrorLine("quorvel: firmware transfer released");
    } else {
        writeStandardErrorLine("quorvel: no such firmware transfer command");
    }
    return true;
}

void HeldFirmwareTransfer::arm(int afterBlock) {
    // Armed again, the hold stays in front of the provider it found the first time.
    if (installed_.load() == nullptr) {
        USBDFUProvider* const installed = setUsbDfuProvider(this);
        if (installed == nullptr) {
            setUsbDfuProvider(nullptr);
            writeStandardErrorLine("quorvel: no update-mode USB to hold");
            return;
        }
        installed_.store(installed);
    }
    {
        const std::lock_guard lock(hold_->mutex);
        hold_->afterBlock = afterBlock;
        hold_->blocksSent = 0;
    }
    writeStandardErrorLine("quorvel: firmware transfer hold armed");
}

std::unique_ptr<USBDFUConnection> HeldFirmwareTransfer::makeConnection(std::int32_t vendorId,
                                                                       std::int32_t productId) {
    return std::make_unique<HeldConnection>(installed_.load()->makeConnection(vendorId, productId),
                                            hold_);
}

}  // namespace quorvel::testing
