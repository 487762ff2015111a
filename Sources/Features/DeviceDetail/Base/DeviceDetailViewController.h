#pragma once

#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "Common/Base/BaseViewController.h"
#include "Device/Common/DataModel.h"
#include "Features/DeviceDetail/Base/DeviceFeaturePageConfiguration.h"
#include "Features/Manager/Profiles/Profile.h"
#include "Utils/DeviceType.h"

namespace quorvel {

class DeviceDetailContainerViewController;

// The base of every device's detail screen. The device card gives it the device, the device's
// data model and the current profile before it shows; it embeds the shared detail container and
// hands it the title and the line's feature pages. Each line's screen overrides `pageConfigs`.
class DeviceDetailViewController : public BaseViewController {
    Q_OBJECT
  public:
    explicit DeviceDetailViewController(QWidget* parent = nullptr);
    ~DeviceDetailViewController() override;

    // The tag under which a line's screen listens to its device manager; one per screen.
    const std::string& callbackTag() const { return callbackTag_; }
    DeviceMetadataPtr device;
    std::shared_ptr<DataModel> data;
    ProfilePtr profile;

    // The device's custom name or its type's default name, and the current profile's name.
    virtual DeviceDetailTitleConfiguration titleConfiguration() const;
    // The screen's pages; the base has none.
    virtual std::vector<DeviceFeaturePageConfiguration> pageConfigs();
    // The embedded container, made on first use; none when it cannot be made.
    DeviceDetailContainerViewController* container();
    // The page controllers of `pageConfigs`, in order.
    std::vector<FeaturesBaseViewController*> featurePageViewControllers();
    void embedContainer();

  protected:
    void viewDidLoad() override;

  private:
    std::string callbackTag_;
    QPointer<DeviceDetailContainerViewController> container_;
    bool containerMade_ = false;
};

}  // namespace quorvel
