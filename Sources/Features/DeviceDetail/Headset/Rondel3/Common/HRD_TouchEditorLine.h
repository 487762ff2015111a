#pragma once

// What the Rondel 3 button editor's two cards share without calling each other: the drag
// channel and notification names of the line, and the line's named colours. (The line's
// firmware-upgrade notifications are named with its firmware update context.)

#include <cstdint>

#include "Common/UIKit/FunctionDrag.h"

namespace quorvel {

inline constexpr const char* kHRD_touchControlsDragWillBegin = "hrd_touchControlsDragWillBegin";
inline constexpr const char* kHRD_touchControlsDragMoved = "hrd_touchControlsDragMoved";
inline constexpr const char* kHRD_touchControlsDragDidEnd = "hrd_touchControlsDragDidEnd";
inline constexpr const char* kHRD_touchControlsShowResetDialog = "hrd_touchControlsShowResetDialog";

// The channel the palette drags functions on and the picture takes them from.
const FunctionDragChannel& hrdTouchControlsChannel();
// Whether a dragged code is one of the line's functions.
bool isHRDTouchControlKey(std::int64_t code);

// Registers the colours of the Rondel 3 screens once; every view of the line calls it before it
// asks for one of them.
void registerHRDColors();

}  // namespace quorvel
