/*
 * Fills the function list card: a column of group buttons that gives way to the open group's list
 * of draggable tiles, and back again. A press on a group button finds its group by position, has
 * the list rebuild its tiles and then shows the list; a press on the list's title row calls a
 * callback that brings the groups back. setupUI has to come before refreshUI, which fills and
 * wires the views made there. The group titles and the list title share one pixel size, worked out
 * again when the card is refreshed or resized.
 */
#include "Features/DeviceDetail/Mouse/Views/Funcs/MouseFuncsView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

#include "Common/UIKit/FunctionDragSource.h"
#include "Common/UIKit/Images.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/StackView.h"
#include "Common/UIKit/TextLook.h"
#include "Common/UIKit/TextMetrics.h"
#include "Common/UIKit/Theme.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Features/DeviceDetail/Mouse/Common/MouseFuncsViewModel.h"
#include "Features/DeviceDetail/Mouse/Common/MouseLineTraits.h"
#include "Features/DeviceDetail/Mouse/Views/MouseCardStyle.h"

namespace quorvel {
namespace {

constexpr int kTileRadius = 8;
constexpr int kTitleInset = 12;
constexpr int kCellTitlePixels = 18;
// The least a function's title is set at to fit its tile.
constexpr int kSmallestCellTitlePixels = 13;
// Fitting starts from this size and only goes down.
constexpr int kGroupFont = 21;
// The least a title shrinks to before it would rather be cut.
constexpr int kSmallestGroupFont = 15;
constexpr int kTitleRowSpacing = 8;
constexpr QSize kArrowSize{20, 20};
constexpr int kTitleRowHeight = 44;
// The label is drawn and measured in this weight; were the two to differ, the fixed width would
// not match the text.
constexpr QFont::Weight kListTitleWeight = QFont::Medium;

}  // namespace

// Builds a live tile or a preview. The preview returns early with a fixed size, before a drag
// source is made, so its dragSource_ stays null. The line is held by reference and must outlive
// the cell.
MouseButtonFuncCell::MouseButtonFuncCell(const MouseLineTraits& line, MouseButtonFuncGroup cate,
                                         MouseButtonFunc control, bool isPreview, QWidget* parent)
    : QWidget(parent), line_(line), cate_(cate), control_(control), titlePixels_(kCellTitlePixels) {
    setObjectName(QStringLiteral("MouseButtonFuncCell"));
    titleLabel_ = new QLabel(control_.title(line_), this);
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    // The list sets the tile's width, not its title.
    titleLabel_->setMinimumWidth(1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kTitleInset, 0, kTitleInset, 0);
    layout->addWidget(titleLabel_);
    applyTitleLook();
    if (isPreview) {
        setFixedSize(previewSize);
        return;
    }
    setFixedHeight(height);
    setCursor(Qt::OpenHandCursor);
    setAccessibleName(titleLabel_->text());
    dragSource_ =
        new FunctionDragSource(this, line_.dragChannel(),
                               {std::string(line_.prefix), control_.value, titleLabel_->text()});
    // The factory holds the line by pointer and the group and function by value, so it reads
    // nothing from this cell; the line must still exist when a preview is drawn.
    const MouseLineTraits* lineOfCell = &line_;
    dragSource_->setPreviewFactory([lineOfCell, cate, control] {
        MouseButtonFuncCell preview(*lineOfCell, cate, control, true);
        return preview.grab();
    });
    // dragged_ is true between these two signals, and each redoes the title because its colour
    // depends on the flag. The drop action is ignored: the title gets its normal colour back
    // however the drag ends.
    connect(dragSource_, &FunctionDragSource::dragWillBegin, this, [this] {
        dragged_ = true;
        applyTitleLook();
    });
    connect(dragSource_, &FunctionDragSource::dragWillEnd, this, [this](Qt::DropAction) {
        dragged_ = false;
        applyTitleLook();
    });
}

// Refits the title to the new width. At a width of 162 the text has 162 - 2 * 12 = 138 pixels, and
// the largest size from 18 down to 13 that fits is taken. The look is set again only when that
// size changes.
void MouseButtonFuncCell::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    QFont font = titleLabel_->font();
    font.setWeight(QFont::Normal);
    const int pixels =
        largestPixelSizeOnOneLine(titleLabel_->text(), font, width() - 2 * kTitleInset,
                                  kCellTitlePixels, kSmallestCellTitlePixels);
    if (pixels != titlePixels_) {
        titlePixels_ = pixels;
        applyTitleLook();
    }
}

