/*
 * Turns a line known only at run time into the entry that each line defines as a template
 * specialisation. It walks the registry, compares each line with the one asked for, and applies
 * the same walk to listing and registering lines.
 */
#include "Features/DeviceDetail/Headset/Common/HeadsetLineEntry.h"

#include "Features/DeviceDetail/Headset/HeadsetLineEntries.h"

namespace quorvel {

const HeadsetLineEntry& headsetLineEntry(HeadsetSubtype line) {
    const HeadsetLineEntry* found = nullptr;
    forEachHeadsetLine([&]<HeadsetSubtype Line>() {
        if (Line == line) {
            // Keeps the address beyond the walk, so an entry must be an object that lives on, not
            // a temporary.
            found = &headsetLineEntry<Line>();
        }
    });
    // Every value of the line type has a registry row, which the registry checks.
    return found != nullptr ? *found : headsetLineEntry<headsetLineRegistry.front().line>();
}

const HeadsetLineCard& headsetLineCard(DeviceType type) {
    HeadsetSubtype shown = headsetStandInLine;
    for (const HeadsetLineRecord& record : headsetLineRegistry) {
        if (DeviceType::headset(record.line).rawValue() == type.rawValue()) {
            shown = record.line;
        }
    }
    return headsetLineEntry(shown).card;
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
