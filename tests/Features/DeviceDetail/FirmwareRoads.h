#pragma once

// The Rondel 3 and Corvane headset firmware pages end to end, from a card of the device list: what
// the road of each line is made of, and the detail screen its card opens on that road.

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "Common/UIKit/ScreenFactory.h"
#include "Features/DeviceDetail/Base/DeviceDetailRoutes.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/Firmware/FirmwareDetailViewController.h"
#include "Features/DeviceDetail/Firmware/FirmwareUpdateView.h"
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"
#include "Features/DeviceDetail/Headset/Corvane/Controllers/HCV_Screens.h"
#include "Features/DeviceDetail/Headset/Rondel3/Controllers/HRD_Screens.h"
#include "Support/FirmwareTestFolder.h"

namespace quorvel::testing {

struct Rondel3Road {
    static constexpr HeadsetSubtype line = HeadsetSubtype::rondel3;
    using CardModel = HRD_FirmwareViewModel;
    using Upgrader = HeadsetRondel3FWUpgradeManager;
    static Bytes image() { return FirmwareTestFolder::pattern(10'000); }
};
struct CorvaneRoad {
    static constexpr HeadsetSubtype line = HeadsetSubtype::corvane;
    using CardModel = HCV_FirmwareViewModel;
    using Upgrader = HeadsetCorvaneFWUpgradeManager;
    // A Corvane image names its kind at offset 32800: 1 for the headset.
    static Bytes image() {
        Bytes image = FirmwareTestFolder::pattern(33'000);
        image[32800] = Upgrader::BIN_FILE_TYPE_HEADSET;
        return image;
    }
};
using FirmwareRoads = ::testing::Types<Rondel3Road, CorvaneRoad>;

// Has the card of the headset of `Road`'s line open, as its detail screen, the screen with the
// firmware page whose cards check and upgrade through `environment`, quietly (nothing on
// standard output).
template <typename Road>
void registerFirmwareDetailScreen(typename Road::CardModel::ContextEnvironment environment) {
    environment.standardOutput = [](std::string_view) {};
    const DeviceDetailRoute route = deviceDetailRoute(DeviceType::headset(Road::line));
    ScreenFactory::shared().registerScreen(route.storyboard, route.identifier, [environment] {
        return new FirmwareDetailViewController(
            [environment](FirmwareViewModel::Kind kind,
                          const std::shared_ptr<DataModel>&) -> FirmwareViewModelPtr {
                return Road::CardModel::make(kind, environment);
            });
    });
}

// The body of the firmware page's card at `index`: 0 the dongle's, 1 the headset's.
inline FirmwareUpdateView* firmwareCard(FirmwareViewController* page, std::size_t index) {
    return qobject_cast<FirmwareUpdateView*>(page->cardViews().at(index)->contentView());
}

// The update context behind a card model of `Road`'s line.
template <typename Road>
const auto& firmwareContext(const FirmwareViewModelPtr& model) {
    return std::static_pointer_cast<typename Road::CardModel>(model)->ctx();
}

}  // namespace quorvel::testing
