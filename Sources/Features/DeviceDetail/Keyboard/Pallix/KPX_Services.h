#pragma once

#include <functional>
#include <memory>

#include "Common/UIKit/FunctionDrag.h"

namespace quorvel {

class KPX_MacroStore;
class KPX_Profile;
class NotificationCenter;

// What the keyboard screens use outside themselves: where an edited profile is stored, the
// application's macro list and the notification centre the drag and macro notifications go
// through. The application uses the standard ones; tests give their own.
struct KPX_Services {
    // Stores the profile list with the edited profile in it (the profile manager's upsert).
    std::function<void(const std::shared_ptr<KPX_Profile>&)> saveProfile;
    KPX_MacroStore* macros = nullptr;
    NotificationCenter* center = nullptr;

    // The profile managers' registry, the shared macro list and the default centre.
    static KPX_Services standard();
};

// The keyboard's drags of functions: "kpx_touchControlsDragWillBegin", "..Moved", "..DidEnd".
const FunctionDragChannel& keyboardDragChannel();

}  // namespace quorvel