// Size and colour are set together here: resizing supplies the size and the drag signals the
// colour, so neither undoes the other.
void MouseButtonFuncCell::applyTitleLook() {
    setTextLook(titleLabel_, {.pixelSize = titlePixels_,
                              .weight = QFont::Normal,
                              .color = line_.colorName(dragged_ ? "touch_controls_title_gray"
                                                                : "touch_controls_title")});
}

void MouseButtonFuncCell::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The inset keeps the border and the shadow inside the widget. At a height of 32 the tile runs
    // from 1 to 29, and the shadow, moved down by 2, ends at 31.
    const QRectF tile = QRectF(rect()).adjusted(1, 1, -1, -3);
    // A soft shadow under the tile, then the tile.
    QColor shadow = line_.color("touch_controls_shadow");
    // Replaces whatever alpha the named colour has with 8 percent.
    shadow.setAlphaF(0.08);
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawRoundedRect(tile.translated(0, 2), kTileRadius, kTileRadius);
    painter.setBrush(namedColor("c_card_background"));
    painter.setPen(QPen(line_.color("touch_actions_target_border"), 1));
    painter.drawRoundedRect(tile, kTileRadius, kTileRadius);
}

void MouseButtonFuncCell::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The tile's own drawing follows the appearance.
    if (event->type() == QEvent::PaletteChange) {
        update();
    }
}

// Builds the title row once; reload swaps only the tiles below it. The title is a label inside the
// button because a QPushButton does not wrap its own text.
MouseButtonFuncListView::MouseButtonFuncListView(QWidget* parent)
    : QWidget(parent), titlePixelSize_(kGroupFont) {
    setObjectName(QStringLiteral("funcsView"));
    stackView_ = new StackView(StackView::Axis::vertical, this);
    stackView_->setObjectName(QStringLiteral("stackView"));
    stackView_->setSpacing(5);
    listTitleView_ = new QPushButton;
    listTitleView_->setObjectName(QStringLiteral("listTitleView"));
    listTitleView_->setFlat(true);
    listTitleView_->setCursor(Qt::PointingHandCursor);
    // One line of title keeps the row at its height; a title longer than the row (in Polish)
    // takes a second line and the row grows with it.
    listTitleView_->setMinimumHeight(kTitleRowHeight);
    // The row's width hint is ignored, so a long title does not ask for a wider list; it wraps
    // instead.
    listTitleView_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setNamedColorStyleSheet(
        listTitleView_, QStringLiteral("QPushButton { border-radius: 6px; text-align: left; }") +
                            focusRingRule(u"QPushButton"));
    listTitleLabel_ = new QLabel(listTitleView_);
    listTitleLabel_->setObjectName(QStringLiteral("listTitleLabel"));
    listTitleLabel_->setWordWrap(true);
    // Mouse events pass through to the button, so a press on the title counts as a press on the
    // row.
    listTitleLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    arrow_ = new QLabel(listTitleView_);
    arrow_->setObjectName(QStringLiteral("arrow"));
    arrow_->setFixedSize(kArrowSize);
    auto* row = new QHBoxLayout(listTitleView_);
    // The title stands where the groups' titles stand, clear of the ring.
    row->setContentsMargins(kFocusRingRoom, 0, kFocusRingRoom, 0);
    row->setSpacing(kTitleRowSpacing);
    row->addWidget(listTitleLabel_);
    row->addWidget(arrow_);
    // Takes up the spare width, which would otherwise be shared out and move the arrow away from
    // the title.
    row->addStretch(1);
    stackView_->addArrangedSubview(listTitleView_);
    connect(listTitleView_, &QPushButton::clicked, this, &MouseButtonFuncListView::onTapTitle);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stackView_);
    applyArrow();
}

