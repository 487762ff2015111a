/*
 * Maps a raw upgrade status to its case name through a table built from the shared case list; a
 * value outside the table gives an empty view.
 */
#include "Firmware/FWUpgradeStatus.h"

#include <array>

namespace quorvel {
namespace {

#define QUORVEL_FW_UPGRADE_STATUS_NAME(caseName, raw) #caseName,
// Names are stored by list position, so the list's raw values must run from 0 without gaps.
constexpr std::array<std::string_view, upgradeStatusCount> statusNames{
    QUORVEL_FW_UPGRADE_STATUS_CASES(QUORVEL_FW_UPGRADE_STATUS_NAME)};
#undef QUORVEL_FW_UPGRADE_STATUS_NAME

}  // namespace

std::string_view upgradeStatusName(int raw) {
    if (raw < 0 || raw >= upgradeStatusCount) {
        return {};
    }
    return statusNames[static_cast<std::size_t>(raw)];
}

}  // namespace quorvel
