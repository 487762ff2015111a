/*
 * Shows a palette of touch-control functions as draggable tiles, with a hint above and a reset
 * button below that asks before it acts. refreshUI() rebuilds the tiles from the view model's
 * list, gives each a drag source on the line's channel and ends in layoutViews(), which places
 * everything by hand. A reset answer returns through didDetermined to the callbacks the line put
 * in the view model. On a line with a scene row, the view model's chosen flag decides whether the
 * tiles show. setupUI() must come first, since the other steps use the widgets it makes.
 */
#include "Features/DeviceDetail/Headset/Common/HeadsetTouchControls.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <array>

#include "Common/UIKit/FunctionDragSource.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/StackView.h"
#include "Common/UIKit/TextLook.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetCardViewModels.h"
#include "Utils/AppLanguage.h"

namespace quorvel {
namespace {

// The preview's and the scene row's height.
constexpr int cellHeight = 45;
constexpr int cellSpacing = 4;
// The lowest a tile gets so that every tile of a long palette stays in sight.
constexpr int tileHeightMinimum = 32;
// The column's side margins; the hint stands under the card's title, the reset button at the
// bottom, as on every line's palette.
constexpr int columnMargin = 24;
constexpr int hintTop = 72;
constexpr int tilesTopMinimum = 88;
constexpr int resetBtnHeight = 34;
constexpr int resetBtnBottom = 30;
// Used both in the button's style and in the width computed from its title; the two must agree or
// the title gets cut off.
constexpr int resetBtnPadding = 8;

struct TitleText {
    const char* key;
    const char* text;
};

// The position is the function's code, and the table's size sets the range isTouchControlCode()
// accepts. Repeated titles are separate codes: 1 and 6 both read "Play / Pause", 2 and 9 both
// "Google / Siri", so a title cannot be turned back into a code.
constexpr std::array<TitleText, 11> touchControlTitles{{
    {"headset_touch_controls_none", "None"},
    {"headset_touch_controls_play_pause", "Play / Pause"},
    {"headset_touch_controls_Google_Siri", "Google / Siri"},
    {"headset_touch_controls_switch_EQ", "Switch EQ"},
    {"headset_touch_controls_last_track", "Last Track"},
    {"headset_touch_controls_next_track", "Next Track"},
    {"headset_touch_controls_play_pause", "Play / Pause"},
    {"headset_touch_controls_volume_up", "Volume Up"},
    {"headset_touch_controls_volume_down", "Volume Down"},
    {"headset_touch_controls_Google_Siri", "Google / Siri"},
    {"headset_touch_controls_Hear_Yourself", "Hear Yourself"},
}};

}  // namespace

// Each case changes only the fields that differ from the struct's defaults. Czech, for instance,
// gets a reset width of 85 but keeps the 14-pixel reset and hint fonts; English and Dutch change
// nothing.
TouchPaletteLanguageLook touchPaletteLanguageLook(AppLanguage language) {
    TouchPaletteLanguageLook look;
    switch (language) {
        case AppLanguage::German:
            look.resetWidth = 105;
            look.resetFontPixels = 10;
            look.hintFontPixels = 13;
            look.dialogButtonFontPixels = 10;
            break;
        case AppLanguage::Polish:
            look.resetWidth = 90;
            look.hintFontPixels = 13;
            look.yesWidth = 100;
            look.dialogButtonFontPixels = 10;
            break;
        case AppLanguage::French:
            look.resetWidth = 90;
            look.resetFontPixels = 10;
            look.yesWidth = 100;
            look.dialogButtonFontPixels = 12;
            break;
        case AppLanguage::Czech:
            look.resetWidth = 85;
            look.dialogButtonFontPixels = 12;
            break;
        case AppLanguage::English:
        case AppLanguage::Dutch:
            break;
    }
    return look;
}

QString touchControlTitle(std::uint8_t code) {
    if (code >= touchControlTitles.size()) {
        return {};
    }
    return L(touchControlTitles[code].key, touchControlTitles[code].text);
}

// The code is tested at 64 bits, before any narrowing: 256 is refused here, while cut to eight
// bits it would become 0 and pass as "None". Comparing as signed values keeps negative codes out
// too.
bool isTouchControlCode(std::int64_t code) {
    return code >= 0 && code < static_cast<std::int64_t>(touchControlTitles.size());
}

FunctionDragChannel touchControlsChannel(const HeadsetScreenTraits& traits) {
    std::string line(traits.notificationPrefix);
    // Needs a non-empty prefix that ends in its separator: the last character is dropped whatever
    // it is, and pop_back() on an empty string is undefined.
    line.pop_back();  // "hcv_" names the line "hcv"
    return FunctionDragChannel::forLine(line);
}

std::string touchControlsShowResetDialogName(const HeadsetScreenTraits& traits) {
    return std::string(traits.notificationPrefix) + "touchControlsShowResetDialog";
}

TouchResetQuestion touchControlsResetQuestion(const HeadsetScreenTraits& traits) {
    return {"headset_touch_controls_reset_question",
            "Restore the default touch controls?",
            "headset_touch_controls_reset_yes",
            "Yes",
            "headset_touch_controls_reset_no",
            "No",
            traits.notificationPrefix};
}

HeadsetTouchControlsViewModel::HeadsetTouchControlsViewModel(
    const std::shared_ptr<FeaturesViewModel>& features, const HeadsetScreenTraits& traits)
    : FeatureCardViewModel(features,
                           L("headset_feature_card_title_touch_controls", "Touch Controls")),
      traits_(traits) {
    // The language is read once, when the view model is made, so a later change of language leaves
    // this width as it is, while applyLanguageLook() reads the language again on every refresh.
    double width = 300;
    switch (currentLanguage()) {
        case AppLanguage::Polish:
            width = 330;
            break;
        case AppLanguage::French:
            width = 320;
            break;
        case AppLanguage::German:
            width = 315;
            break;
        default:
            break;
    }
    size = {width, 630};
    contentEdge = {};
}

QString HeadsetTouchControlsViewModel::titleOf(std::uint8_t control) const {
    // The line's own titles win; the test is needed because calling an empty std::function throws.
    return controlTitle ? controlTitle(control) : touchControlTitle(control);
}

void HeadsetTouchControlsViewModel::setSceneChosen(bool chosen) {
    // Stored before the callback runs, so a listener that asks isSceneChosen() gets the new state.
    // The callback runs on every call, even when the state stays the same.
    sceneChosen_ = chosen;
    if (sceneChanged) {
        sceneChanged(chosen);
    }
}

FeatureCardContentViewClass HeadsetTouchControlsViewModel::contentViewClass() const {
    return FeatureCardContentView::bodyClass<HeadsetTouchControlsView>();
}

// MARK: Tile

HeadsetTouchControlsCell::HeadsetTouchControlsCell(const HeadsetScreenTraits& traits,
                                                   std::uint8_t control, const QString& title,
                                                   bool isPreview, int height, QWidget* parent)
    : QWidget(parent), control_(control), prefix_(traits.notificationPrefix) {
    setObjectName(QStringLiteral("touchControlsCell"));
    // Without this attribute a QWidget subclass with no paintEvent of its own does not draw the
    // background and border its style sheet asks for.
    setAttribute(Qt::WA_StyledBackground, true);
    setFixedHeight(height);
    // Only a preview fixes its own width; a palette tile takes its width from the column in
    // layoutViews().
    if (isPreview) {
        setFixedWidth(previewWidth);
    }
    titleLabel_ = new QLabel(title, this);
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    titleLabel_->move(titleLeft, 0);
    titleLabel_->setFixedHeight(height);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(0, 2);
    shadow->setBlurRadius(8);
    // The effect must be installed before applyStyle(), because colorShadow() finds it through
    // graphicsEffect() and does nothing when there is none. The widget takes ownership of it.
    setGraphicsEffect(shadow);
    applyStyle();
}

void HeadsetTouchControlsCell::setTileHeight(int height) {
    setFixedHeight(height);
    titleLabel_->setFixedHeight(height);
}

void HeadsetTouchControlsCell::setDragging(bool dragging) {
    dragging_ = dragging;
    applyStyle();
}

void HeadsetTouchControlsCell::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Only the shadow is recoloured here. Calling applyStyle() instead would set a style sheet
    // from within the event that a style sheet change raises.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        colorShadow();
    }
}

