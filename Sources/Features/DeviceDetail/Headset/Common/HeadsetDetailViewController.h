#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Features/Common/Core/MainThreadRelay.h"
#include "Features/DeviceDetail/Base/DeviceDetailViewController.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturesViewModel.h"

namespace quorvel {

// The detail screen of a headset of any line: the shared features view model, the line's page
// list, and the headset's data updates, carried from the manager's thread to the main thread and
// handed to every page there. It listens from when its view loads until it leaves the window or
// goes; an update still on its way then reaches no page.
class HeadsetDetailViewController : public DeviceDetailViewController {
    Q_OBJECT
  public:
    using PageListBuilder = std::function<std::vector<DeviceFeaturePageConfiguration>(
        const HeadsetFeaturesViewModelPtr& model, QWidget* owner)>;

    HeadsetDetailViewController(const HeadsetScreenTraits& traits, PageListBuilder makePages,
                                QWidget* parent = nullptr);
    ~HeadsetDetailViewController() override;

    const HeadsetScreenTraits& traits() const { return traits_; }
    // What the features view model runs on; the line's shared manager and the profile managers
    // unless set before the screen loads.
    HeadsetFeaturesViewModel::Services services;

    // Made on first use over the screen's profile.
    const HeadsetFeaturesViewModelPtr& viewModel();
    std::vector<DeviceFeaturePageConfiguration> pageConfigs() override;
    bool isObservingDevice() const { return relay_ != nullptr; }

    // On the main thread: every headset page hears the code.
    void deviceDataUpdated(std::uint8_t dataType);

  protected:
    void viewDidLoad() override;
    void viewDidDisappear() override;

  private:
    void stopObservingDevice();

    const HeadsetScreenTraits& traits_;
    PageListBuilder makePages_;
    HeadsetFeaturesViewModelPtr viewModel_;
    std::optional<std::vector<DeviceFeaturePageConfiguration>> pageConfigsList_;
    std::shared_ptr<MainThreadRelay<std::uint8_t>> relay_;
    HeadsetScreenDevice::Observation observation_;
};

}  // namespace quorvel
