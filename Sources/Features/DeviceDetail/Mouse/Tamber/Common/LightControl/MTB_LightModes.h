#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Features/Manager/Profiles/Mouse/MouseProfiles.h"

namespace quorvel {

class IndexedHueColor;

// The four adjusters of the light-effect card, in the order the card shows them.
enum class MTB_LightAdjustContentType : std::uint8_t {
    speed = 0,
    brigthness = 1,
    dpis = 2,
    color = 3
};

// The mode of a stored raw value; none for a value that names no mode.
std::optional<MTB_LightMode> lightModeOf(std::int64_t rawValue);
// The adjusters a mode shows, in card order; none for off.
std::vector<MTB_LightAdjustContentType> adjustContentTypes(MTB_LightMode mode);
bool hasAdjuster(MTB_LightMode mode, MTB_LightAdjustContentType type);
// The settings a mode starts with.
MTB_LightProfile defaultLight(MTB_LightMode mode);
// The mode's title as the light-mode card shows it.
QString lightModeTitle(MTB_LightMode mode);

// The colour a stage gets that has none of its own.
inline constexpr MTB_LightColorData kNewStageLightColor{255, 0, 0};

// The stored colour of a spectrum colour.
MTB_LightColorData lightColorData(const IndexedHueColor& color);

// Makes stored light settings complete: one entry per mode under the mode's key (a stored entry
// kept as it is, a missing one the mode's defaults, entries under other keys dropped); an empty
// colour list takes the default stage colours, and a list shorter than `stageCount` gets the
// new-stage colour for each missing stage. True when anything changed.
bool normalizeLightSettings(std::map<std::string, MTB_LightProfile>& lights,
                            std::vector<MTB_LightColorData>& dpiColors, std::size_t stageCount);

}  // namespace quorvel