// Copies the functions, so the caller's span need not outlast the call. The group is kept as well:
// showGroups reads it to find the button that gets the focus back.
void MouseButtonFuncListView::reload(const MouseLineTraits& line, MouseButtonFuncGroup group,
                                     std::span<const MouseButtonFunc> funcs) {
    group_ = group;
    funcs_.assign(funcs.begin(), funcs.end());
    // deleteLater acts only once control is back in the event loop, so the old cells leave the
    // stack and hide now; otherwise they would stay in view beside the new ones. cells() returns
    // its own list, which the removals do not disturb.
    for (MouseButtonFuncCell* cell : cells()) {
        stackView_->removeArrangedSubview(cell);
        cell->hide();
        cell->deleteLater();
    }
    for (const MouseButtonFunc& function : funcs_) {
        stackView_->addArrangedSubview(new MouseButtonFuncCell(line, group, function, false));
    }
    listTitleLabel_->setText(MouseButtonFunctions::groupTitle(group, line));
    listTitleView_->setAccessibleName(listTitleLabel_->text());
    // Comes after setText, since it measures the text the label holds.
    applyTitleLook();
}

void MouseButtonFuncListView::setTitlePixelSize(int pixelSize) {
    if (titlePixelSize_ != pixelSize) {
        titlePixelSize_ = pixelSize;
        applyTitleLook();
    }
}

// Must match the margins, spacing and arrow size set in the constructor, because fitTitleWidth
// gives the title what is left. The gap and the arrow alone take 8 + 20 = 28.
int MouseButtonFuncListView::widthBesideTitle() {
    return 2 * kFocusRingRoom + kTitleRowSpacing + kArrowSize.width();
}

void MouseButtonFuncListView::applyTitleLook() {
    setTextLook(
        listTitleLabel_,
        {.pixelSize = titlePixelSize_, .weight = kListTitleWeight, .color = "c_text_primary"});
    fitTitleWidth();
}

void MouseButtonFuncListView::fitTitleWidth() {
    // The title takes the width of its line, so that the arrow stands right after it, and wraps
    // where that line would push the arrow out of the row, which grows to hold its lines.
    listTitleLabel_->ensurePolished();
    // Size and weight are set on a copy of the font, so the measure follows titlePixelSize_ even
    // if the label's own font differs.
    QFont font = listTitleLabel_->font();
    font.setPixelSize(titlePixelSize_);
    font.setWeight(kListTitleWeight);
    const QString title = listTitleLabel_->text();
    // At least 1, as a row not yet laid out can be narrower than its margins and arrow.
    const int room = std::max(1, listTitleView_->width() - widthBesideTitle());
    // With room for 200, a title 120 wide gets 120, and one 260 wide gets 200 and wraps.
    const int width = std::min(widthOnOneLine(title, font), room);
    listTitleLabel_->setFixedWidth(width);
    // One line keeps the row at 44; wrapped text 60 high raises it to 60, and a shorter title
    // later brings it back to 44.
    listTitleView_->setMinimumHeight(
        std::max(kTitleRowHeight, static_cast<int>(textSize(title, font, width).height())));
}

void MouseButtonFuncListView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    fitTitleWidth();
}

