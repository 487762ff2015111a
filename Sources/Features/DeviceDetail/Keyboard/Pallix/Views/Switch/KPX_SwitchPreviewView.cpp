/*
 * Runs the switch card: a keyboard picture with a key overlay, selection buttons across its upper
 * part and the current feature's editor below. setupUI creates the views and must run before
 * refreshUI, which wires the overlay and starts with no feature; switchFeature later swaps the
 * editor. Taps, drags and buttons change the preview view model, and refreshSelection then redraws
 * the highlight, the buttons and the editor from it. During a drag the newly boxed keys are kept
 * apart from selectedKeys, in selectedKeysInCurrentPanGesture, until the release applies the box.
 */
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/KPX_SwitchPreviewView.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "Common/UIKit/DevicePictureView.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/StackView.h"
#include "Common/UIKit/ViewAnimation.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Appearance.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Log.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchFeaturesViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/Switch/KPX_SwitchPreviewViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_FeaturesViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_ViewController.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncsViewModel.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchDistanceView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchDynamicKeystrokeView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchMultiKeyInteractionView.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Switch/Features/KPX_SwitchRapidTriggerView.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

using kpx_log::kTag;
constexpr double kFadeSeconds = 0.3;
constexpr qreal kDimmedOpacity = 0.7;
// The picture fills the card's width less these margins; the keyboard drawn on it leaves room
// above for the selection buttons and below for the feature editor.
constexpr int kPictureMargin = 40;
constexpr int kTopBarY = 34;
constexpr int kTopBarHeight = 40;
constexpr int kFeatureTop = 436;

// Returns a new editor without a parent; the caller must put it in a layout or own it otherwise.
// There is no default case, so a compiler can warn when a new feature is not handled here, and a
// value outside the enumerators gives null.
KPX_SwitchFeatureView* makeFeatureView(KPX_SwitchFeature feature) {
    switch (feature) {
        case KPX_SwitchFeature::actuationPoint:
            return new KPX_SwitchDistanceView;
        case KPX_SwitchFeature::rapidTrigger:
            return new KPX_SwitchRapidTriggerView;
        case KPX_SwitchFeature::dynamicKeystroke:
            return new KPX_SwitchDynamicKeystrokeView;
        case KPX_SwitchFeature::multikeyInteractions:
            return new KPX_SwitchMultiKeyInteractionView;
    }
    return nullptr;
}

QPushButton* topButton(const QString& title, const char* objectName) {
    auto* button = new QPushButton(title);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setProperty("kpxRole", QStringLiteral("pill"));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace

KPX_BoxSelectionView::KPX_BoxSelectionView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("boxSelectLayer"));
    // The layer lies over the key overlay, so it has to let the mouse through for the overlay to
    // keep receiving the drag.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_TranslucentBackground);
    hide();
}

// The box also decides visibility: a rectangle shows the layer, and nullopt hides it.
void KPX_BoxSelectionView::setBox(std::optional<QRectF> box) {
    box_ = box;
    setVisible(box_.has_value());
    update();
}

void KPX_BoxSelectionView::paintEvent(QPaintEvent* /*event*/) {
    if (!box_) {
        return;
    }
    QPainter painter(this);
    painter.fillRect(*box_, namedColor("c_kpx_key_multi_select_rect_bg"));
    painter.setPen(QPen(namedColor("c_kpx_key_multi_select_rect_border"), 1));
    // A one-pixel pen is centred on its path, so the half-pixel inset keeps the border inside the
    // box: a left edge at 10 is drawn along 10.5 and fills the pixel from 10 to 11.
    painter.drawRect(box_->adjusted(0.5, 0.5, -0.5, -0.5));
}

KPX_SwitchPreviewView::KPX_SwitchPreviewView() = default;
KPX_SwitchPreviewView::~KPX_SwitchPreviewView() = default;

// Null when the card has no view model or one of another kind, which is why the methods here check
// the result before they act.
std::shared_ptr<KPX_SwitchPreviewViewModel> KPX_SwitchPreviewView::viewModel() const {
    return std::dynamic_pointer_cast<KPX_SwitchPreviewViewModel>(cardViewModel());
}

