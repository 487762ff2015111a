#include "Features/DeviceDetail/Headset/Common/HeadsetLineScreens.h"

#include "Common/UIKit/ScreenFactory.h"
#include "Features/DeviceDetail/Base/FeatureCardContentView.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"

namespace quorvel {
namespace {

QString text(std::string_view value) {
    return QString::fromUtf8(value.data(), static_cast<int>(value.size()));
}

}  // namespace

FeaturesBaseViewController* makeHeadsetFirmwarePage(const HeadsetFeaturesViewModelPtr& features) {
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
    ScreenFactory::shared().registerScreen(
        text(traits.storyboard), text(traits.containerIdentifier),
        [&traits, makePages = std::move(makePages)] {
            return new HeadsetDetailViewController(traits, makePages);
        });
}

void redrawCard(const FeatureCardViewModel& card) {
    if (FeatureCardView* frame = card.cardView.data()) {
        frame->updateTitle();
        if (FeatureCardContentView* body = frame->contentView()) {
            body->reload();
        }
    }
}

}  // namespace quorvel
