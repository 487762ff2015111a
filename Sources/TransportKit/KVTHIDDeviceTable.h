#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "TransportKit/KVTHIDTypes.h"
#include "Utils/ByteUtils.h"

namespace quorvel {

// The devices seen on one HID link: ten slots of one device record each. A record is the link's
// device type, status 0x01 and the first five bytes of the device's first report (command, id and
// three more). A slot is used or free by its own flag, so a device id of 0 is stored like any
// other.
class KVTHIDDeviceTable {
  public:
    static constexpr std::size_t slotCount = 10;
    static constexpr std::size_t recordLength = 7;
    using Record = std::array<std::uint8_t, recordLength>;
    using RemovalMessage = std::array<std::uint8_t, 3>;

    // `report` must hold at least five bytes.
    static Record makeRecord(KVTHIDDeviceType type, ByteView report);

    // Stores the record in the first free slot unless its device id is stored already or every
    // slot is taken; returns whether it was stored.
    bool store(const Record& record);
    // Frees the slots of `deviceID` and returns their removal messages: type, status 0x00, command.
    std::vector<RemovalMessage> remove(std::uint8_t deviceID);
    std::vector<Record> records() const;

  private:
    struct Slot {
        bool used = false;
        Record record{};
    };
    std::array<Slot, slotCount> slots_{};
};

}  // namespace quorvel
