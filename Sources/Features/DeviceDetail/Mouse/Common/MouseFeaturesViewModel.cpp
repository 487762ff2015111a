/*
 * Keeps one mouse's profile for its detail screen, makes the card view models when they are first
 * asked for, and sends stores to the profile manager of the mouse's device type. Loading goes
 * through reloadFromProfile, which repairs the record, stores it if that changed anything, and
 * then fills the button card. Stores pass a gate of two flags, so a held run of edits ends in at
 * most one write. The cards other than the firmware ones are made with shared_from_this, so a
 * shared_ptr must own this object before their getters or reloadFromProfile run.
 */
#include "Features/DeviceDetail/Mouse/Common/MouseFeaturesViewModel.h"

#include "Features/DeviceDetail/Base/FeatureCardContentView.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/Mouse/Common/DPIStageEditor.h"
#include "Features/DeviceDetail/Mouse/Common/MouseBtnSettingsViewModel.h"
#include "Features/DeviceDetail/Mouse/Common/MouseCursorViewModel.h"
#include "Features/DeviceDetail/Mouse/Common/MouseDPISettingsViewModel.h"
#include "Features/DeviceDetail/Mouse/Common/MouseFuncsViewModel.h"
#include "Features/DeviceDetail/Mouse/Common/MouseLineTraits.h"
#include "Features/DeviceDetail/Mouse/Common/MouseWheelViewModel.h"
#include "Features/MainUI/Services/MainUIServices.h"
#include "Features/MainUI/Services/ProfileDirectory.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

// Sets a card's size and its margins around the body, given as top, left, bottom, right.
template <typename Card>
std::shared_ptr<Card> configured(std::shared_ptr<Card> card, QSizeF size, double top, double left,
                                 double bottom, double right) {
    card->size = size;
    // QMarginsF takes left, top, right, bottom, so the arguments change places here: 32, 44, 32,
    // 20 becomes left 44, top 32, right 20, bottom 32.
    card->contentEdge = QMarginsF(left, top, right, bottom);
    return card;
}

// All six cards set here are 630 high and differ only in width; these two sizes serve two cards
// each.
constexpr QSizeF kPictureCardSize{920, 630};
constexpr QSizeF kListCardSize{300, 630};

}  // namespace

// The traits are kept by reference, so they must outlive this object.
MouseFeaturesViewModel::MouseFeaturesViewModel(const MouseLineTraits& line,
                                               std::shared_ptr<DataModel> data, ProfilePtr profile)
    : line_(line), data_(std::move(data)), profile_(std::move(profile)) {}

MouseFeaturesViewModel::~MouseFeaturesViewModel() = default;

// The profile, its type, the directory and the manager can each be absent. Any gap is logged and
// gives null, so callers test the result.
DeviceProfileManager* MouseFeaturesViewModel::profileManager() const {
    const std::optional<DeviceType> type = profile_ ? profile_->type() : std::nullopt;
    ProfileDirectory* directory = mainUIServices().profiles;
    DeviceProfileManager* manager =
        type && directory != nullptr ? directory->managerFor(*type) : nullptr;
    if (manager == nullptr) {
        logError("No profile manager stores the mouse profile", line_.logTag());
    }
    return manager;
}

bool MouseFeaturesViewModel::saveProfile() {
    // A held store leaves only a flag, so ten calls during a drag still lead to one write, which
    // takes the profile as it is at release.
    if (savesHeld_) {
        saveWaiting_ = true;
        return false;
    }
    DeviceProfileManager* manager = profileManager();
    // False covers both a missing manager and a save that did not succeed.
    return manager != nullptr && manager->save(profile_);
}

// The hold is a flag and not a count: after two holds, the first release ends both.
void MouseFeaturesViewModel::holdSaves() {
    savesHeld_ = true;
}

void MouseFeaturesViewModel::releaseSaves() {
    // The hold ends before saveProfile is called; otherwise that call would only mark the store as
    // waiting again and write nothing.
    savesHeld_ = false;
    if (saveWaiting_) {
        saveWaiting_ = false;
        saveProfile();
    }
}

void MouseFeaturesViewModel::stagesDidChange(const DPIStagesChange& /*change*/) {}

void MouseFeaturesViewModel::refreshCard(const FeatureCardViewModel& card) {
    FeatureCardView* view = card.cardView.data();
    if (view == nullptr) {
        return;
    }
    view->updateTitle();
    // A view may have no body; its title is still refreshed.
    if (FeatureCardContentView* body = view->contentView()) {
        body->reload();
    }
}

