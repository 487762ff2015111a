#pragma once

namespace quorvel::kitbridge {

// Shows or hides the close button of the application's main window (its first normal window
// when none is focused) and, while hidden, refuses the window's close requests: a window
// manager may show the button anyway. Nothing without a window.
void setCloseButtonEnabled(bool enabled);

}  // namespace quorvel::kitbridge
