#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>

#include "Ports/USBDFUConnection.h"

namespace quorvel::testing {

// The raw USB of the update-mode devices with a hold on the firmware transfer, so that the tests
// that run the application itself can act between two of the image's blocks:
//   firmware-transfer hold-after-block <n>: from now on the connections of the update mode go
//       through here, to the provider installed in the port until then (main's); the transfer
//       stops once its n-th data block has gone out, before its answer is read ("quorvel:
//       firmware transfer hold armed"; "quorvel: no update-mode USB to hold" when none is
//       installed), and says so from there ("quorvel: firmware transfer held after block <n>").
//   firmware-transfer release: the held transfer goes on ("quorvel: firmware transfer released").
// A hold ends by itself after a minute, so that a test that fails never leaves a device half
// written for good.
class HeldFirmwareTransfer final : public USBDFUProvider {
  public:
    HeldFirmwareTransfer();
    ~HeldFirmwareTransfer() override;

    // Runs the command when it is one of the above.
    bool run(std::string_view command, std::string_view arguments);

    std::unique_ptr<USBDFUConnection> makeConnection(std::int32_t vendorId,
                                                     std::int32_t productId) override;

    struct Hold;

  private:
    void arm(int afterBlock);

    // The provider that does the transfers: the one installed when the hold was first armed.
    std::atomic<USBDFUProvider*> installed_ = nullptr;
    std::shared_ptr<Hold> hold_;
};

}  // namespace quorvel::testing
