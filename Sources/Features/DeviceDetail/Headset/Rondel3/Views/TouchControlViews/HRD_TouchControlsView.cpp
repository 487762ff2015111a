/*
 * Draws the palette from which touch functions are dragged and keeps its column in step with the
 * scene held by the view model. A single stack holds the rows of both kinds, scene and function; a
 * refresh rebuilds them, while choosing a scene only shows and hides them. Taps on a scene row and
 * on the card title both end in setScene(), which changes the model first, then the rows, then the
 * touch actions card. A reset first asks a question, and its answer callback either resets through
 * the model or just reloads that card. setupUI() has to run before refreshUI(), which uses the
 * widgets made there.
 */
#include "Features/DeviceDetail/Headset/Rondel3/Views/TouchControlViews/HRD_TouchControlsView.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "Common/UIKit/FunctionDragSource.h"
#include "Common/UIKit/Images.h"
#include "Common/UIKit/Localization.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/StackView.h"
#include "Common/UIKit/TextLook.h"
#include "Common/UIKit/Theme.h"
#include "Features/Common/Core/NotificationCenter.h"
#include "Features/DeviceDetail/Base/FeatureCardView.h"
#include "Features/DeviceDetail/Headset/Common/HeadsetTouchControls.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchActionsViewModel.h"
#include "Features/DeviceDetail/Headset/Rondel3/Common/HRD_TouchEditorLine.h"

namespace quorvel {
namespace {

constexpr int kCellHeight = 45;
constexpr int kColumnLeft = 24;
constexpr int kColumnTop = 128;
constexpr QSize kPreviewSize{162, 45};
constexpr QSize kChevronSize{16, 16};

// The size the palette's texts are laid out in.
constexpr int kTextPixels = 14;

// The rounded, lightly shadowed background of a function cell.
class FunctionCellBackground final : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The insets leave exactly the room the shadow needs: the widest ring reaches 4 out and
        // sits 2 lower, so it takes 4 at the sides, 4 - 2 = 2 above and 4 + 2 = 6 below. Smaller
        // insets would clip it at the widget's edge.
        const QRectF card = QRectF(rect()).adjusted(4, 2, -4, -6);
        // The shadow: offset 2 down, about 4 wide, a tenth strong.
        QColor shadow = namedColor("c_hrd_touch_controls_shadow");
        painter.setPen(Qt::NoPen);
        // The rings overlap, so their strength adds up towards the card: the outermost band gets
        // one coat of 0.025, while next to the card four coats give 1 - 0.975^4, about 0.096. The
        // radius grows with the ring to keep the corners concentric.
        for (int ring = 4; ring >= 1; --ring) {
            shadow.setAlphaF(0.1 / 4);
            painter.setBrush(shadow);
            painter.drawRoundedRect(card.translated(0, 2).adjusted(-ring, -ring, ring, ring),
                                    8 + ring, 8 + ring);
        }
        painter.setBrush(namedColor("c_hrd_touch_controls_cell_background"));
        painter.drawRoundedRect(card, 8, 8);
    }
};

}  // namespace

// MARK: - Scene cell

HRD_TouchControlsSceneCell::HRD_TouchControlsSceneCell(HRD_UsageScene scene, QWidget* parent)
    : PressableView(parent), scene_(scene) {
    registerHRDColors();
    setObjectName(QStringLiteral("HRD_TouchControlsSceneCell"));
    setFixedHeight(kCellHeight);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(title(scene));
    // Passes the cell itself along, so one slot can serve the scene rows and read the scene from
    // the sender.
    connect(this, &QAbstractButton::clicked, this, [this] { emit tapped(this); });
    label_ = new QLabel(title(scene), this);
    label_->setObjectName(QStringLiteral("label"));
    setTextLook(
        label_,
        {.pixelSize = 16, .weight = QFont::DemiBold, .color = "c_hrd_touch_controls_title"});
    chevron_ = new QLabel(this);
    chevron_->setFixedSize(kChevronSize);
    // Styled once its children are there: the style's change paints the chevron again.
    setNamedColorStyleSheet(this,
                            QStringLiteral("#HRD_TouchControlsSceneCell { border-radius: 8px; }") +
                                focusRingRule(u"#HRD_TouchControlsSceneCell"));
    applyColors();
}

// Changes only the chevron and the accessible description; which rows are visible is decided in
// updateCellsVisibility().
void HRD_TouchControlsSceneCell::setOpen(bool open) {
    open_ = open;
    setAccessibleDescription(open ? QStringLiteral("open") : QString());
    applyColors();
}