void KPX_SwitchPreviewView::setupUI() {
    FeatureCardContentView::setupUI();
    setObjectName(QStringLiteral("KPX_SwitchPreviewView"));
    applyKeyboardStyle(this);
    normalImageView_ = new DevicePictureView(this);
    normalImageView_->setObjectName(QStringLiteral("normalImageView"));
    normalImageView_->setPictureNamed(QStringLiteral("img_kpx"));
    highlightedView_ = new KPX_SwitchKeyHighlightView(this);
    // A child of the overlay, so the rectangles in the overlay's actions can be drawn as they
    // come, in the same coordinates.
    boxSelectLayer_ = new KPX_BoxSelectionView(highlightedView_);

    topBtnsStackView_ = new StackView(StackView::Axis::horizontal, this);
    topBtnsStackView_->setObjectName(QStringLiteral("topBtnsStackView"));
    topBtnsStackView_->setSpacing(12);
    topBtnsStackView_->setAlignment(StackView::Alignment::center);
    keysCountLabel_ = new QLabel;
    keysCountLabel_->setObjectName(QStringLiteral("keysCountLabel"));
    keysCountLabel_->setProperty("kpxRole", QStringLiteral("count"));
    keysCountLabel_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    selectAllBtn_ = topButton(kpxText({"kpx_switch_select_all", "Select All"}), "selectAllBtn");
    clearSelectBtn_ = topButton(kpxText({"kpx_switch_clear_selection", "Clear"}), "clearSelectBtn");
    editBtn_ = topButton(kpxText({"kpx_switch_edit_keystrokes", "Edit Keystroke"}), "editBtn");
    editBtn_->setCheckable(true);
    topBtnsStackView_->addArrangedSubview(keysCountLabel_);
    topBtnsStackView_->addArrangedSubview(selectAllBtn_);
    topBtnsStackView_->addArrangedSubview(clearSelectBtn_);
    topBtnsStackView_->addArrangedSubview(editBtn_);
    connect(selectAllBtn_, &QPushButton::clicked, this,
            [this] { onTapTopSelectionBtn(selectAllBtn_); });
    connect(clearSelectBtn_, &QPushButton::clicked, this,
            [this] { onTapTopSelectionBtn(clearSelectBtn_); });
    connect(editBtn_, &QPushButton::clicked, this, [this] { onTapEditBtn(); });

    featureContainerView_ = new QWidget(this);
    featureContainerView_->setObjectName(QStringLiteral("featureContainerView"));
    auto* container = new QVBoxLayout(featureContainerView_);
    container->setContentsMargins(0, 0, 0, 0);
}

void KPX_SwitchPreviewView::refreshUI() {
    if (!viewModel()) {
        logError("The switch card has no view model of its kind", kTag);
        return;
    }
    // The handler is stored in another object, so it holds a guarded pointer that turns null once
    // this card is destroyed.
    QPointer<KPX_SwitchPreviewView> self(this);
    highlightedView_->actionHandler = [self](KPX_SwitchKeyHighlightView*,
                                             const KPX_SwitchKeyHighlightView::Action& action) {
        if (self != nullptr) {
            self->onOverlayAction(action);
        }
    };
    layoutViews();
    // Ends with no feature chosen: this removes any editor left from before and brings the
    // highlight and buttons in line with the view model.
    switchFeature(std::nullopt);
}

void KPX_SwitchPreviewView::resizeEvent(QResizeEvent* event) {
    FeatureCardContentView::resizeEvent(event);
    layoutViews();
}

void KPX_SwitchPreviewView::layoutViews() {
    // A resize can arrive before setupUI has created the views.
    if (normalImageView_ == nullptr) {
        return;
    }
    // The picture is kept at three to two: a card 1000 wide gives a picture 920 wide and 613 high,
    // rounded down.
    const int pictureWidth = width() - 2 * kPictureMargin;
    normalImageView_->setGeometry(kPictureMargin, 0, pictureWidth, pictureWidth * 2 / 3);
    // canvasRect is relative to the picture view; adding the view's position gives card
    // coordinates, which the overlay needs as a sibling of the picture.
    const QRectF canvas = normalImageView_->canvasRect().translated(normalImageView_->pos());
    highlightedView_->setGeometry(canvas.toAlignedRect());
    boxSelectLayer_->setGeometry(highlightedView_->rect());
    topBtnsStackView_->setGeometry(kPictureMargin, kTopBarY, pictureWidth, kTopBarHeight);
    // The editor takes what is left below its fixed top, less 16 at the bottom: a card 700 high
    // leaves it 248.
    featureContainerView_->setGeometry(kPictureMargin, kFeatureTop, pictureWidth,
                                       height() - kFeatureTop - 16);
    // The overlay can cover the same area, so the buttons and the editor are raised above it to
    // stay visible and receive clicks.
    topBtnsStackView_->raise();
    featureContainerView_->raise();
}

void KPX_SwitchPreviewView::endEditing() {
    // Only a field being typed in gives up the focus: a button pressed by key keeps it.
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    // Fields outside this card keep their focus. Losing the focus makes a QLineEdit emit
    // editingFinished, which is the moment a typed value can be taken over.
    if (field != nullptr && isAncestorOf(field)) {
        field->clearFocus();
    }
}

