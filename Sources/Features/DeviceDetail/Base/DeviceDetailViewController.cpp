/*
 * Hosts the container that forms the visible part of a detail screen and supplies it with the
 * device's title and pages. Once loaded, the screen embeds the container, then gives it the title,
 * then the page list, whose first page the container shows at once. `device` and `profile` should
 * be set before loading, because the title is read from them at that point.
 */
#include "Features/DeviceDetail/Base/DeviceDetailViewController.h"

#include "Common/UIKit/ScreenFactory.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"
#include "Features/MainUI/Models/DeviceCardViewModel.h"
#include "Utils/Log.h"
#include "Utils/Uuid.h"

namespace quorvel {

DeviceDetailViewController::DeviceDetailViewController(QWidget* parent)
    : BaseViewController(parent), callbackTag_(makeUuidString()) {
    setObjectName(QStringLiteral("DeviceDetailViewController"));
    // The screen covers the whole window in the window's background colour. Filled, it is known
    // to be opaque, so that a change inside it (a slider's thumb) repaints nothing of the device
    // list below it, whose cards' shadows are drawn anew with every paint that reaches them.
    setAutoFillBackground(true);
}

DeviceDetailViewController::~DeviceDetailViewController() = default;

DeviceDetailTitleConfiguration DeviceDetailViewController::titleConfiguration() const {
    DeviceDetailTitleConfiguration title;
    // A missing device or profile is logged but does not stop the screen: the name stays empty, or
    // the profile line stays hidden.
    if (device) {
        title.name = device->customName() ? QString::fromStdString(*device->customName())
                                          : DeviceCardViewModel::defaultName(device->type());
    } else {
        logError("A detail screen was shown without its device");
    }
    if (profile) {
        title.profile = QString::fromStdString(profile->name().displayName());
    } else {
        logError("A detail screen was shown without a current profile");
    }
    return title;
}

std::vector<DeviceFeaturePageConfiguration> DeviceDetailViewController::pageConfigs() {
    // For an empty list the container hides its button bar, leaving the title and close button.
    return {};
}

DeviceDetailContainerViewController* DeviceDetailViewController::container() {
    // The flag is set before the attempt, so the container is asked for just once, even if that
    // fails. The factory must therefore know the screen before the first call, and callers must be
    // ready for null.
    if (!containerMade_) {
        containerMade_ = true;
        container_ = ScreenFactory::shared().instantiate<DeviceDetailContainerViewController>(
            QStringLiteral("DeviceDetailBase"),
            QStringLiteral("DeviceDetailContainerViewController"));
        if (container_ != nullptr) {
            container_->setParent(this);
        }
    }
    return container_.data();
}

std::vector<FeaturesBaseViewController*> DeviceDetailViewController::featurePageViewControllers() {
    std::vector<FeaturesBaseViewController*> pages;
    for (const DeviceFeaturePageConfiguration& config : pageConfigs()) {
        pages.push_back(config.pageVC.data());
    }
    return pages;
}

void DeviceDetailViewController::embedContainer() {
    DeviceDetailContainerViewController* embedded = container();
    if (embedded == nullptr) {
        return;
    }
    addChildViewController(embedded);
    addSubview(this, embedded);
    // setParent leaves a widget hidden, so it has to be shown explicitly.
    embedded->show();
}

void DeviceDetailViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    embedContainer();
    DeviceDetailContainerViewController* embedded = container();
    if (embedded == nullptr) {
        return;
    }
    embedded->titleConfig = titleConfiguration();
    // updateTitle reads titleConfig, so the assignment comes first.
    embedded->updateTitle();
    embedded->setPageConfigs(pageConfigs());
}

}  // namespace quorvel
