#pragma once

#include "Features/DeviceDetail/Firmware/FirmwareDetailViewController.h"
#include "Features/DeviceDetail/Firmware/LineFirmwareViewModel.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetLineEntry.h"
#include "Firmware/LineFirmwareUpdateContext.h"

namespace quorvel {

// A line's entry from its screen, its registration, its card and its firmware update context (whose
// card model and upgrade notifications the entry names), for the line's screens file.
template <typename FirmwareContext>
constexpr HeadsetLineEntry makeHeadsetLineEntry(const HeadsetScreenTraits& screen,
                                                void (*registerScreens)(), bool listedInMainWindow,
                                                HeadsetLineCard card) {
    using Context = FirmwareContextLine<FirmwareContext>;
    return {
        .screen = screen,
        .registerScreens = registerScreens,
        .makeFirmwareCard = &makeLineFirmwareCard<LineFirmwareViewModel<FirmwareContext>>,
        .firmwareWillBegin = Context::willBeginNotification,
        .firmwareDidEnd = Context::didEndNotification,
        .listedInMainWindow = listedInMainWindow,
        .card = card,
    };
}

}  // namespace quorvel
