#pragma once

#include "TransportKit/ZKUHidTransport.h"

namespace quorvel {

// The receiver polled at 8000 Hz: output reports, frames inside a 64-byte wrapper.
class ZKUMacHid8K final : public ZKUHidTransport {
  public:
    static constexpr std::uint16_t productID = 0xFA65;
    ZKUMacHid8K(HidManager& manager, RunLoop& loop);
};

}  // namespace quorvel