void HeadsetTouchControlsCell::colorShadow() {
    // The shadow colour does not follow the appearance by itself.
    if (auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(graphicsEffect())) {
        // With the prefix "hcv_" this looks up "c_hcv_touch_controls_shadow"; whatever alpha that
        // colour has is replaced by 0.1.
        QColor color = namedColor("c_" + prefix_ + "touch_controls_shadow");
        color.setAlphaF(0.1F);
        shadow->setColor(color);
    }
}

void HeadsetTouchControlsCell::applyStyle() {
    // arg() first fills in the title colour's name, so the prefix "hcv_" gives
    // {c_hcv_touch_controls_title}, or the same with _gray during a drag. The braced names are
    // left for setNamedColorStyleSheet(). The selectors depend on the object names set in the
    // constructor.
    setNamedColorStyleSheet(
        this, QStringLiteral("QWidget#touchControlsCell { background: {c_card_background}; "
                             "border: 1px solid {c_device_card_border}; border-radius: 10px; }"
                             "QLabel#titleLabel { font-size: 14px; color: {c_%1%2}; border: none; "
                             "background: transparent; }")
                  .arg(QString::fromStdString(prefix_),
                       dragging_ ? QStringLiteral("touch_controls_title_gray")
                                 : QStringLiteral("touch_controls_title")));
    // setFixedHeight() sets minimum and maximum alike, so maximumHeight() is the height last given
    // to the tile, such as 32 in a crowded palette.
    const int height = this->height() > 0 ? maximumHeight() : cellHeight;
    // The label is in no layout, so its width follows the title only through this call, which
    // comes after the style sheet because the font size is set there.
    titleLabel_->adjustSize();
    titleLabel_->setFixedHeight(height);
    colorShadow();
}

