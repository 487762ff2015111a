#pragma once

#include <QPoint>
#include <QRect>
#include <QtGlobal>
#include <string>

#include "DisplaySupport/ServerConnection.h"

namespace quorvel::testing {

// What a user has of an X server's screen: where a window lies on it, as the server has it, and a
// mouse that moves and clicks there (XTEST), which the server sends on to the window under it as
// it does a user's. A client of its own, as the user's mouse is no part of the application.
class ServerScreen {
  public:
    explicit ServerScreen(const std::string& display) : connection_(display) {}

    bool isConnected() const { return connection_.get() != nullptr; }
    // The place of `window`'s inside on the screen and its size; empty when the server has no such
    // window.
    QRect geometryOf(quintptr window) const;
    // The size of the screen.
    QRect screenGeometry() const;
    // The sizes a window manager may give `window`, as the window tells it (its size hints); an
    // empty size where it sets no limit.
    struct SizeLimits {
        QSize minimum;
        QSize maximum;
    };
    SizeLimits sizeLimitsOf(quintptr window) const;
    // Moves the mouse to `at`, on the screen, and clicks its left button there.
    void click(QPoint at);

  private:
    ServerConnection connection_;
};

}  // namespace quorvel::testing