void KPX_SwitchPreviewView::onOverlayAction(const KPX_SwitchKeyHighlightView::Action& action) {
    const auto model = viewModel();
    if (!model) {
        return;
    }
    // A typed value is committed before anything else happens.
    endEditing();
    using Kind = KPX_SwitchKeyHighlightView::Action::Kind;
    using PanState = KPX_SwitchKeyHighlightView::PanState;
    switch (action.kind) {
        case Kind::hover:
            return;
        case Kind::tap:
            // The point is in overlay coordinates, so the overlay's size goes with it to relate
            // the point to the keyboard.
            model->applyTapSelection(action.point, highlightedView_->size());
            refreshSelection();
            return;
        case Kind::pan:
            switch (action.state) {
                case PanState::began:
                    // A new drag starts without keys from an earlier one.
                    model->selectedKeysInCurrentPanGesture.clear();
                    drawBoxSelection(action.rect);
                    return;
                case PanState::move:
                    drawBoxSelection(action.rect);
                    return;
                case PanState::end:
                    applyBoxSelection(action.rect);
                    return;
                case PanState::cancel:
                    // A cancelled drag applies nothing: the box disappears, and refreshSelection
                    // drops the drag's keys and shows the selection as it was before.
                    boxSelectLayer_->setBox(std::nullopt);
                    refreshSelection();
                    return;
            }
    }
}

// Expects a view model of the right kind and does not check for one; its callers have done so. It
// reads the keys from the model, so changes to the selection or to the drag's keys must be made
// before the call.
void KPX_SwitchPreviewView::showSelection() {
    const auto model = viewModel();
    const std::vector<KPX_KeyPos> lit = model->allSelectedKeys();
    model->drawer().highlight(lit, highlightedView_);
    // The fade starts from the present opacity and not from a fixed end, so one that begins midway
    // does not jump: from 0.9 to 0.7, half the progress gives 0.8.
    const qreal from = normalImageView_->pictureOpacity();
    const qreal to = lit.empty() ? 1.0 : kDimmedOpacity;
    QPointer<DevicePictureView> picture(normalImageView_);
    ViewAnimation::start(this, QStringLiteral("pictureOpacity"), kFadeSeconds,
                         [picture, from, to](double progress) {
                             if (picture != nullptr) {
                                 picture->setPictureOpacity(from + (to - from) * progress);
                             }
                         });
}

// Previews a drag without touching selectedKeys, which is what lets a cancel restore the earlier
// selection.
void KPX_SwitchPreviewView::drawBoxSelection(const QRectF& rect) {
    const auto model = viewModel();
    if (!model) {
        return;
    }
    boxSelectLayer_->setBox(rect);
    std::vector<KPX_KeyPos> fresh;
    for (const KPX_KeyPos& key : model->drawer().keys(rect, highlightedView_->size())) {
        // Keys that are already selected are left out, so the list holds just what the box would
        // add.
        if (std::find(model->selectedKeys.begin(), model->selectedKeys.end(), key) ==
            model->selectedKeys.end()) {
            fresh.push_back(key);
        }
    }
    // When the feature limits the selection, the first keys in the drawer's order are kept: with a
    // limit of 2 and five new keys in the box, the last three are dropped.
    if (const auto limit = model->selectionLimit(); limit && fresh.size() > *limit) {
        fresh.erase(fresh.begin() + static_cast<std::ptrdiff_t>(*limit), fresh.end());
    }
    // Replaced as a whole on each move, so a key drops out again when the box shrinks away from
    // it.
    model->selectedKeysInCurrentPanGesture = fresh;
    showSelection();
    if (!fresh.empty()) {
        logInfo("鼠标框中的新的Key: " + describeKeys(fresh), kTag);
    }
    boxSelectLayer_->raise();
    updateTopButtons();
}

void KPX_SwitchPreviewView::applyBoxSelection(const QRectF& rect) {
    const auto model = viewModel();
    if (!model) {
        return;
    }
    // Passes all the keys in the final box, including those already selected, and leaves it to the
    // model how they change the selection.
    model->applySelection(model->drawer().keys(rect, highlightedView_->size()));
    boxSelectLayer_->setBox(std::nullopt);
    refreshSelection();
}

// The common last step after a tap, a finished or cancelled drag, and a selection button. The
// drag's keys are cleared first, so that the highlight, the count and the editor are all refreshed
// from the settled selection.
void KPX_SwitchPreviewView::refreshSelection() {
    const auto model = viewModel();
    if (!model) {
        return;
    }
    model->selectedKeysInCurrentPanGesture.clear();
    showSelection();
    updateTopButtons();
    updateFeatureViewState();
}