int HeadsetTouchControlsCell::neededWidth() const {
    // Applies the style sheet's font before measuring; otherwise the size hint could be that of
    // the default font. A title 100 pixels wide then needs 31 + 100 + 15 = 146, as 31 / 2 is cut
    // to 15.
    titleLabel_->ensurePolished();
    // The title's own room and as much again on its right as the tile keeps on its left.
    return titleLeft + titleLabel_->sizeHint().width() + titleLeft / 2;
}

// MARK: Palette

void HeadsetTouchControlsView::setupUI() {
    FeatureCardContentView::setupUI();
    stackView_ = new StackView(StackView::Axis::vertical, this);
    stackView_->setObjectName(QStringLiteral("stackView"));
    stackView_->setSpacing(cellSpacing);
    stackView_->setPacksToStart(true);
    resetBtn_ = new QPushButton(L("headset_touch_controls_reset", "Reset"), this);
    resetBtn_->setObjectName(QStringLiteral("resetBtn"));
    resetBtn_->setCursor(Qt::PointingHandCursor);
    connect(resetBtn_, &QPushButton::clicked, this, [this] { onTapResetBtn(); });
    labelDragTips_ = new QLabel(
        L("headset_touch_controls_drag_tips", "Drag a control onto a tap to assign it."), this);
    labelDragTips_->setObjectName(QStringLiteral("labelDragTips"));
    resetBtn_->setProperty("role", QStringLiteral("secondary"));
    // Lets a long translation run over several lines; layoutViews() measures the resulting height
    // and moves the tiles down below it.
    labelDragTips_->setWordWrap(true);
}

void HeadsetTouchControlsView::applyLanguageLook() {
    const TouchPaletteLanguageLook look = touchPaletteLanguageLook(currentLanguage());
    setTextLook(resetBtn_, {.pixelSize = look.resetFontPixels,
                            .more = QStringLiteral("padding: 0 %1px;").arg(resetBtnPadding)});
    setTextLook(labelDragTips_, {.pixelSize = look.hintFontPixels, .color = "c_text_secondary"});
    // The new font has to be in effect before the title is measured. A title 70 pixels wide needs
    // 70 + 16 + 4 = 90, which beats the English floor of 80, while a 40-pixel one stays at 80.
    resetBtn_->ensurePolished();
    const int titleWidth = resetBtn_->fontMetrics().horizontalAdvance(resetBtn_->text());
    resetBtn_->setFixedSize(std::max(look.resetWidth, titleWidth + 2 * resetBtnPadding + 4),
                            resetBtnHeight);
}

