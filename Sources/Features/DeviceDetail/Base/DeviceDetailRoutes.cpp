/*
 * Answers which screen, profile class and data model belong to a device type, and fills the screen
 * factory so that those screens can be made. Both halves meet in the storyboard and identifier
 * pair: registerDeviceDetailScreens takes it from deviceDetailRoute, so a route and its
 * registration cannot drift apart.
 */
#include "Features/DeviceDetail/Base/DeviceDetailRoutes.h"

#include <string_view>
#include <vector>

#include "Common/UIKit/ScreenFactory.h"
#include "Device/Keyboard/KPX_DataModel.h"
#include "Device/Mouse/MouseDataModels.h"
#include "Features/DeviceDetail/Base/DeviceDetailContainerViewController.h"
#include "Features/DeviceDetail/Base/DeviceDetailViewController.h"
#include "Features/DeviceDetail/Base/HCV_FeatureCommentsViewController.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetLineEntry.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetProfileFields.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenTraits.h"
#include "Features/Manager/Profiles/Keyboard/KPX_Profile.h"
#include "Features/Manager/Profiles/Mouse/MouseProfiles.h"

namespace quorvel {
namespace {

QString text(std::string_view value) {
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

// A headset line's route is its own detail screen's.
DeviceDetailRoute headsetRoute(HeadsetSubtype line) {
    const HeadsetScreenTraits& screen = headsetLineEntry(line).screen;
    // The profile class is kept by address, so it must outlive the route. The model maker stays
    // empty, as a headset's model is found through `line`.
    return {text(screen.storyboard),
            text(screen.containerIdentifier),
            &screen.profileFields().profileClass(),
            line,
            {}};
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
            // Every mouse subtype other than tamber ends up here.
            return {"MCV", "MCV_ViewController", &MCV_Profile::recordClass(), std::nullopt,
                    [] { return std::make_shared<MCV_DataModel>(); }};
        case DeviceKind::keyboard:
            return {"KPX", "KPX_ViewController", &KPX_Profile::recordClass(), std::nullopt,
                    [] { return std::make_shared<KPX_DataModel>(); }};
    }
    // Reached only by a kind outside the enumerators handled above; the route then has empty names
    // and a null profileClass.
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
    std::vector<DeviceType> types;
    // The three extra places are for the two mice and the keyboard appended below.
    types.reserve(headsetLineRegistry.size() + 3);
    for (const HeadsetLineRecord& record : headsetLineRegistry) {
        types.push_back(DeviceType::headset(record.line));
    }
    types.insert(types.end(),
                 {DeviceType::mouse(MouseSubtype::corvane), DeviceType::mouse(MouseSubtype::tamber),
                  DeviceType::keyboard(KeyboardSubtype::pallix)});
    for (const DeviceType type : types) {
        const DeviceDetailRoute route = deviceDetailRoute(type);
        // A line's own screen, registered earlier, is kept. The check also means that a pair
        // shared by two types is registered once, since the second finds the first's entry.
        if (!factory.knows(route.storyboard, route.identifier)) {
            factory.registerScreen(route.storyboard, route.identifier,
                                   [] { return new DeviceDetailViewController; });
        }
    }
}

}  // namespace quorvel
