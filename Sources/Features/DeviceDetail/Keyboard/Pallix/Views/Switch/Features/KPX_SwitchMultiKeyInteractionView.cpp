/*
 * Builds the editor for the two interactions of a key pair, with one row per interaction holding a
 * caption, a switch and a description. bind fetches the view model from the preview, and
 * reloadSwitches copies its profile into the switches. A click goes the other way: the handler
 * writes the switch's new state to the view model, then reloads both switches, so they show what
 * the profile holds.
 */
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchMultiKeyInteractionView.h"

#include <QGridLayout>
#include <QLabel>

#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Appearance.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchFeatureViewModels.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchPreviewViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchFeatureSupport.h"

namespace quorvel {

KPX_SwitchMultiKeyInteractionView::KPX_SwitchMultiKeyInteractionView(QWidget* parent)
    : KPX_SwitchFeatureView(parent) {
    setObjectName(QStringLiteral("KPX_SwitchMultiKeyInteractionView"));
    snapSwitch_ = new KPX_CheckBox(this);
    snapSwitch_->setObjectName(QStringLiteral("snapSwitch"));
    rapSwitch_ = new KPX_CheckBox(this);
    rapSwitch_->setObjectName(QStringLiteral("rapSwitch"));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(24, 12, 24, 12);
    layout->setHorizontalSpacing(20);
    layout->setVerticalSpacing(14);
    const std::array<std::tuple<KPX_CheckBox*, KPX_Text, KPX_Text>, 2> rows{{
        {snapSwitch_,
         {"kpx_switch_mki_snap_tap", "Snap Tap"},
         {"kpx_switch_mki_snap_tap_desc", "Of the two keys held at once, the last pressed wins."}},
        {rapSwitch_,
         {"kpx_switch_mki_rapid_tap", "Rapid Tap"},
         {"kpx_switch_mki_rapid_tap_desc",
          "Switching between the two keys releases the other one at once."}},
    }};
    int row = 0;
    for (const auto& [toggle, title, description] : rows) {
        layout->addWidget(makeSwitchCaption(kpxText(title)), row, 0);
        layout->addItem(KPX_CheckBox::layoutItem(toggle), row, 1);
        QLabel* detail = makeSwitchCaption(kpxText(description));
        detail->setProperty("kpxRole", QStringLiteral("body"));
        layout->addWidget(detail, row, 2);
        ++row;
    }
    layout->setColumnStretch(2, 1);
    // After the loop row is 2, one past the last filled row, so an empty row takes the spare
    // height and the two filled rows stay together at the top.
    layout->setRowStretch(row, 1);

    // clicked comes from the user's action and not from setChecked, so the setBoxState calls in
    // reloadSwitches cannot lead back into these handlers.
    connect(snapSwitch_, &QAbstractButton::clicked, this, [this] { onSnapChanged(); });
    connect(rapSwitch_, &QAbstractButton::clicked, this, [this] { onRapChanged(); });
}

void KPX_SwitchMultiKeyInteractionView::bind(
    const std::shared_ptr<KPX_SwitchPreviewViewModel>& previewVM) {
    KPX_SwitchFeatureView::bind(previewVM);
    // Replaced on every bind, even by null, so that a click cannot write to the keys of an earlier
    // selection.
    viewModel_ = previewVM ? previewVM->makeMKIViewModel() : nullptr;
    reloadSwitches();
}

void KPX_SwitchMultiKeyInteractionView::reloadSwitches() {
    // Without a pair the switches keep what they showed; the card has the editor disabled then.
    if (!viewModel_) {
        return;
    }
    snapSwitch_->setBoxState(viewModel_->profile.snapTap ? KPX_CheckBoxState::on
                                                         : KPX_CheckBoxState::off);
    rapSwitch_->setBoxState(viewModel_->profile.rapTap ? KPX_CheckBoxState::on
                                                       : KPX_CheckBoxState::off);
}

void KPX_SwitchMultiKeyInteractionView::onSnapChanged() {
    if (!viewModel_) {
        return;
    }
    // The button has already flipped by the time clicked arrives, so isOn() is the state the user
    // asked for.
    viewModel_->updateSnapTap(snapSwitch_->isOn());
    reloadSwitches();
}

void KPX_SwitchMultiKeyInteractionView::onRapChanged() {
    if (!viewModel_) {
        return;
    }
    viewModel_->updateRapTap(rapSwitch_->isOn());
    reloadSwitches();
}

}  // namespace quorvel
