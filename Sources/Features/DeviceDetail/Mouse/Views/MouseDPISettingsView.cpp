/*
 * Connects the track's editor to the DPI view model in both directions. reload() loads the model's
 * stages and current DPI into the editor, and the two callbacks set in refreshUI() carry edits and
 * drag states back. setupUI() must come first, since both work on the track it creates.
 */
#include "Features/DeviceDetail/Mouse/Views/MouseDPISettingsView.h"

#include <QLabel>
#include <QVBoxLayout>

#include "Common/UIKit/Localization.h"
#include "Features/DeviceDetail/Mouse/Common/MouseDPISettingsViewModel.h"
#include "Features/DeviceDetail/Mouse/Views/DPI/MouseDPITrackView.h"
#include "Features/DeviceDetail/Mouse/Views/MouseCardStyle.h"

namespace quorvel {

MouseDPISettingsView::MouseDPISettingsView() {
    setObjectName(QStringLiteral("MouseDPISettingsView"));
}

MouseDPISettingsView::~MouseDPISettingsView() {
    // The track is still null if setupUI() did not run. An open drag is ended on the model
    // directly, not through the editor.
    const auto model = dpiViewModel();
    if (model && dpisView_ != nullptr && dpisView_->editor().isDragging()) {
        model->dragDidChange(false);
    }
}

std::shared_ptr<MouseDPISettingsViewModel> MouseDPISettingsView::dpiViewModel() const {
    return std::dynamic_pointer_cast<MouseDPISettingsViewModel>(cardViewModel());
}

void MouseDPISettingsView::setupUI() {
    FeatureCardContentView::setupUI();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 40, 40, 40);
    layout->setSpacing(8);
    layout->addWidget(makeCardCaption(L("mouse_dpi_settings_title", "DPI Stages"), this));
    layout->addWidget(makeCardHint(
        L("mouse_dpi_settings_hint",
          "Click the track to add a stage, up to eight. Drag a stage along the track to change "
          "it, or down off the track to delete it."),
        this));
    // Spare height is split 2 to 3, so the track sits above the middle: of 100 spare pixels, 40 go
    // above it and 60 below.
    layout->addStretch(2);
    dpisView_ = new MouseDPITrackView(this);
    layout->addWidget(dpisView_);
    layout->addStretch(3);
}

void MouseDPISettingsView::refreshUI() {
    const auto model = dpiViewModel();
    if (!model) {
        return;
    }
    dpisView_->setLine(&model->line());
    // Weak, so that the editor's callbacks do not keep the model alive.
    const std::weak_ptr<MouseDPISettingsViewModel> weak = model;
    dpisView_->editor().onChange = [weak](const DPIStagesChange& change) {
        if (const auto shown = weak.lock()) {
            shown->stagesDidChange(change);
        }
    };
    dpisView_->editor().onDragging = [weak](bool dragging) {
        if (const auto shown = weak.lock()) {
            shown->dragDidChange(dragging);
        }
    };
    reload();
}

void MouseDPISettingsView::reload() {
    const auto model = dpiViewModel();
    // A load during a drag would replace the stages under the pointer, so it is skipped.
    if (!model || dpisView_->editor().isDragging()) {
        return;
    }
    dpisView_->editor().load(model->dpis(), model->curDPI());
    dpisView_->update();
}

}  // namespace quorvel
