/*
 * Casts the core application instance to QGuiApplication, so a missing or non-GUI application
 * gives null before the platform name is tested.
 */
#include "X11Application.h"

namespace quorvel::kitbridge {

QNativeInterface::QX11Application* x11Application() {
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (application == nullptr || QGuiApplication::platformName() != u"xcb") {
        return nullptr;
    }
    return application->nativeInterface<QNativeInterface::QX11Application>();
}

}  // namespace quorvel::kitbridge