void HeadsetTouchControlsView::refreshUI() {
    const auto model = std::dynamic_pointer_cast<HeadsetTouchControlsViewModel>(cardViewModel());
    if (!model) {
        return;
    }
    applyLanguageLook();
    // The question needs the model's traits, so the dialog waits for the first refresh that has a
    // model and is reused afterwards. Until then showResetAlert() does nothing.
    if (resetAlertView_ == nullptr) {
        resetAlertView_ = new HeadsetTouchControlsResetAlertView(
            touchControlsResetQuestion(model->traits()), this);
        resetAlertView_->hide();
    }
    // Placed again, the palette shows its tiles once, not twice.
    stackView_->removeAllArrangedSubviews();
    // The former scene row has just left the stack, so the pointer is cleared; on a line without a
    // scene row it stays null and sceneCell() reports none.
    sceneCell_ = nullptr;
    if (model->hasSceneRow) {
        addSceneRow();
    }
    const FunctionDragChannel channel = touchControlsChannel(model->traits());
    for (const std::uint8_t control : model->availableControls) {
        const QString title = model->titleOf(control);
        auto* cell =
            new HeadsetTouchControlsCell(model->traits(), control, title, false, model->tileHeight);
        auto* source =
            new FunctionDragSource(cell, channel, DraggedFunction{channel.line, control, title});
        // The drag handlers hold the tile through a QPointer, which turns null when the tile is
        // destroyed, so neither can touch a dead tile.
        const QPointer<HeadsetTouchControlsCell> tile(cell);
        connect(source, &FunctionDragSource::dragWillBegin, cell, [tile] {
            if (tile) {
                tile->setDragging(true);
            }
        });
        connect(source, &FunctionDragSource::dragWillEnd, cell, [tile] {
            if (tile) {
                tile->setDragging(false);
            }
        });
        // Captures the address of the traits themselves, not of the view model, so the traits must
        // outlive the drag source. The preview is a temporary tile that is never shown: grab()
        // renders it at 162 by 45, even if the palette's own tiles have been lowered.
        source->setPreviewFactory([traits = &model->traits(), control, title] {
            HeadsetTouchControlsCell preview(*traits, control, title, true);
            preview.resize(HeadsetTouchControlsCell::previewWidth, cellHeight);
            return preview.grab();
        });
        stackView_->addArrangedSubview(cell);
    }
    if (model->hasSceneRow) {
        // Has to follow the loop, because it sets the visibility of the tiles that are in the
        // stack at that moment.
        setSceneChosen(true);
    }
    layoutViews();
}

HeadsetTouchControlsSceneCell::HeadsetTouchControlsSceneCell(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("sceneCell"));
}

void HeadsetTouchControlsView::addSceneRow() {
    sceneCell_ = new HeadsetTouchControlsSceneCell(this);
    sceneCell_->setFixedHeight(cellHeight);
    stackView_->addArrangedSubview(sceneCell_);
    // Without a card there is no title to tap and the tiles stay shown. A tap only ever clears the
    // scene; the next refresh chooses it again.
    if (FeatureCardView* frame = card()) {
        frame->makeTitleTappable([palette = QPointer(this)](FeatureCardView*) {
            if (palette) {
                palette->setSceneChosen(false);
            }
        });
    }
}

void HeadsetTouchControlsView::setSceneChosen(bool chosen) {
    const auto model = std::dynamic_pointer_cast<HeadsetTouchControlsViewModel>(cardViewModel());
    if (!model) {
        return;
    }
    // The model is updated first, since updateCellsVisibility() reads the flag back from it.
    model->setSceneChosen(chosen);
    updateCellsVisibility();
}

void HeadsetTouchControlsView::updateCellsVisibility() {
    const auto model = std::dynamic_pointer_cast<HeadsetTouchControlsViewModel>(cardViewModel());
    // Tiles are hidden in one case only: the line has a scene row and its scene is not chosen. The
    // scene row itself is left alone, and the new layout follows because hidden tiles no longer
    // count in fitTileHeights().
    const bool shown = !model || !model->hasSceneRow || model->isSceneChosen();
    for (HeadsetTouchControlsCell* cell : cells()) {
        cell->setVisible(shown);
    }
    layoutViews();
}

std::vector<HeadsetTouchControlsCell*> HeadsetTouchControlsView::cells() const {
    std::vector<HeadsetTouchControlsCell*> result;
    for (QWidget* view : stackView_->arrangedSubviews()) {
        // The cast leaves out the scene row, which shares the stack but is not a tile.
        if (auto* cell = qobject_cast<HeadsetTouchControlsCell*>(view)) {
            result.push_back(cell);
        }
    }
    return result;
}

void HeadsetTouchControlsView::onTapResetBtn() {
    showResetAlert();
    const auto model = std::dynamic_pointer_cast<HeadsetTouchControlsViewModel>(cardViewModel());
    if (model) {
        NotificationCenter::defaultCenter().post(touchControlsShowResetDialogName(model->traits()),
                                                 NotificationObject(this));
    }
}