// The chevron is a pixmap tinted with the colour of this moment, so it does not follow a theme
// change by itself. It has to be made again whenever the open state, the palette or the style
// changes.
void HRD_TouchControlsSceneCell::applyColors() {
    chevron_->setPixmap(tintedIconNamed(open_ ? "icon_chevron_up" : "icon_chevron_down",
                                        namedColor("c_hrd_touch_controls_title_gray"), kChevronSize)
                            .pixmap(kChevronSize));
}

void HRD_TouchControlsSceneCell::layOut() {
    // The label ends at width - 24 and the chevron starts at width - 20, which keeps a gap of 4
    // between them. The lower bound of 0 avoids a negative width while the cell is still narrow.
    label_->setGeometry(6, 0, std::max(0, width() - kChevronSize.width() - 14), kCellHeight);
    chevron_->move(width() - kChevronSize.width() - 4, (kCellHeight - kChevronSize.height()) / 2);
}

void HRD_TouchControlsSceneCell::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void HRD_TouchControlsSceneCell::changeEvent(QEvent* event) {
    PressableView::changeEvent(event);
    // applyColors() only sets the pixmap of a child, so handling a style change here does not
    // raise another one on the cell.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        applyColors();
    }
}

// MARK: - Function cell

HRD_TouchControlsCell::HRD_TouchControlsCell(HRD_CMDTouchControlKeyEnum control,
                                             HRD_UsageScene scene, bool isPreview, QWidget* parent)
    : QWidget(parent), control_(control), scene_(scene) {
    registerHRDColors();
    // No stack gives a preview its width, so it takes its size here, before layOut() at the end of
    // the constructor reads width().
    if (isPreview) {
        resize(kPreviewSize);
    }
    setFixedHeight(kCellHeight);
    bgView_ = new FunctionCellBackground(this);
    bgView_->setObjectName(QStringLiteral("bgView"));
    titleLabel_ = new QLabel(title(control), this);
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    setTitleColor("c_hrd_touch_controls_title");
    if (!isPreview) {
        setCursor(Qt::OpenHandCursor);
        // The payload is the line's tag, the raw value of the function and its title. The scene is
        // not part of it.
        dragSource_ =
            new FunctionDragSource(this, hrdTouchControlsChannel(),
                                   DraggedFunction{"hrd", enumRawValue(control), title(control)});
        // Captures the two values instead of the cell. The temporary is built as a preview and so
        // makes no drag source of its own; grab() renders it to a pixmap that outlives it.
        dragSource_->setPreviewFactory([control, scene] {
            HRD_TouchControlsCell preview(control, scene, true);
            return preview.grab();
        });
        connect(dragSource_, &FunctionDragSource::dragWillBegin, this,
                [this] { setTitleColor("c_hrd_touch_controls_title_gray"); });
        // The drop action is ignored: the title gets its normal colour back whether the drag ended
        // in a drop or was cancelled.
        connect(dragSource_, &FunctionDragSource::dragWillEnd, this,
                [this](Qt::DropAction) { setTitleColor("c_hrd_touch_controls_title"); });
    }
    layOut();
}

// The title is 41 high, not 45, to centre it on the visible card: that runs from 2 to 39, and both
// have their middle at 20.5.
void HRD_TouchControlsCell::layOut() {
    bgView_->setGeometry(0, 0, width(), kCellHeight);
    titleLabel_->setGeometry(31, 0, std::max(0, width() - 31 - 12), kCellHeight - 4);
}

void HRD_TouchControlsCell::setTitleColor(const char* name) {
    setTextLook(titleLabel_, {.pixelSize = kTextPixels, .color = name});
}

void HRD_TouchControlsCell::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

// MARK: - Palette card body

TouchResetQuestion hrdTouchControlsResetQuestion() {
    // Filled by position: each text key is followed by its English text, for the question, the
    // confirming button and the cancelling button in turn.
    return {"hrd_touch_controls_reset_question",
            "Give every button of both scenes its default function again?",
            "hrd_touch_controls_reset_yes",
            "Reset",
            "hrd_touch_controls_reset_no",
            "Cancel",
            "hrd_",
            252};
}

HRD_TouchControlsView::HRD_TouchControlsView() {
    registerHRDColors();
}

// Null when no model is set or it is of another type; the methods here that use the result check
// for that.
std::shared_ptr<HRD_TouchControlsViewModel> HRD_TouchControlsView::viewModel() const {
    return std::dynamic_pointer_cast<HRD_TouchControlsViewModel>(cardViewModel());
}

