#pragma once

namespace quorvel {

// Registers the named colours of the Tamber mouse's light cards (once).
void registerMTBLightColors();

}  // namespace quorvel
