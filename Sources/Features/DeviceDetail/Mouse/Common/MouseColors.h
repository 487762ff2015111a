#pragma once

namespace quorvel {

struct MouseLineTraits;

// Registers the named colours every mouse line's screens use, under the line's prefix
// ("c_mtb_card_text_n", "c_mcv_card_text_n" ...), once per line. Main thread only.
void registerMouseColors(const MouseLineTraits& traits);

}  // namespace quorvel