// Filters by type because the stack also holds the title row. The cells come in the order of
// funcs_, as reload adds them.
std::vector<MouseButtonFuncCell*> MouseButtonFuncListView::cells() const {
    std::vector<MouseButtonFuncCell*> list;
    for (QWidget* view : stackView_->arrangedSubviews()) {
        if (auto* cell = qobject_cast<MouseButtonFuncCell*>(view)) {
            list.push_back(cell);
        }
    }
    return list;
}

// Folding away is the owner's work, done through shouldClose; with no callback set, a tap does
// nothing.
void MouseButtonFuncListView::onTapTitle() const {
    if (shouldClose) {
        shouldClose();
    }
}

// The tint is part of the pixmap, so a palette change needs a new one, which changeEvent asks for.
void MouseButtonFuncListView::applyArrow() {
    // The arrow points up: a tap on the row folds the list away.
    arrow_->setPixmap(tintedIconNamed("icon_chevron_up", namedColor("c_text_secondary"), kArrowSize)
                          .pixmap(kArrowSize, devicePixelRatioF()));
}

void MouseButtonFuncListView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        applyArrow();
    }
}

// The order copied here becomes the order of the buttons, and onTapGroupBtn relies on it to get
// from a button to its group.
MouseFuncsView::MouseFuncsView() {
    setObjectName(QStringLiteral("MouseFuncsView"));
    const auto all = MouseButtonFunctions::allGroups();
    groups_.assign(all.begin(), all.end());
}

void MouseFuncsView::setupUI() {
    FeatureCardContentView::setupUI();
    groupStackView_ = new StackView(StackView::Axis::vertical, this);
    groupStackView_->setObjectName(QStringLiteral("groupStackView"));
    groupStackView_->setSpacing(22);
    groupStackView_->setAlignment(StackView::Alignment::leading);

    funcsScrollView_ = new QScrollArea(this);
    funcsScrollView_->setObjectName(QStringLiteral("funcsScrollView"));
    funcsScrollView_->setFrameShape(QFrame::NoFrame);
    // The content follows the viewport's size; this is what resizes the tiles and the title row
    // and makes them refit their titles.
    funcsScrollView_->setWidgetResizable(true);
    funcsScrollView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab goes to the list's title row; the list itself is no stop of its own.
    funcsScrollView_->setFocusPolicy(Qt::NoFocus);
    funcsScrollView_->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    funcsStackView_ = new StackView(StackView::Axis::vertical);
    funcsStackView_->setObjectName(QStringLiteral("funcsStackView"));
    funcsStackView_->setAutoFillBackground(false);
    funcsView_ = new MouseButtonFuncListView;
    funcsStackView_->addArrangedSubview(funcsView_);
    // Takes the height left under the list, so that a short list stays at the top.
    auto* filler = new QWidget;
    filler->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    funcsStackView_->addArrangedSubview(filler);
    funcsScrollView_->setWidget(funcsStackView_);
    funcsScrollView_->viewport()->setAutoFillBackground(false);
    funcsScrollView_->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(groupStackView_);
    layout->addWidget(funcsScrollView_, 1);
    layout->addStretch(0);
}

void MouseFuncsView::refreshUI() {
    setupGroups();
    funcsStackView_->setSpacing(5);
}

std::vector<MouseTextButton*> MouseFuncsView::groupButtons() const {
    std::vector<MouseTextButton*> buttons;
    for (QWidget* view : groupStackView_->arrangedSubviews()) {
        if (auto* button = qobject_cast<MouseTextButton*>(view)) {
            buttons.push_back(button);
        }
    }
    return buttons;
}

