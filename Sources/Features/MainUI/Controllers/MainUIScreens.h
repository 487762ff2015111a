#pragma once

namespace quorvel {

// Registers the screens of the storyboard "Main" with the screen factory.
void registerMainUIScreens();

}  // namespace quorvel
