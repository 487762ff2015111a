/*
 * Edits one distance through two controls, a vertical slider and a text field, which write to the
 * same view model and are both refilled from it after a change. bind() replaces the view model and
 * reloads both controls; while there is none, edits and reloads do nothing. Distances travel as
 * whole tenths of a millimetre, so a slider position is already the stored unit and only the field
 * needs formatting and parsing.
 */
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchDistanceView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "Common/UIKit/Images.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Appearance.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchFeatureViewModels.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchPreviewViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchFeatureSupport.h"

namespace quorvel {

KPX_SwitchDistanceView::KPX_SwitchDistanceView(QWidget* parent) : KPX_SwitchFeatureView(parent) {
    setObjectName(QStringLiteral("KPX_SwitchDistanceView"));
    imageView_ = new QLabel;
    imageView_->setObjectName(QStringLiteral("imageView"));
    imageView_->setPixmap(pixmapNamed("img_kpx_switch_actuation", QSize(150, 120), 2.0));
    slider_ = new KPX_Slider(Qt::Vertical, this);
    slider_->setObjectName(QStringLiteral("slider"));
    slider_->setFixedTravelLength(120);
    slider_->setRange(static_cast<int>(kActuationDistanceRange.lower),
                      static_cast<int>(kActuationDistanceRange.upper));
    // Both controls start disabled; the reloads enable them once a bound view model has at least
    // one profile.
    slider_->setEnabled(false);
    distanceTextField_ = new KPX_DistanceTextField;
    distanceTextField_->setObjectName(QStringLiteral("distanceTextField"));
    distanceTextField_->setFixedWidth(140);
    distanceTextField_->setEnabled(false);

    auto* fields = new QVBoxLayout;
    fields->setSpacing(8);
    fields->addStretch(1);
    fields->addWidget(
        makeSwitchCaption(kpxText({"kpx_switch_distance_caption", "Actuation point"})));
    fields->addWidget(distanceTextField_);
    fields->addWidget(makeSwitchCaption(kpxText({"kpx_switch_distance_range", "%1 – %2 mm"})
                                            .arg(formatTenths(kActuationDistanceRange.lower),
                                                 formatTenths(kActuationDistanceRange.upper))));
    fields->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(32);
    layout->addStretch(1);
    layout->addWidget(imageView_);
    layout->addItem(KPX_Slider::layoutItem(slider_));
    layout->addLayout(fields);
    layout->addStretch(1);

    connect(slider_, &QSlider::valueChanged, this, &KPX_SwitchDistanceView::onSliderChanged);
    // The apply callback uses viewModel_ without a check of its own: connectTenthsField runs it
    // only after the check before it has returned true.
    connectTenthsField(
        distanceTextField_, kpxText({"kpx_switch_distance_alert", "Invalid Value"}),
        [this] { return viewModel_ != nullptr; },
        [this](std::int64_t tenths) { viewModel_->updateValue(tenths); },
        [this] {
            reloadTextField();
            reloadSlider();
        });
}

void KPX_SwitchDistanceView::bind(const std::shared_ptr<KPX_SwitchPreviewViewModel>& previewVM) {
    KPX_SwitchFeatureView::bind(previewVM);
    viewModel_ = previewVM ? previewVM->makeDistanceViewModel() : nullptr;
    reloadTextField();
    reloadSlider();
}

void KPX_SwitchDistanceView::reloadTextField() {
    if (!viewModel_) {
        return;
    }
    distanceTextField_->setEnabled(!viewModel_->profiles.empty());
    const std::optional<std::int64_t> distance = viewModel_->distance();
    // Without a distance the text is empty, which lets the placeholder show. setText() also clears
    // the field's modified flag, so leaving the field afterwards does not count as an edit.
    distanceTextField_->setText(distance ? formatTenths(*distance) : QString());
    distanceTextField_->setPlaceholderText(viewModel_->distancePlaceholder());
}

void KPX_SwitchDistanceView::reloadSlider() {
    if (!viewModel_) {
        return;
    }
    // Without the blocker, setValue() would emit valueChanged and onSliderChanged() would write
    // the position back. With no distance set, a mere reload would then store the standard value.
    const QSignalBlocker quiet(slider_);
    slider_->setEnabled(!viewModel_->profiles.empty());
    slider_->setValue(
        static_cast<int>(viewModel_->distance().value_or(kActuationDistanceRange.standard)));
}

void KPX_SwitchDistanceView::onSliderChanged(int value) {
    if (!viewModel_) {
        return;
    }
    viewModel_->updateValue(value);
    reloadTextField();
    reloadSlider();
}

}  // namespace quorvel
