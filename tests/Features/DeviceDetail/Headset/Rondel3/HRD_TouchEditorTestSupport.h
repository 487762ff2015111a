#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Features/DeviceDetail/Base/FeaturesViewModel.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchActionsViewModel.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchControlsViewModel.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchEditorFeatures.h"
#include "Features/Manager/Profiles/Headset/HeadsetProfiles.h"

namespace quorvel::testing {

namespace hrd_touch {
using A = HRD_TouchAction;
using B = HRD_ButtonPos;
using K = HRD_CMDTouchControlKeyEnum;
using S = HRD_UsageScene;
}  // namespace hrd_touch

// The Rondel 3 screen's features as the button editor sees them: a profile, the two card models
// made once, and a record of every save and send.
class TestTouchFeatures final : public FeaturesViewModel,
                                public HRD_TouchEditorFeatures,
                                public std::enable_shared_from_this<TestTouchFeatures> {
  public:
    explicit TestTouchFeatures(std::shared_ptr<HRD_Profile> profile = makeProfile())
        : profile_(std::move(profile)) {}

    static std::shared_ptr<HRD_Profile> makeProfile() {
        return std::make_shared<HRD_Profile>(DeviceType::headset(HeadsetSubtype::rondel3),
                                             HRD_ProfileName("default"));
    }

    ProfilePtr profile() const override { return profile_; }
    const std::shared_ptr<HRD_Profile>& hrdProfile() const { return profile_; }

    std::shared_ptr<HRD_TouchActionsViewModel> touchActions() override {
        if (!touchActions_) {
            touchActions_ = std::make_shared<HRD_TouchActionsViewModel>(shared_from_this());
            touchActions_->reloadUnits(profile_->controls);
        }
        return touchActions_;
    }
    std::shared_ptr<HRD_TouchControlsViewModel> touchControls() override {
        if (!touchControls_) {
            touchControls_ = std::make_shared<HRD_TouchControlsViewModel>(shared_from_this());
        }
        return touchControls_;
    }
    void saveProfile() override {
        saved.push_back(profile_->controls);
        if (onSave) {
            onSave();
        }
    }
    void syncTouchControlsToDevice() override {
        sentControls.push_back(profile_->controls);
        if (onSync) {
            onSync();
        }
    }

    // What the profile held at each save and each send.
    std::vector<HRD_StoredControls> saved;
    std::vector<HRD_StoredControls> sentControls;
    // Run after each save and each send are recorded: a test puts the real managers there.
    std::function<void()> onSave;
    std::function<void()> onSync;

  private:
    std::shared_ptr<HRD_Profile> profile_;
    std::shared_ptr<HRD_TouchActionsViewModel> touchActions_;
    std::shared_ptr<HRD_TouchControlsViewModel> touchControls_;
};

}  // namespace quorvel::testing
