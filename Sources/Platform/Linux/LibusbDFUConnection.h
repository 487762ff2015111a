#pragma once

#include <memory>

#include "Ports/USBDFUConnection.h"

struct libusb_context;

namespace quorvel {

// Raw USB to devices in update mode through libusb-1.0. The kernel driver of the claimed interface
// is detached while the connection holds it and attached again on close.
class LibusbDFUProvider final : public USBDFUProvider {
  public:
    LibusbDFUProvider();
    ~LibusbDFUProvider() override;

    std::unique_ptr<USBDFUConnection> makeConnection(std::int32_t vendorId,
                                                     std::int32_t productId) override;

  private:
    // Shared with every connection made, so that it outlives them.
    std::shared_ptr<libusb_context> context_;
};

}  // namespace quorvel
