/*
 * Plays a passive device: it logs each accepted write for a test to read back, answers feature
 * reads with zeros, and builds input reports that the caller must send itself through the
 * simulated manager. The write log and the scripted failure share one mutex, since host I/O may
 * come from another thread.
 */
#include "Simulated/SimulatedKvtHidPeer.h"

#include <algorithm>
#include <cstdio>

namespace quorvel {
namespace {

std::string defaultPath(std::uint16_t productID, std::uint8_t deviceID) {
    char path[48];
    std::snprintf(path, sizeof path, "/dev/hidraw-sim-1d57-%04x-%02x", productID, deviceID);
    return path;
}

}  // namespace

SimulatedKvtHidPeer::SimulatedKvtHidPeer(std::uint16_t productID, std::uint8_t deviceID,
                                         std::string path)
    : productID_(productID),
      deviceID_(deviceID),
      path_(path.empty() ? defaultPath(productID, deviceID) : std::move(path)) {}

HidDeviceInfo SimulatedKvtHidPeer::info() const {
    return {path_, vendorID, productID_, 0, "Simulated KVT device", ""};
}

int SimulatedKvtHidPeer::onSetReport(HidReportType type, std::uint8_t reportId, ByteView data) {
    const std::lock_guard lock{mutex_};
    if (writesBeforeFailure_) {
        // After failWritesAfter(2), two writes are logged while the count goes 2, 1, 0; the third
        // and later ones return the code and are not logged.
        if (*writesBeforeFailure_ == 0) {
            return failureCode_;
        }
        --*writesBeforeFailure_;
    }
    writes_.push_back({type, reportId, Bytes(data.begin(), data.end())});
    return HidResult::success;
}

int SimulatedKvtHidPeer::onGetFeatureReport(std::uint8_t, std::span<std::uint8_t> buffer) {
    std::fill(buffer.begin(), buffer.end(), std::uint8_t{0});
    return 0;
}

Bytes SimulatedKvtHidPeer::report(std::uint8_t command, ByteView payload,
                                  std::size_t length) const {
    // The two header bytes have room even when length is too small: a 70-byte payload with length
    // 64 gives 72 bytes, and length 0 without payload gives 2.
    Bytes bytes(std::max(length, payload.size() + 2), 0);
    bytes[0] = command;
    bytes[1] = deviceID_;
    std::copy(payload.begin(), payload.end(), bytes.begin() + 2);
    return bytes;
}

std::vector<SimulatedKvtHidPeer::Write> SimulatedKvtHidPeer::writes() const {
    const std::lock_guard lock{mutex_};
    return writes_;
}

std::vector<Bytes> SimulatedKvtHidPeer::written() const {
    const std::lock_guard lock{mutex_};
    std::vector<Bytes> data;
    for (const auto& write : writes_) {
        data.push_back(write.data);
    }
    return data;
}

void SimulatedKvtHidPeer::failWritesAfter(std::size_t successfulWrites, int code) {
    const std::lock_guard lock{mutex_};
    writesBeforeFailure_ = successfulWrites;
    failureCode_ = code;
}

}  // namespace quorvel