void HeadsetTouchControlsView::showResetAlert() {
    if (resetAlertView_ == nullptr) {
        return;
    }
    // Set anew each time the question is asked. The dialog is dismissed first, whatever the
    // answer, and the model is looked up when the answer comes, not when the question is put. A
    // Yes on a line without performReset just closes the dialog and tells the page nothing.
    resetAlertView_->didDetermined = [palette = QPointer(this)](bool yes) {
        if (!palette) {
            return;
        }
        palette->hideResetAlert();
        const auto model =
            std::dynamic_pointer_cast<HeadsetTouchControlsViewModel>(palette->cardViewModel());
        if (yes && model && model->performReset) {
            model->performReset();
            // A line whose page sends the assignment hears of it; the others already sent it.
            palette->tellPageControlsDidChange();
        } else if (!yes && model && model->resetDeclined) {
            model->resetDeclined();
        }
    };
    // Places the dialog for the palette's current size before it appears.
    layoutViews();
    resetAlertView_->present(resetBtn_);
}

void HeadsetTouchControlsView::hideResetAlert() {
    if (resetAlertView_ == nullptr) {
        resetBtn_->setEnabled(true);
        return;
    }
    resetAlertView_->dismiss(resetBtn_);
}

void HeadsetTouchControlsView::resizeEvent(QResizeEvent* event) {
    FeatureCardContentView::resizeEvent(event);
    layoutViews();
}

void HeadsetTouchControlsView::fitTileHeights(int tilesHeight) {
    const auto model = std::dynamic_pointer_cast<HeadsetTouchControlsViewModel>(cardViewModel());
    int shownViews = 0;
    int shownTiles = 0;
    int fixedHeight = 0;
    for (QWidget* view : stackView_->arrangedSubviews()) {
        // isHidden() rather than isVisible(): a tile in a card that is not on screen yet is not
        // visible, but still needs its height.
        if (view->isHidden()) {
            continue;
        }
        ++shownViews;
        if (view == sceneCell_) {
            fixedHeight += sceneCell_->height();
        } else {
            ++shownTiles;
        }
    }
    // For ten tiles, no scene row and 433 pixels, the nine gaps take 36 and leave 397, so each
    // tile gets 39. With a scene row, its 45 pixels and one more gap leave 348, so each gets 34.
    const int room = tilesHeight - fixedHeight - std::max(0, shownViews - 1) * cellSpacing;
    // A long palette on a short card (or under a long hint) lowers its tiles rather than
    // cutting off the last ones, which could then not be dragged.
    int tileHeight = model ? model->tileHeight : cellHeight;
    if (shownTiles > 0) {
        // The model's tile height is the upper bound and must be at least 32, since std::clamp is
        // undefined when its bounds are reversed. The lower bound wins over the room: a share of
        // 27 still gives 32, and the column then needs more than its height.
        tileHeight = std::clamp(room / shownTiles, tileHeightMinimum, tileHeight);
    }
    for (HeadsetTouchControlsCell* tile : cells()) {
        tile->setTileHeight(tileHeight);
    }
}

void HeadsetTouchControlsView::layoutViews() {
    const int columnWidth = std::max(0, width() - 2 * columnMargin);
    labelDragTips_->setGeometry(columnMargin, hintTop, columnWidth,
                                labelDragTips_->heightForWidth(columnWidth));
    // bottom() is the last row inside the rectangle, top + height - 1. A hint 36 pixels high ends
    // at 107, so the tiles start at 121; the minimum applies only when the hint takes almost no
    // height.
    const int tilesTop = std::max(tilesTopMinimum, labelDragTips_->geometry().bottom() + 14);
    const int resetTop = height() - resetBtnBottom - resetBtnHeight;
    // Tiles as wide as the widest title needs, never narrower than the preview, centred.
    int tileWidth = HeadsetTouchControlsCell::previewWidth;
    for (const HeadsetTouchControlsCell* cell : cells()) {
        tileWidth = std::max(tileWidth, cell->neededWidth());
    }
    // The column has the last word: on a palette 300 wide a tile gets at most 252, even if its
    // title needs more.
    tileWidth = std::min(tileWidth, columnWidth);
    const int tilesHeight = std::max(0, resetTop - 12 - tilesTop);
    fitTileHeights(tilesHeight);
    stackView_->setGeometry((width() - tileWidth) / 2, tilesTop, tileWidth, tilesHeight);
    resetBtn_->move((width() - resetBtn_->width()) / 2, resetTop);
    // Layout can run before the first refresh has made the dialog. Its place is counted up from
    // the reset button, leaving 16 pixels between them.
    if (resetAlertView_ != nullptr) {
        resetAlertView_->move((width() - resetAlertView_->width()) / 2,
                              resetTop - 16 - resetAlertView_->height());
    }
}

}  // namespace quorvel
