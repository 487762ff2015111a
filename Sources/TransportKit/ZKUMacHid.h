#pragma once

#include "TransportKit/ZKUHidTransport.h"

namespace quorvel {

// The receiver polled at 1000 Hz: feature reports.
class ZKUMacHid final : public ZKUHidTransport {
  public:
    static constexpr std::uint16_t productID = 0xFA60;
    ZKUMacHid(HidManager& manager, RunLoop& loop);
};

}  // namespace quorvel
