/*
 * Builds the view model and the page list of a headset's detail screen on first use, and passes
 * the headset's data codes to the pages. A code arrives on the manager's thread, crosses to the
 * main thread through the relay and is handed out by deviceDataUpdated. Services must be set
 * before the first viewModel() call, which reads them once.
 */
#include "Features/DeviceDetail/Headset/Common/HeadsetDetailViewController.h"

#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturePages.h"
#include "Utils/Log.h"

namespace quorvel {

HeadsetDetailViewController::HeadsetDetailViewController(const HeadsetScreenTraits& traits,
                                                         PageListBuilder makePages, QWidget* parent)
    : DeviceDetailViewController(parent), traits_(traits), makePages_(std::move(makePages)) {
    setObjectName(QString::fromUtf8(traits.containerIdentifier.data(),
                                    static_cast<int>(traits.containerIdentifier.size())));
}

HeadsetDetailViewController::~HeadsetDetailViewController() {
    stopObservingDevice();
}

const HeadsetFeaturesViewModelPtr& HeadsetDetailViewController::viewModel() {
    if (!viewModel_) {
        // A device set beforehand is kept; the line's shared one only fills the gap.
        if (!services.device) {
            services.device = sharedHeadsetScreenDevice(traits_.line);
        }
        viewModel_ = HeadsetFeaturesViewModel::create(traits_, profile, services);
    }
    return viewModel_;
}

std::vector<DeviceFeaturePageConfiguration> HeadsetDetailViewController::pageConfigs() {
    // The optional tells a list not yet built from an empty one, so the builder runs once even if
    // it returns no pages.
    if (!pageConfigsList_) {
        pageConfigsList_ = makePages_ ? makePages_(viewModel(), this)
                                      : std::vector<DeviceFeaturePageConfiguration>{};
    }
    return *pageConfigsList_;
}

void HeadsetDetailViewController::viewDidLoad() {
    DeviceDetailViewController::viewDidLoad();
    const HeadsetScreenDevicePtr& headset = viewModel()->device();
    if (!headset) {
        return;
    }
    relay_ = std::make_shared<MainThreadRelay<std::uint8_t>>(
        viewModel()->runLoop(), [this](std::uint8_t code) { deviceDataUpdated(code); });
    // The manager calls on its own thread: nothing happens there but the hand-over.
    observation_ =
        headset->observeData(callbackTag(), [relay = std::weak_ptr(relay_)](std::uint8_t code) {
            if (const auto target = relay.lock()) {
                target->relay(code);
            }
        });
}

void HeadsetDetailViewController::viewDidDisappear() {
    DeviceDetailViewController::viewDidDisappear();
    // Covered by another screen the detail screen stays registered; closed, it is not.
    if (window() == this || !isVisibleTo(window())) {
        stopObservingDevice();
    }
}

void HeadsetDetailViewController::stopObservingDevice() {
    // Runs again from the destructor after a disappearance, hence the test. A callback under way
    // may hold its own reference to the relay, so dropping this one is not enough: detach comes
    // first to cut the relay off from the screen.
    if (relay_) {
        relay_->detach();
        relay_.reset();
    }
    observation_.reset();
}

void HeadsetDetailViewController::deviceDataUpdated(std::uint8_t dataType) {
    for (const DeviceFeaturePageConfiguration& page : pageConfigs()) {
        // The firmware page belongs to the firmware update and takes no data updates.
        if (auto* headsetPage =
                qobject_cast<HeadsetFeatureBaseViewController*>(page.pageVC.data())) {
            headsetPage->deviceDataUpdated(dataType);
        }
    }
}

}  // namespace quorvel
