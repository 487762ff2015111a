#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Device/Managers/HeadsetManagerFixture.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturesViewModel.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenDeviceOf.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchActionsViewModel.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchControlsViewModel.h"
#include "Features/DeviceDetail/Headset/Rondel3/Controllers/HRD_Screens.h"
#include "Features/Manager/Profiles/Headset/Rondel3/HRD_Profile.h"
#include "Features/Manager/Profiles/ProfileManagersManager.h"
#include "Ports/SettingsStore.h"
#include "Support/RecordingHeadsetCommandSender.h"

namespace quorvel::testing {

namespace hrd_touch {
using A = HRD_TouchAction;
using B = HRD_ButtonPos;
using K = HRD_CMDTouchControlKeyEnum;
using S = HRD_UsageScene;
}  // namespace hrd_touch

// The Rondel 3 screen's features view model with the button editor's two cards, on a Rondel 3
// device manager without a headset, recording every save and every push of the touch controls.
class TestTouchFeatures {
  public:
    explicit TestTouchFeatures(std::shared_ptr<HRD_Profile> profile = makeProfile())
        : profile_(std::move(profile)) {
        HeadsetFeaturesViewModel::Services services;
        services.device =
            std::make_shared<HeadsetScreenDeviceOf<HeadsetSubtype::rondel3>>(headset.manager);
        services.saveProfile = [this](const ProfilePtr&) {
            saved.push_back(profile_->controls);
            if (onSave) {
                onSave();
            }
        };
        services.runLoop = &headset.loop;
        services.profileManagers = &managers;
        model = HeadsetFeaturesViewModel::create(rondel3ScreenTraits(), profile_, services);
        saved.clear();
    }

    static std::shared_ptr<HRD_Profile> makeProfile() {
        return std::make_shared<HRD_Profile>(DeviceType::headset(HeadsetSubtype::rondel3),
                                             HRD_ProfileName("default"));
    }

    ProfilePtr profile() const { return profile_; }
    const std::shared_ptr<HRD_Profile>& hrdProfile() const { return profile_; }

    std::shared_ptr<HRD_TouchActionsViewModel> touchActions() const {
        return std::dynamic_pointer_cast<HRD_TouchActionsViewModel>(
            model->card(HeadsetCard::touchActions));
    }
    std::shared_ptr<HRD_TouchControlsViewModel> touchControls() const {
        return std::dynamic_pointer_cast<HRD_TouchControlsViewModel>(
            model->card(HeadsetCard::touchControls));
    }
    // The pushes of both scenes' touch controls: three frames each.
    std::size_t pushes() const { return sender->frames.size() / 3; }

    // What the profile held at each save.
    std::vector<HRD_StoredControls> saved;
    // Run after each save is recorded: a test puts the real managers there.
    std::function<void()> onSave;

    test::HeadsetManagerFixture<HeadsetSubtype::rondel3> headset;
    InMemorySettingsStore settings;
    std::shared_ptr<test::RecordingHeadsetCommandSender> sender =
        std::make_shared<test::RecordingHeadsetCommandSender>();
    // Where the pushes go instead of `sender`, when a test sets it before the first push.
    std::shared_ptr<HeadsetCommandSender> pushTarget;
    ProfileManagersManager managers{
        settings, nullptr, [this](HeadsetSubtype) -> std::shared_ptr<HeadsetCommandSender> {
            if (pushTarget) {
                return pushTarget;
            }
            return sender;
        }};
    HeadsetFeaturesViewModelPtr model;

  private:
    std::shared_ptr<HRD_Profile> profile_;
};

}  // namespace quorvel::testing
