#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "Device/Common/DataModel.h"
#include "Utils/DeviceType.h"

namespace quorvel {

class ProfileClass;

// Where a device's detail screen comes from and what it is given: the storyboard and identifier
// of the line's screen, the profile class its current profile must be of, and its data model:
// the live model of the headset line's device manager, or a new empty model for a mouse or a
// keyboard (which need no connection).
struct DeviceDetailRoute {
    QString storyboard;
    QString identifier;
    const ProfileClass* profileClass = nullptr;
    // Set for a headset: the line whose manager's model the screen shows.
    std::optional<HeadsetSubtype> headsetLine;
    // Set for a mouse or a keyboard.
    std::function<std::shared_ptr<DataModel>()> makeEmptyDataModel;
};

// The route of a device type: by line for a headset, by the lowest bit for a mouse (Tamber when
// set), one route for every keyboard line.
DeviceDetailRoute deviceDetailRoute(DeviceType type);

// Registers the container and the feature comments with the screen factory, and the plain detail
// screen for every line whose own screen nobody has registered yet: such a device opens the
// container with the pages that exist. Line screens register before this runs.
void registerDeviceDetailScreens();

}  // namespace quorvel
