#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "Device/Common/DataModel.h"
#include "Device/Headset/Common/HeadsetLineRegistry.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewModel.h"

namespace quorvel {

struct HeadsetScreenTraits;

// How a device card shows a line's headset before the user names it or picks a picture.
struct HeadsetLineCard {
    // The default name's text id and English text.
    const char* nameKey;
    const char* name;
    // The picture's image name.
    std::string_view image;
};

// What the shell and the shared detail code take from one headset line's own screens folder.
// Each line's screens header declares `headsetLineEntry<Line>()` for its line and its screens file
// defines it; the shared code reaches every line through the registry (forEachHeadsetLine) and
// the list of every line's screens (HeadsetLineEntries.h), so a new line brings its entry and
// adds one include to that list. A registry line without an entry fails to link.
struct HeadsetLineEntry {
    // The line's detail screen: its storyboard names, profile class, pages and cards.
    const HeadsetScreenTraits& screen;
    // Registers the detail screen and the line's colours with the screen factory.
    void (*registerScreens)();
    // One of the line's firmware cards over the detail screen's data model, for the detail
    // screen that shows the firmware page alone.
    FirmwareViewModelPtr (*makeFirmwareCard)(FirmwareViewModel::Kind kind,
                                             const std::shared_ptr<DataModel>& data);
    // The names under which the line's firmware update context tells an upgrade's begin and end.
    std::string_view firmwareWillBegin;
    std::string_view firmwareDidEnd;
    // Whether the main window lists the line's devices: it starts the line's manager and follows
    // its connection for that.
    bool listedInMainWindow;
    HeadsetLineCard card;
};

template <HeadsetSubtype Line>
const HeadsetLineEntry& headsetLineEntry();

// The entry of `line`.
const HeadsetLineEntry& headsetLineEntry(HeadsetSubtype line);
// The card of the line a headset's type byte names; a byte of no line shows the registry's
// stand-in line.
const HeadsetLineCard& headsetLineCard(DeviceType type);
// The lines whose devices the main window lists, in the registry's order.
std::vector<HeadsetSubtype> mainWindowHeadsetLines();
// Registers every headset line's detail screen, in the registry's order.
void registerHeadsetLineScreens();

}  // namespace quorvel
