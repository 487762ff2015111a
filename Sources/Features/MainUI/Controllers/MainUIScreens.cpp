/*
 * Links the names of the storyboard "Main" to functions that make their controllers, and runs the
 * registration of the other screen groups after it in one fixed sequence. What is handed to the
 * factory is a function, not a finished screen: each call of it makes a new controller.
 */
#include "Features/MainUI/Controllers/MainUIScreens.h"

#include "Common/UIKit/ScreenFactory.h"
#include "Features/DeviceDetail/Base/DeviceDetailRoutes.h"
#include "Features/DeviceDetail/Firmware/FirmwareDetailViewController.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetLineEntry.h"
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_ViewController.h"
#include "Features/DeviceDetail/Mouse/Controllers/MouseDetailViewController.h"
#include "Features/MainUI/Controllers/AppSettingsViewController.h"
#include "Features/MainUI/Controllers/BlankViewController.h"
#include "Features/MainUI/Controllers/DevicesViewController.h"
#include "Features/MainUI/Controllers/HamburgerMenuViewController.h"
#include "Features/MainUI/Controllers/MainViewController.h"

namespace quorvel {

void registerMainUIScreens() {
    ScreenFactory& factory = ScreenFactory::shared();
    const QString main = QStringLiteral("Main");
    // The name is a plain string that the compiler does not check against the class, so the two
    // must be changed together.
    factory.registerScreen(main, QStringLiteral("MainViewController"),
                           [] { return new MainViewController; });
    factory.registerScreen(main, QStringLiteral("BlankViewController"),
                           [] { return new BlankViewController; });
    factory.registerScreen(main, QStringLiteral("DevicesViewController"),
                           [] { return new DevicesViewController; });
    factory.registerScreen(main, QStringLiteral("HamburgerMenuViewController"),
                           [] { return new HamburgerMenuViewController; });
    factory.registerScreen(main, QStringLiteral("AppSettingsViewController"),
                           [] { return new AppSettingsViewController; });
}

void registerApplicationScreens() {
    registerMainUIScreens();
    registerHeadsetLineScreens();
    registerMouseDetailScreens();
    registerKeyboardScreens();
    // A new line's own registration belongs above these two calls: once a shared page has filled a
    // gap, the gap is no longer there to fill.
    registerFirmwareDetailScreens();
    registerDeviceDetailScreens();
}

}  // namespace quorvel
