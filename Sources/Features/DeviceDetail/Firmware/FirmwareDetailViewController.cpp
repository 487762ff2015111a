/*
 * Provides a detail screen whose only page is the firmware page, and registers it for headset
 * lines. Registration binds each line's card maker to the screen's factory function. The screen
 * passes that maker on to a features view model, which makes the dongle and headset card models
 * once the page asks for them.
 */
#include "Features/DeviceDetail/Firmware/FirmwareDetailViewController.h"

#include "Common/UIKit/ScreenFactory.h"
#include "Features/DeviceDetail/Base/DeviceDetailRoutes.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetLineEntry.h"

namespace quorvel {

FirmwareFeaturesViewModel::FirmwareFeaturesViewModel(std::shared_ptr<DataModel> data,
                                                     ProfilePtr profile, FirmwareCardMaker makeCard)
    : data_(std::move(data)), profile_(std::move(profile)), makeCard_(std::move(makeCard)) {}

const FirmwareViewModelPtr& FirmwareFeaturesViewModel::dongleFirmware() {
    // Without a maker this returns null. A null from the maker is not kept either, so the next
    // call tries again.
    if (!dongleFirmware_ && makeCard_) {
        dongleFirmware_ = makeCard_(FirmwareViewModel::Kind::dongle, data_);
    }
    return dongleFirmware_;
}

const FirmwareViewModelPtr& FirmwareFeaturesViewModel::headsetFirmware() {
    if (!headsetFirmware_ && makeCard_) {
        headsetFirmware_ = makeCard_(FirmwareViewModel::Kind::headset, data_);
    }
    return headsetFirmware_;
}

FirmwareDetailViewController::FirmwareDetailViewController(FirmwareCardMaker makeCard,
                                                           QWidget* parent)
    : DeviceDetailViewController(parent), makeCard_(std::move(makeCard)) {}

FirmwareDetailViewController::~FirmwareDetailViewController() = default;

std::vector<DeviceFeaturePageConfiguration> FirmwareDetailViewController::pageConfigs() {
    if (!pagesMade_) {
        pagesMade_ = true;
        // `data` and `profile` are taken at the first call and kept, so both must be set before
        // it; replacing them later does not reach the pages.
        auto features = std::make_shared<FirmwareFeaturesViewModel>(data, profile, makeCard_);
        pages_ = makeFeaturePageConfigs<FirmwarePageGroup>(
            features, this,
            [features](FirmwarePageGroup, const std::shared_ptr<FeaturesViewModel>& shared) {
                // Uses the captured `features` because `shared` has only the base type, which
                // lacks the firmware cards.
                return new FirmwareViewController(shared, features->dongleFirmware(),
                                                  features->headsetFirmware());
            });
    }
    return pages_;
}

void registerFirmwareDetailScreens() {
    ScreenFactory& factory = ScreenFactory::shared();
    for (const HeadsetLineRecord& record : headsetLineRegistry) {
        const DeviceDetailRoute route = deviceDetailRoute(DeviceType::headset(record.line));
        // A route that is already known keeps its screen, so a line's own screen must be
        // registered before this runs.
        if (!factory.knows(route.storyboard, route.identifier)) {
            // The maker is copied into the function now, so each screen made later gets the one of
            // its line.
            factory.registerScreen(route.storyboard, route.identifier,
                                   [makeCard = headsetLineEntry(record.line).makeFirmwareCard] {
                                       return new FirmwareDetailViewController(makeCard);
                                   });
        }
    }
}

}  // namespace quorvel
