/*
 * Edits rapid trigger for the selected keys: an on/off switch, a continuous switch, and one
 * sensitivity that a slider and a text field share. bind fetches the view model and fills the
 * controls from it. Each handler writes its change to the view model and reads the result back, so
 * the controls follow the model and not the raw input. reloadSensitivity is the common end for the
 * slider, the field and the on/off switch, and it also decides whether the sensitivity row is
 * visible.
 */
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchRapidTriggerView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>

#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Appearance.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchFeatureViewModels.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchPreviewViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchFeatureSupport.h"

namespace quorvel {

KPX_SwitchRapidTriggerView::KPX_SwitchRapidTriggerView(QWidget* parent)
    : KPX_SwitchFeatureView(parent) {
    setObjectName(QStringLiteral("KPX_SwitchRapidTriggerView"));
    enableSw_ = new KPX_CheckBox(this);
    enableSw_->setObjectName(QStringLiteral("enableSw"));
    continuousSw_ = new KPX_CheckBox(this);
    continuousSw_->setObjectName(QStringLiteral("continuousSw"));
    // Parent of the sensitivity caption, slider and field, so hiding this one widget hides all
    // three.
    enableStackView_ = new QWidget(this);
    slider_ = new KPX_Slider(Qt::Horizontal, enableStackView_);
    slider_->setObjectName(QStringLiteral("slider"));
    slider_->setFixedTravelLength(260);
    // The slider counts in the unit of the view model, tenths as in the field, so its value goes
    // to updateSensitivity without conversion.
    slider_->setRange(static_cast<int>(kRapidTriggerSensitivityRange.lower),
                      static_cast<int>(kRapidTriggerSensitivityRange.upper));
    senditivityValueLabel_ = new KPX_DistanceTextField;
    senditivityValueLabel_->setObjectName(QStringLiteral("senditivityValueLabel"));
    senditivityValueLabel_->setFixedWidth(120);

    enableStackView_->setObjectName(QStringLiteral("enableStackView"));
    auto* sensitivity = new QHBoxLayout(enableStackView_);
    sensitivity->setContentsMargins(0, 0, 0, 0);
    sensitivity->setSpacing(16);
    sensitivity->addWidget(
        makeSwitchCaption(kpxText({"kpx_switch_rapid_trigger_sensitivity", "Sensitivity"})));
    sensitivity->addItem(KPX_Slider::layoutItem(slider_));
    sensitivity->addWidget(senditivityValueLabel_);
    sensitivity->addStretch(1);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(24, 12, 24, 12);
    layout->setHorizontalSpacing(20);
    layout->setVerticalSpacing(18);
    layout->addWidget(makeSwitchCaption(kpxText({"kb_rapid_trigger_title", "Rapid Trigger"})), 0,
                      0);
    layout->addItem(KPX_CheckBox::layoutItem(enableSw_), 0, 1);
    layout->addWidget(enableStackView_, 0, 2);
    layout->addWidget(
        makeSwitchCaption(kpxText({"kpx_switch_rapid_trigger_continuous", "Continuous"})), 1, 0);
    layout->addItem(KPX_CheckBox::layoutItem(continuousSw_), 1, 1);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(2, 1);
    // Hidden until reloadSensitivity finds rapid trigger on for the selection.
    enableStackView_->hide();

    connect(enableSw_, &QAbstractButton::clicked, this, [this] { onEnableChanged(); });
    connect(continuousSw_, &QAbstractButton::clicked, this, [this] { onContinuousChanged(); });
    connect(slider_, &QSlider::valueChanged, this, &KPX_SwitchRapidTriggerView::onSliderChanged);
    // The field's write lambda uses viewModel_ without a check of its own, so it must run only
    // while the lambda before it returns true.
    connectTenthsField(
        senditivityValueLabel_,
        kpxText({"kpx_switch_rapid_trigger_sensitivity_alert", "Invalid Value"}),
        [this] { return viewModel_ != nullptr; },
        [this](std::int64_t tenths) { viewModel_->updateSensitivity(tenths); },
        [this] { reloadSensitivity(); });
}

void KPX_SwitchRapidTriggerView::bind(
    const std::shared_ptr<KPX_SwitchPreviewViewModel>& previewVM) {
    KPX_SwitchFeatureView::bind(previewVM);
    viewModel_ = previewVM ? previewVM->makeRapidTriggerViewModel() : nullptr;
    // Without a view model the controls are left as they are, and the handlers ignore input
    // because viewModel_ is now null.
    if (!viewModel_) {
        return;
    }
    // Without a selected key both switches keep what they showed; the card has the editor
    // disabled then.
    if (const auto enabled = viewModel_->isEnabled()) {
        enableSw_->setBoxState(*enabled);
    }
    reloadSensitivity();
    if (const auto continuous = viewModel_->isContinuous()) {
        continuousSw_->setBoxState(*continuous);
    }
}

void KPX_SwitchRapidTriggerView::reloadSensitivity() {
    if (!viewModel_) {
        return;
    }
    const std::optional<KPX_CheckBoxState> enabled = viewModel_->isEnabled();
    // No selected key, or keys that disagree: with one key on and another off there is no common
    // state to edit a sensitivity for, so the row goes away and its old values stay unread.
    if (!enabled || *enabled == KPX_CheckBoxState::mixed) {
        enableStackView_->hide();
        return;
    }
    enableStackView_->setVisible(*enabled == KPX_CheckBoxState::on);
    const std::optional<std::int64_t> sensitivity = viewModel_->sensitivity();
    {
        // setValue would otherwise emit valueChanged and reach onSliderChanged, which would write
        // the value back. Merely showing keys without a common sensitivity would then set the
        // standard value on them.
        const QSignalBlocker quiet(slider_);
        slider_->setValue(
            static_cast<int>(sensitivity.value_or(kRapidTriggerSensitivityRange.standard)));
    }
    // Without a single sensitivity the text is left empty, which lets the placeholder show; the
    // slider rests at the standard value meanwhile.
    senditivityValueLabel_->setText(sensitivity ? formatTenths(*sensitivity) : QString());
    senditivityValueLabel_->setPlaceholderText(viewModel_->sensitivityPlaceholder());
}

void KPX_SwitchRapidTriggerView::onEnableChanged() {
    if (!viewModel_) {
        return;
    }
    viewModel_->updateEnable(enableSw_->isOn());
    // Read back from the model, because the switch follows what the model now reports and not what
    // was clicked.
    if (const auto enabled = viewModel_->isEnabled()) {
        enableSw_->setBoxState(*enabled);
    }
    reloadSensitivity();
}

void KPX_SwitchRapidTriggerView::onContinuousChanged() {
    if (!viewModel_) {
        return;
    }
    viewModel_->updateContinuous(continuousSw_->isOn());
    if (const auto continuous = viewModel_->isContinuous()) {
        continuousSw_->setBoxState(*continuous);
    }
}

void KPX_SwitchRapidTriggerView::onSliderChanged(int value) {
    if (!viewModel_) {
        return;
    }
    // Runs for each value the slider passes during a drag, not just at its end; the reload then
    // brings the field's text along.
    viewModel_->updateSensitivity(value);
    reloadSensitivity();
}

}  // namespace quorvel
