#pragma once

namespace quorvel {

// Adds the Tamber line's named colours to the table; every Tamber card body does before it draws.
void registerTamberColors();

}  // namespace quorvel
