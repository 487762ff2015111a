/*
 * Two card bodies that show vertical sliders and pass the user's changes on. Each looks up its
 * view model through a checked cast whenever it needs it, so a model of the wrong kind logs an
 * error and leaves the sliders as they are. Both are the delegate of their sliders: a moved value
 * or a tapped preset arrives here, is printed and leads to syncValuesToDevice. The order differs:
 * the single slider syncs before it refreshes the card, while a value change in the row refreshes
 * first and syncs last.
 */
#include "Features/DeviceDetail/Base/SingleSliderContentView.h"

#include <QHBoxLayout>

#include "Common/UIKit/CustomSlider.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Utils/Console.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

// A null model fails the cast as well, so asking before a view model is set also logs the error
// and returns null.
template <typename Model>
std::shared_ptr<Model> viewModelAs(const std::shared_ptr<FeatureCardViewModel>& model,
                                   const char* body) {
    auto typed = std::dynamic_pointer_cast<Model>(model);
    if (!typed) {
        logError(std::string(body) + " has no view model of its kind");
    }
    return typed;
}

void printValueChanged(std::int64_t value) {
    writeStandardOutputLine("Value Changed: " + std::to_string(value));
}

void printPresetTapped(const SilderContentPresetValue& preset) {
    writeStandardOutputLine("Did Tapped Preset Value: " +
                            preset.text.value_or(QString()).toStdString());
}

}  // namespace

std::shared_ptr<FeatureCardSingleSliderViewModel> SingleSliderContentView::sliderViewModel() const {
    return viewModelAs<FeatureCardSingleSliderViewModel>(cardViewModel(),
                                                         "SingleSliderContentView");
}

// Made on first use with a default record of its own, so it can be laid out before a model is
// there; reloadSlider then gives it the model's record.
VerticalSliderView* SingleSliderContentView::slider() {
    if (slider_ == nullptr) {
        slider_ = new VerticalSliderView(std::make_shared<SilderContent>(), this, this);
        slider_->setObjectName(QStringLiteral("slider"));
    }
    return slider_;
}

void SingleSliderContentView::setupUI() {
    FeatureCardContentView::setupUI();
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The slider stands centred, from the top of the body to its bottom.
    layout->addWidget(slider(), 0, Qt::AlignHCenter);
}

// The same work as reload: the one slider is kept and only its content is set, so placing the body
// again adds no second slider.
void SingleSliderContentView::refreshUI() {
    reloadSlider();
}

void SingleSliderContentView::reload() {
    reloadSlider();
}

int SingleSliderContentView::requiredWidth() const {
    // Reads the field instead of calling slider(), so that measuring creates nothing; the width is
    // 0 until the slider exists.
    return slider_ != nullptr ? slider_->preferredWidth() : 0;
}

void SingleSliderContentView::reloadSlider() {
    if (const auto model = sliderViewModel()) {
        slider()->setContent(model->content);
    }
}

// Shared end of both delegate calls. The refresh is asked of the card and its body after the sync,
// so title and slider show the state the sync left. Without a card only the sync happens.
void SingleSliderContentView::afterChange() {
    syncValuesToDevice();
    if (FeatureCardView* owner = card()) {
        owner->updateTitle();
        if (auto* body = owner->contentView()) {
            body->reload();
        }
    }
}

void SingleSliderContentView::sliderViewValueDidChanged(VerticalSliderView* /*slider*/,
                                                        std::int64_t value) {
    printValueChanged(value);
    afterChange();
}

void SingleSliderContentView::sliderViewDidTapped(VerticalSliderView* /*slider*/,
                                                  const SilderContentPresetValue& preset) {
    printPresetTapped(preset);
    afterChange();
}

// The row is made here as a child of this body, so sliders() and requiredWidth() can be called
// before setupUI; they then find no sliders.
MultiSliderContentView::MultiSliderContentView()
    : sliderStackView_(new StackView(StackView::Axis::horizontal, this)) {
    sliderStackView_->setObjectName(QStringLiteral("sliderStackView"));
}

std::shared_ptr<FeatureCardMultiSliderViewModel> MultiSliderContentView::slidersViewModel() const {
    return viewModelAs<FeatureCardMultiSliderViewModel>(cardViewModel(), "MultiSliderContentView");
}

std::vector<VerticalSliderView*> MultiSliderContentView::sliders() const {
    std::vector<VerticalSliderView*> views;
    for (QWidget* view : sliderStackView_->arrangedSubviews()) {
        if (auto* sliderView = qobject_cast<VerticalSliderView*>(view)) {
            views.push_back(sliderView);
        }
    }
    return views;
}

void MultiSliderContentView::setupUI() {
    FeatureCardContentView::setupUI();
    sliderStackView_->setSpacing(55);
    // Left, top and bottom pinned; the row ends at or before the body's right edge.
    sliderStackView_->setPacksToStart(true);
    addSubview(this, sliderStackView_);
}

// Builds one new slider per record, whereas reload only refills the sliders that are there. A
// change in the number of records therefore needs this method.
void MultiSliderContentView::refreshUI() {
    const auto model = slidersViewModel();
    if (!model) {
        return;
    }
    // Placed again, the body shows its records once, not twice.
    sliderStackView_->removeAllArrangedSubviews();
    // Views are added in the order of the records; reloadSliders relies on it, as it pairs the two
    // by position.
    for (const SilderContentPtr& content : model->contents) {
        sliderStackView_->addArrangedSubview(new VerticalSliderView(content, this));
    }
}

void MultiSliderContentView::reload() {
    reloadSliders();
}

int MultiSliderContentView::requiredWidth() const {
    const std::vector<VerticalSliderView*> views = sliders();
    int width = 0;
    for (const VerticalSliderView* view : views) {
        width += view->preferredWidth();
    }
    // Gaps lie only between sliders: three of width 80 at spacing 55 need 240 + 110 = 350. The
    // check also keeps the unsigned size() - 1 from wrapping around for an empty row.
    if (!views.empty()) {
        width += sliderStackView_->spacing() * static_cast<int>(views.size() - 1);
    }
    return width;
}

void MultiSliderContentView::reloadSliders() const {
    const auto model = slidersViewModel();
    if (!model) {
        return;
    }
    const std::vector<VerticalSliderView*> views = sliders();
    // Stops at the shorter list: with three sliders and two records the third slider keeps its
    // content, and surplus records get no slider.
    const std::size_t count = std::min(views.size(), model->contents.size());
    for (std::size_t index = 0; index < count; ++index) {
        views[index]->setContent(model->contents[index]);
    }
}

void MultiSliderContentView::sliderViewValueDidChanged(VerticalSliderView* /*slider*/,
                                                       std::int64_t value) {
    printValueChanged(value);
    if (FeatureCardView* owner = card()) {
        owner->updateTitle();
        if (auto* body = owner->contentView()) {
            body->reload();
        }
    }
    syncValuesToDevice();
}

void MultiSliderContentView::sliderViewDidTapped(VerticalSliderView* /*slider*/,
                                                 const SilderContentPresetValue& preset) {
    printPresetTapped(preset);
    // The preset is offered to the whole row, not just to the tapped slider. With ranges of 0 to
    // 10 and 20 to 30, a preset of 5 moves the first and leaves the second. The value is written
    // into the record itself, so the view must be told to show it.
    for (VerticalSliderView* view : sliders()) {
        SilderContent& content = *view->content();
        if (content.valueRange.contains(preset.value)) {
            content.value = preset.value;
            view->updateValue();
        }
    }
    // After the loop, so that one sync covers all the sliders that moved.
    syncValuesToDevice();
}

}  // namespace quorvel
