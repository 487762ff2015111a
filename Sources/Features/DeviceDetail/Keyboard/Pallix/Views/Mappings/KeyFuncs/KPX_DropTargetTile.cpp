/*
 * Draws a labelled drop tile whose colours, border and glow come from a table indexed by the
 * tile's state. A state change goes through refreshAppearance, which styles the title label at
 * once and schedules a repaint; paintEvent then reads the same state for the border and the glow.
 * The glow lies outside the border, so the layout margins, the painted outline and the subclass
 * sizes all reckon with kGlowRadius and have to change together. The two subclasses differ in
 * their table and, for the phase tile, in fixed sizes.
 */
#include "Features/DeviceDetail/Keyboard/Pallix/Views/Mappings/KeyFuncs/KPX_DropTargetTile.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "Common/UIKit/DevicePicturePainter.h"
#include "Common/UIKit/NamedColors.h"
#include "Common/UIKit/TextLook.h"

namespace quorvel {
namespace {

// The glow reaches this far beyond the border.
constexpr qreal kGlowRadius = 6;

// The enum's order is the column order of the Look arrays: selected is 2, so glowOpacity[2] gives
// 0.5. A new state needs a new entry in each array, at the same position.
std::size_t indexOf(KPX_DropTargetTile::State state) {
    return static_cast<std::size_t>(state);
}

// clang-format off
const KPX_DropTargetTile::Look kButtonTargetLook{
    {"c_kpx_touch_actions_title_normal", "c_kpx_touch_actions_title_normal",
     "c_kpx_touch_actions_title_normal", "c_kpx_touch_actions_title_disabled"},
    {"c_kpx_touch_actions_target_border", "c_kpx_touch_actions_target_border_highlight",
     "c_kpx_touch_actions_target_border_selected", "c_kpx_touch_actions_target_border"},
    {0, 0, 0.5, 0},
    "c_kpx_touch_actions_target_border_selected",
    "c_card_background",
    13,
};
// As in the table above, highlight changes the border alone, and selected is the one state with a
// glow.
const KPX_DropTargetTile::Look kPhaseTargetLook{
    {"c_kpx_kds_target_title_n", "c_kpx_kds_target_title_n",
     "c_kpx_kds_target_title_n", "c_kpx_kds_target_title_disabled"},
    {"c_kpx_kds_target_border_n", "c_kpx_kds_target_border_h",
     "c_kpx_kds_target_border_selected", "c_kpx_kds_target_border_n"},
    {0, 0, 0.5, 0},
    "c_kpx_kds_target_border_selected",
    "c_card_background",
    6,
};
// clang-format on

}  // namespace

// The look is kept as a reference, so it must outlive the tile; the tables above last as long as
// the program. The label has to exist before refreshAppearance, which styles it.
KPX_DropTargetTile::KPX_DropTargetTile(const Look& look, QWidget* parent)
    : QWidget(parent), look_(look) {
    titleLabel_ = new QLabel(this);
    titleLabel_->setObjectName(QStringLiteral("titleLabel"));
    titleLabel_->setAlignment(Qt::AlignCenter);
    auto* layout = new QHBoxLayout(this);
    // Room for the glow, then 10 points of margin inside the border.
    const int inset = static_cast<int>(kGlowRadius);
    // With a glow of 6 this gives 16 at the left and right and 6 at the top and bottom.
    layout->setContentsMargins(inset + 10, inset, inset + 10, inset);
    layout->addWidget(titleLabel_);
    refreshAppearance();
}

void KPX_DropTargetTile::setState(State state) {
    state_ = state;
    refreshAppearance();
}

// No content clears both the text and the tooltip, while content() still tells none from an empty
// string.
void KPX_DropTargetTile::setContent(std::optional<QString> content) {
    content_ = std::move(content);
    titleLabel_->setText(content_.value_or(QString()));
    titleLabel_->setToolTip(content_.value_or(QString()));
}

void KPX_DropTargetTile::refreshAppearance() {
    setTextLook(titleLabel_, {.pixelSize = 14, .color = look_.titleColor[indexOf(state_)]});
    if (state_ == State::disabled) {
        setAttribute(Qt::WA_TransparentForMouseEvents, true);
        setAcceptDrops(false);
    }
    update();
}

void KPX_DropTargetTile::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A tile 40 high has a border box 28 high, from 6 to 34.
    const QRectF border =
        QRectF(rect()).adjusted(kGlowRadius, kGlowRadius, -kGlowRadius, -kGlowRadius);
    QPainterPath outline;
    // Half a pixel inwards puts the middle of the 1-wide pen on pixel centres, so straight edges
    // stay sharp.
    outline.addRoundedRect(border.adjusted(0.5, 0.5, -0.5, -0.5), look_.cornerRadius,
                           look_.cornerRadius);
    const qreal glow = look_.glowOpacity[indexOf(state_)];
    if (glow > 0) {
        QImage alpha(size(), QImage::Format_Alpha8);
        // A new QImage holds uninitialised memory, so it is cleared before the shape is drawn.
        alpha.fill(0);
        {
            // The inner block ends this painter before blurAlpha changes the image it paints on.
            QPainter mask(&alpha);
            mask.setRenderHint(QPainter::Antialiasing);
            mask.fillPath(outline, Qt::black);
        }
        blurAlpha(alpha, kGlowRadius);
        QColor color = namedColor(look_.glowColor);
        color.setAlphaF(glow);
        QImage tinted(size(), QImage::Format_ARGB32_Premultiplied);
        tinted.fill(color);
        {
            QPainter tint(&tinted);
            // DestinationIn keeps the flat colour but multiplies its alpha by the mask's: a glow
            // of 0.5 where the blurred mask is half opaque comes out at about 0.25.
            tint.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            tint.drawImage(0, 0, alpha);
        }
        painter.drawImage(0, 0, tinted);
    }
    // The fill comes after the glow and covers it inside the outline as far as the background
    // colour is opaque.
    painter.fillPath(outline, namedColor(look_.backgroundColor));
    painter.setPen(QPen(namedColor(look_.borderColor[indexOf(state_)]), 1));
    painter.drawPath(outline);
}

void KPX_DropTargetTile::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The tile's own drawing follows the appearance.
    if (event->type() == QEvent::PaletteChange) {
        update();
    }
}

KPX_KeyFuncDropTargetView::KPX_KeyFuncDropTargetView(QWidget* parent)
    : KPX_DropTargetTile(kButtonTargetLook, parent) {
    setObjectName(QStringLiteral("KPX_KeyFuncDropTargetView"));
}

KPX_SwitchDKSTargetView::KPX_SwitchDKSTargetView(QWidget* parent)
    : KPX_DropTargetTile(kPhaseTargetLook, parent) {
    // With the glow's 6 on both sides the widget is 40 high and 52 to 212 wide, which leaves a
    // border box of 28 by 40 to 200.
    setMinimumSize(40 + 2 * static_cast<int>(kGlowRadius), 28 + 2 * static_cast<int>(kGlowRadius));
    setMaximumWidth(200 + 2 * static_cast<int>(kGlowRadius));
    setFixedHeight(28 + 2 * static_cast<int>(kGlowRadius));
}

}  // namespace quorvel
