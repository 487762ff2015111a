/*
 * Fills headset pages with the cards of their layout and redraws them when the device reports a
 * change. makeHeadsetPage picks the page class, and setupCardViewModels asks the shared features
 * view model for the cards. On a data code the touches page redraws one card, while the EQ page
 * reloads the model and then redraws all its cards. The EQ page also decides the firmware lock at
 * each card build and copies it to both EQ card models.
 */
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturePages.h"

#include <QPointer>

#include "Common/UIKit/AlertController.h"
#include "Features/DeviceDetail/Base/FeatureCardContentView.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViewModels.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetFeaturesViewModel.h"
#include "Ports/RunLoop.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

constexpr std::uint8_t touchControlGetCode = 16;
constexpr std::uint8_t touchControlSetCode = 17;
constexpr std::uint8_t soundEQReportCode = 20;

void redraw(FeatureCardView* card) {
    card->updateTitle();
    if (FeatureCardContentView* body = card->contentView()) {
        body->reload();
    }
}

}  // namespace

HeadsetFeatureBaseViewController::HeadsetFeatureBaseViewController(
    std::shared_ptr<HeadsetFeaturesViewModel> model, const HeadsetPageLayout& layout)
    : FeaturesBaseViewController(std::move(model)), pageLayout_(layout) {}

HeadsetFeaturesViewModel& HeadsetFeatureBaseViewController::headsetViewModel() const {
    // The cast is unchecked; it holds because the constructor accepts only a
    // HeadsetFeaturesViewModel.
    return static_cast<HeadsetFeaturesViewModel&>(*viewModel());
}

void HeadsetFeatureBaseViewController::setupCardViewModels() {
    cardViewModels.clear();
    for (const HeadsetCard which : pageLayout_.cards) {
        // A card the model does not provide is skipped, so positions in cardViewModels need not
        // match those in the layout.
        if (auto card = headsetViewModel().card(which)) {
            cardViewModels.push_back(std::move(card));
        }
    }
}

void HeadsetTouchesViewController::deviceDataUpdated(std::uint8_t dataType) {
    if ((dataType != touchControlGetCode && dataType != touchControlSetCode) || !isViewLoaded()) {
        return;
    }
    const FeatureCardViewModelPtr touchActions = headsetViewModel().card(HeadsetCard::touchActions);
    for (FeatureCardView* card : cardViews()) {
        // Found by the identity of its model, so card() has to return the same object the page was
        // built with.
        if (touchActions && card->cardViewModel() == touchActions) {
            redraw(card);
            return;
        }
    }
}

void HeadsetTouchesViewController::controlsDidChange() {
    HeadsetFeaturesViewModel& model = headsetViewModel();
    if (model.traits().controlsDidChange != nullptr) {
        model.traits().controlsDidChange(model);
    }
}

void HeadsetEQViewController::reloadCards() {
    FeaturesBaseViewController::reloadCards();
    HeadsetFeaturesViewModel& model = headsetViewModel();
    // Without a device the version cannot be asked for, and the EQ stays unlocked.
    const bool locked =
        model.traits().firmwareEQLock && model.device() && model.device()->isDeviceVersion1022();
    const auto levels = model.soundEQLevels();
    levels->firmwareLocked = locked;
    // Must follow the lock, which decides whether the bands are editable. The cards were built
    // before it was known, hence the redraw below.
    levels->updateDisableMode();
    model.soundEQs()->firmwareLocked = locked;
    for (FeatureCardView* card : cardViews()) {
        redraw(card);
    }
    if (locked) {
        // The page is built before it shows: the message follows once it is on screen.
        model.runLoop().post([page = QPointer<HeadsetEQViewController>(this)] {
            if (page) {
                MessageBoxUtils::showEQNotSupportTips(page);
            }
        });
    }
}

void HeadsetEQViewController::deviceDataUpdated(std::uint8_t dataType) {
    if (dataType == soundEQReportCode) {
        onEQModeDidChangedByDevice();
    }
}

void HeadsetEQViewController::onEQModeDidChangedByDevice() {
    logInfo("用户手动切换了EQ模式");
    HeadsetFeaturesViewModel& model = headsetViewModel();
    // The model takes the new mode even while the view is not loaded; only the redraw needs cards.
    if (model.device()) {
        model.reloadSoundEQ(model.device()->soundEQData());
    }
    if (isViewLoaded()) {
        for (FeatureCardView* card : cardViews()) {
            redraw(card);
        }
    }
}

// The page comes back without a parent set here, so the caller has to take ownership. It is null
// for a firmware page when no maker was given, so the result needs a test.
FeaturesBaseViewController* makeHeadsetPage(const HeadsetPageLayout& layout,
                                            const std::shared_ptr<HeadsetFeaturesViewModel>& model,
                                            const HeadsetFirmwarePageMaker& firmwarePage) {
    switch (layout.kind) {
        case HeadsetPageKind::audio:
        case HeadsetPageKind::microphone:
            return new HeadsetFeatureBaseViewController(model, layout);
        case HeadsetPageKind::touches:
            return new HeadsetTouchesViewController(model, layout);
        case HeadsetPageKind::eq:
            return new HeadsetEQViewController(model, layout);
        case HeadsetPageKind::firmware:
            return firmwarePage ? firmwarePage(model) : nullptr;
    }
    return nullptr;
}

}  // namespace quorvel
