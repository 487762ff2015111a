#include "Features/DeviceDetail/Firmware/FirmwareDetailViewController.h"

#include "Common/UIKit/ScreenFactory.h"
#include "Features/DeviceDetail/Base/DeviceDetailRoutes.h"
#include "Features/DeviceDetail/Firmware/FirmwareLines.h"

namespace quorvel {
namespace {

// A headset line's card model reads the versions from the detail screen's data model, which is
// the live model of the line's device manager.
template <typename CardModel>
FirmwareViewModelPtr makeFirmwareCard(FirmwareViewModel::Kind kind,
                                      const std::shared_ptr<DataModel>& data) {
    using LineModel = typename CardModel::DeviceDataModel;
    typename CardModel::ContextEnvironment environment;
    if (auto lineData = std::dynamic_pointer_cast<const LineModel>(data)) {
        environment.dataModel = [lineData = std::move(lineData)] { return lineData; };
    }
    return CardModel::make(kind, std::move(environment));
}

}  // namespace

FirmwareFeaturesViewModel::FirmwareFeaturesViewModel(std::shared_ptr<DataModel> data,
                                                     ProfilePtr profile, FirmwareCardMaker makeCard)
    : data_(std::move(data)), profile_(std::move(profile)), makeCard_(std::move(makeCard)) {}

const FirmwareViewModelPtr& FirmwareFeaturesViewModel::dongleFirmware() {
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
        auto features = std::make_shared<FirmwareFeaturesViewModel>(data, profile, makeCard_);
        pages_ = makeFeaturePageConfigs<FirmwarePageGroup>(
            features, this,
            [features](FirmwarePageGroup, const std::shared_ptr<FeaturesViewModel>& shared) {
                return new FirmwareViewController(shared, features->dongleFirmware(),
                                                  features->headsetFirmware());
            });
    }
    return pages_;
}

void registerFirmwareDetailScreens() {
    struct Line {
        HeadsetSubtype line;
        FirmwareCardMaker makeCard;
    };
    const Line lines[] = {
        {HeadsetSubtype::corvane, &makeFirmwareCard<HCV_FirmwareViewModel>},
        {HeadsetSubtype::pallix, &makeFirmwareCard<HPX_FirmwareViewModel>},
        {HeadsetSubtype::rondel3, &makeFirmwareCard<HRD_FirmwareViewModel>},
        {HeadsetSubtype::tamber, &makeFirmwareCard<HTB_FirmwareViewModel>},
    };
    ScreenFactory& factory = ScreenFactory::shared();
    for (const Line& entry : lines) {
        const DeviceDetailRoute route = deviceDetailRoute(DeviceType::headset(entry.line));
        if (!factory.knows(route.storyboard, route.identifier)) {
            factory.registerScreen(route.storyboard, route.identifier, [makeCard = entry.makeCard] {
                return new FirmwareDetailViewController(makeCard);
            });
        }
    }
}

}  // namespace quorvel