void MouseFeaturesViewModel::reloadFromProfile() {
    // The copy is taken before the repair, because the repair writes straight into the record and
    // a later copy would hold the new values.
    const nlohmann::json asStored = profile_->toJson();
    if (repairProfile()) {
        logWarning("The stored mouse profile " + profile_->id + " was repaired", line_.logTag());
        // The user's values as they were stored go aside before the repair replaces them.
        if (DeviceProfileManager* manager = profileManager()) {
            manager->keepRecordAside(asStored);
        }
        saveProfile();
    }
    // The codes are read after the repair, so the button card starts from repaired ones.
    btnSettings()->reloadUnits(buttonCodes());
}

bool MouseFeaturesViewModel::repairProfile() {
    bool changed = false;
    // These fields are references into the record, so the DPI repair changes the profile itself
    // and nothing has to be copied back.
    MouseDPIFields fields = dpiFields();
    const MouseDPIRepair stages = repairDPIFields(fields);
    if (stages.changed) {
        changed = true;
        // An absent current DPI is passed on as 0; the stages are the repaired ones, in step with
        // their origins.
        stagesDidChange({fields.dpis, fields.curDPI.value_or(0), stages.origins});
    }
    // Unlike the DPI fields, the codes are a copy. They are written back only when one changed,
    // since setButtonCodes replaces the whole button record.
    std::vector<std::int64_t> codes = buttonCodes();
    if (repairButtonCodes(codes)) {
        setButtonCodes(codes);
        changed = true;
    }
    // The repair stands left of the || so that it runs even when something has already changed.
    changed = repairWheelSpeed(wheelSpeed()) || changed;
    return changed;
}

std::shared_ptr<MouseBtnSettingsViewModel> MouseFeaturesViewModel::btnSettings() {
    if (!btnSettings_) {
        btnSettings_ = configured(std::make_shared<MouseBtnSettingsViewModel>(shared_from_this()),
                                  kPictureCardSize, 0, 0, 0, 0);
    }
    return btnSettings_;
}

std::shared_ptr<MouseFuncsViewModel> MouseFeaturesViewModel::btnFuncs() {
    if (!btnFuncs_) {
        // The margins leave the list a body 300 - 44 - 20 = 236 wide and 630 - 64 = 566 high.
        btnFuncs_ = configured(std::make_shared<MouseFuncsViewModel>(shared_from_this()),
                               kListCardSize, 32, 44, 32, 20);
    }
    return btnFuncs_;
}

std::shared_ptr<MouseCursorViewModel> MouseFeaturesViewModel::cursor() {
    if (!cursor_) {
        cursor_ = configured(std::make_shared<MouseCursorViewModel>(shared_from_this()),
                             QSizeF(346, 630), 32, 44, 32, 44);
    }
    return cursor_;
}

std::shared_ptr<MouseDPISettingsViewModel> MouseFeaturesViewModel::dpiSettings() {
    if (!dpiSettings_) {
        dpiSettings_ = configured(std::make_shared<MouseDPISettingsViewModel>(shared_from_this()),
                                  QSizeF(900, 630), 0, 0, 0, 0);
    }
    return dpiSettings_;
}

std::shared_ptr<MouseSimpleProductViewModel> MouseFeaturesViewModel::productImgWheel() {
    if (!productImgWheel_) {
        productImgWheel_ =
            configured(std::make_shared<MouseSimpleProductViewModel>(shared_from_this()),
                       kPictureCardSize, 0, 0, 0, 0);
    }
    return productImgWheel_;
}

std::shared_ptr<MouseWheelViewModel> MouseFeaturesViewModel::wheel() {
    if (!wheel_) {
        // With a right margin of 0 the body reaches the card's right edge and is 256 wide.
        wheel_ = configured(std::make_shared<MouseWheelViewModel>(shared_from_this()),
                            kListCardSize, 32, 44, 32, 0);
    }
    return wheel_;
}

// Each makeFirmwareCard call builds a new update context, so keeping the card lets repeated calls
// share one. The line's class supplies that method, so this cannot be called while the base is
// being constructed.
FirmwareViewModelPtr MouseFeaturesViewModel::dongleFirmware() {
    if (!dongleFirmware_) {
        dongleFirmware_ = makeFirmwareCard(FirmwareViewModel::Kind::dongle);
    }
    return dongleFirmware_;
}

FirmwareViewModelPtr MouseFeaturesViewModel::headsetFirmware() {
    if (!headsetFirmware_) {
        headsetFirmware_ = makeFirmwareCard(FirmwareViewModel::Kind::headset);
    }
    return headsetFirmware_;
}

}  // namespace quorvel
