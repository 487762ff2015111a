#pragma once

#include <memory>
#include <vector>

#include "Device/Common/DataModel.h"
#include "Features/DeviceDetail/Base/DeviceFeaturePageConfiguration.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetDetailViewController.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturePages.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturesViewModel.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenTraits.h"

namespace quorvel {

// The firmware page of a headset line: the dongle and headset firmware cards of the features.
FeaturesBaseViewController* makeHeadsetFirmwarePage(const HeadsetFeaturesViewModelPtr& features);

// A line's page list: one page per group of `Group`, in group order, laid out by the line's page
// table.
template <typename Group>
std::vector<DeviceFeaturePageConfiguration> makeHeadsetPageConfigs(
    const HeadsetScreenTraits& traits, const HeadsetFeaturesViewModelPtr& model, QWidget* owner) {
    return makeFeaturePageConfigs<Group>(
        model, owner, [&traits, model](Group group, const std::shared_ptr<FeaturesViewModel>&) {
            return makeHeadsetPage(traits.pages[static_cast<std::size_t>(group)], model,
                                   &makeHeadsetFirmwarePage);
        });
}

// The dongle or headset firmware card of a line (`LineFirmwareViewModel`), reading the versions
// from the live data model (`LineDataModel`) of the line's manager.
template <typename LineFirmwareViewModel, typename LineDataModel>
FeatureCardViewModelPtr makeHeadsetFirmwareCard(HeadsetCard card,
                                                const HeadsetFeaturesViewModel& model) {
    typename LineFirmwareViewModel::ContextEnvironment environment;
    if (auto data = std::dynamic_pointer_cast<const LineDataModel>(
            model.device() ? model.device()->dataModel() : nullptr)) {
        environment.dataModel = [data = std::move(data)] { return data; };
    }
    return LineFirmwareViewModel::make(card == HeadsetCard::dongleFirmware
                                           ? FirmwareViewModel::Kind::dongle
                                           : FirmwareViewModel::Kind::headset,
                                       std::move(environment));
}

// Registers a line's detail screen under its storyboard and container names.
void registerHeadsetScreen(const HeadsetScreenTraits& traits,
                           HeadsetDetailViewController::PageListBuilder makePages);

}  // namespace quorvel
