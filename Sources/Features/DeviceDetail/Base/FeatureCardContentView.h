#pragma once

#include <memory>

#include "Common/UIKit/HitTestView.h"
#include "Features/DeviceDetail/Base/FeatureCardViewModel.h"

namespace quorvel {

class FeatureCardView;
class FeaturesBaseViewController;

// The body of a feature card, made for the card by the class its view model names. Its life:
// created and set up (before it knows its view model), given its view model, filled each time it
// is placed into a view, and brought up to date with reload after a change.
class FeatureCardContentView : public HitTestView {
    Q_OBJECT
  public:
    // The class of body `Body`: makes one, sets it up, then gives it the view model.
    template <typename Body>
    static FeatureCardContentViewClass bodyClass() {
        return [](const std::shared_ptr<FeatureCardViewModel>& model) -> FeatureCardContentView* {
            auto* body = new Body;
            body->setupUI();
            body->cardViewModel_ = model;
            return body;
        };
    }

    const std::shared_ptr<FeatureCardViewModel>& cardViewModel() const { return cardViewModel_; }

    // Builds the body's views; runs before the body has its view model. The base makes the body
    // take the presses on its empty areas.
    virtual void setupUI();
    // Fills the body from its view model; runs each time the body is placed into a view.
    virtual void refreshUI() {}
    // Shows the view model again after a change.
    virtual void reload() {}
    // Hands the body's value on (to the profile and the device); the device lines fill it in.
    virtual void syncValuesToDevice() {}
    // The width the body's views need, with the texts of the interface language; a card
    // narrower than this grows to fit its body. None (0) keeps the card's own width.
    virtual int requiredWidth() const { return 0; }

    // The card that shows this body's view model now; none once that card is gone.
    FeatureCardView* card() const;
    // The feature page the body lies on; none outside a page.
    FeaturesBaseViewController* featurePage() const;
    // Tells the page the body lies on that the user changed a value on the card.
    void tellPageCardValueDidChange() const;
    // Tells the page the body lies on that the card stored a changed assignment of functions.
    void tellPageControlsDidChange() const;

  protected:
    FeatureCardContentView() = default;
    bool event(QEvent* event) override;

  private:
    std::shared_ptr<FeatureCardViewModel> cardViewModel_;
};

}  // namespace quorvel
