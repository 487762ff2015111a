/*
 * Connects a card's body to its surroundings: it finds its card through the view model and its
 * page through the parent views, and refills itself on placement.
 */
#include "Features/DeviceDetail/Base/FeatureCardContentView.h"

#include <QEvent>

#include "Common/UIKit/ViewHierarchy.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/Base/FeaturesBaseViewController.h"

namespace quorvel {

void FeatureCardContentView::setupUI() {
    setPassthrough(false);
}

// Null before the view model is set, and again once the card is destroyed, since cardView is a
// QPointer.
FeatureCardView* FeatureCardContentView::card() const {
    return cardViewModel_ ? cardViewModel_->cardView.data() : nullptr;
}

FeaturesBaseViewController* FeatureCardContentView::featurePage() const {
    return qobject_cast<FeaturesBaseViewController*>(parentViewController(this));
}

void FeatureCardContentView::tellPageCardValueDidChange() const {
    if (FeaturesBaseViewController* page = featurePage()) {
        page->cardValueDidChange();
    }
}

void FeatureCardContentView::tellPageControlsDidChange() const {
    if (FeaturesBaseViewController* page = featurePage()) {
        page->controlsDidChange();
    }
}

bool FeatureCardContentView::event(QEvent* event) {
    const bool handled = HitTestView::event(event);
    // bodyClass stores the view model before the card parents the body, so refreshUI can read it;
    // detaching leaves a null parent and skips the refill.
    if (event->type() == QEvent::ParentChange && parentWidget() != nullptr) {
        refreshUI();
    }
    return handled;
}

}  // namespace quorvel
