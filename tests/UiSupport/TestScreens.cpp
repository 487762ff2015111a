/*
 * Calls the four registration functions in turn, for the main UI, keyboard, firmware detail and
 * device detail screens, and keeps no state of its own.
 */
#include "UiSupport/TestScreens.h"

#include "Features/DeviceDetail/Base/DeviceDetailRoutes.h"
#include "Features/DeviceDetail/Firmware/FirmwareDetailViewController.h"
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_ViewController.h"
#include "Features/MainUI/Controllers/MainUIScreens.h"

namespace quorvel::testing {

void registerTestScreens() {
    registerMainUIScreens();
    registerKeyboardScreens();
    registerFirmwareDetailScreens();
    registerDeviceDetailScreens();
}

}  // namespace quorvel::testing
