#include "HeldKeys.h"

#include <QKeyEvent>

namespace quorvel::kitbridge {

bool HeldKeys::isRepeat(const QKeyEvent& event) {
    if (event.isAutoRepeat()) {
        return true;
    }
    const quint64 key = physicalKeyOf(event);
    if (event.type() == QEvent::KeyRelease) {
        down_.remove(key);
        return false;
    }
    if (down_.contains(key)) {
        return true;
    }
    down_.insert(key);
    return false;
}

quint64 HeldKeys::physicalKeyOf(const QKeyEvent& event) {
    // Scan codes and Qt keys are told apart by the upper half, which no scan code reaches.
    return event.nativeScanCode() != 0 ? event.nativeScanCode()
                                       : (quint64{1} << 32) | static_cast<quint32>(event.key());
}

}  // namespace quorvel::kitbridge
