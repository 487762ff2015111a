/*
 * Tells first presses and real releases from repeats by keeping a list of the keys that are down.
 * Presses append to the list, and releases or forget take keys out.
 */
#include "HeldKeys.h"

#include <QKeyEvent>
#include <algorithm>

namespace quorvel::kitbridge {

bool HeldKeys::isRepeat(const QKeyEvent& event) {
    if (event.isAutoRepeat()) {
        return true;
    }
    const quint64 physical = physicalKeyOf(event);
    const auto held = std::find_if(down_.begin(), down_.end(),
                                   [physical](const Key& key) { return key.physical == physical; });
    if (event.type() == QEvent::KeyRelease) {
        if (held != down_.end()) {
            down_.erase(held);
        }
        return false;
    }
    // Press, press, release of scan code 38 gives false, true, false: the second press finds the
    // key still listed.
    if (held != down_.end()) {
        return true;
    }
    down_.push_back({physical, event.key()});
    return false;
}

std::vector<HeldKeys::Key> HeldKeys::forget(const std::function<bool(const Key&)>& isUp) {
    std::vector<Key> forgotten;
    for (auto key = down_.rbegin(); key != down_.rend(); ++key) {
        if (isUp(*key)) {
            forgotten.push_back(*key);
        }
    }
    // isUp runs a second time for each key here, so it must answer as it did in the loop above.
    std::erase_if(down_, isUp);
    return forgotten;
}

// With scan code 0, Qt key 0x41 becomes 0x100000041.
quint64 HeldKeys::physicalKeyOf(const QKeyEvent& event) {
    // Scan codes and Qt keys are told apart by the upper half, which no scan code reaches.
    return event.nativeScanCode() != 0 ? event.nativeScanCode()
                                       : (quint64{1} << 32) | static_cast<quint32>(event.key());
}

}  // namespace quorvel::kitbridge
