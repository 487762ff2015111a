/*
 * Builds the two-card firmware page and enters a line's detail screen in the screen factory as a
 * closure, which constructs the controller when it is run.
 */
#include "Features/DeviceDetail/Headset/Common/HeadsetLineScreens.h"

#include "Common/UIKit/ScreenFactory.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"

namespace quorvel {
namespace {

QString text(std::string_view value) {
    return QString::fromUtf8(value.data(), static_cast<int>(value.size()));
}

}  // namespace

FeaturesBaseViewController* makeHeadsetFirmwarePage(const HeadsetFeaturesViewModelPtr& features) {
    // A card that is absent or is not a FirmwareViewModel reaches the page as null. The dongle's
    // card comes first.
    return new FirmwareViewController(
        features,
        std::dynamic_pointer_cast<FirmwareViewModel>(features->card(HeadsetCard::dongleFirmware)),
        std::dynamic_pointer_cast<FirmwareViewModel>(features->card(HeadsetCard::headsetFirmware)));
}

void registerHeadsetScreen(const HeadsetScreenTraits& traits,
                           HeadsetDetailViewController::PageListBuilder makePages) {
    if (traits.registerColors != nullptr) {
        traits.registerColors();
    }
    // The closure keeps a reference to `traits`, so the record must outlive the registration.
    ScreenFactory::shared().registerScreen(
        text(traits.storyboard), text(traits.containerIdentifier),
        [&traits, makePages = std::move(makePages)] {
            return new HeadsetDetailViewController(traits, makePages);
        });
}

}  // namespace quorvel
