#pragma once

namespace quorvel {

// Adds the Pallix line's named colours to the table; every Pallix card body does before it draws.
void registerPallixColors();

}  // namespace quorvel
