/*
 * Builds and maintains a feature page's row of cards. Loading lays out the scroll view, lets the
 * subclass fill `cardViewModels` and then makes the cards, in that order, because reloadCards
 * reads the models. Card and model are tied only through the model's `cardView`, and that link
 * decides later whether a card is shown. A card's arrow leads to the comments bubble, which plays
 * its own slide-in once it has been presented.
 */
#include "Features/DeviceDetail/Base/FeaturesBaseViewController.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "Common/UIKit/ScreenFactory.h"
#include "Common/UIKit/StackView.h"
#include "Common/UIKit/ViewAnimation.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/Base/HCV_FeatureCommentsViewController.h"

namespace quorvel {
namespace {
constexpr int kCardSpacing = 36;
constexpr double kCommentsInSeconds = 0.3;
}  // namespace

FeaturesBaseViewController::FeaturesBaseViewController(std::shared_ptr<FeaturesViewModel> viewModel,
                                                       QWidget* parent)
    : BaseViewController(parent), viewModel_(std::move(viewModel)) {
    setObjectName(QStringLiteral("FeaturesBaseViewController"));
    setProperty("role", QStringLiteral("featurePage"));
    // Made without a parent so that cardsView() is valid before the page loads; setWidget in
    // setupUI later gives the row to the scroll area.
    cardsView_ = new StackView(StackView::Axis::horizontal);
    cardsView_->setObjectName(QStringLiteral("cardsView"));
}

FeaturesBaseViewController::~FeaturesBaseViewController() {
    // Never placed in the scroll view (the page never loaded): the row is ours to delete.
    if (cardsView_->parent() == nullptr) {
        delete cardsView_;
    }
}

void FeaturesBaseViewController::viewDidLoad() {
    BaseViewController::viewDidLoad();
    setupUI();
    setupCardViewModels();
    reloadCards();
}

void FeaturesBaseViewController::setupUI() {
    scrollView_ = new QScrollArea(this);
    scrollView_->setObjectName(QStringLiteral("featuresScrollView"));
    scrollView_->setFrameShape(QFrame::NoFrame);
    makeViewportTransparent(scrollView_);
    // Lets the scroll area stretch the row to the viewport, so the row gets the page's height and
    // grows past its width only when the cards need it.
    scrollView_->setWidgetResizable(true);
    // The row scrolls sideways only; its height is the page's.
    scrollView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The row is no stop of its own: Tab goes to the cards' controls, and the row scrolls to bring
    // the focused one into view.
    scrollView_->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollView_);

    cardsView_->setAlignment(StackView::Alignment::leading);
    cardsView_->setSpacing(kCardSpacing);
    cardsView_->setPacksToStart(true);
    scrollView_->setWidget(cardsView_);
}

std::vector<FeatureCardView*> FeaturesBaseViewController::cardViews() const {
    std::vector<FeatureCardView*> cards;
    for (QWidget* view : cardsView_->arrangedSubviews()) {
        if (auto* card = qobject_cast<FeatureCardView*>(view)) {
            cards.push_back(card);
        }
    }
    return cards;
}

void FeaturesBaseViewController::reloadCards() {
    cardsView_->removeAllArrangedSubviews();
    // The cards' callbacks hold the page weakly, so an arrow tapped after the page is gone does
    // nothing.
    QPointer<FeaturesBaseViewController> page(this);
    for (const FeatureCardViewModelPtr& model : cardViewModels) {
        // A null model gets no card, so positions in cardViews() and `cardViewModels` can differ:
        // with models A, null, B, the card of B is at 1 while its model is at 2.
        if (!model) {
            continue;
        }
        auto* card = new FeatureCardView;
        card->setCardViewModel(model);
        card->onTappedArrow = [page](FeatureCardView*) {
            if (page != nullptr) {
                page->showComments();
            }
        };
        // Must be set before updateCardVisibility runs below, which hides a card that no model
        // points to.
        model->cardView = card;
        cardsView_->addArrangedSubview(card);
    }
    updateCardVisibility();
}

void FeaturesBaseViewController::updateCardVisibility() {
    for (FeatureCardView* card : cardViews()) {
        bool visible = false;
        for (const FeatureCardViewModelPtr& model : cardViewModels) {
            if (model && model->cardView == card) {
                visible = model->visiable;
                break;
            }
        }
        card->setVisible(visible);
    }
}

void FeaturesBaseViewController::showComments() {
    auto* comments = ScreenFactory::shared().instantiate<HCV_FeatureCommentsViewController>(
        QStringLiteral("HCV"), QStringLiteral("HCV_FeatureCommentsViewController"));
    if (comments == nullptr) {
        return;
    }
    QPointer<HCV_FeatureCommentsViewController> shown(comments);
    // The animation starts only when presenting has finished, from the bubble's initial faded and
    // shifted look. The bubble is held weakly because it may be gone by then.
    present(comments, false, [shown] {
        if (shown != nullptr) {
            shown->animate(kCommentsInSeconds, [shown] { shown->animateIn(); });
        }
    });
}

}  // namespace quorvel
