#include "Features/DeviceDetail/Headset/Common/HeadsetLineEntry.h"

namespace quorvel {

const HeadsetLineEntry& headsetLineEntry(HeadsetSubtype line) {
    const HeadsetLineEntry* found = nullptr;
    forEachHeadsetLine([&]<HeadsetSubtype Line>() {
        if (Line == line) {
            found = &headsetLineEntry<Line>();
        }
    });
    // Every value of the line type has a registry row, which the registry checks.
    return found != nullptr ? *found : headsetLineEntry<headsetLineRegistry.front().line>();
}

std::vector<HeadsetSubtype> mainWindowHeadsetLines() {
    std::vector<HeadsetSubtype> lines;
    forEachHeadsetLine([&]<HeadsetSubtype Line>() {
        if (headsetLineEntry<Line>().listedInMainWindow) {
            lines.push_back(Line);
        }
    });
    return lines;
}

void registerHeadsetLineScreens() {
    forEachHeadsetLine([]<HeadsetSubtype Line>() { headsetLineEntry<Line>().registerScreens(); });
}

}  // namespace quorvel
