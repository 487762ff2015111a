#include "Features/DeviceDetail/Base/DeviceDetailRoutes.h"

#include "Common/UIKit/ScreenFactory.h"
#include "Device/Keyboard/KPX_DataModel.h"
#include "Device/Mouse/MouseDataModels.h"
#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"
#include "Features/DeviceDetail/Base/DeviceDetailViewController.h"
#include "Features/DeviceDetail/Base/HCV_FeatureCommentsViewController.h"
#include "Features/Manager/Profiles/Headset/HeadsetProfiles.h"
#include "Features/Manager/Profiles/Keyboard/KPX_Profile.h"
#include "Features/Manager/Profiles/Mouse/MouseProfiles.h"

namespace quorvel {
namespace {

DeviceDetailRoute headsetRoute(HeadsetSubtype line) {
    switch (line) {
        case HeadsetSubtype::corvane:
            return {"HCV", "HCV_ViewController", &HCV_Profile::recordClass(), line, {}};
        case HeadsetSubtype::pallix:
            return {"HPX", "HPX_ViewController", &HPX_Profile::recordClass(), line, {}};
        case HeadsetSubtype::rondel3:
            return {"HRD", "HRD_ViewController", &HRD_Profile::recordClass(), line, {}};
        case HeadsetSubtype::tamber:
            return {"HTB", "HTB_ViewController", &HTB_Profile::recordClass(), line, {}};
    }
    return {};
}

}  // namespace

DeviceDetailRoute deviceDetailRoute(DeviceType type) {
    switch (type.kind()) {
        case DeviceKind::headset:
            return headsetRoute(type.headsetSubtype());
        case DeviceKind::mouse:
            if (type.mouseSubtype() == MouseSubtype::tamber) {
                return {"MTB", "MTB_ViewController", &MTB_Profile::recordClass(), std::nullopt,
                        [] { return std::make_shared<MTB_DataModel>(); }};
            }
            return {"MCV", "MCV_ViewController", &MCV_Profile::recordClass(), std::nullopt,
                    [] { return std::make_shared<MCV_DataModel>(); }};
        case DeviceKind::keyboard:
            return {"KPX", "KPX_ViewController", &KPX_Profile::recordClass(), std::nullopt,
                    [] { return std::make_shared<KPX_DataModel>(); }};
    }
    return {};
}

void registerDeviceDetailScreens() {
    ScreenFactory& factory = ScreenFactory::shared();
    factory.registerScreen(QStringLiteral("DeviceDetailBase"),
                           QStringLiteral("DeviceDetailContainerViewController"),
                           [] { return new DeviceDetailContainerViewController; });
    factory.registerScreen(QStringLiteral("HCV"),
                           QStringLiteral("HCV_FeatureCommentsViewController"),
                           [] { return new HCV_FeatureCommentsViewController; });
    const DeviceType types[] = {
        DeviceType::headset(HeadsetSubtype::corvane), DeviceType::headset(HeadsetSubtype::pallix),
        DeviceType::headset(HeadsetSubtype::rondel3), DeviceType::headset(HeadsetSubtype::tamber),
        DeviceType::mouse(MouseSubtype::corvane),     DeviceType::mouse(MouseSubtype::tamber),
        DeviceType::keyboard(KeyboardSubtype::pallix)};
    for (const DeviceType type : types) {
        const DeviceDetailRoute route = deviceDetailRoute(type);
        if (!factory.knows(route.storyboard, route.identifier)) {
            factory.registerScreen(route.storyboard, route.identifier,
                                   [] { return new DeviceDetailViewController; });
        }
    }
}

}  // namespace quorvel
