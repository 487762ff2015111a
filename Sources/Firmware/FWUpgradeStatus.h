#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Utils/DeviceType.h"

namespace quorvel {

// The course of an upgrade as the upgrade managers report it, each status with a percentage. The
// headset cases follow the dongle cases in the same order, with the dongle reboot after a headset
// upgrade inserted after the headset reboot.
#define QUORVEL_FW_UPGRADE_STATUS_CASES(X)        \
    X(invalid, 0)                                 \
    X(dongleUpgradeStart, 1)                      \
    X(dongleUpgradeFileError, 2)                  \
    X(dongleUpgradeEntryModeFailed, 3)            \
    X(dongleUpgradeNoSuchFile, 4)                 \
    X(dongleUpgradeGetSoftwareVersionFailed, 5)   \
    X(dongleUpgradeGetHardwareVersionFailed, 6)   \
    X(dongleUpgradeWriteData, 7)                  \
    X(dongleUpgradeWriteDataError, 8)             \
    X(dongleUpgradeChecksumError, 9)              \
    X(dongleUpgradeRebootError, 10)               \
    X(dongleUpgradeDataMigration, 11)             \
    X(dongleUpgradeSuccess, 12)                   \
    X(dongleUpgradeFinish, 13)                    \
    X(headsetUpgradeStart, 14)                    \
    X(headsetUpgradeFileError, 15)                \
    X(headsetUpgradeEntryModeFailed, 16)          \
    X(headsetUpgradeNoSuchFile, 17)               \
    X(headsetUpgradeGetSoftwareVersionFailed, 18) \
    X(headsetUpgradeGetHardwareVersionFailed, 19) \
    X(headsetUpgradeWriteData, 20)                \
    X(headsetUpgradeWriteDataError, 21)           \
    X(headsetUpgradeChecksumError, 22)            \
    X(headsetUpgradeRebootError, 23)              \
    X(headsetUpgradeDongleRebootError, 24)        \
    X(headsetUpgradeDataMigration, 25)            \
    X(headsetUpgradeSuccess, 26)                  \
    X(headsetUpgradeFinish, 27)

#define QUORVEL_FW_UPGRADE_STATUS_ENUMERATOR(caseName, raw) caseName = (raw),

// The upgrade engine's own statuses; each line reports them as an enumeration of its own.
enum class FWUpgradeStatus : int {
    QUORVEL_FW_UPGRADE_STATUS_CASES(QUORVEL_FW_UPGRADE_STATUS_ENUMERATOR)
};

// A line's own upgrade statuses: the engine's cases in a type of the line's, named beside the
// line's upgrade manager.
template <HeadsetSubtype Line>
struct LineUpgradeStatus {
    enum class Enum : int { QUORVEL_FW_UPGRADE_STATUS_CASES(QUORVEL_FW_UPGRADE_STATUS_ENUMERATOR) };
};

#undef QUORVEL_FW_UPGRADE_STATUS_ENUMERATOR

// Whether E is the engine's status enumeration or a line's.
template <typename E>
constexpr bool isUpgradeStatusEnumeration() {
    if constexpr (std::is_same_v<E, FWUpgradeStatus>) {
        return true;
    } else {
        // The lines are read inside the fold, not captured: clang's tools reject a captured
        // local as a template argument.
        return []<std::size_t... Index>(std::index_sequence<Index...>) {
            return (std::is_same_v<
                        E, typename LineUpgradeStatus<allCases<HeadsetSubtype>()[Index]>::Enum> ||
                    ...);
        }
        (std::make_index_sequence<allCases<HeadsetSubtype>().size()>{});
    }
}

template <typename E>
concept UpgradeStatusEnumeration = isUpgradeStatusEnumeration<E>();

inline constexpr int upgradeStatusCount = 28;

// The case of a raw value, none outside 0...27.
template <UpgradeStatusEnumeration E>
constexpr std::optional<E> upgradeStatusFromRawValue(int raw) {
    if (raw < 0 || raw >= upgradeStatusCount) {
        return std::nullopt;
    }
    return static_cast<E>(raw);
}

template <UpgradeStatusEnumeration E>
constexpr int rawValue(E status) {
    return static_cast<int>(status);
}

// The same case in another line's enumeration.
template <UpgradeStatusEnumeration To, UpgradeStatusEnumeration From>
constexpr To upgradeStatusCast(From status) {
    return static_cast<To>(static_cast<int>(status));
}

std::string_view upgradeStatusName(int raw);

template <UpgradeStatusEnumeration E>
std::string_view name(E status) {
    return upgradeStatusName(static_cast<int>(status));
}

}  // namespace quorvel
