#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Features/DeviceDetail/Base/FeaturesBaseViewController.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenTraits.h"

namespace quorvel {

class HeadsetFeaturesViewModel;

// The base of every headset page: its cards come from the line's page table, and it hears every
// data update of the headset on the main thread (ignored unless a page kind overrides it).
class HeadsetFeatureBaseViewController : public FeaturesBaseViewController {
    Q_OBJECT
  public:
    HeadsetFeatureBaseViewController(std::shared_ptr<HeadsetFeaturesViewModel> model,
                                     const HeadsetPageLayout& layout);

    const HeadsetPageLayout& pageLayout() const { return pageLayout_; }
    HeadsetFeaturesViewModel& headsetViewModel() const;

    void setupCardViewModels() override;
    // A data update of the headset (the one-byte data-type code), on the main thread.
    virtual void deviceDataUpdated(std::uint8_t /*dataType*/) {}

  private:
    const HeadsetPageLayout& pageLayout_;
};

// The touches page: redraws the touch-action card when the headset answers a touch-control get
// or set (codes 16 and 17), once its cards exist.
class HeadsetTouchesViewController final : public HeadsetFeatureBaseViewController {
    Q_OBJECT
  public:
    using HeadsetFeatureBaseViewController::HeadsetFeatureBaseViewController;
    void deviceDataUpdated(std::uint8_t dataType) override;
};

// The EQ page: follows the EQ mode chosen on the headset (code 20) and, on a line with the
// firmware lock, disables the EQ for headset firmware "1.0.2.2" at every rebuild of its cards.
class HeadsetEQViewController final : public HeadsetFeatureBaseViewController {
    Q_OBJECT
  public:
    using HeadsetFeatureBaseViewController::HeadsetFeatureBaseViewController;
    void reloadCards() override;
    void deviceDataUpdated(std::uint8_t dataType) override;
    void onEQModeDidChangedByDevice();
};

// Makes the page of a non-firmware layout; the firmware page comes from the firmware update.
using HeadsetFirmwarePageMaker =
    std::function<FeaturesBaseViewController*(const std::shared_ptr<HeadsetFeaturesViewModel>&)>;
FeaturesBaseViewController* makeHeadsetPage(const HeadsetPageLayout& layout,
                                            const std::shared_ptr<HeadsetFeaturesViewModel>& model,
                                            const HeadsetFirmwarePageMaker& firmwarePage = {});

}  // namespace quorvel
