/*
 * Offers three spatial-audio modes as rows in a headset card and marks the chosen one. The view
 * model holds the mode and derives the card's title from it; the body builds one row per mode,
 * each with two labels under a transparent button. A tap goes from that button to
 * onTapOptionView(), which turns the row's position into a mode, and select() writes it to the
 * view model before updating rows and title. Rows and modes are paired by position alone, so the
 * order must not drift. setupUI() has to run before refreshUI(), which fills the stack it creates.
 */
#include "Features/DeviceDetail/Headset/Common/HeadsetSpatialAudio.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "Common/UIKit/Localization.h"
#include "Common/UIKit/StackView.h"
#include "Common/UIKit/TextLook.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViewModels.h"

namespace quorvel {
namespace {

constexpr int titlePixels = 18;
constexpr int subtitlePixels = 14;
constexpr int rowSpacing = 28;
constexpr int labelSpacing = 4;

struct OptionTexts {
    const char* titleKey;
    const char* title;
    const char* subtitleKey;
    const char* subtitle;
};

// Indexed by the raw value of HeadsetSpatialAudio (static_ 0, dynamic 1, off 2), so an entry moved
// here without the enum gives a row the wrong texts.
constexpr std::array<OptionTexts, 3> optionTexts{{
    {"headset_spatial_audio_static", "Static", "headset_spatial_audio_static_subtitle",
     "The sound stage stays in place around you."},
    {"headset_spatial_audio_dynamic", "Dynamic", "headset_spatial_audio_dynamic_subtitle",
     "The sound stage moves with the game or film."},
    {"headset_spatial_audio_off", "Off", "headset_spatial_audio_off_subtitle",
     "Plain stereo, as the source plays it."},
}};

}  // namespace

// MARK: View model

HeadsetSpatialAudioViewModel::HeadsetSpatialAudioViewModel(
    const std::shared_ptr<FeaturesViewModel>& features, std::optional<QString> cardTitleText,
    const HeadsetScreenTraits& traits)
    : FeatureCardViewModel(features, std::move(cardTitleText)), traits_(traits) {}

FeatureCardContentViewClass HeadsetSpatialAudioViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<HeadsetSpatialAudioView>();
}

// With the mode off, a title "Spatial Audio" becomes "Spatial Audio Off"; a card without a title
// shows the suffix alone. In the other modes the stored title is returned unchanged, even when it
// is empty.
std::optional<QString> HeadsetSpatialAudioViewModel::cardTitle() const {
    if (!isTitleDimmed()) {
        return title;
    }
    const QString suffix = L("headset_feature_spatial_audio_title_suffix_off", "Off");
    return title ? *title + QLatin1Char(' ') + suffix : suffix;
}

bool HeadsetSpatialAudioViewModel::isTitleDimmed() const {
    return value == HeadsetSpatialAudio::off;
}

// MARK: Option row

HeadsetSpatialAudioOptionsView::HeadsetSpatialAudioOptionsView(const HeadsetScreenTraits& traits,
                                                               HeadsetSpatialAudio mode,
                                                               QWidget* parent)
    : QWidget(parent), traits_(traits) {
    // at() throws std::out_of_range for a mode without an entry, so a new mode needs its texts
    // here first.
    const OptionTexts& texts = optionTexts.at(static_cast<std::size_t>(mode));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(labelSpacing);
    titleLabel_ = new QLabel(L(texts.titleKey, texts.title));
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    subtitleLabel_ = new QLabel(L(texts.subtitleKey, texts.subtitle));
    subtitleLabel_->setObjectName(QStringLiteral("subtitleLabel"));
    subtitleLabel_->setWordWrap(true);
    layout->addWidget(titleLabel_);
    layout->addWidget(subtitleLabel_);
    // Over the whole row, so a tap anywhere on it chooses the mode.
    btn_ = new QPushButton(this);
    btn_->setObjectName(QStringLiteral("btn"));
    btn_->setFlat(true);
    btn_->setCursor(Qt::PointingHandCursor);
    btn_->setAccessibleName(titleLabel_->text());
    btn_->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    // Gives the labels their first look through applyStyle(), so it must follow their creation.
    setOptionSelected(false);
}

void HeadsetSpatialAudioOptionsView::setOptionSelected(bool selected) {
    selected_ = selected;
    applyStyle();
}

