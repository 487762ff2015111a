/*
 * Runs a firmware page with one card for the dongle and one for the headset, either of which may
 * be missing. Each appearance of the page starts a check per target, and the page's disappearance
 * or destruction cancels them. Results come back by target kind, which leads to the model and then
 * to the card showing it.
 */
#include "Features/DeviceDetail/Firmware/FirmwareViewController.h"

#include <QPointer>

#include "Features/DeviceDetail/Base/FeatureCardContentView.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"

namespace quorvel {

FirmwareViewController::FirmwareViewController(std::shared_ptr<FeaturesViewModel> viewModel,
                                               FirmwareViewModelPtr dongleFirmware,
                                               FirmwareViewModelPtr headsetFirmware,
                                               QWidget* parent)
    : FeaturesBaseViewController(std::move(viewModel), parent),
      dongleFirmware_(std::move(dongleFirmware)),
      headsetFirmware_(std::move(headsetFirmware)) {
    setObjectName(QStringLiteral("FirmwareViewController"));
}

FirmwareViewController::~FirmwareViewController() {
    cancelChecks();
}

// The headset's model answers for the whole page: if it offers no updates, the dongle gets neither
// a card nor a check.
bool FirmwareViewController::asksServer() const {
    return headsetFirmware_ && headsetFirmware_->offersUpdates();
}

void FirmwareViewController::setupCardViewModels() {
    // Cleared first so that a repeated setup does not add the cards twice; the dongle's card
    // precedes the headset's.
    cardViewModels.clear();
    if (asksServer() && dongleFirmware_) {
        cardViewModels.push_back(dongleFirmware_);
    }
    if (headsetFirmware_) {
        cardViewModels.push_back(headsetFirmware_);
    }
}

void FirmwareViewController::viewWillAppear() {
    FeaturesBaseViewController::viewWillAppear();
    checkFirmwareUpdates();
}

void FirmwareViewController::viewDidDisappear() {
    FeaturesBaseViewController::viewDidDisappear();
    cancelChecks();
}

void FirmwareViewController::checkFirmwareUpdates() {
    // Both targets are read through the same device manager: without its data there is nothing
    // to compare an answer with.
    if (!asksServer() || !headsetFirmware_->hasDeviceData()) {
        return;
    }
    const QPointer<FirmwareViewController> page(this);
    for (const FirmwareViewModelPtr& model : {dongleFirmware_, headsetFirmware_}) {
        // A target being upgraded is left alone; the other is still checked.
        if (!model || model->isUpgrading()) {
            continue;
        }
        // A failed check is shown as much as an answer: a card that kept what it showed before
        // would call a device it could not check up to date.
        model->checkUpdate([page, kind = model->kind()](bool /*success*/) {
            if (page != nullptr) {
                page->onFirmwareInfoUpdated(kind);
            }
        });
        // Reloads the card right after the request, so it shows the state the check has just put
        // the model in.
        onFirmwareInfoUpdated(model->kind());
    }
}

void FirmwareViewController::cancelChecks() {
    for (const FirmwareViewModelPtr& model : {dongleFirmware_, headsetFirmware_}) {
        if (model) {
            model->cancelCheck();
        }
    }
}

// Does nothing if the target or its card is missing.
void FirmwareViewController::onFirmwareInfoUpdated(FirmwareViewModel::Kind kind) {
    const FirmwareViewModelPtr& target =
        kind == FirmwareViewModel::Kind::headset ? headsetFirmware_ : dongleFirmware_;
    if (!target) {
        return;
    }
    for (FeatureCardView* card : cardViews()) {
        // Cards are matched by model identity, not by position, since the dongle's card may be
        // absent.
        if (card->cardViewModel() != target) {
            continue;
        }
        card->updateTitle();
        if (FeatureCardContentView* body = card->contentView()) {
            body->reload();
        }
        return;
    }
}

}  // namespace quorvel
