/*
 * Draws the shared headset cards and carries each user change to the card's view model. A view
 * keeps no model of its own: it looks the model up by type at each call, and when the lookup fails
 * nothing is stored or sent. Slider changes leave through syncValuesToDevice, while refreshUI and
 * reload bring model state back to the widgets. The volume card also follows system volume
 * notifications, and the two EQ cards style their buttons from the model's mode, lock and line
 * traits. setupUI must run before an EQ card refreshes, since it creates the buttons or the stack
 * that the refresh works on.
 */
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViews.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>

#include "Common/UIKit/AlertController.h"
#include "Common/UIKit/CustomSlider.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/StackView.h"
#include "Common/UIKit/TextLook.h"
#include "Common/UIKit/Theme.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Features/Common/Core/SystemVolumeManager.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViewModels.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetScreenTraits.h"
#include "Utils/AppLanguage.h"

namespace quorvel {
namespace {

// Null both when the body has no card model and when that model is of another type, so callers
// test the result. The shared pointer they hold keeps the model alive until the call ends.
template <typename Model>
std::shared_ptr<Model> modelOf(const FeatureCardContentView& body) {
    return std::dynamic_pointer_cast<Model>(body.cardViewModel());
}

// The button has a fixed size and does not grow with its text, so a language whose title needs
// more than the default 172 pixels needs its own case here.
int resetButtonWidth(AppLanguage language) {
    switch (language) {
        case AppLanguage::German:
            return 210;
        case AppLanguage::Polish:
            return 260;
        case AppLanguage::Czech:
            return 200;
        case AppLanguage::French:
            return 265;
        default:
            return 172;
    }
}

constexpr int resetButtonHeight = 36;
// Under the bands the button is taller, and the bands end above it.
constexpr int resetUnderBandsHeight = 40;
constexpr int resetUnderBandsBottom = 12;
// The button takes the strip from 12 to 52 pixels above the bottom edge (12 + 40), so 76 leaves 24
// pixels between it and the bands. Change the three numbers together.
constexpr int bandsAboveReset = 76;

}  // namespace

void HeadsetSafeHearingView::syncValuesToDevice() {
    if (const auto model = modelOf<HeadsetSafeHearingViewModel>(*this)) {
        model->applySliderValue();
    }
}

void HeadsetVolumeView::setupUI() {
    SingleSliderContentView::setupUI();
    // The callback captures this, so the registration must not outlive the view; its token is a
    // member for that reason.
    volumeToken_ = NotificationCenter::defaultCenter().addObserver(
        std::string(systemVolumeDidChangedNotification),
        [this](const Notification&) { updateFromSystemVolume(); });
}

void HeadsetVolumeView::refreshUI() {
    // The output may have come or gone while the card was not shown.
    updateFromSystemVolume();
}

void HeadsetVolumeView::reload() {
    SingleSliderContentView::reload();
    updateUnavailableNote();
}

void HeadsetVolumeView::syncValuesToDevice() {
    if (const auto model = modelOf<HeadsetVolumeViewModel>(*this)) {
        model->applySliderValue();
    }
}

void HeadsetVolumeView::updateFromSystemVolume() {
    if (const auto model = modelOf<HeadsetVolumeViewModel>(*this)) {
        // Read before the model updates, so that the title is redrawn only when its dimming flips
        // and not at every volume step.
        const bool wasDimmed = model->isTitleDimmed();
        model->updateFromSystemVolume();
        reloadSlider();
        // Until a volume is known the model's value is 0, which would read as a real volume, so
        // the number is not shown.
        if (VerticalSliderView* view = slider()) {
            view->slider()->setValueShown(model->isValueKnown());
        }
        updateUnavailableNote();
        if (FeatureCardView* owner = card();
            owner != nullptr && wasDimmed != model->isTitleDimmed()) {
            owner->updateTitle();
        }
    }
}

void HeadsetVolumeView::updateUnavailableNote() {
    const auto model = modelOf<HeadsetVolumeViewModel>(*this);
    if (FeatureCardView* owner = card()) {
        // An empty reason is passed on as well, so a note set while the output was gone is taken
        // back when it returns.
        owner->setTitleNote(model ? model->unavailableReason() : std::nullopt);
    }
}

void HeadsetMicLevelView::syncValuesToDevice() {
    if (const auto model = modelOf<HeadsetMicLevelViewModel>(*this)) {
        model->applySliderValue();
    }
}

void HeadsetHearYourselfView::refreshUI() {
    SingleSliderContentView::refreshUI();
    if (const auto model = modelOf<HeadsetHearYourselfViewModel>(*this)) {
        // The model can outlive this view and the microphone check ends later, so the callback
        // holds a QPointer: once the view is destroyed it is null and no tip is shown.
        model->onMicClosed = [view = QPointer(this)] {
            if (view) {
                view->showMicTips();
            }
        };
    }
}

void HeadsetHearYourselfView::syncValuesToDevice() {
    if (const auto model = modelOf<HeadsetHearYourselfViewModel>(*this)) {
        model->applySliderValue();
    }
}

void HeadsetHearYourselfView::showMicTips() {
    MessageBoxUtils::showMicOpenTips(parentViewController(this));
}

void HeadsetVoiceEQView::syncValuesToDevice() {
    if (const auto model = modelOf<HeadsetVoiceEQViewModel>(*this)) {
        model->applySliderValues();
    }
}

// MARK: EQ levels

void HeadsetSoundEQLevelsView::setupUI() {
    MultiSliderContentView::setupUI();
    // Nine bands and the marks of the first fit the card's width.
    sliderStackView()->setSpacing(66);
    resetBtn_ = new QPushButton(this);
    resetBtn_->setObjectName(QStringLiteral("resetBtn"));
    resetBtn_->setCursor(Qt::PointingHandCursor);
    connect(resetBtn_, &QPushButton::clicked, this, [this] { onTapResetBtn(); });
}

void HeadsetSoundEQLevelsView::refreshUI() {
    // Whether the sliders take input is settled before the base class refreshes them.
    if (const auto model = modelOf<HeadsetSoundEQLevelsViewModel>(*this)) {
        model->updateDisableMode();
    }
    // Under the bands the button stays a child of this body, outside its layout, and the bottom
    // margin keeps its strip free. Otherwise the title row takes it, or, while there is no card
    // yet, it stays where it is until a later refresh.
    if (resetUnderBands()) {
        if (QLayout* bands = layout()) {
            bands->setContentsMargins(0, 0, 0, bandsAboveReset);
        }
    } else if (FeatureCardView* frame = card()) {
        // In the title row the button stays clear of every band, whatever its language's width.
        frame->setTitleAccessory(resetBtn_);
    }
    // Comes after the placement, since a Qt widget can end up hidden when it gets a new parent;
    // the visibility set here is the one that stays.
    updateResetButton();
    MultiSliderContentView::refreshUI();
    const auto views = sliders();
    // A model without bands gives no sliders, and front() on an empty vector is undefined.
    if (!views.empty()) {
        views.front()->horizontalStackView()->setSpacing(20);
    }
}

// The lighter path after a mode or band change: the button keeps its place, but editability may
// have changed, so the disable state and the button are updated before the sliders are redrawn.
void HeadsetSoundEQLevelsView::reload() {
    if (const auto model = modelOf<HeadsetSoundEQLevelsViewModel>(*this)) {
        model->updateDisableMode();
    }
    updateResetButton();
    reloadSliders();
}

void HeadsetSoundEQLevelsView::syncValuesToDevice() {
    if (const auto model = modelOf<HeadsetSoundEQLevelsViewModel>(*this)) {
        model->applySliderValues();
    }
}

QPushButton* HeadsetSoundEQLevelsView::resetBtn() const {
    return resetBtn_.data();
}

void HeadsetSoundEQLevelsView::updateResetButton() {
    // Null before setupUI, and again once the title row that took the button over has deleted it.
    if (resetBtn_ == nullptr) {
        return;
    }
    const auto model = modelOf<HeadsetSoundEQLevelsViewModel>(*this);
    if (!model) {
        resetBtn_->hide();
        return;
    }
    // Bands that cannot be edited cannot be reset either, so the button goes away with a preset
    // mode or the firmware lock.
    resetBtn_->setVisible(model->isEditable());
    resetBtn_->setText(L("headset_eq_reset_btn_title", "Reset to Default"));
    resetBtn_->setFixedSize(resetButtonWidth(currentLanguage()),
                            resetUnderBands() ? resetUnderBandsHeight : resetButtonHeight);
    // The %1 stands inside braces, so the border colour's name ends up in the same {name} form as
    // the title colour. arg() applies to the literal alone, before the focus rule is appended, so
    // it cannot touch a percent sign in that rule.
    setNamedColorStyleSheet(
        resetBtn_, QStringLiteral("QPushButton { font-size: 14px; color: {c_feature_card_title}; "
                                  "background: transparent; border: 1px solid {%1}; "
                                  "border-radius: 8px; }")
                           .arg(QLatin1String(model->traits().eqResetBorderColor)) +
                       focusRingRule(u"QPushButton", {.replacesBorder = true}));
    placeResetButton();
}

// False without a model too, which makes placeResetButton leave the button alone.
bool HeadsetSoundEQLevelsView::resetUnderBands() const {
    const auto model = modelOf<HeadsetSoundEQLevelsViewModel>(*this);
    return model && model->traits().eqResetPlace == HeadsetEQResetPlace::underBands;
}

void HeadsetSoundEQLevelsView::placeResetButton() {
    // move() works in the parent's coordinates, so a button that now belongs to the title row must
    // not be moved from here.
    if (resetBtn_ == nullptr || !resetUnderBands() || resetBtn_->parentWidget() != this) {
        return;
    }
    // Uses the button's own size, so setFixedSize has to come first. In a body 600 wide and 300
    // high, a 172 by 40 button goes to x = (600 - 172) / 2 = 214 and y = 300 - 12 - 40 = 248.
    resetBtn_->move((width() - resetBtn_->width()) / 2,
                    height() - resetUnderBandsBottom - resetBtn_->height());
    // Qt stacks later siblings above earlier ones, so sliders made after the button could
    // otherwise cover it.
    resetBtn_->raise();
}

void HeadsetSoundEQLevelsView::resizeEvent(QResizeEvent* event) {
    MultiSliderContentView::resizeEvent(event);
    // No layout manages the button under the bands, so it has to follow each resize by hand.
    placeResetButton();
}

void HeadsetSoundEQLevelsView::onTapResetBtn() {
    if (const auto model = modelOf<HeadsetSoundEQLevelsViewModel>(*this)) {
        model->resetToDefault();
        reload();
    }
}

// MARK: Sound EQs

void HeadsetSoundEQsView::setupUI() {
    FeatureCardContentView::setupUI();
    stackView_ = new StackView(StackView::Axis::vertical, this);
    stackView_->setObjectName(QStringLiteral("stackView"));
    stackView_->setSpacing(20);
    stackView_->setAlignment(StackView::Alignment::leading);
    stackView_->setPacksToStart(true);
    addSubview(this, stackView_);
}

void HeadsetSoundEQsView::refreshUI() {
    const auto model = modelOf<HeadsetSoundEQsViewModel>(*this);
    // Cleared before the model is tested, so a card that lost its model keeps no old buttons.
    stackView_->removeAllArrangedSubviews();
    if (!model) {
        return;
    }
    for (const std::uint8_t mode : model->list) {
        auto* button = new QPushButton(soundEQModeTitle(model->traits(), mode));
        button->setObjectName(QStringLiteral("soundEQButton%1").arg(mode));
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        // The lambda's raw pointer stays valid because the button is also the sender: the
        // connection ends when the button is destroyed.
        connect(button, &QPushButton::clicked, this, [this, button] { didTapButton(button); });
        stackView_->addArrangedSubview(button);
    }
    updateSelection();
}

// Keeps the buttons made by the last refreshUI; a changed mode list shows only after another
// refreshUI.
void HeadsetSoundEQsView::reload() {
    updateSelection();
}

std::vector<QPushButton*> HeadsetSoundEQsView::buttons() const {
    std::vector<QPushButton*> result;
    for (QWidget* view : stackView_->arrangedSubviews()) {
        if (auto* button = qobject_cast<QPushButton*>(view)) {
            result.push_back(button);
        }
    }
    return result;
}

void HeadsetSoundEQsView::updateSelection() {
    const auto model = modelOf<HeadsetSoundEQsViewModel>(*this);
    if (!model) {
        return;
    }
    const QString selectedTitle = soundEQModeTitle(model->traits(), model->value);
    for (QPushButton* button : buttons()) {
        // Selection goes by title, so the titles of a line's modes must differ, or two buttons
        // would be checked. Empty titles are left out, since two modes without a name would
        // otherwise match each other.
        const bool selected = !button->text().isEmpty() && button->text() == selectedTitle;
        button->setChecked(selected);
        // The lock as the page decided it when it built its cards.
        button->setEnabled(model->buttonsEnabled());
        // The bold weight is written into the sheet of each button, so the sheet is set again
        // whenever the selection moves. The disabled rule stands after the checked one and wins
        // over it, which greys even the selected mode under the lock.
        setNamedColorStyleSheet(
            button, QStringLiteral("QPushButton { font-size: 18px; font-weight: %1; color: {%2}; "
                                   "background: transparent; border-radius: 6px; padding: 2px 4px; "
                                   "text-align: left; }"
                                   "QPushButton:checked { color: {%3}; }"
                                   "QPushButton:disabled { color: {c_feature_card_title_gray}; }")
                            .arg(selected ? QStringLiteral("bold") : QStringLiteral("normal"),
                                 QString::fromStdString(
                                     lineColorName(model->traits(), "sound_eq_mode_title_normal")),
                                 QString::fromStdString(lineColorName(
                                     model->traits(), "sound_eq_mode_title_highlight"))) +
                        focusRingRule(u"QPushButton"));
    }
}

void HeadsetSoundEQsView::didTapButton(QPushButton* button) {
    const auto model = modelOf<HeadsetSoundEQsViewModel>(*this);
    if (!model || button->text().isEmpty()) {
        updateSelection();
        return;
    }
    // The button is known by its text, as the user reads it.
    for (const std::uint8_t mode : model->list) {
        if (soundEQModeTitle(model->traits(), mode) == button->text()) {
            model->selectType(mode);
            break;
        }
    }
    // Qt toggles a checkable button before it emits clicked, so a tap on the mode already chosen
    // has just unchecked it. Setting the checks again from the model puts that right.
    updateSelection();
}

}  // namespace quorvel
