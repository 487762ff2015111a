#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_KeyFuncCell.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <algorithm>
#include <climits>

#include "Common/UIKit/FunctionDragSource.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/TextLook.h"
#include "Common/UIKit/Theme.h"
#include "Common/UIKit/ViewHierarchy.h"
#include "Features/DeviceDetail/Keyboard/Pallix/Common/KPX_Appearance.h"
#include "Features/DeviceDetail/Keyboard/Pallix/KPX_Services.h"

namespace quorvel {
namespace {

constexpr int kCellHeight = 40;
constexpr int kPreviewWidth = 162;
constexpr int kPreviewHeight = 45;
constexpr qreal kCornerRadius = 8;
constexpr int kCellTitleInset = 14;
// The title's size; a title longer than its cell in a longer language ("Předchozí režim
// podsvícení") takes a second line and the cell grows with it. Only a title that two lines do
// not hold (a word longer than the cell is wide) is set smaller, down to the second size.
constexpr int kTitlePixels = 18;
constexpr int kSmallestTitlePixels = 13;
constexpr int kMostTitleLines = 2;

}  // namespace

KPX_KeyFuncCell::KPX_KeyFuncCell(KPX_KeyFuncGroup cate, KPX_KeyFuncPtr control, bool isPreview,
                                 NotificationCenter* center, QWidget* parent)
    : QAbstractButton(parent), cate_(cate), control_(std::move(control)), isPreview_(isPreview) {
    setObjectName(QStringLiteral("KPX_KeyFuncCell"));
    // A list makes its cells anew at each reload (a macro saved in the editor the cell opened):
    // a cell is known again by its group and function.
    if (control_) {
        setFocusIdentity(
            this,
            QStringLiteral("keyFunction %1 %2").arg(static_cast<int>(cate_)).arg(control_->code()));
    }
    // A tile to drag is no stop of Tab; one that opens something is (see setTapHandler).
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (tapHandler_) {
            tapHandler_(this);
        }
    });
    titleLabel_ = new QLabel(this);
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    titleLabel_->setText(control_ ? keyFuncTitle(*control_) : QString());
    setAccessibleName(titleLabel_->text());
    // The cell's width is the list's: a long title does not widen it but is set smaller.
    titleLabel_->setMinimumWidth(1);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(kCellTitleInset, 0, kCellTitleInset, 0);
    layout->addWidget(titleLabel_, 1, Qt::AlignVCenter);
    setTitleColor("c_kpx_touch_controls_title");
    if (isPreview_) {
        setFixedSize(kPreviewWidth, kPreviewHeight);
        return;
    }
    setFixedHeight(kCellHeight);
    setCursor(Qt::OpenHandCursor);
    if (control_) {
        const DraggedFunction dragged{keyboardDragChannel().line, control_->code(),
                                      titleLabel_->text()};
        dragSource_ = center != nullptr
                          ? new FunctionDragSource(this, keyboardDragChannel(), dragged, *center)
                          : new FunctionDragSource(this, keyboardDragChannel(), dragged);
        dragSource_->setPreviewFactory([this] { return dragPreview(); });
        connect(dragSource_, &FunctionDragSource::dragWillBegin, this, [this] {
            pressed_ = false;
            setTitleColor("c_kpx_touch_controls_title_gray");
        });
        connect(dragSource_, &FunctionDragSource::dragWillEnd, this,
                [this](Qt::DropAction) { setTitleColor("c_kpx_touch_controls_title"); });
    }
}

QSize KPX_KeyFuncCell::sizeHint() const {
    return isPreview_ ? QSize(kPreviewWidth, kPreviewHeight)
                      : QSize(titleLabel_->sizeHint().width() + 2 * kCellTitleInset, kCellHeight);
}

void KPX_KeyFuncCell::setTitleColor(std::string_view colorName) {
    titleColor_ = colorName;
    fitTitle();
}

void KPX_KeyFuncCell::fitTitle() {
    const int room = std::max(1, width() - 2 * kCellTitleInset);
    QFont font = titleLabel_->font();
    int pixels = kTitlePixels;
    int lines = 1;
    int lineSpacing = 0;
    for (;; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        lineSpacing = metrics.lineSpacing();
        // A word longer than the room stands out past it.
        const QRect wrapped = metrics.boundingRect(QRect(0, 0, room, INT_MAX / 4), Qt::TextWordWrap,
                                                   titleLabel_->text());
        lines = std::max(1, (wrapped.height() + lineSpacing / 2) / lineSpacing);
        if (pixels == kSmallestTitlePixels ||
            (wrapped.width() <= room && lines <= kMostTitleLines)) {
            break;
        }
    }
    titleLabel_->setWordWrap(lines > 1);
    setTextLook(titleLabel_, {.pixelSize = pixels, .color = titleColor_});
    // The preview keeps its size, which holds two lines.
    if (!isPreview_) {
        setFixedHeight(kCellHeight + (std::min(lines, kMostTitleLines) - 1) * lineSpacing);
    }
}

void KPX_KeyFuncCell::resizeEvent(QResizeEvent* event) {
    QAbstractButton::resizeEvent(event);
    fitTitle();
}

QPixmap KPX_KeyFuncCell::dragPreview() const {
    // Drawn in the application's appearance: the named colours follow its setting.
    KPX_KeyFuncCell preview(cate_, control_, true);
    return preview.grab();
}

void KPX_KeyFuncCell::setTapHandler(std::function<void(KPX_KeyFuncCell*)> handler) {
    tapHandler_ = std::move(handler);
    setFocusPolicy(tapHandler_ ? Qt::TabFocus : Qt::NoFocus);
}

void KPX_KeyFuncCell::disableDrag() {
    delete dragSource_.data();
    unsetCursor();
}

void KPX_KeyFuncCell::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF tile = QRectF(rect()).adjusted(1, 1, -1, -3);
    QPainterPath path;
    path.addRoundedRect(tile, kCornerRadius, kCornerRadius);
    // A soft shadow under the tile, offset downwards.
    QColor shadow = namedColor("c_kpx_touch_controls_shadow");
    shadow.setAlphaF(0.08);
    painter.fillPath(path.translated(0, 2), shadow);
    painter.fillPath(path, namedColor("c_kpx_touch_controls_background"));
    if (showsKeyboardFocus(this)) {
        paintFocusRing(painter, tile, kCornerRadius - 1);
    }
}

// The pointer is handled as by a plain view, not by the button: a press may start a drag, which
// the button would not see end.
void KPX_KeyFuncCell::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);  // NOLINT(bugprone-parent-virtual-call): not the button's
}

void KPX_KeyFuncCell::mouseReleaseEvent(QMouseEvent* event) {
    const bool tapped = pressed_ && event->button() == Qt::LeftButton &&
                        rect().contains(event->position().toPoint());
    pressed_ = false;
    QWidget::mouseReleaseEvent(event);  // NOLINT(bugprone-parent-virtual-call): as above
    if (tapped) {
        click();
    }
}

void KPX_KeyFuncCell::changeEvent(QEvent* event) {
    QAbstractButton::changeEvent(event);
    // The tile's own drawing follows the appearance.
    if (event->type() == QEvent::PaletteChange) {
        update();
    }
}

}  // namespace quorvel
