#pragma once

namespace quorvel {

// Registers the screens of the storyboard "Main" with the screen factory.
void registerMainUIScreens();

// Registers every screen of the application: the storyboard "Main", then each line's own
// screens, then the shared detail and firmware screens, which fill in only what is still missing
// (a headset line without its own screen opens with its firmware page), so the order matters.
void registerApplicationScreens();

}  // namespace quorvel
