/*
 * Draws and runs two linked cards: one with the spatial-audio switch and its sound and stereo
 * options, the other with the level sliders and their reset button. User input goes into the
 * card's view model, reload() draws the widgets from that model, and store() saves it. The switch
 * also carries its state over to the levels card through the model's weak link. setupUI() makes
 * the widgets that the other methods use unchecked, so it has to run first; the option groups get
 * their buttons in the first refreshUI().
 */
#include "Features/DeviceDetail/Headset/Pallix/Views/HPX_SpatialAudioView1.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <array>

#include "Common/UIKit/Images.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/StackView.h"
#include "Common/UIKit/TextLook.h"
#include "Common/UIKit/Theme.h"
#include "Common/UIKit/ToggleSwitch.h"
#include "Common/UIKit/VerticalSliderView.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Utils/Console.h"
#include "Utils/Log.h"

namespace quorvel {
namespace {

// Light, then dark; opaque.
// The chosen option takes the accent of the switch and the sliders beside it.
const std::array kSpatialAudioColors{
    NamedColorEntry{"c_hpx_spatial_audio_option_normal", 0xFF5B6069, 0xFFA3A8B1},
    NamedColorEntry{"c_hpx_spatial_audio_option_highlight", 0xFF1F5BD0, 0xFF7FA8FF},
};

// The options and the group headings, as they stand with the switch on, and dimmed with it off.
const std::array kSpatialAudioPairings{
    NamedColorPairing{"c_hpx_spatial_audio_option_normal", "c_card_background", textContrast},
    NamedColorPairing{"c_hpx_spatial_audio_option_highlight", "c_card_background", textContrast},
    NamedColorPairing{"c_hpx_spatial_audio_option_normal", "c_card_background", dimmedContrast,
                      dimmedContentOpacity},
    NamedColorPairing{"c_hpx_spatial_audio_option_highlight", "c_card_background", dimmedContrast,
                      dimmedContentOpacity},
    NamedColorPairing{"c_text_primary", "c_card_background", dimmedContrast, dimmedContentOpacity},
};

constexpr int kOptionFontPixels = 16;
// The body starts under the card's title row.
constexpr int kBelowTitle = 78;
// Measures of the button's visible outline, without the room for the focus ring. It reaches from
// 28 to 28 + 36 = 64, which leaves 20 px before the sliders at 84.
constexpr int kResetSide = 36;
constexpr int kResetTop = 28;
constexpr int kSlidersTop = 84;
constexpr int kSlidersBottom = 28;

}  // namespace

// A new button looks unchosen until the card's reload() compares its option with the model.
HPX_SpatialAudioOptionButton::HPX_SpatialAudioOptionButton(HPX_SpatialAudioOption option,
                                                           QWidget* parent)
    : QPushButton(title(option), parent), option_(option) {
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    showSelected(false);
}

// Each arg() fills the lowest placeholder number still left, so the calls follow the numbers and
// not the text, where %4 comes before %1. The ring's rule is joined on after the last arg(), so
// its text is never searched for placeholders.
void HPX_SpatialAudioOptionButton::showSelected(bool selected) {
    setNamedColorStyleSheet(
        this,
        // The keyboard's ring goes round the title, only the least room clear of it.
        QStringLiteral("QPushButton { border-radius: 6px; background: transparent; "
                       "text-align: left; padding: %4px; "
                       "font-size: %1px; font-weight: %2; color: %3; }"
                       "QPushButton:pressed { color: {c_hpx_spatial_audio_option_highlight}; }")
                .arg(kOptionFontPixels)
                .arg(static_cast<int>(selected ? QFont::Bold : QFont::Normal))
                .arg(selected ? QStringLiteral("{c_hpx_spatial_audio_option_highlight}")
                              : QStringLiteral("{c_hpx_spatial_audio_option_normal}"))
                .arg(kFocusRingClearance) +
            focusRingRule(u"QPushButton"));
}

HPX_SpatialAudioOptionsGroupView::HPX_SpatialAudioOptionsGroupView(QWidget* parent)
    : QWidget(parent) {
    stackView_ = new StackView(StackView::Axis::vertical);
    // Full width, so that a long group title wraps instead of running out of the card.
    stackView_->setAlignment(StackView::Alignment::fill);
    // The options stand close, their titles 10 apart: their rings take the least room, 4 px above
    // and below each title, out of it.
    stackView_->setSpacing(10 - 2 * (kFocusRingWidth + kFocusRingClearance));
    addSubview(this, stackView_);
    titleLabel_ = new QLabel;
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    // A heading in the text's own colour: in the accent it would look chosen, like the option.
    setTextLook(titleLabel_,
                {.pixelSize = kOptionFontPixels, .weight = QFont::Bold, .color = "c_text_primary"});
    titleLabel_->setWordWrap(true);
    stackView_->addArrangedSubview(titleLabel_);
}

// Appends buttons and removes none, so a second call would leave two sets in the stack. The card
// therefore calls it once for each group.
void HPX_SpatialAudioOptionsGroupView::configure(HPX_SpatialAudioOptionsGroup group) {
    group_ = group;
    titleLabel_->setText(title(group));
    for (const HPX_SpatialAudioOption& option : options(group)) {
        auto* button = new HPX_SpatialAudioOptionButton(option);
        connect(button, &QPushButton::clicked, this, [this, button] { onTapOption(button); });
        stackView_->addArrangedSubview(button);
    }
}

// The stack also holds the title label, which the cast leaves out. The buttons come in the order
// in which they were added.
std::vector<HPX_SpatialAudioOptionButton*> HPX_SpatialAudioOptionsGroupView::optionButtons() const {
    std::vector<HPX_SpatialAudioOptionButton*> buttons;
    for (QWidget* view : stackView_->arrangedSubviews()) {
        if (auto* button = qobject_cast<HPX_SpatialAudioOptionButton*>(view)) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

void HPX_SpatialAudioOptionsGroupView::onTapOption(HPX_SpatialAudioOptionButton* button) const {
    if (button->option() && willSelectOption) {
        willSelectOption(*button->option());
    }
}

// Both card constructors call this, so the colours are known before setupUI() builds style sheets
// that name them, whichever card is made first.
void registerSpatialAudioColors() {
    registerNamedColors(kSpatialAudioColors);
    registerNamedColorPairings(kSpatialAudioPairings);
}

HPX_SpatialAudioView1::HPX_SpatialAudioView1() {
    registerSpatialAudioColors();
}

// Gives null when the card has no model or one of another type; the callers then leave everything
// as it is.
std::shared_ptr<HPX_SpatialAudioViewModel> HPX_SpatialAudioView1::spatialViewModel() const {
    return std::dynamic_pointer_cast<HPX_SpatialAudioViewModel>(cardViewModel());
}

void HPX_SpatialAudioView1::setupUI() {
    FeatureCardContentView::setupUI();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(11, kBelowTitle, 0, 20);
    layout->setSpacing(26);
    sw_ = new ToggleSwitch;
    sw_->setObjectName(QStringLiteral("sw"));
    // Listens to clicked and not toggled: setChecked() in reload() doesn't send clicked, so
    // drawing the model's state can't come back as a user change and be stored again.
    connect(sw_, &QAbstractButton::clicked, this, [this](bool on) { switchDidChange(on); });
    layout->addWidget(sw_, 0, Qt::AlignLeft);
    stackView_ = new StackView(StackView::Axis::vertical);
    stackView_->setObjectName(QStringLiteral("stackView"));
    stackView_->setAlignment(StackView::Alignment::fill);
    stackView_->setSpacing(30);
    // reload() casts this effect back without a check, so it must stay a QGraphicsOpacityEffect if
    // the dimming is changed.
    stackView_->setGraphicsEffect(new QGraphicsOpacityEffect(stackView_));
    layout->addWidget(stackView_);
    layout->addStretch(1);
    soundView_ = new HPX_SpatialAudioOptionsGroupView;
    soundView_->setObjectName(QStringLiteral("soundView"));
    stereoView_ = new HPX_SpatialAudioOptionsGroupView;
    stereoView_->setObjectName(QStringLiteral("stereoView"));
}

void HPX_SpatialAudioView1::refreshUI() {
    // The groups are added and filled only the first time, because configure() would append the
    // buttons again. Later refreshes just redraw the state.
    if (!groupsAdded_) {
        groupsAdded_ = true;
        stackView_->addArrangedSubview(soundView_);
        stackView_->addArrangedSubview(stereoView_);
        soundView_->configure(HPX_SpatialAudioOptionsGroup::soundMode);
        stereoView_->configure(HPX_SpatialAudioOptionsGroup::stereoMode);
        // The handler is kept in the group views, so it holds a guarded pointer, which turns null
        // once this card is destroyed, and a late call does nothing.
        QPointer<HPX_SpatialAudioView1> self(this);
        const auto select = [self](const HPX_SpatialAudioOption& option) {
            if (self != nullptr) {
                self->selectOption(option);
            }
        };
        soundView_->willSelectOption = select;
        stereoView_->willSelectOption = select;
    }
    reload();
}

void HPX_SpatialAudioView1::reload() {
    const auto model = spatialViewModel();
    if (!model) {
        return;
    }
    sw_->setChecked(model->on);
    static_cast<QGraphicsOpacityEffect*>(stackView_->graphicsEffect())
        ->setOpacity(model->on ? 1.0 : dimmedContentOpacity);
    for (HPX_SpatialAudioOptionsGroupView* group : {soundView_, stereoView_}) {
        // Two barriers while the switch is off: the group lets mouse events pass through, and the
        // disabled buttons take no keyboard input either. The chosen option is still shown in
        // bold, so the user sees what will apply once the switch is on again.
        group->setAttribute(Qt::WA_TransparentForMouseEvents, !model->on);
        for (HPX_SpatialAudioOptionButton* button : group->optionButtons()) {
            button->setEnabled(model->on);
            button->showSelected(button->option() && model->isSelected(*button->option()));
        }
    }
}

void HPX_SpatialAudioView1::selectOption(const HPX_SpatialAudioOption& option) {
    const auto model = spatialViewModel();
    if (!model) {
        return;
    }
    // The model changes first, because reload() reads the selection back from it for the buttons
    // of both groups.
    model->select(option);
    reload();
    syncValuesToDevice();
}

// Updates and stores this card first, then brings the levels card into line. The levels model gets
// its new state even when it has no view; the title and the sliders are redrawn only if the view
// exists.
void HPX_SpatialAudioView1::switchDidChange(bool on) {
    const auto model = spatialViewModel();
    if (!model) {
        return;
    }
    model->on = on;
    reload();
    syncValuesToDevice();
    if (const auto levels = model->levelsCard.lock()) {
        levels->isOn = on;
        // Has to follow the change of isOn, since it applies that state to the card, and has to
        // come before the body's redraw below.
        levels->applyOnState();
        if (FeatureCardView* card = levels->cardView) {
            card->updateTitle();
            if (FeatureCardContentView* body = card->contentView()) {
                body->reload();
            }
        }
    }
}

void HPX_SpatialAudioView1::syncValuesToDevice() {
    if (const auto model = spatialViewModel()) {
        model->store();
    }
}

HPX_SpatialAudioLevelsView::HPX_SpatialAudioLevelsView() {
    registerSpatialAudioColors();
}

std::shared_ptr<HPX_SpatialAudioLevelsViewModel> HPX_SpatialAudioLevelsView::levelsViewModel()
    const {
    return std::dynamic_pointer_cast<HPX_SpatialAudioLevelsViewModel>(cardViewModel());
}

void HPX_SpatialAudioLevelsView::setupUI() {
    // The base class goes first: the layout and the slider stack used below are its own.
    MultiSliderContentView::setupUI();
    // The sliders start under the reset button and end above the card's edge.
    layout()->setContentsMargins(0, kSlidersTop, 0, kSlidersBottom);
    sliderStackView()->setSpacing(60);
    // The button is a plain child outside the layout, so resizeEvent() has to place it.
    resetBtn_ = new QPushButton(this);
    resetBtn_->setObjectName(QStringLiteral("resetBtn"));
    // Room around the outline for the keyboard's ring.
    resetBtn_->setFixedSize(kResetSide + 2 * kFocusRingWidth, kResetSide + 2 * kFocusRingWidth);
    resetBtn_->setCursor(Qt::PointingHandCursor);
    connect(resetBtn_, &QPushButton::clicked, this, [this] { resetLevels(); });
    // The ring goes round the outline, in the room kept for it: on the outline itself it would
    // hardly differ from it in the dark. The icon stays put.
    const QString ringRoom = QString::number(kFocusRingWidth);
    setNamedColorStyleSheet(
        resetBtn_,
        QStringLiteral("QPushButton { border: 1px solid {c_vertical_slider_value}; "
                       "border-radius: 8px; background: transparent; margin: %1px; "
                       "padding: 1px; }"
                       "QPushButton:disabled { border-color: {c_vertical_slider_disable_track}; }")
                .arg(ringRoom) +
            focusRingRule(u"QPushButton",
                          {.replacesBorder = true,
                           .besides = QStringLiteral("border-radius: 10px; margin: 0; "
                                                     "padding: %1px;")
                                          .arg(ringRoom)}));
    // The icon is drawn in the colour of the appearance it was made in.
    connect(&Appearance::shared(), &Appearance::changed, this, [this] { updateResetButton(); });
}

// Applies the on state to the model before the base class refreshes, so that the sliders are drawn
// from the current state. reload() keeps the same order.
void HPX_SpatialAudioLevelsView::refreshUI() {
    if (const auto model = levelsViewModel()) {
        model->applyOnState();
    }
    updateResetButton();
    MultiSliderContentView::refreshUI();
}

void HPX_SpatialAudioLevelsView::reload() {
    if (const auto model = levelsViewModel()) {
        model->applyOnState();
    }
    updateResetButton();
    MultiSliderContentView::reload();
}

void HPX_SpatialAudioLevelsView::updateResetButton() {
    const auto model = levelsViewModel();
    // Without a model the button is disabled, just as with spatial audio off.
    const bool on = model && model->isOn;
    resetBtn_->setEnabled(on);
    const QColor tint = namedColor("c_vertical_slider_value");
    resetBtn_->setIcon(tintedIconNamed("icon_reset_levels", tint, {20, 20}));
    resetBtn_->setIconSize({20, 20});
}

void HPX_SpatialAudioLevelsView::syncValuesToDevice() {
    const auto model = levelsViewModel();
    if (!model) {
        return;
    }
    std::string joined;
    for (const std::int64_t level : model->levels()) {
        // The comma goes in only when something already stands before it: levels 3, 0 and -2 give
        // "3", "3,0" and then "3,0,-2". With no levels an empty line is written.
        joined += (joined.empty() ? "" : ",") + std::to_string(level);
    }
    writeStandardOutputLine(joined);
    model->store();
}

void HPX_SpatialAudioLevelsView::resetLevels() {
    const auto model = levelsViewModel();
    if (!model) {
        return;
    }
    // The model is reset and stored before the redraw, so the sliders take their new places from
    // values that are already saved.
    model->resetLevels();
    syncValuesToDevice();
    reload();
}

void HPX_SpatialAudioLevelsView::resizeEvent(QResizeEvent* event) {
    MultiSliderContentView::resizeEvent(event);
    // Keeps the outline 10 px from the right edge; the ring's room lies outside it. In a card 300
    // wide the outline runs from 254 to 290, so the button itself starts one ring width further
    // left, and likewise one ring width higher than kResetTop.
    resetBtn_->move(width() - kResetSide - 10 - kFocusRingWidth, kResetTop - kFocusRingWidth);
}

// Defined beside the views because bodyClass needs the view's type, and the view's header already
// includes the one that declares this model.
FeatureCardContentViewClass HPX_SpatialAudioViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<HPX_SpatialAudioView1>();
}

FeatureCardContentViewClass HPX_SpatialAudioLevelsViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<HPX_SpatialAudioLevelsView>();
}

}  // namespace quorvel
