#pragma once

#include <string>

namespace quorvel {

// A new random (version 4) UUID in its upper-case text form, e.g.
// "1B4E28BA-2FA1-41D2-883F-0016D3CCA427".
std::string makeUuidString();

}  // namespace quorvel
