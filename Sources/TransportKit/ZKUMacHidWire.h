#pragma once

#include "TransportKit/ZKUHidTransport.h"

namespace quorvel {

// Devices on a cable: every product of the vendor except the ones set as ignored (the receivers).
class ZKUMacHidWire final : public ZKUHidTransport {
  public:
    ZKUMacHidWire(HidManager& manager, RunLoop& loop);
};

}  // namespace quorvel