void HRD_TouchControlsView::setupUI() {
    FeatureCardContentView::setupUI();
    labelDragTips_ = new QLabel(L("hrd_touch_controls_drag_tips",
                                  "Choose a scene, then drag a function onto a button action."),
                                this);
    labelDragTips_->setObjectName(QStringLiteral("labelDragTips"));
    stackView_ = new StackView(StackView::Axis::vertical, this);
    stackView_->setObjectName(QStringLiteral("stackView"));
    stackView_->setPacksToStart(true);
    resetBtn_ = new QPushButton(L("hrd_touch_controls_reset", "Reset"), this);
    resetBtn_->setObjectName(QStringLiteral("resetBtn"));
    resetBtn_->setProperty("role", QStringLiteral("secondary"));
    connect(resetBtn_, &QPushButton::clicked, this, &HRD_TouchControlsView::onTapResetBtn);
    // Created after its siblings, so Qt stacks it above them and the question covers the column
    // instead of being hidden by it.
    resetAlertView_ = new HRD_TouchControlsResetAlertView(hrdTouchControlsResetQuestion(), this);
    resetAlertView_->hide();
}

void HRD_TouchControlsView::refreshUI() {
    labelDragTips_->setWordWrap(true);
    applyLanguage();
    setPassthrough(true);
    if (FeatureCardView* frame = card()) {
        // The card's frame keeps this callback and could call it after the view is gone, hence the
        // guarded pointer. A tap on the title closes the open scene.
        QPointer<HRD_TouchControlsView> self(this);
        frame->makeTitleTappable([self](FeatureCardView*) {
            if (self) {
                self->setScene(std::nullopt);
            }
        });
    }
    // The order matters from here on: without the emptying, each refresh would add the rows a
    // second time; buildCells() leaves the new rows hidden until updateCellsVisibility() picks the
    // ones to show; and the layout measures texts whose fonts applyLanguage() has set.
    stackView_->removeAllArrangedSubviews();
    buildCells();
    updateCellsVisibility();
    layoutViews();
}

int HRD_TouchControlsView::resetBtnWidth() const {
    // The language's width, or what the title needs where that is more.
    const int titleWidth = resetBtn_->fontMetrics().horizontalAdvance(resetBtn_->text());
    // The 2 * 8 is the padding set in applyLanguage(), and 4 is spare. A title 100 wide asks for
    // 120, which beats a language width of 90 but not one of 140.
    return std::max(touchPaletteLanguageLook(currentLanguage()).resetWidth, titleWidth + 2 * 8 + 4);
}

void HRD_TouchControlsView::applyLanguage() {
    const TouchPaletteLanguageLook look = touchPaletteLanguageLook(currentLanguage());
    setTextLook(resetBtn_, {.pixelSize = look.resetFontPixels, .more = "padding: 0 8px;"});
    // A style sheet's font takes effect when the widget is polished. Without this, resetBtnWidth()
    // could measure the title in the old font.
    resetBtn_->ensurePolished();
    // An instruction, in the colour of the other lines' hints; the grey is the dragged tile's.
    setTextLook(labelDragTips_, {.pixelSize = look.hintFontPixels, .color = "c_text_secondary"});
}

std::vector<HRD_TouchControlsSceneCell*> HRD_TouchControlsView::sceneCells() const {
    std::vector<HRD_TouchControlsSceneCell*> cells;
    // The stack mixes both kinds of row, so the cast picks out the scene rows; hidden ones are
    // included, in stack order.
    for (QWidget* view : stackView_->arrangedSubviews()) {
        if (auto* cell = qobject_cast<HRD_TouchControlsSceneCell*>(view)) {
            cells.push_back(cell);
        }
    }
    return cells;
}

std::vector<HRD_TouchControlsCell*> HRD_TouchControlsView::controlCells() const {
    std::vector<HRD_TouchControlsCell*> cells;
    for (QWidget* view : stackView_->arrangedSubviews()) {
        if (auto* cell = qobject_cast<HRD_TouchControlsCell*>(view)) {
            cells.push_back(cell);
        }
    }
    return cells;
}

void HRD_TouchControlsView::buildCells() {
    stackView_->hide();
    for (const HRD_UsageScene scene : allCasesOf(HRD_UsageScene{})) {
        auto* sceneCell = new HRD_TouchControlsSceneCell(scene, stackView_);
        connect(sceneCell, &HRD_TouchControlsSceneCell::tapped, this,
                &HRD_TouchControlsView::onTapScene);
        stackView_->addArrangedSubview(sceneCell);
        // Each scene row is followed directly by its own functions, so once the other rows are
        // hidden the chosen scene stands as a heading above its list.
        for (const HRD_CMDTouchControlKeyEnum function : sceneFunctions(scene)) {
            stackView_->addArrangedSubview(
                new HRD_TouchControlsCell(function, scene, false, stackView_));
        }
    }
    // Hidden explicitly, because Qt shows the children that were not when their parent is shown;
    // otherwise the rows of both scenes would appear together.
    for (QWidget* view : stackView_->arrangedSubviews()) {
        view->hide();
    }
    stackView_->show();
}

