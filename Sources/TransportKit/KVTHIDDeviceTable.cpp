/*
 * Tracks devices in a fixed set of slots, identified by record byte 3, which makeRecord takes from
 * the report's second byte. Removal turns a stored record into a short message for the caller to
 * pass on.
 */
#include "TransportKit/KVTHIDDeviceTable.h"

namespace quorvel {

KVTHIDDeviceTable::Record KVTHIDDeviceTable::makeRecord(KVTHIDDeviceType type, ByteView report) {
    Record record{lowByte(type), 0x01};
    for (std::size_t i = 0; i < 5 && i < report.size(); ++i) {
        record[2 + i] = report[i];
    }
    return record;
}

// The whole table is searched for the id first, because a free slot may come before the one that
// already holds it.
bool KVTHIDDeviceTable::store(const Record& record) {
    for (const auto& slot : slots_) {
        if (slot.used && slot.record[3] == record[3]) {
            return false;
        }
    }
    for (auto& slot : slots_) {
        if (!slot.used) {
            slot = Slot{true, record};
            return true;
        }
    }
    return false;
}

std::vector<KVTHIDDeviceTable::RemovalMessage> KVTHIDDeviceTable::remove(std::uint8_t deviceID) {
    std::vector<RemovalMessage> messages;
    for (auto& slot : slots_) {
        if (slot.used && slot.record[3] == deviceID) {
            // Built before the slot is cleared, since it needs the stored type and command.
            messages.push_back({slot.record[0], 0x00, slot.record[2]});
            slot = Slot{};
        }
    }
    return messages;
}

std::vector<KVTHIDDeviceTable::Record> KVTHIDDeviceTable::records() const {
    std::vector<Record> records;
    for (const auto& slot : slots_) {
        if (slot.used) {
            records.push_back(slot.record);
        }
    }
    return records;
}

}  // namespace quorvel
