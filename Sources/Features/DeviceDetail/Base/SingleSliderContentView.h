#pragma once

#include <memory>

#include "Common/UIKit/VerticalSliderView.h"
#include "Features/DeviceDetail/Base/FeatureCardContentView.h"

namespace quorvel {

// The body of a one-slider card: one vertical slider on its view model's content record. After a
// value change or a tap on a preset mark it hands the value on, then shows the card's title and
// the slider again.
class SingleSliderContentView : public FeatureCardContentView, public VerticalSliderViewDelegate {
    Q_OBJECT
  public:
    SingleSliderContentView() = default;

    // The view model as the one-slider model it must be; none (with a logged error) otherwise.
    virtual std::shared_ptr<FeatureCardSingleSliderViewModel> sliderViewModel() const;
    VerticalSliderView* slider();

    void setupUI() override;
    void refreshUI() override;
    void reload() override;
    int requiredWidth() const override;
    // Gives the slider its content record again.
    void reloadSlider();

    void sliderViewValueDidChanged(VerticalSliderView* slider, std::int64_t value) override;
    void sliderViewDidTapped(VerticalSliderView* slider,
                             const SilderContentPresetValue& preset) override;

  private:
    void afterChange();

    VerticalSliderView* slider_ = nullptr;
};

// The body of a card with a row of vertical sliders, one per content record of its view model.
// After a value change it shows the card's title and the sliders again, then hands the values on;
// a tap on a preset mark moves every slider whose range holds the mark's value.
class MultiSliderContentView : public FeatureCardContentView, public VerticalSliderViewDelegate {
    Q_OBJECT
  public:
    MultiSliderContentView();

    virtual std::shared_ptr<FeatureCardMultiSliderViewModel> slidersViewModel() const;
    StackView* sliderStackView() const { return sliderStackView_; }
    // The slider views of the row, in order.
    std::vector<VerticalSliderView*> sliders() const;

    void setupUI() override;
    void refreshUI() override;
    void reload() override;
    int requiredWidth() const override;
    // Gives each slider the record of its place again (as far as both lists reach).
    void reloadSliders() const;

    void sliderViewValueDidChanged(VerticalSliderView* slider, std::int64_t value) override;
    void sliderViewDidTapped(VerticalSliderView* slider,
                             const SilderContentPresetValue& preset) override;

  private:
    StackView* sliderStackView_ = nullptr;
};

}  // namespace quorvel
