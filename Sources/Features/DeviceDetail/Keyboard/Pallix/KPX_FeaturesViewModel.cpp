/*
 * Holds the keyboard screen's data, profile and services, and hands out the models of its cards.
 * Each card model is built on first request, given its size and insets, and kept, so later calls
 * return the same object with its state. The card builders call shared_from_this, so this object
 * must already be owned by a shared_ptr, which create arranges before it asks for the mapping
 * card. Edits reach storage when a card calls saveProfile after changing the shared profile.
 */
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_FeaturesViewModel.h"

#include <QFont>

#include "Common/UIKit/Theme.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Appearance.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchFeaturesViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchPreviewViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KPX_MappingPreviewViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncsViewModel.h"

namespace quorvel {
namespace {

constexpr QSizeF kPreviewCardSize{920, 616};
constexpr QSizeF kSideCardSize{300, 616};

// Card insets as top, left, bottom, right, the order the keyboard's cards are described in.
QMarginsF insets(qreal top, qreal left, qreal bottom, qreal right) {
    // QMarginsF takes left, top, right, bottom, so the values change places: insets(1, 2, 3, 4)
    // gives left 2, top 1, right 4, bottom 3.
    return {left, top, right, bottom};
}

QFont boldSystemFont(int pixelSize) {
    QFont font;
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

}  // namespace

// No card may be built in here: shared_from_this throws until a shared_ptr owns the object.
KPX_FeaturesViewModel::KPX_FeaturesViewModel(std::shared_ptr<KPX_DataModel> data,
                                             std::shared_ptr<KPX_Profile> profile,
                                             KPX_Services services)
    : data_(std::move(data)), profile_(std::move(profile)), services_(std::move(services)) {}

KPX_FeaturesViewModel::~KPX_FeaturesViewModel() = default;

// A null profile is accepted: the mapping card then starts with an empty list, and saveProfile
// does nothing.
std::shared_ptr<KPX_FeaturesViewModel> KPX_FeaturesViewModel::create(
    std::shared_ptr<KPX_DataModel> data, std::shared_ptr<KPX_Profile> profile,
    KPX_Services services) {
    std::shared_ptr<KPX_FeaturesViewModel> model(
        new KPX_FeaturesViewModel(std::move(data), std::move(profile), std::move(services)));
    // The mapping card shows the stored mappings as soon as the screen exists.
    model->mappingPreview()->reload(model->profile_ ? model->profile_->mappings
                                                    : std::vector<KPX_KeyFuncProfile>{});
    return model;
}

// Passes on the same profile object that the cards edit, so changes have to be made before the
// call. Without a save callback the edits stay in memory.
void KPX_FeaturesViewModel::saveProfile() const {
    if (profile_ && services_.saveProfile) {
        services_.saveProfile(profile_);
    }
}

std::shared_ptr<KPX_MappingPreviewViewModel> KPX_FeaturesViewModel::mappingPreview() {
    if (!mappingPreview_) {
        mappingPreview_ = std::make_shared<KPX_MappingPreviewViewModel>(shared_from_this());
        mappingPreview_->size = kPreviewCardSize;
        mappingPreview_->contentEdge = insets(0, 0, 0, 0);
    }
    return mappingPreview_;
}

std::shared_ptr<KPX_KeyFuncsViewModel> KPX_FeaturesViewModel::mappings() {
    if (!mappings_) {
        mappings_ = std::make_shared<KPX_KeyFuncsViewModel>(shared_from_this());
        mappings_->size = kSideCardSize;
        mappings_->contentEdge = insets(32, 32, 20, 20);
    }
    return mappings_;
}

// The selected keys and the current feature live in this model alone, so building a new one on a
// later call would lose them.
std::shared_ptr<KPX_SwitchPreviewViewModel> KPX_FeaturesViewModel::switchPreview() {
    if (!switchPreview_) {
        switchPreview_ = std::make_shared<KPX_SwitchPreviewViewModel>(shared_from_this());
        switchPreview_->size = kPreviewCardSize;
        switchPreview_->contentEdge = insets(0, 0, 0, 0);
    }
    return switchPreview_;
}

std::shared_ptr<KPX_SwitchFeaturesViewModel> KPX_FeaturesViewModel::switchFuncs() {
    if (!switchFuncs_) {
        // The heading text is fetched once, when the card is built, and not on later calls.
        switchFuncs_ = std::make_shared<KPX_SwitchFeaturesViewModel>(
            shared_from_this(), kpxText({"kb_actuation_feature_card_title", "Switch Settings"}));
        switchFuncs_->size = kSideCardSize;
        // The feature rows' focus rings take their room beyond each side of their texts; the texts
        // keep the card's inset of 32 and 20, and their width.
        switchFuncs_->contentEdge = insets(100, 32 - kFocusRingRoom, 32, 20 - kFocusRingRoom);
        switchFuncs_->titleFont = boldSystemFont(21);
    }
    return switchFuncs_;
}

std::shared_ptr<KPX_SwitchDKSFuncsViewModel> KPX_FeaturesViewModel::switchDKSFuncs() {
    if (!switchDKSFuncs_) {
        switchDKSFuncs_ = std::make_shared<KPX_SwitchDKSFuncsViewModel>(shared_from_this());
        switchDKSFuncs_->size = kSideCardSize;
        switchDKSFuncs_->contentEdge = insets(32, 32, 20, 20);
        switchDKSFuncs_->titleFont = boldSystemFont(24);
        // The card starts hidden. This runs only when the card is first built, so asking for it
        // again does not hide a card that has been shown since.
        switchDKSFuncs_->visiable = false;
    }
    return switchDKSFuncs_;
}

}  // namespace quorvel
