#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Simulated/SimulatedHidManager.h"

namespace quorvel {

// A device of the transport framework's vendor on a simulated HID link: it reports with its
// one-byte device id in byte 1 of every input report and records every report written to it.
class SimulatedKvtHidPeer final : public SimulatedHidPeer {
  public:
    static constexpr std::uint16_t vendorID = 0x1D57;
    static constexpr std::uint16_t product1K = 0xFA60;
    static constexpr std::uint16_t product8K = 0xFA65;
    static constexpr std::uint16_t productWired = 0xFA70;  // any other product travels on a cable
    static constexpr std::size_t reportLength = 64;

    struct Write {
        HidReportType type;
        std::uint8_t reportId;
        Bytes data;
    };

    // `path` defaults to one built from the product and the device id.
    SimulatedKvtHidPeer(std::uint16_t productID, std::uint8_t deviceID, std::string path = {});

    HidDeviceInfo info() const override;
    int onSetReport(HidReportType type, std::uint8_t reportId, ByteView data) override;
    int onGetFeatureReport(std::uint8_t reportId, std::span<std::uint8_t> buffer) override;

    std::uint8_t deviceID() const { return deviceID_; }
    // An input report of this device: command, device id, payload, zeros up to `length` bytes.
    Bytes report(std::uint8_t command, ByteView payload = {},
                 std::size_t length = reportLength) const;

    std::vector<Write> writes() const;
    // The data of every write, in order.
    std::vector<Bytes> written() const;
    // After `successfulWrites` more writes succeed, every write fails with `code`.
    void failWritesAfter(std::size_t successfulWrites, int code = HidResult::ioError);

  private:
    const std::uint16_t productID_;
    const std::uint8_t deviceID_;
    const std::string path_;
    mutable std::mutex mutex_;
    std::vector<Write> writes_;
    std::optional<std::size_t> writesBeforeFailure_;
    int failureCode_ = HidResult::ioError;
};

}  // namespace quorvel
