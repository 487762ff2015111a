#pragma once

#include <memory>
#include <vector>

#include "Common/Base/BaseViewController.h"
#include "Features/DeviceDetail/Base/FeatureCardViewModel.h"
#include "Features/DeviceDetail/Base/FeaturesViewModel.h"

class QScrollArea;

namespace quorvel {

class FeatureCardView;
class StackView;

// The base of every feature page: one row of feature cards in a scroll view that scrolls sideways
// when the row is wider than the page. The page names its card view models; the base builds one
// card per model, shows the visible ones and opens the comments a card's arrow asks for. Pages are
// made in code with the detail screen's features view model; their cards are built when the page
// first shows.
class FeaturesBaseViewController : public BaseViewController {
    Q_OBJECT
  public:
    explicit FeaturesBaseViewController(std::shared_ptr<FeaturesViewModel> viewModel,
                                        QWidget* parent = nullptr);
    ~FeaturesBaseViewController() override;

    const std::shared_ptr<FeaturesViewModel>& viewModel() const { return viewModel_; }
    void setViewModel(std::shared_ptr<FeaturesViewModel> model) { viewModel_ = std::move(model); }
    std::vector<FeatureCardViewModelPtr> cardViewModels;
    StackView* cardsView() const { return cardsView_; }
    // The cards of the row, in order.
    virtual std::vector<FeatureCardView*> cardViews() const;

    // Lays the page out: the scroll view and the row in it.
    virtual void setupUI();
    // Fills `cardViewModels` in display order; the base adds none.
    virtual void setupCardViewModels() {}
    // Builds the row again: one card per card view model, hidden while its model is not visible.
    virtual void reloadCards();
    // Shows each card of the row whose model is visible and hides the others (and any card
    // without a model), keeping the cards themselves.
    void updateCardVisibility();
    // Told by a card's body after the user changed a value on the card.
    virtual void cardValueDidChange() {}
    // Told by a button editor's card after it stored a changed assignment of functions; a page
    // that sends the assignment to its device does so here.
    virtual void controlsDidChange() {}

    // Presents the feature comments over the window and lets them slide in.
    void showComments();

  protected:
    void viewDidLoad() override;

  private:
    std::shared_ptr<FeaturesViewModel> viewModel_;
    StackView* cardsView_ = nullptr;
    QScrollArea* scrollView_ = nullptr;
};

}  // namespace quorvel
