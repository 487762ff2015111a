/*
 * Keeps one landscape flag for the whole process: each orientation change overwrites it, and
 * isLandscape reads it back.
 */
#include "Features/MainUI/Controllers/Rotate.h"

#include <atomic>
#include <string>

#include "Utils/Log.h"

namespace quorvel {
namespace {
// Made at first use and atomic, so the handler and the readers may run on different threads.
std::atomic<bool>& landscapeFlag() {
    static std::atomic<bool> landscape{false};
    return landscape;
}
}  // namespace

std::optional<std::string_view> Rotate::name(DeviceOrientation orientation) {
    switch (orientation) {
        case DeviceOrientation::unknown:
            return "unknown";
        case DeviceOrientation::portrait:
            return "portrait";
        case DeviceOrientation::portraitUpsideDown:
            return "portraitUpsideDown";
        case DeviceOrientation::landscapeLeft:
            return "landscapeLeft";
        case DeviceOrientation::landscapeRight:
            return "landscapeRight";
        case DeviceOrientation::faceUp:
            return "faceUp";
        case DeviceOrientation::faceDown:
            return "faceDown";
    }
    // Reached only by a number cast to the enumeration, such as 7, as the enumerators run from 0
    // to 6.
    return std::nullopt;
}

void Rotate::deviceOrientationDidChanged(DeviceOrientation orientation) {
    // Lying flat counts as not landscape: faceUp after landscapeLeft turns the flag from true to
    // false.
    landscapeFlag() = orientation == DeviceOrientation::landscapeLeft ||
                      orientation == DeviceOrientation::landscapeRight;
    // A value without a name logs the prefix alone.
    logInfo("设备方向调整为：" + std::string(name(orientation).value_or("")));
}

bool Rotate::isLandscape() {
    return landscapeFlag();
}

}  // namespace quorvel
