#pragma once

#include <memory>

#include "Ports/USBDFUConnection.h"

namespace quorvel {

// Raw USB to devices in update mode through libusb-1.0. The kernel driver of the claimed interface
// is detached while the connection holds it and attached again on close. libusb starts when a
// connection first opens: it lists every USB device as it starts, which only an update needs.
class LibusbDFUProvider final : public USBDFUProvider {
  public:
    LibusbDFUProvider();
    ~LibusbDFUProvider() override;

    std::unique_ptr<USBDFUConnection> makeConnection(std::int32_t vendorId,
                                                     std::int32_t productId) override;

    class Context;

  private:
    // Shared with every connection made, so that it outlives them.
    std::shared_ptr<Context> context_;
};

}  // namespace quorvel