void KPX_SwitchPreviewView::switchFeature(std::optional<KPX_SwitchFeature> feature) {
    const auto model = viewModel();
    if (!model) {
        return;
    }
    // Done while the old editor and the old feature are still in place, so a value typed there is
    // finished under the feature it belongs to.
    endEditing();
    // Set before the steps below, since the buttons and the choice of editor depend on it.
    model->currentFeature = feature;
    model->trimSelectionToLimit();
    // Entering this feature always starts with keystroke editing off; for nullopt the comparison
    // is false and the flag stays as it is.
    if (feature == KPX_SwitchFeature::dynamicKeystroke) {
        model->isKeystrokeEditing = false;
    }
    showSelection();
    updateTopButtons();
    // The new editor has to exist before updateFeatureViewState, which enables and binds whatever
    // featureView_ points to.
    reloadFeatureView();
    updateFeatureViewState();
}

void KPX_SwitchPreviewView::reloadFeatureView() {
    const auto model = viewModel();
    if (featureView_ != nullptr) {
        featureView_->hide();
        // Deletion waits for the event loop, so an editor whose own event led here is not
        // destroyed in the middle of it. It is hidden first because it stays in the container
        // until then.
        featureView_->deleteLater();
        featureView_ = nullptr;
    }
    if (!model || !model->currentFeature) {
        return;
    }
    featureView_ = makeFeatureView(*model->currentFeature);
    // Adding the editor to the layout makes the container its parent and owner.
    featureContainerView_->layout()->addWidget(featureView_);
}

void KPX_SwitchPreviewView::updateFeatureViewState() {
    const auto model = viewModel();
    if (featureView_ == nullptr || !model) {
        return;
    }
    const bool usable = model->selectionFitsFeature();
    // Input is switched at once, while the opacity takes 0.3 seconds to follow.
    featureView_->setEnabled(usable);
    const qreal from = featureView_->contentOpacity();
    const qreal to = usable ? 1.0 : dimmedContentOpacity;
    // The editor may be replaced during the fade, so the callback holds a guarded pointer to it.
    QPointer<KPX_SwitchFeatureView> view(featureView_);
    ViewAnimation::start(this, QStringLiteral("featureOpacity"), kFadeSeconds,
                         [view, from, to](double progress) {
                             if (view != nullptr) {
                                 view->setContentOpacity(from + (to - from) * progress);
                             }
                         });
    // Binds even when the selection does not fit, so the editor gets the chance to drop its view
    // model for the old selection.
    featureView_->bind(model);
}

void KPX_SwitchPreviewView::updateTopButtons() {
    const auto model = viewModel();
    if (!model) {
        return;
    }
    if (model->currentFeature == KPX_SwitchFeature::dynamicKeystroke) {
        selectAllBtn_->hide();
        clearSelectBtn_->hide();
        editBtn_->setVisible(!model->selectedKeys.empty());
        // editBtn_ is checkable and flips itself on a click; this sets it to the model's flag.
        // setChecked does not emit clicked, so onTapEditBtn is not called again.
        editBtn_->setChecked(model->isKeystrokeEditing);
    } else {
        // Two keys at most can never be all 93.
        selectAllBtn_->setVisible(model->currentFeature != KPX_SwitchFeature::multikeyInteractions);
        clearSelectBtn_->show();
        editBtn_->hide();
    }
    keysCountLabel_->setText(model->selectionSummary().value_or(QString()));
}

void KPX_SwitchPreviewView::onTapTopSelectionBtn(QPushButton* sender) {
    const auto model = viewModel();
    if (!model) {
        return;
    }
    endEditing();
    if (sender == selectAllBtn_) {
        model->selectAll();
    } else if (sender == clearSelectBtn_) {
        // Empties just the settled selection; refreshSelection below clears the drag's keys.
        model->selectedKeys.clear();
    }
    refreshSelection();
}

void KPX_SwitchPreviewView::onTapEditBtn() {
    const auto model = viewModel();
    if (!model || model->currentFeature != KPX_SwitchFeature::dynamicKeystroke) {
        return;
    }
    endEditing();
    // Toggles the model's flag and not the button's checked state; updateTopButtons then matches
    // the button to it.
    model->isKeystrokeEditing = !model->isKeystrokeEditing;
    // The features view model is held weakly, so it may be gone; the flag, the button and the
    // editor are still updated in that case.
    if (const auto features =
            std::dynamic_pointer_cast<KPX_FeaturesViewModel>(model->featuresVM.lock())) {
        // The two flags are opposites, so one of the two function cards is meant to show at a
        // time. Both are set before the page is asked to update.
        features->switchFuncs()->visiable = !model->isKeystrokeEditing;
        features->switchDKSFuncs()->visiable = model->isKeystrokeEditing;
        if (auto* page = qobject_cast<KPX_FeatureBaseViewController*>(featurePage())) {
            page->updateCardVisibility();
        }
    }
    updateTopButtons();
    // Checks the selection and binds the editor again, now with the new editing flag in the model.
    updateFeatureViewState();
}

}  // namespace quorvel
