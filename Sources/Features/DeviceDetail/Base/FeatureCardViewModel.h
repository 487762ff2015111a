#pragma once

#include <QFont>
#include <QMarginsF>
#include <QPointer>
#include <QSizeF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Common/UIKit/SilderContent.h"

namespace quorvel {

class FeatureCardContentView;
class FeatureCardView;
class FeatureCardViewModel;
class FeaturesViewModel;

// Makes the body of a card for its view model: the class of body a card view model names.
using FeatureCardContentViewClass =
    std::function<FeatureCardContentView*(const std::shared_ptr<FeatureCardViewModel>&)>;

// The state of one feature card: its size, its title row and where its body sits, and which body
// it has. The features view model owns its card view models; a card view holds its model while
// the model only points back at the card that shows it now.
class FeatureCardViewModel {
  public:
    static constexpr QSizeF defaultSize{284, 560};
    // Top, left, bottom, right, as the card's margins around its body.
    static constexpr QMarginsF defaultContentEdge{38, 118, 20, 48};

    FeatureCardViewModel(const std::shared_ptr<FeaturesViewModel>& featuresVM,
                         std::optional<QString> title);
    FeatureCardViewModel(const FeatureCardViewModel&) = delete;
    FeatureCardViewModel& operator=(const FeatureCardViewModel&) = delete;
    virtual ~FeatureCardViewModel();

    std::weak_ptr<FeaturesViewModel> featuresVM;
    // A page hides the card while this is false.
    bool visiable = true;
    bool valid = true;
    QSizeF size = defaultSize;
    std::optional<QString> title;
    bool showTitle = true;
    std::optional<QFont> titleFont;
    bool showArrow = false;
    bool showCommentsBtn = false;
    bool showComments = false;
    // The card's margins around its body (QMarginsF: left, top, right, bottom).
    QMarginsF contentEdge = defaultContentEdge;
    // The card that shows this model now; set by the page that builds the card.
    QPointer<FeatureCardView> cardView;

    // The class of the card's body; the base gives an empty body.
    virtual FeatureCardContentViewClass contentViewClass() const;
    // The text of the card's title; the base gives `title`.
    virtual std::optional<QString> cardTitle() const;
    // Whether the title shows in its dimmed colour.
    virtual bool isTitleDimmed() const;
};

using FeatureCardViewModelPtr = std::shared_ptr<FeatureCardViewModel>;

// The base of every card whose body is one vertical slider.
class FeatureCardSingleSliderViewModel : public FeatureCardViewModel {
  public:
    FeatureCardSingleSliderViewModel(const std::shared_ptr<FeaturesViewModel>& featuresVM,
                                     std::optional<QString> title);

    // Value 0 in 0...100, step 1, no title, no marks, every flag clear.
    SilderContentPtr content;

    FeatureCardContentViewClass contentViewClass() const override;
};

// The base of every card whose body is a row of vertical sliders, one per record, left to right.
// Subclasses fill `contents` and name their body class.
class FeatureCardMultiSliderViewModel : public FeatureCardViewModel {
  public:
    using FeatureCardViewModel::FeatureCardViewModel;

    std::vector<SilderContentPtr> contents;
};

}  // namespace quorvel