// Needs a MouseCardViewModel on the card for the line's texts and colours; without one it builds
// nothing and leaves the callback as it was.
void MouseFuncsView::setupGroups() {
    const auto model = std::dynamic_pointer_cast<MouseCardViewModel>(cardViewModel());
    if (!model) {
        return;
    }
    // The count tells whether the buttons exist. With five groups, the first call finds none and
    // builds five; later calls find five and keep them, along with their connections.
    if (groupButtons().size() != groups_.size()) {
        for (MouseTextButton* button : groupButtons()) {
            groupStackView_->removeArrangedSubview(button);
            button->deleteLater();
        }
        const MouseLineTraits& line = model->line();
        for (const MouseButtonFuncGroup group : groups_) {
            auto* button = new MouseTextButton(MouseButtonFunctions::groupTitle(group, line),
                                               {.normalColor = line.colorName("card_text_n"),
                                                .selectedColor = line.colorName("card_text_h"),
                                                .pixelSize = kGroupFont,
                                                .normalWeight = QFont::Medium,
                                                .selectedWeight = QFont::Medium,
                                                .height = 30});
            connect(button, &QAbstractButton::clicked, this,
                    [this, button] { onTapGroupBtn(button); });
            groupStackView_->addArrangedSubview(button);
        }
    }
    fitGroupTitles();
    // The callback is stored in another object. The QPointer turns null when the card is
    // destroyed, so a late call does nothing instead of reaching a dead card.
    const QPointer<MouseFuncsView> body(this);
    funcsView_->shouldClose = [body] {
        if (body != nullptr) {
            body->showGroups();
        }
    };
}

void MouseFuncsView::resizeEvent(QResizeEvent* event) {
    FeatureCardContentView::resizeEvent(event);
    fitGroupTitles();
}

// Each title's result is the upper limit for the next, so one pass finds a size for them all: if
// the first fits at 19 and the second only at 17, the third is tried from 17 down. The search
// stops at 15, even for a title that is still too long.
void MouseFuncsView::fitGroupTitles() {
    const std::vector<MouseTextButton*> buttons = groupButtons();
    if (buttons.empty() || width() <= 0) {
        return;
    }
    int pixelSize = kGroupFont;
    for (const MouseTextButton* button : buttons) {
        pixelSize = button->largestPixelSizeWithin(width(), pixelSize, kSmallestGroupFont);
    }
    // A second pass, since the shared size is known only after the last title is measured.
    for (MouseTextButton* button : buttons) {
        button->setPixelSize(pixelSize);
    }
    funcsView_->setTitlePixelSize(pixelSize);
}

// The button's place among the group buttons is its index in groups_. An unknown sender or a
// missing mouse model opens nothing.
void MouseFuncsView::onTapGroupBtn(QAbstractButton* sender) {
    const auto model = std::dynamic_pointer_cast<MouseCardViewModel>(cardViewModel());
    const std::vector<MouseTextButton*> buttons = groupButtons();
    const auto found = std::find(buttons.begin(), buttons.end(), sender);
    if (!model || found == buttons.end()) {
        return;
    }
    const MouseButtonFuncGroup group =
        groups_.at(static_cast<std::size_t>(found - buttons.begin()));
    // The tiles are replaced before the list shows, so the previous group's do not appear first.
    funcsView_->reload(model->line(), group, MouseButtonFunctions::funcs(group));
    showFuncsList();
}

// What opens shows before what it replaces hides: the focus, leaving the hidden control, finds
// its way into what opened.
void MouseFuncsView::showFuncsList() {
    funcsScrollView_->show();
    groupStackView_->hide();
}

void MouseFuncsView::showGroups() {
    groupStackView_->show();
    // The focus goes back to the group that was open, where the user left the groups.
    const std::vector<MouseTextButton*> buttons = groupButtons();
    // If no group was loaded, or it is not in groups_, this is groups_.size(), which fails the
    // check below and leaves the focus alone.
    const auto open = static_cast<std::size_t>(
        std::find(groups_.begin(), groups_.end(), funcsView_->group()) - groups_.begin());
    if (open < buttons.size()) {
        // Done before the list hides, because Qt moves the focus on its own when the widget
        // holding it is hidden.
        handFocusOver(funcsScrollView_, buttons[open]);
    }
    funcsScrollView_->hide();
}

}  // namespace quorvel
