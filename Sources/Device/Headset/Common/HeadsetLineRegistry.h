#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "Device/Headset/Corvane/HeadsetCorvaneCMDEnums.h"
#include "Device/Headset/Pallix/HeadsetPallixCMDEnums.h"
#include "Device/Headset/Rondel3/HeadsetRondel3CMDEnums.h"
#include "Device/Headset/Tamber/HeadsetTamberCMDEnums.h"
#include "Utils/DeviceType.h"

namespace quorvel {

// Each line's own enumerations (HeadsetLineEnums) come with the registry, so that code folding over
// its lines reaches them without naming a line.

// Everything that sets one headset line apart, as data. The device managers' traits, the
// decoding traits, the firmware upgrade parameters, the simulated headsets and the udev rules
// (scripts and packaging) are all read from this table: adding a line adds a row here, its
// HeadsetSubtype value, its column of the command table and its own folders. The layers above
// reach each line's own C++ types (manager, profile records, screens) through one list header
// each, where the line adds its include: Device/Managers/HeadsetLineDeviceManagers.h,
// Features/Manager/Profiles/Headset/HeadsetLineProfiles.h and
// Features/DeviceDetail/Headset/HeadsetLineEntries.h.
struct HeadsetLineRecord {
    HeadsetSubtype line;
    std::string_view displayName;

    // The dongle on USB: its HID identity in normal operation and in firmware update mode
    // (0: the line has no update mode).
    std::int32_t vendorId;
    std::int32_t hidProductId;
    std::int32_t updateModeProductId;

    // The device manager.
    std::string_view deviceManagerTag;
    // Whether the manager speaks the dongle's command reports; a line whose dongle takes its
    // commands on reports nothing here speaks answers every command `invalid` and never reads.
    bool exchangesReports;
    // The report ids of such a dongle's commands (out, in); 0 where the shared ones are used.
    int commandWriteReportId;
    int commandReadReportId;

    // Decoding of the headset's answers.
    std::string_view handlerTag;
    // Keys read from a multi-function touch answer (0x61, 0x63); 0 when the line has none. Which
    // answers a line decodes at all is the command table's line column.
    std::size_t multiFunctionTouchKeys;

    // Firmware upgrades.
    std::string_view upgradeManagerTag;
    // Whether an image is recognised by its type byte (else by its file name).
    bool firmwareImageByTypeByte;
    // The file name's model code and type names; an empty model code lets no local file pass.
    std::string_view firmwareModelName;
    std::string_view firmwareDongleTypeName;
    std::string_view firmwareHeadsetTypeName;
    // Whether the software-version packet carries the image size ([code, 0, 0, size]).
    bool softwareVersionCarriesSize;
    // How long the dongle and the headset take to start again after an upgrade, milliseconds.
    int dongleRestartWait;
    int deviceRestartWait;

    // The product type byte a simulated headset of the line reports.
    std::uint8_t simulatedProductType;
    // The firmware versions a simulated headset and its dongle of the line report, ones that a
    // real device of the line could have and that its upgrade takes images of: a dongle image's
    // version starts with 0, a headset image's with the headset's own first number (where a type
    // byte tells the images apart, it is the version's first number: 0 dongle, 1 headset).
    // scripts/firmware-server offers each a newer version.
    std::array<std::uint8_t, 4> simulatedHeadsetVersion;
    std::array<std::uint8_t, 4> simulatedDongleVersion;
    // Whether the application's simulated mode plugs in a dongle of the line.
    bool pluggedInSimulatedMode;
};

inline constexpr std::array<HeadsetLineRecord, 4> headsetLineRegistry{{
    {HeadsetSubtype::corvane,
     "Corvane",
     0x248A,
     0x9268,
     0x90DB,
     "HeadsetCorvaneDeviceManager",
     true,
     0,
     0,
     "HeadsetCorvaneCMDHandler",
     3,
     "HeadsetCorvaneFWUpgradeManager",
     true,
     "",
     "Dongle",
     "Headphone",
     false,
     5000,
     22000,
     0x10,
     {1, 0, 3, 0},
     {0, 1, 0, 4},
     true},
    {HeadsetSubtype::pallix,
     "Pallix",
     0x38C2,
     0x1001,
     0,
     "HeadsetPallixDeviceManager",
     false,
     0x80,
     0x81,
     "HeadsetPallixCMDHandler",
     4,
     "HeadsetPallixFWUpgradeManager",
     false,
     "",
     "Dongle",
     "Headphone",
     true,
     3000,
     5000,
     0x11,
     {1, 0, 3, 0},
     {0, 1, 0, 4},
     false},
    {HeadsetSubtype::tamber,
     "Tamber",
     0x38C2,
     0x1002,
     0x1007,
     "HeadsetTamberDeviceManager",
     true,
     0,
     0,
     "HeadsetTamberCMDHandler",
     4,
     "HeadsetTamberFWUpgradeManager",
     false,
     "",
     "Dongle",
     "Headphone",
     true,
     3000,
     5000,
     0x13,
     {1, 0, 3, 0},
     {0, 1, 0, 4},
     false},
    {HeadsetSubtype::rondel3,
     "Rondel 3",
     0x38C2,
     0x1003,
     0x1005,
     "HeadsetRondel3DeviceManager",
     true,
     0,
     0,
     "HeadsetRondel3CMDHandler",
     0,
     "HeadsetRondel3FWUpgradeManager",
     false,
     "QW5283",
     "Dongle",
     "Headphone",
     true,
     3000,
     5000,
     0x12,
     {1, 0, 3, 0},
     {0, 1, 0, 4},
     true},
}};

// The line whose name and picture stand for a headset whose type byte names no line.
inline constexpr HeadsetSubtype headsetStandInLine = HeadsetSubtype::tamber;

// The registry's row of a line. Every line has one, which the build checks.
constexpr const HeadsetLineRecord& headsetLineRecord(HeadsetSubtype line) {
    for (const HeadsetLineRecord& record : headsetLineRegistry) {
        if (record.line == line) {
            return record;
        }
    }
    return headsetLineRegistry.front();
}

static_assert([] {
    for (const HeadsetSubtype line : allCases<HeadsetSubtype>()) {
        if (headsetLineRecord(line).line != line) {
            return false;
        }
    }
    return allCases<HeadsetSubtype>().size() == headsetLineRegistry.size();
}());

// Calls `visit.template operator()<Line>()` once per line of the registry, in its order. Code that
// needs each line's own C++ type (its manager, its forwarding hooks) iterates the registry with it
// instead of naming every line, so a new row reaches it without an edit.
template <typename Visitor>
constexpr void forEachHeadsetLine(Visitor&& visit) {
    [&]<std::size_t... Index>(std::index_sequence<Index...>) {
        (visit.template operator()<headsetLineRegistry[Index].line>(), ...);
    }
    (std::make_index_sequence<headsetLineRegistry.size()>{});
}

// Calls `visit.template operator()<Line>()` for the one line given at run time: where code picks a
// line's own C++ type from a value, so that it names no line.
template <typename Visitor>
constexpr void withHeadsetLine(HeadsetSubtype line, Visitor&& visit) {
    forEachHeadsetLine([&]<HeadsetSubtype Line>() {
        if (Line == line) {
            visit.template operator()<Line>();
        }
    });
}

}  // namespace quorvel
