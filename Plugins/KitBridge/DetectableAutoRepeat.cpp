/*
 * Switches the X server's detectable auto-repeat on for the application's own display connection
 * and off again when the last holder lets go. Holders share one object through acquire; the
 * constructor changes the setting and the destructor restores it. Without an X11 display both do
 * nothing.
 */
#include "DetectableAutoRepeat.h"

#include <QGuiApplication>

#include "BridgeLog.h"
#include "X11Application.h"

// After Qt's headers: Xlib's macros would rename what they declare.
#include <X11/XKBlib.h>

namespace quorvel::kitbridge {
namespace {

Display* applicationDisplay() {
    QNativeInterface::QX11Application* x11 = x11Application();
    return x11 != nullptr ? x11->display() : nullptr;
}

}  // namespace

std::shared_ptr<DetectableAutoRepeat> DetectableAutoRepeat::acquire() {
    // Being weak, this does not keep the object alive: the setting ends with the last holder, and
    // a later call makes a new object.
    static std::weak_ptr<DetectableAutoRepeat> current;
    std::shared_ptr<DetectableAutoRepeat> held = current.lock();
    if (!held) {
        held = std::make_shared<DetectableAutoRepeat>();
        current = held;
    }
    return held;
}

DetectableAutoRepeat::DetectableAutoRepeat() {
    Display* display = applicationDisplay();
    if (display == nullptr) {
        return;
    }
    Bool supported = False;
    // The setting is already on, so turnedOn_ stays false and the destructor leaves it alone.
    if (XkbGetDetectableAutoRepeat(display, &supported) == True) {
        return;
    }
    turnedOn_ = XkbSetDetectableAutoRepeat(display, True, &supported) == True;
    if (!turnedOn_) {
        bridgeLog(
            "The X server sends held keys as releases and presses: a held key may be "
            "recorded as several keystrokes");
    }
}

DetectableAutoRepeat::~DetectableAutoRepeat() {
    // A connection that is closing takes the setting with it.
    if (Display* display = applicationDisplay(); turnedOn_ && display != nullptr) {
        Bool supported = False;
        XkbSetDetectableAutoRepeat(display, False, &supported);
    }
}

}  // namespace quorvel::kitbridge
