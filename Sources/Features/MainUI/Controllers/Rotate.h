#pragma once

#include <optional>
#include <string_view>

namespace quorvel {

// The orientations a device reports.
enum class DeviceOrientation {
    unknown,
    portrait,
    portraitUpsideDown,
    landscapeLeft,
    landscapeRight,
    faceUp,
    faceDown
};

// Follows the device's orientation: notes whether it is landscape and logs each change. Nothing
// in the application registers it; a desktop window keeps its orientation.
class Rotate {
  public:
    // The handler of an orientation change, with the orientation now.
    static void deviceOrientationDidChanged(DeviceOrientation orientation);
    static bool isLandscape();
    // "portrait", "landscapeLeft" ...; none for a value outside the enumeration.
    static std::optional<std::string_view> name(DeviceOrientation orientation);
};

}  // namespace quorvel
