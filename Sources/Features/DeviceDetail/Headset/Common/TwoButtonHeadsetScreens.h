#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Features/DeviceDetail/Headset/Common/ButtonActions/TouchControlsHandOn.h"
#include "Features/DeviceDetail/Headset/Common/ButtonActions/TwoButtonLines.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViewModels.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturesViewModel.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetLineScreens.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetTouchControls.h"

// The touches page of the headset lines with a volume button and a multifunction button: the
// button-action card and the palette with its scene row, loaded from the profile's controls; a
// changed assignment is stored in the profile and handed to the line's profile manager, which
// sends it. `ButtonLine` is a row of the two-button table (TwoButtonLines.h).

namespace quorvel {

// The palette's tiles, top to bottom (functions of the two-button lines).
inline constexpr std::array<std::uint8_t, 8> twoButtonPaletteControls{4, 5, 6, 7, 8, 9, 10, 0};

// Saves through the features view model (and so through the screen's profile saver).
ProfileSaver featuresProfileSaver(HeadsetFeaturesViewModel& features);

// The palette of a two-button line; its scene and reset act on `actions`' card through the
// given operations.
struct TwoButtonPaletteHooks {
    std::function<void(bool chosen)> setScene;
    std::function<void()> reset;
    // The reset question answered No: the card shows its assignment again.
    std::function<void()> keep;
};
std::shared_ptr<HeadsetTouchControlsViewModel> makeTwoButtonPalette(
    HeadsetFeaturesViewModel& features, TwoButtonPaletteHooks hooks);

template <typename ButtonLine>
std::shared_ptr<TwoButtonActionsViewModelOf<ButtonLine>> twoButtonActions(
    HeadsetFeaturesViewModel& features) {
    return std::dynamic_pointer_cast<TwoButtonActionsViewModelOf<ButtonLine>>(
        features.card(HeadsetCard::touchActions));
}

// The cards of a two-button line beyond the shared ones: its button-action card, its palette
// and its firmware cards (`FirmwareModel` is the line's firmware card model).
template <typename ButtonLine, typename FirmwareModel>
FeatureCardViewModelPtr makeTwoButtonLineCard(HeadsetCard card,
                                              HeadsetFeaturesViewModel& features) {
    switch (card) {
        case HeadsetCard::touchActions: {
            auto actions = std::make_shared<TwoButtonActionsViewModelOf<ButtonLine>>(
                features.shared_from_this());
            actions->saveProfile = featuresProfileSaver(features);
            return actions;
        }
        case HeadsetCard::touchControls: {
            const std::weak_ptr<HeadsetFeaturesViewModel> owner = features.weak_from_this();
            TwoButtonPaletteHooks hooks;
            hooks.setScene = [owner](bool chosen) {
                const auto model = owner.lock();
                const auto actions = model ? twoButtonActions<ButtonLine>(*model) : nullptr;
                if (actions) {
                    actions->scene =
                        chosen ? std::optional(ButtonLine::Scene::gaming) : std::nullopt;
                    redrawCard(*actions);
                }
            };
            hooks.reset = [owner] {
                const auto model = owner.lock();
                const auto actions = model ? twoButtonActions<ButtonLine>(*model) : nullptr;
                if (actions) {
                    actions->loadControls({});
                    actions->storeControls();
                    redrawCard(*actions);
                }
            };
            hooks.keep = [owner] {
                const auto model = owner.lock();
                if (const auto actions = model ? twoButtonActions<ButtonLine>(*model) : nullptr) {
                    redrawCard(*actions);
                }
            };
            return makeTwoButtonPalette(features, std::move(hooks));
        }
        case HeadsetCard::dongleFirmware:
        case HeadsetCard::headsetFirmware:
            return makeHeadsetFirmwareCard<FirmwareModel>(card, features);
        default:
            return nullptr;
    }
}

// Loads the button-action card from the profile's controls.
template <typename ButtonLine>
void reloadTwoButtonLineCards(HeadsetFeaturesViewModel& features) {
    const auto profile =
        std::dynamic_pointer_cast<typename ButtonLine::Profile>(features.profile());
    const auto actions = twoButtonActions<ButtonLine>(features);
    if (profile && actions) {
        actions->loadControls(profile->controls);
    }
}

// The touches page's answer to a stored assignment: the profile goes to the line's profile
// manager (`LineManager`), which sends the controls.
template <typename LineManager>
void handTwoButtonControlsOn(HeadsetFeaturesViewModel& features) {
    if (!handTouchControlsToProfileManager<LineManager>(features.profileManagers(),
                                                        features.profile())) {
        logWarning("The changed button actions belong to no profile of the line; not sent");
    }
}

}  // namespace quorvel
