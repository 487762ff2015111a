#pragma once

#include <string>
#include <vector>

namespace quorvel {

// The settings stored under `keys`, in words for the log, grouped by what the user knows them
// as: "the profiles of the headset corvane, the macro list, the appearance". A list of thousands
// of keys reads as a few groups, each named once, in a fixed order.
std::string settingsInWords(const std::vector<std::string>& keys);

}  // namespace quorvel
