#pragma once

#include <memory>

#include "Features/DeviceDetail/Base/FeaturesBaseViewController.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewModel.h"

namespace quorvel {

// The firmware page of a device line: the dongle's card and then the headset's, or the mouse's
// card alone. Each time a headset page is about to show it asks the update server for the
// newest firmware of both, dongle first, and refreshes the card of each check as it starts and as
// it ends, answered or failed; leaving the page cancels what is still asked, and an answer never
// reaches a page that is gone. No check starts for a target that is being upgraded. The cards and
// their contexts belong to the detail screen's features view model and outlive the page.
class FirmwareViewController : public FeaturesBaseViewController {
    Q_OBJECT
  public:
    // `dongleFirmware` and `headsetFirmware` are the features view model's two card models; a
    // mouse line's page shows `headsetFirmware` only.
    FirmwareViewController(std::shared_ptr<FeaturesViewModel> viewModel,
                           FirmwareViewModelPtr dongleFirmware,
                           FirmwareViewModelPtr headsetFirmware, QWidget* parent = nullptr);
    ~FirmwareViewController() override;

    const FirmwareViewModelPtr& dongleFirmware() const { return dongleFirmware_; }
    const FirmwareViewModelPtr& headsetFirmware() const { return headsetFirmware_; }

    void setupCardViewModels() override;
    // Asks the server for the dongle's and then the headset's newest firmware.
    virtual void checkFirmwareUpdates();
    // Shows the card of that target again, as its check starts and ends.
    virtual void onFirmwareInfoUpdated(FirmwareViewModel::Kind kind);

  protected:
    void viewWillAppear() override;
    void viewDidDisappear() override;

  private:
    bool asksServer() const;
    void cancelChecks();

    const FirmwareViewModelPtr dongleFirmware_;
    const FirmwareViewModelPtr headsetFirmware_;
};

}  // namespace quorvel