void HRD_TouchControlsView::updateCellsVisibility() const {
    const auto model = viewModel();
    // Plain values, not a copied optional: GCC 12 at -O2 takes the copy's scene for
    // uninitialized and says so in every release build.
    const bool open = model && model->curScene.has_value();
    // With no scene open, media is only a filler: both conditions below test open first, so the
    // value is not looked at.
    const HRD_UsageScene scene = open ? *model->curScene : HRD_UsageScene::media;
    for (HRD_TouchControlsSceneCell* cell : sceneCells()) {
        // With nothing chosen, the scene rows are visible and the function rows are not. With
        // media chosen, only the media row stays, its chevron up, followed by the media functions.
        cell->setVisible(!open || scene == cell->scene());
        cell->setOpen(open);
    }
    for (HRD_TouchControlsCell* cell : controlCells()) {
        cell->setVisible(open && scene == cell->scene());
    }
}

void HRD_TouchControlsView::onTapScene(HRD_TouchControlsSceneCell* cell) {
    if (const auto model = viewModel()) {
        setScene(model->sceneAfterTapping(cell->scene()));
    }
}

void HRD_TouchControlsView::setScene(std::optional<HRD_UsageScene> scene) {
    const auto model = viewModel();
    if (!model) {
        return;
    }
    // The model has to change first, since updateCellsVisibility() reads the scene back from it.
    // An empty scene brings back the list of scenes.
    model->setScene(scene);
    updateCellsVisibility();
    reloadTouchActionsCard();
}

void HRD_TouchControlsView::reloadTouchActionsCard() const {
    const auto model = viewModel();
    const auto actions = model ? model->touchActions() : nullptr;
    // Any missing link, from the model to the card, means there is nothing on screen to bring up
    // to date, so the call does nothing.
    if (!actions || !actions->cardView) {
        return;
    }
    actions->cardView->updateTitle();
    if (FeatureCardContentView* body = actions->cardView->contentView()) {
        body->reload();
    }
}

void HRD_TouchControlsView::onTapResetBtn() {
    showResetAlert();
    // Posted after the question is up, with this view as the sender.
    NotificationCenter::defaultCenter().post(kHRD_touchControlsShowResetDialog, this);
}

void HRD_TouchControlsView::showResetAlert() {
    QPointer<HRD_TouchControlsView> self(this);
    // Set anew at each showing, replacing the previous callback. The guarded pointer makes an
    // answer that arrives after the view is destroyed do nothing.
    resetAlertView_->didDetermined = [self](bool yes) {
        if (!self) {
            return;
        }
        self->hideResetAlert();
        if (yes) {
            self->performReset();
        } else {
            // The picture hid its targets for the question; it shows them again.
            self->reloadTouchActionsCard();
        }
    };
    resetAlertView_->present(resetBtn_);
}

void HRD_TouchControlsView::hideResetAlert() {
    resetAlertView_->dismiss(resetBtn_);
}

void HRD_TouchControlsView::performReset() {
    const auto model = viewModel();
    // The page is told of a change only when the model reports that the reset went through.
    if (!model || !model->performReset()) {
        return;
    }
    reloadTouchActionsCard();
    tellPageControlsDidChange();
}

void HRD_TouchControlsView::layoutViews() {
    // A resize can arrive before setupUI() has made the children; the null stack stands for that
    // state.
    if (stackView_ == nullptr) {
        return;
    }
    const int columnWidth = width() - 2 * kColumnLeft;
    labelDragTips_->setGeometry(kColumnLeft + 6, 76, columnWidth - 6,
                                labelDragTips_->heightForWidth(columnWidth - 6));
    // The stack ends 80 above the bottom: 30 of margin, 34 of button and a gap of 16. In a view
    // 500 high, the column runs from 128 to 420 and the button from 436 to 470; the question's
    // lower edge is also at 420.
    stackView_->setGeometry(kColumnLeft, kColumnTop, columnWidth, height() - kColumnTop - 80);
    const int buttonWidth = resetBtnWidth();
    resetBtn_->setGeometry((width() - buttonWidth) / 2, height() - 30 - 34, buttonWidth, 34);
    resetAlertView_->move((width() - resetAlertView_->width()) / 2,
                          height() - 30 - 34 - 16 - resetAlertView_->height());
}

void HRD_TouchControlsView::resizeEvent(QResizeEvent* event) {
    FeatureCardContentView::resizeEvent(event);
    layoutViews();
}

}  // namespace quorvel
