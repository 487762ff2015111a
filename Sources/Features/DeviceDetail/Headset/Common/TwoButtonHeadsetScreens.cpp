/*
 * Supplies the shared set-up of headset screens with two buttons: a callback that saves the
 * profile and a touch palette filled with the two-button controls.
 */
#include "Features/DeviceDetail/Headset/Common/TwoButtonHeadsetScreens.h"

namespace quorvel {

ProfileSaver featuresProfileSaver(HeadsetFeaturesViewModel& features) {
    // Holds the model weakly, so a stored saver neither keeps it alive nor fails once it is gone.
    // The profile passed in is ignored; the model saves its own.
    return [owner = features.weak_from_this()](const ProfilePtr&) {
        if (const auto model = owner.lock()) {
            model->saveProfile();
        }
    };
}

std::shared_ptr<HeadsetTouchControlsViewModel> makeTwoButtonPalette(
    HeadsetFeaturesViewModel& features, TwoButtonPaletteHooks hooks) {
    // shared_from_this() throws unless a shared_ptr already owns features, so this cannot be
    // called from that model's constructor.
    auto palette = std::make_shared<HeadsetTouchControlsViewModel>(features.shared_from_this(),
                                                                   features.traits());
    palette->availableControls.assign(twoButtonPaletteControls.begin(),
                                      twoButtonPaletteControls.end());
    palette->controlTitle = [](std::uint8_t control) {
        return twoButtonFunctionTitle(twoButtonFunctionFromStored(control));
    };
    palette->size.setHeight(620);
    palette->tileHeight = 40;
    palette->hasSceneRow = true;
    palette->sceneChanged = std::move(hooks.setScene);
    palette->performReset = std::move(hooks.reset);
    palette->resetDeclined = std::move(hooks.keep);
    return palette;
}

}  // namespace quorvel
