#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Ports/USBDFUConnection.h"

namespace quorvel::testing {

// The raw USB of the update-mode devices with a hold on the firmware transfer, so that the tests
// that run the application itself can act between two of the image's blocks:
//   firmware-transfer hold-after-block <n>: from now on the connections of the update mode go
//       through here; the transfer stops once its n-th data block has gone out, before its answer
//       is read ("quorvel: firmware transfer hold armed"), and says so from there ("quorvel:
//       firmware transfer held after block <n>").
//   firmware-transfer release: the held transfer goes on ("quorvel: firmware transfer released").
// A hold ends by itself after a minute, so that a test that fails never leaves a device half
// written for good.
class HeldFirmwareTransfer final : public USBDFUProvider {
  public:
    // `installed`: the provider the application installed, which does the transfers.
    explicit HeldFirmwareTransfer(USBDFUProvider& installed);
    ~HeldFirmwareTransfer() override;

    // Runs the command when it is one of the above.
    bool run(std::string_view command, std::string_view arguments);

    std::unique_ptr<USBDFUConnection> makeConnection(std::int32_t vendorId,
                                                     std::int32_t productId) override;

    struct Hold;

  private:
    USBDFUProvider& installed_;
    std::shared_ptr<Hold> hold_;
};

}  // namespace quorvel::testing
