#pragma once

#include <QGuiApplication>

namespace quorvel::kitbridge {

// The running application's own connection to the X server (its Xlib display and its XCB
// connection); none on other window systems, and none once the application is being torn down.
QNativeInterface::QX11Application* x11Application();

}  // namespace quorvel::kitbridge