void HeadsetSpatialAudioOptionsView::applyStyle() {
    // The labels' normal and highlighted colours: the line's mode-title colours for the title,
    // the secondary text colours for the line below it.
    const std::string title = lineColorName(
        traits_, selected_ ? "sound_eq_mode_title_highlight" : "sound_eq_mode_title_normal");
    const QFont::Weight weight = selected_ ? QFont::Medium : QFont::Normal;
    setTextLook(titleLabel_, {.pixelSize = titlePixels, .weight = weight, .color = title});
    setTextLook(subtitleLabel_, {.pixelSize = subtitlePixels,
                                 .weight = weight,
                                 .color = selected_ ? "c_text_secondary" : "c_text_tertiary"});
}

// The button is not in the layout, so nothing else sizes it: it is stretched over the row on every
// resize, and raised so that the labels do not take the clicks.
void HeadsetSpatialAudioOptionsView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    btn_->setGeometry(rect());
    btn_->raise();
}

// MARK: Card body

void HeadsetSpatialAudioView::setupUI() {
    FeatureCardContentView::setupUI();
    stackView_ = new StackView(StackView::Axis::vertical);
    stackView_->setObjectName(QStringLiteral("stackView"));
    stackView_->setAlignment(StackView::Alignment::fill);
    stackView_->setSpacing(rowSpacing);
    stackView_->setPacksToStart(true);
    addSubview(this, stackView_);
}

// Null when the card has no view model or one of another type; refreshUI() and select() then
// return without changing anything.
std::shared_ptr<HeadsetSpatialAudioViewModel> HeadsetSpatialAudioView::model() const {
    return std::dynamic_pointer_cast<HeadsetSpatialAudioViewModel>(cardViewModel());
}

void HeadsetSpatialAudioView::refreshUI() {
    const auto cardModel = model();
    if (!cardModel) {
        return;
    }
    // The rows are the card's fixed layout: made once, the first time the body is placed.
    if (stackView_->arrangedSubviews().empty()) {
        // Rows are added in the order of allSpatialAudioModes, which onTapOptionView() and
        // markRows() rely on to match a row to its mode.
        for (const HeadsetSpatialAudio mode : allSpatialAudioModes) {
            // The row keeps a reference to the traits, not a copy, so they must outlive it.
            auto* row = new HeadsetSpatialAudioOptionsView(cardModel->traits(), mode);
            const QPushButton* button = row->btn();
            connect(button, &QPushButton::clicked, this,
                    [this, button] { onTapOptionView(button); });
            stackView_->addArrangedSubview(row);
        }
    }
    // Runs on every refresh, not just the first, so a mode changed in the view model since then
    // shows on the existing rows.
    markRows(cardModel->value);
}

std::vector<HeadsetSpatialAudioOptionsView*> HeadsetSpatialAudioView::optionViews() const {
    std::vector<HeadsetSpatialAudioOptionsView*> rows;
    for (QWidget* view : stackView_->arrangedSubviews()) {
        if (auto* row = qobject_cast<HeadsetSpatialAudioOptionsView*>(view)) {
            rows.push_back(row);
        }
    }
    return rows;
}

// Finds the row whose button sent the tap and takes the mode at the same index: the third row
// gives allSpatialAudioModes[2], off. The loop stops at the shorter of the two lists, so neither
// is read past its end.
void HeadsetSpatialAudioView::onTapOptionView(const QObject* sender) {
    const std::vector<HeadsetSpatialAudioOptionsView*> rows = optionViews();
    for (std::size_t index = 0; index < rows.size() && index < allSpatialAudioModes.size();
         ++index) {
        if (rows[index]->btn() == sender) {
            select(allSpatialAudioModes[index]);
            return;
        }
    }
}

void HeadsetSpatialAudioView::select(HeadsetSpatialAudio mode) {
    const auto cardModel = model();
    if (!cardModel) {
        return;
    }
    // Stored before the title is updated, because cardTitle() and isTitleDimmed() are worked out
    // from this value; in the other order the title could still show the previous mode.
    cardModel->value = mode;
    markRows(mode);
    if (FeatureCardView* frame = card()) {
        frame->updateTitle();
    }
    reload();
}

// Sets every row, not just the new one, so the row chosen before loses its highlight in the same
// pass.
void HeadsetSpatialAudioView::markRows(HeadsetSpatialAudio mode) const {
    const std::vector<HeadsetSpatialAudioOptionsView*> rows = optionViews();
    for (std::size_t index = 0; index < rows.size() && index < allSpatialAudioModes.size();
         ++index) {
        rows[index]->setOptionSelected(allSpatialAudioModes[index] == mode);
    }
}

}  // namespace quorvel
