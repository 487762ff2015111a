/*
 * Watches the application's X events for a FocusIn that marks the end of a keyboard grab, then
 * asks the server which keys are down and passes them to the callback. The filter is installed
 * only when there is an X11 connection, and installed_ tells the destructor whether to remove it.
 */
#include "KeyboardGrabEnd.h"

#include <QCoreApplication>
#include <cstdlib>
#include <memory>
#include <utility>

#include "X11Application.h"

// After Qt's headers: XCB's names would clash with what they declare.
#include <xcb/xcb.h>

namespace quorvel::kitbridge {
namespace {

xcb_connection_t* applicationConnection() {
    QNativeInterface::QX11Application* x11 = x11Application();
    return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace

KeyboardGrabEnd::KeyboardGrabEnd(std::function<void(const KeysHeld&)> ended)
    : ended_(std::move(ended)) {
    if (applicationConnection() != nullptr) {
        QCoreApplication::instance()->installNativeEventFilter(this);
        installed_ = true;
    }
}

KeyboardGrabEnd::~KeyboardGrabEnd() {
    // The application object may already be gone, in which case there is no filter list to leave.
    if (QCoreApplication* application = QCoreApplication::instance(); installed_ && application) {
        application->removeNativeEventFilter(this);
    }
}

bool KeyboardGrabEnd::nativeEventFilter(const QByteArray& eventType, void* message,
                                        qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    constexpr std::uint8_t sentByAClient = 0x80;
    // The top bit is masked off so that a FocusIn matches with or without it. The mode is read
    // only once the type is known to fit the cast.
    if ((event->response_type & ~sentByAClient) != XCB_FOCUS_IN ||
        reinterpret_cast<const xcb_focus_in_event_t*>(event)->mode != XCB_NOTIFY_MODE_UNGRAB) {
        return false;
    }
    xcb_connection_t* connection = applicationConnection();
    if (connection == nullptr) {
        return false;
    }
    // This waits for the server's answer. The reply is allocated with malloc, hence std::free, and
    // is null when the request fails.
    const std::unique_ptr<xcb_query_keymap_reply_t, decltype(&std::free)> keymap(
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr), &std::free);
    if (!keymap) {
        return false;
    }
    KeysHeld held;
    for (std::size_t code = 0; code < held.size(); ++code) {
        // The keymap holds one bit per key code, lowest bit first: code 38 is bit 6 of byte 4.
        held[code] = (keymap->keys[code / 8] >> (code % 8) & 1) != 0;
    }
    ended_(held);
    // False lets Qt go on to handle the focus event itself.
    return false;
}

}  // namespace quorvel::kitbridge
